#pragma once

#include "engine/Core.h"
#include "match/board/BuildingTeam.h"

class Avatar;
class Building;
class DailyChallengesManager;
class LevelManager;

/// The daily challenge's boss. It leaps from roof to roof, building up its own team's towers and smashing all others,
/// and hurries as the player gains ground.
class BossAvatar : public Component {
public:
    /// Only its body: it is never sent anywhere as a unit.
    Ref<Avatar> avatar;
    Ref<LevelManager> levelManager;
    Ref<DailyChallengesManager> dcManager;
    /// The one it stands on, or is leaping to.
    Ref<Building> building;
    int jumpCount = 0;

    void OnStart() override;

private:
    Routine JumpLoop();
    void JumpOnRandomBuilding();
    void Land();
    void OnBuildingCaptured(Building& captured, BuildingTeam oldTeam, Ref<Building> source);
    void OnBuildingResized(Building& resized);
};
