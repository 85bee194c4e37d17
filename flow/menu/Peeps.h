#pragma once

#include "engine/Core.h"

/// The counts behind the notification badges, by badge id. They last for the run.
namespace PeepManager {
void SetPeepCount(const std::string& id, int count);
inline void ClearPeepCount(const std::string& id) { SetPeepCount(id, 0); }
int GetPeepCount(const std::string& id);
inline bool HasPeep(const std::string& id) { return GetPeepCount(id) > 0; }
} // namespace PeepManager

/// A notification badge, which bounces while its count is above 0.
class PeepUi : public Component {
public:
    std::string peepId;
    /// The badge, and a sibling that marks the top of its bounce.
    Ref<Object> peepImage, peepJumpTransform;
    bool autoRefreshOnEnable = true;

    void Refresh();

    void OnEnable() override;
};
