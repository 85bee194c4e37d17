#pragma once

#include "engine/Core.h"

class Camera;
class TownBuilderController;
class TownManager;
class TownRoam;
struct BuildingData;
struct TownCharacterData;
namespace ZrkTown {
class Building;
}

/// "TownScene", the menu scene of most players.
void BuildTownScene();

// Its parts, in the order they are built.

/// The island, the camera and the manager.
Ref<TownManager> BuildTownWorld();
/// The builder screen and its popups. It also gives the manager the widgets that it feeds.
Ref<TownBuilderController> BuildTownScreens(TownManager& town);
/// The islet on which the player's unit stands while the skin shop is open, and battle mode's arena while that mode is
/// chosen. The town's camera buttons go while it is up.
void BuildSkinShopStage(TownManager& town, Object& townInterface, std::vector<Ref<Object>> townCameraControls);
inline constexpr int SkinShopStageLayer = 12;

// What lives in it.

Template<ZrkTown::Building> TownBuildingTemplate(const BuildingData& data);
Template<TownRoam> ResidentTemplate(const TownCharacterData& character);
/// Somebody who waits at the town centre for a home.
Template<> VillagerTemplate(const TownCharacterData& character);
