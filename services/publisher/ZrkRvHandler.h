#pragma once

#include "engine/core/Event.h"

/// Shows a rewarded video and reports its start and its outcome.
class ZrkRvHandler {
public:
    /// Either action may be empty; neither is called once the owner is gone.
    static void ShowRv(const Owner& owner, const std::string& placement, Action onSuccess, Action onFailure = {});
};
