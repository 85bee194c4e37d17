#pragma once

#include "engine/Core.h"
#include "match/board/BuildingTeam.h"

class Avatar;
class Building;
class Coin;
class Cursor;
class GameCamera;
class MaterialsManager;

/// The side of the box with which a building blocks connections.
inline constexpr float BuildingColliderWidth = 1.6f;

Template<Building> BuildingTemplate(BuildingType type);
/// A wall: at scale 1, a unit cube that stands on its position.
Template<> ObstacleTemplate();
Template<Coin> CoinTemplate();
/// A unit about 1.4 tall that faces +z. It has no head or arms until it is dressed.
Template<Avatar> AvatarTemplate();
/// A giant unit, which leaps in from beyond the far end of the board.
Template<> BossTemplate();

Ref<Cursor> BuildCursor(Object& root);
Ref<MaterialsManager> BuildMaterialsManager(Object& root);
/// What every level scene needs in order to be seen: the camera and the team materials. The region brings ground and
/// sun.
Ref<GameCamera> BuildLevelStage();
