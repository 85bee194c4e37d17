#pragma once

#include "engine/Core.h"
#include "engine/motion/Tween.h"
#include "match/board/AvatarCustomizaion.h"
#include "match/board/BuildingTeam.h"

class Animator;
class Building;
class CustomizationItem;
class Lane;
class Particles;

/// Holds a unit's sword or shield, and flies off with it when the unit loses it.
class WieldingObject : public Component {
public:
    /// It comes to rest at Euler angles drawn between these.
    Vec3 rot1, rot2;

    /// Remembers its place on the unit, the first time, and goes back there.
    void Init();
    void Reset();
    void FlyOut();

private:
    bool savedStarting = false;
    Vec3 startingPos, startingLocalScale;
    Quat startingRotation;
    Ref<Object> startingParent;
    Sequence seq;
};

/// A unit: the little figure that runs or flies along a connection, duels those who come the other way, and hands
/// itself to the building at the end. One that is only dressed, with SetVisual, stands still for the menus.
class Avatar : public Component {
    // What every frame reads comes first, so that a crowd's units are each a few reads of memory.
    Ref<Building> fromBuilding, targetBuilding;
    /// Where it is filed while it runs, and where those who come the other way are.
    Ref<Lane> lane_, oncoming_;
    int stretch_ = -1;
    int bounces = 0;
    /// Rises with each unit sent. Of several opponents in reach, the one sent first is dueled.
    uint64_t serial = 0;
    bool alive = true, landing = false, flying = false;
    float collisionCheckTimer = 0;

public:
    /// In world units a second.
    static constexpr float Speed = 5;

    BuildingTeam team = BuildingTeam::NONE;
    /// That of the building it left, until duels lower it.
    BuildingType type = BuildingType::REGULAR;
    bool HasSword = false, HasShield = false;

    // Wired by the template. The unit's own object carries `col`.
    Ref<Collider> col;
    /// Has the states "Run", "Fly", "Dance" and "Idle", the triggers "Dead 0" and "Dead 1", and the flag "AttackMode".
    Ref<::Animator> animator;
    LayerMask castMask = 0;
    Ref<Object> headParent, bodyParent, backpackParent;
    Ref<WieldingObject> swordParent, shieldParent;
    /// Carries the body's CustomizationItem.
    Ref<Object> bodyGuide;
    Template<> wingPrefab;
    Ref<Object> menuFakeShadow;
    Ref<Particles> clashParticle;

    /// What it wears now.
    Ref<CustomizationItem> head, body, sword, shield;
    Ref<Object> wing;

    int bouncesAllowed = 2;

    void Init(BuildingTeam newTeam, BuildingType newType, Building& from, Building& to, const AvatarCustomizaion& look);
    /// The body is only recoloured, whatever `look` names for it.
    void SetVisual(BuildingTeam colours, const AvatarCustomizaion& look);
    void RefreshSwordAndShiledVisual();

    Ref<::Animator> Animator() const { return animator; }
    Ref<Building> FromBuilding() const { return fromBuilding; }
    Ref<Building> TargetBuilding() const { return targetBuilding; }
    bool IsAlive() const { return alive; }
    bool IsFlying() const { return flying; }
    uint64_t Serial() const { return serial; }

    void MoveToBuilding(Building& building);
    void Fly();
    void Land(float height, Action callback = {});
    bool CanBounce() const { return bounces < bouncesAllowed; }
    /// Goes on from a friendly building that is full.
    void Bounce(Building& from, Building& to);
    /// The unit that it duels at its next look, if nothing changes before: of those in reach that come the other way on
    /// its connection, the one sent first.
    Ref<Avatar> FindOpponent();
    void Duel(Avatar& other);
    void DowngradeType();
    void Kill();
    void Dance();

    // For the menus.
    void SetModeAttack(bool on);
    void SetRunning();
    void ActivateMenuFakeShadow(bool on);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend Lane;

    void Advance();
    void Arrive();
    bool IsRunning(const Ref<Building>& from, const Ref<Building>& to) const;
    void LookForDuel();
    void DropSword();
    void DropShield();
    void PutWingsAway();
    void PlayDeath();

    /// Takes it up or down; the only tween of a unit that is alive.
    Tween climb;
    /// What `head`, `sword` and `shield` are, so that a pooled unit only changes what differs.
    AvatarCustomizaion worn;
};
