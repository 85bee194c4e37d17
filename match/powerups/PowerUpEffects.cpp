/*
 * Plays the effects that power-ups have on a building: freezing, shielding, striking and growing
 * it. PlayEffect puts the effect's object at the building and starts its routine, and each routine
 * first awaits the base one, so nothing happens to the building before the next frame. Most of the
 * work is spread over time, and the routines end by waiting for the particles and destroying their
 * own object.
 */
#include "match/powerups/PowerUpEffects.h"

#include "engine/effects/Particles.h"
#include "foundation/audio/AudioManager.h"
#include "match/LevelManager.h"
#include "match/board/Building.h"
#include "match/board/GameCamera.h"

void PowerUpBase::PlayEffect(Building& target) {
    object().SetPosition(target.position());
    _EffectCoroutine = StartRoutine(Effect(target));
}

Routine PowerUpBase::Effect(Ref<Building>) { co_await NextFrame(); }

Routine PowerUpBase::Fade() {
    // Waits for the systems one after another; those that have finished by their turn cost no
    // time. A looping system has to be stopped beforehand, or the object would never go.
    for (const auto& particles : object().GetAllInChildren<Particles>())
        co_await Until([=] { return !particles->IsPlaying(); });
    Destroy(object());
}

bool Freeze::AllowedToActivate(const Building& building) const {
    // Freezing is a single flag, so a second freeze on the same building would be ended by the
    // first one's timer.
    return !building.Frozen && building.team != BuildingTeam::NONE;
}

Routine Freeze::Effect(Ref<Building> target) {
    co_await PowerUpBase::Effect(target);
    AudioManager::PlayFreeze();
    _ParticlesOnSpawn->Play();
    target->SetFreeze(true);
    co_await Seconds(_Duration);

    // The referee may have thawed it in the meantime.
    if (!target->Frozen) co_return Destroy(object());
    target->SetFreeze(false);
    _ParticlesOnDespawn->Play();
    co_await Fade();
}

bool Shield::AllowedToActivate(const Building& building) const { return !building.Immortal; }

Routine Shield::Effect(Ref<Building> target) {
    co_await PowerUpBase::Effect(target);
    _ParticlesOnSpawn->Play();
    AudioManager::PlayShield();
    target->SetImmortal(true);
    for (float timer = 0; timer < _ShieldDuration; timer += Time::Delta()) {
        // The bubble is as tall as the tower inside it, which goes on growing.
        const Vec3 fit(1, 1 + target->mids.size() * 0.09f, 1);
        // Covers a share of the remaining distance each frame, about a fifth at 60 frames a
        // second, so the bubble eases after the tower. Ten middle pieces make a height of 1.9.
        _ShieldRender->SetLocalScale(Lerp(_ShieldRender->localScale(), fit, Time::Delta() * 12));
        co_await NextFrame();
    }

    _ParticlesOnDespawn->Play();
    // The bubble goes at once, but the object stays until Fade has seen the last particles out.
    _ShieldRender->SetActive(false);
    target->SetImmortal(false);
    co_await Fade();
}

bool Meteorite::AllowedToActivate(const Building& building) const { return building.Score > 0; }

Routine Meteorite::Effect(Ref<Building> target) {
    co_await PowerUpBase::Effect(target);
    const Ref<Object> meteor = _MeteoriteFall->object().SetLocalPosition(_StartZoneOffset);
    _MeteoriteImpact->Stop();
    _MeteoriteFall->Play();
    // The loop ends only when the position equals the end offset, so from t = 1 on that exact
    // value is set instead of an interpolated one. The fall takes about 1 / _FallingSpeed seconds.
    for (float t = 0; meteor->localPosition() != _EndZoneOffset; t += Time::Delta() * _FallingSpeed) {
        meteor->SetLocalPosition(t < 1 ? Lerp(_StartZoneOffset, _EndZoneOffset, t) : _EndZoneOffset);
        co_await NextFrame();
    }
    DestroyChildren(*meteor);
    Strike(*target);
    co_await Fade();
}

void Meteorite::Strike(Building& target) {
    _MeteoriteFall->Stop();
    _MeteoriteImpact->object().SetLocalPosition(_EndZoneOffset);
    _MeteoriteImpact->Play();
    target.PlayAllFallBricks();
    // Takes no more than there is: a score of 12 hit for 20 loses 12 and ends at exactly 0, which
    // the test below relies on.
    target.IncreaseScore(-std::min(target.Score, _Damage));
    target.RefreshHeight(true);
    if (target.Score == 0) {
        // Read before the building turns neutral, since the knock-out check needs the team that
        // has just lost it.
        const BuildingTeam owner = target.team;
        target.SetTeam(BuildingTeam::NONE);
        LevelManager::Instance()->RecordIfKnockedOut(owner);
        target.DisconnectAll();
    }
    LevelManager::Instance()->gameCamera->Shake();
    AudioManager::PlayMeteor();
    Haptics::Play(HapticPulse::HeavyImpact);
}

bool LevelUp::AllowedToActivate(const Building& building) const {
    // Needs at least six points of room: with a maximum of 50, a score of 44 is accepted and 45 is
    // not.
    return building.Score < SaturatingAdd(building.maxScore, -5);
}

Routine LevelUp::Effect(Ref<Building> target) {
    co_await PowerUpBase::Effect(target);
    _Particles->object().SetLocalPosition(_ParticlesOffset);
    _Particles->Play();
    AudioManager::PlayBuildingGrow();
    for (int point = 0; point < _ScoreToAdd; ++point) {
        // Shares the duration out among the points, so 10 points in 2 seconds come 0.2 seconds
        // apart. With no points to add the loop is not entered and nothing is divided by zero.
        co_await Seconds(_EffectDuration / _ScoreToAdd);
        target->IncreaseScore(1);
        target->RefreshHeight(false);
    }
    co_await Fade();
}
