/*
 * Moves the town's people. TownRoam walks from grid corner to grid corner in one endless routine,
 * trying random steps and taking those that CanStep allows. TownNPC alternates between resting and
 * walking: Wait leads to MoveToWaypoint, whose tween ends in WalkEnd, which picks the next target
 * and waits again.
 */
#include "town/life/Walkers.h"

#include "engine/motion/Animator.h"
#include "town/data/BuildingData.h"
#include "town/model/Building.h"
#include "town/model/Town.h"

const RoamDirection& PathfindingData::GetRandomDirection() const {
    return directions[size_t(Random::Decoration().Range(0, int(directions.size())))];
}

void TownRoam::Construct(const TownCharacterData& characterData, const Town& town) {
    _characterData = &characterData;
    _town = town;
    OnEnable();
}

void TownRoam::OnEnable() {
    // Does nothing until Construct has given the town, and Construct then calls it again. The
    // handle check prevents a second routine from moving the same object.
    if (_town && !_roaming) _roaming = StartRoutine(RoamRoutine());
}

bool TownRoam::CanStep(Vec3i from, const RoamDirection& step) const {
    const Vec3i to = from + step.direction;
    const auto left = _town->GetBuilding(from + step.leftOffset), right = _town->GetBuilding(from + step.rightOffset);
    // The step is barred only where one building covers both sides, since the line then runs
    // through it. Between two different buildings, or along the edge of one, the way is open.
    return _town->IsWithinBuildRadius(to.x, to.z) && !(left && left == right);
}

Routine TownRoam::RoamRoutine() {
    Vec3i corner = Town::GetGridPosition(object().position());
    object().SetPosition(corner);
    while (enabled()) {
        const RoamDirection step = pathfindingData->GetRandomDirection();
        if (CanStep(corner, step)) {
            corner += step.direction;
            object().SetRotation(LookRotation(step.direction));
            co_await Tweens::Move(object(), corner, _characterData->walkSpeed).SpeedBased().Eased(Ease::Linear);
        }
        // Also reached after a barred step, so a resident who is shut in tries once a frame
        // instead of looping without end.
        co_await NextFrame();
    }
}

void TownNPC::FindFigure() {
    animator = object().GetInChildren<Animator>();
    npc = animator->object();
}

void TownNPC::GetWaypoints() {
    object().SetLocalPosition(Vec3(0));
    waypoints = waypointsRoot->children();
    FindFigure();
}

Ref<Object> TownNPC::GetRandomWaypoint() const {
    return waypoints.at(size_t(Random::Decoration().Range(0, int(waypoints.size()))));
}

void TownNPC::OnStart() {
    if (!animator || !npc) FindFigure();
    _currentWaypoint = GetRandomWaypoint();
    _targetWaypoint = GetRandomWaypoint();
    npc->SetLocalPosition(_currentWaypoint->localPosition()).SetRotation(_currentWaypoint->rotation());
    StartRoutine(Wait());
}

Routine TownNPC::Wait() {
    co_await Seconds(Random::Decoration().Range(waitTime.x, waitTime.y));
    MoveToWaypoint();
}

void TownNPC::MoveToWaypoint() {
    _tween.Complete();
    const Vec3 target = _targetWaypoint->localPosition();
    // At a factor of 1, a walk of 2 units takes 4 seconds and one of 3 units takes 9.
    const float seconds = LengthSquared(target - _currentWaypoint->localPosition()) *
                          Random::Decoration().Range(walkSpeed.x, walkSpeed.y);
    _tween =
        Tweens::LocalMove(npc, target, seconds).Eased(Ease::Linear).OwnedBy(this).OnComplete([this] { WalkEnd(); });
    // Both picks can be the same waypoint, which leaves no direction to look in.
    if (_targetWaypoint != _currentWaypoint) Tweens::LookAt(npc, _targetWaypoint->position(), 0.2f, true);
    UpdateAnimator(seconds);
}

void TownNPC::WalkEnd() {
    UpdateAnimator(0);
    _currentWaypoint = std::exchange(_targetWaypoint, GetRandomWaypoint());
    // An inactive figure rests here until ResumeRoaming starts the cycle again.
    if (object().activeInHierarchy()) StartRoutine(Wait());
}

void TownNPC::UpdateAnimator(float speed) { animator->SetFloat("speed", speed); }

void TownNPC::StopRoaming() {
    Tweens::Kill(npc);
    UpdateAnimator(0);
    StopAllRoutines();
}

void TownNPC::ResumeRoaming() {
    // Clears a pending wait, so that repeated calls leave just one running.
    StopAllRoutines();
    StartRoutine(Wait());
}
