#pragma once

#include "engine/Core.h"
#include "town/data/BuildingAchievement.h"

class NPCEmojiHandler;

namespace ZrkTown {

/// A building that stands in the town. Its object is at the lowest corner of its footprint.
class Building : public Component {
public:
    Ref<Object> modelRoot;
    Ref<NPCEmojiHandler> emojiOnPlaced;
    /// For the road and the dust. The grid goes by the data's size.
    int FootprintX = 1, FootprintY = 1;

    const BuildingData& Data() const { return *_data; }
    void SetData(const BuildingData& data);
    /// The town centre has none.
    const std::optional<BuildingAchievement>& Achievement() const { return _achievement; }
    void SetAchievement(BuildingAchievement achievement) { _achievement = std::move(achievement); }
    Vec3i Position() const { return _position; }
    /// Also moves the object there.
    void SetPosition(Vec3i cell);

    Vec3 CenterOffset() const { return _centerOffset; }
    /// The middle of its place on the grid.
    Vec3 VisualCenter() const { return Vec3(_position) + _centerOffset; }
    /// The middle of its object, which leaves that place during a drag.
    Vec3 WorldVisualCenter() const { return object().position() + _centerOffset; }

    void OnBuildingPlaced();

private:
    Vec3 _centerOffset{0};
    const BuildingData* _data = nullptr;
    std::optional<BuildingAchievement> _achievement;
    Vec3i _position{0};
};

} // namespace ZrkTown
