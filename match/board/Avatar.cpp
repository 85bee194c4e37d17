/*
 * Carries a unit from the building that sends it to its arrival or its death. Init resets what an
 * earlier run left behind and files the unit on a lane; from then on each update moves it, and at
 * intervals looks for an opponent on the oncoming lane. Flying units add a landing, during which
 * updates stand still and a tween leads to the arrival. A bounce starts the next leg with the same
 * unit, while a kill takes it off its lane before the death is played.
 */
#include "match/board/Avatar.h"

#include "engine/effects/Particles.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "flow/GameManager.h"
#include "foundation/audio/AudioManager.h"
#include "match/board/Building.h"
#include "match/board/DebugGameSettings.h"

namespace {
constexpr float WalkingArrivalDistance = 0.75f, FlyingArrivalDistance = 1;
/// How near an enemy gets to a shielded building.
constexpr float ShieldRadius = 2;
constexpr float DuelRadius = 0.6f, DuelCheckSeconds = 0.1f;
constexpr float FlyingHeight = 3, LandingSpeed = 12;

RunStatic<uint64_t> unitsSent;
} // namespace

void Avatar::Init(BuildingTeam newTeam, BuildingType newType, Building& from, Building& to,
                  const AvatarCustomizaion& look) {
    team = newTeam;
    type = newType;
    fromBuilding = from;
    flying = landing = false;
    alive = true;
    // Counted up before it is read, so the first unit gets 1 and a lower number means sent
    // earlier. FindOpponent relies on this.
    serial = ++*unitsSent;
    bounces = 0;
    collisionCheckTimer = 0;
    col->SetEnabled(true);

    shieldParent->Init();
    swordParent->Init();
    HasSword = IsAttackKind(type);
    HasShield = IsDefenseKind(type);
    RefreshSwordAndShiledVisual();
    SetVisual(team, look);
    if (*DebugGameSettings::AvatarSizeOverride > 0) object().SetLocalScale(*DebugGameSettings::AvatarSizeOverride);

    animator->Play("Run", Random::Decoration().Value());
    MoveToBuilding(to);
    // Has to follow the "Run" animation above, which would otherwise replace "Fly".
    if (from.isFlyingBuilding) Fly();
}

// Files the unit on the lane to its target and remembers the reverse lane, where its opponents
// run. Without a source building it only turns and takes the target. The point it looks at is at
// its own height, so it does not tilt.
void Avatar::MoveToBuilding(Building& building) {
    targetBuilding = building;
    object().LookAt(WithY(building.position(), object().position().y));
    if (!fromBuilding) return;
    fromBuilding->LaneTo(building).Join(*this);
    oncoming_ = building.LaneTo(*fromBuilding);
}

bool Avatar::IsRunning(const Ref<Building>& from, const Ref<Building>& to) const {
    return alive && isLive() && fromBuilding == from && targetBuilding == to;
}

void Avatar::OnUpdate() {
    if (!alive || landing || !fromBuilding || !targetBuilding) return;
    Advance();

    collisionCheckTimer += Time::Delta();
    // What exceeds the interval is dropped, not carried over: with frames of 0.03 seconds the look
    // comes at every fourth, at 0.12.
    if (collisionCheckTimer <= DuelCheckSeconds) return;
    collisionCheckTimer = 0;
    // It may just have died or gone indoors.
    if (alive && isLive()) LookForDuel();
}

void Avatar::Advance() {
    const Building& target = *targetBuilding;
    const Vec3 goal = WithY(target.position(), object().position().y);
    object().SetPosition(MoveTowards(object().position(), goal, Speed * *GameManager::GameSpeed * Time::Delta()));
    Lane::Follow(*this);

    const float distance = Distance(object().position(), goal);
    // An immortal building of another team is never entered: the unit dies at less than 2 units,
    // before either arrival distance is reached.
    if (target.Immortal && target.team != team) {
        if (distance < ShieldRadius) Kill();
    } else if (flying) {
        // The distance is purely horizontal, since the goal takes the unit's own height. Landing
        // then blocks further updates, so the arrival comes once, from the tween's end.
        if (distance <= FlyingArrivalDistance) Land(target.GetTopPosition().y - 0.5f, [this] { Arrive(); });
    } else if (distance <= WalkingArrivalDistance) {
        Arrive();
    }
}

void Avatar::Arrive() { targetBuilding->OnAvatarArrived(*this); }

void Avatar::LookForDuel() {
    if (const Ref<Avatar> opponent = FindOpponent()) Duel(*opponent);
}

// The overlap test covers only those about here on the oncoming lane: asking the physics would cost as much as the
// whole crowd around.
Ref<Avatar> Avatar::FindOpponent() {
    if (!oncoming_) return {};
    const auto reach = ColliderShape::Sphere(object().position(), DuelRadius);
    Avatar* eldest = nullptr;
    oncoming_->ForEachNear(reach.center, DuelRadius, [&](Avatar& unit) {
        // Skips whatever was sent later than the best so far, before the costlier contact test.
        if (unit.team == team || (eldest && eldest->serial < unit.serial)) return;
        // The buildings are swapped on purpose: an opponent comes from this unit's target and
        // heads for its source.
        if (unit.IsRunning(targetBuilding, fromBuilding) && (MaskOf(unit.object().layer()) & castMask) &&
            FindContact(reach, unit.col->shape()))
            eldest = &unit;
    });
    return eldest;
}

// Both units lose one weapon, if they have any. Two REGULAR units both die, and so do ATTACK and
// DEFENSE against each other. ATTACK against REGULAR survives as REGULAR. ATTACK_AND_DEFENSE
// against ATTACK goes on as DEFENSE while the other dies. A flying unit and a walking one pass
// each other.
void Avatar::Duel(Avatar& other) {
    if (flying != other.flying) return;
    clashParticle->Play();

    const auto armed = [](const Avatar& unit) { return unit.type != BuildingType::REGULAR; };
    // Settled before the loop, because downgrading the first unit changes its type.
    const bool evenlyMatched = armed(*this) == armed(other);
    for (Avatar* unit : {this, &other}) {
        const bool wasArmed = armed(*unit);
        if (wasArmed) unit->DowngradeType();
        // Losing its last weapon is only fatal to a unit whose opponent had one too.
        if (!wasArmed || (evenlyMatched && !armed(*unit))) unit->Kill();
    }
}

void Avatar::DowngradeType() {
    DropSword();
    if (type == BuildingType::ATTACK_AND_DEFENSE) {
        type = BuildingType::DEFENSE;
    } else {
        type = BuildingType::REGULAR;
        DropShield();
    }
}

void Avatar::Fly() {
    landing = false;
    flying = true;
    animator->Play("Fly");
    climb.Kill();
    climb = Tweens::MoveY(object(), FlyingHeight, 0.25f);
    if (wing) return;
    wing = Pool::Spawn(wingPrefab, backpackParent);
    wing->SetLocalPosition({}).SetLocalRotation({});
}

void Avatar::Land(float height, Action callback) {
    const float now = object().position().y;
    // From height 3 down to 1 the drop is 2, so the tween heads for 0.5 and takes 2/12 of a
    // second. If the goal is not below the unit, it keeps its height and the minimum of 0.75 still
    // gives a short delay.
    const float drop = std::max(now - height, 0.75f);
    landing = true;
    PutWingsAway();
    // On a short hop the climb may not have ended yet.
    climb.Kill();
    climb = Tweens::MoveY(object(), height < now ? std::max(0.f, height - 0.5f) : now, drop / LandingSpeed)
                .Eased(Ease::InQuad)
                .OnComplete([this, callback = std::move(callback)] {
                    // Cleared before the callback, or a flight begun in there would lose its
                    // flags.
                    flying = landing = false;
                    if (callback) callback();
                });
}

void Avatar::Bounce(Building& from, Building& to) {
    // Set before MoveToBuilding, which picks both lanes from it.
    fromBuilding = from;
    ++bounces;
    MoveToBuilding(to);
    if (from.isFlyingBuilding) {
        if (!flying) Fly();
        return;
    }
    if (animator->state() != "Run") SetRunning();
    if (object().position().y > 0.1f) Land(0);
}

void Avatar::Kill() {
    col->SetEnabled(false);
    alive = false;
    Lane::Leave(*this);
    if (object().activeInHierarchy()) PlayDeath();
    if (team == BuildingTeam::BLUE) AudioManager::PlayOnAvatarDie(1);
}
