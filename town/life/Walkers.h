#pragma once

#include "engine/motion/Tween.h"

class Animator;
class Town;
struct TownCharacterData;

/// One step along a grid line, and the cells to either side of it, counted from the corner where it starts.
struct RoamDirection {
    Vec3i direction{0}, leftOffset{0}, rightOffset{0};
    FIELDS(direction, leftOffset, rightOffset)
};

/// The steps that residents may take: `content/town/PathfindingData.json`.
struct PathfindingData {
    std::array<RoamDirection, 4> directions;
    FIELDS(directions)

    const RoamDirection& GetRandomDirection() const;
};

/// A resident, who wanders along the lines between the cells but never through a building.
class TownRoam : public Component {
public:
    const PathfindingData* pathfindingData = nullptr;

    void Construct(const TownCharacterData& characterData, const Town& town);

    void OnEnable() override;

private:
    Routine RoamRoutine();
    bool CanStep(Vec3i from, const RoamDirection& step) const;

    const TownCharacterData* _characterData = nullptr;
    Ref<const Town> _town;
    RoutineHandle _roaming;
};

/// A figure that strolls between the waypoints of a building, resting at each.
class TownNPC : public Component {
public:
    /// The figure; that of the first animator below, unless given.
    Ref<Object> npc;
    Ref<Object> waypointsRoot;
    std::vector<Ref<Object>> waypoints;
    /// A walk takes its squared length times a number between these two, in seconds.
    Vec2 walkSpeed{1, 1};
    Vec2 waitTime{1, 1};
    Ref<Animator> animator;

    /// Takes the children of `waypointsRoot` as the waypoints, and finds the figure.
    void GetWaypoints();
    void StopRoaming();
    void ResumeRoaming();

    void OnStart() override;

private:
    void FindFigure();
    Ref<Object> GetRandomWaypoint() const;
    Routine Wait();
    void MoveToWaypoint();
    void WalkEnd();
    void UpdateAnimator(float speed);

    Ref<Object> _currentWaypoint, _targetWaypoint;
    Tween _tween;
};
