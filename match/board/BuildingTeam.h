#pragma once

/// Who owns a building. `NONE` is neutral and `BLUE` is the player. Level files store the numbers.
enum class BuildingTeam { NONE, BLUE, RED, GREEN, YELLOW };

/// The kind of a building, and of every unit that it sends. Level files store the numbers.
enum class BuildingType { REGULAR, DEFENSE, ATTACK, ATTACK_AND_DEFENSE };

constexpr bool IsEnemyTeam(BuildingTeam team) { return team > BuildingTeam::BLUE; }

constexpr bool IsDefenseKind(BuildingType type) {
    return type == BuildingType::DEFENSE || type == BuildingType::ATTACK_AND_DEFENSE;
}
constexpr bool IsAttackKind(BuildingType type) {
    return type == BuildingType::ATTACK || type == BuildingType::ATTACK_AND_DEFENSE;
}

/// What one unit adds to a friendly building.
constexpr int DefensePoints(BuildingType type) { return IsDefenseKind(type) ? 2 : 1; }
/// What one unit takes from any other building.
constexpr int AttackPoints(BuildingType type) { return IsAttackKind(type) ? 2 : 1; }
