#pragma once

#include "engine/Core.h"

/// Brings up the menu over the plain menu scene, whose island wears the look of the current region.
class Diorama : public Component {
public:
    /// One for each region.
    std::vector<Ref<Object>> islands;

    void OnStart() override;
    void OnLateUpdate() override;
};
