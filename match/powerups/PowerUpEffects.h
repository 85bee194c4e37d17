#pragma once

#include "engine/scene/Component.h"

class Building;
class Particles;

/// One use of a power-up. It moves onto its target, does its work in game time, and removes itself.
class PowerUpBase : public Component {
public:
    virtual void PlayEffect(Building& target);
    virtual bool AllowedToActivate(const Building&) const { return true; }
    /// Leaves the target as the effect has it now.
    void ResetCoroutine() { _EffectCoroutine.Stop(); }

    void OnDisable() override { ResetCoroutine(); }

protected:
    virtual Routine Effect(Ref<Building> target);
    /// Waits for the last of its particles.
    Routine Fade();

private:
    RoutineHandle _EffectCoroutine;
};

/// Stops a building for a while: no growth, no units, no lines.
class Freeze : public PowerUpBase {
public:
    float _Duration = 15;
    Ref<Particles> _ParticlesOnSpawn, _ParticlesOnDespawn;

    bool AllowedToActivate(const Building& building) const override;

protected:
    Routine Effect(Ref<Building> target) override;
};

/// Keeps enemy units from a building for a while.
class Shield : public PowerUpBase {
public:
    float _ShieldDuration = 10;
    Ref<Particles> _ParticlesOnSpawn, _ParticlesOnDespawn;
    Ref<Object> _ShieldRender;

    bool AllowedToActivate(const Building& building) const override;

protected:
    Routine Effect(Ref<Building> target) override;
};

/// Knocks score off a building, shielded or not. One that has none left turns neutral.
class Meteorite : public PowerUpBase {
public:
    int _Damage = 10;
    /// Falls a second.
    float _FallingSpeed = 10;
    Ref<Particles> _MeteoriteFall, _MeteoriteImpact;
    Vec3 _StartZoneOffset, _EndZoneOffset;

    bool AllowedToActivate(const Building& building) const override;

protected:
    Routine Effect(Ref<Building> target) override;

private:
    void Strike(Building& target);
};

/// Builds a building up, point by point, for whoever owns it.
class LevelUp : public PowerUpBase {
public:
    int _ScoreToAdd = 20;
    float _EffectDuration = 1;
    Ref<Particles> _Particles;
    Vec3 _ParticlesOffset;

    bool AllowedToActivate(const Building& building) const override;

protected:
    Routine Effect(Ref<Building> target) override;
};
