#pragma once

#include "engine/Core.h"
#include "match/board/AvatarCustomizaion.h"
#include "match/board/BuildingTeam.h"

class Avatar;

// Pieces of the match for menus, maps and intros, where no match is running.

/// A dressed unit with sword and shield that stands idle, facing -z. It is about 1.4 tall.
Ref<Avatar> AddStandingUnit(Object& parent, BuildingTeam team, const AvatarCustomizaion& look, Vec3 position = Vec3(0));
/// What the player has put on.
AvatarCustomizaion EquippedLook();

/// A tower with no counter and no rules, about 2 wide, with its door toward -z.
Object& AddTower(Object& parent, BuildingTeam team, BuildingType type, int floors = 2, Vec3 position = Vec3(0));
/// The model of one piece of a tower: "base", "windows", "floor", "floor_windows" or "roof".
std::string TowerModel(BuildingType type, std::string_view piece);
