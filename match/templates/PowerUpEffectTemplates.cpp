/*
 * Builds the four power-up effects and picks one by name. Each builder fills in the particles,
 * offsets and models of its component, and the playing of the effect is left to that component.
 * The returned template carries the requested name.
 */
#include "engine/effects/Particles.h"
#include "engine/render/Model.h"
#include "foundation/components/Rotator.h"
#include "match/powerups/PowerUpEffects.h"
#include "match/templates/PowerUpTemplates.h"

namespace {
Ref<Freeze> BuildFreeze(Object& root) {
    const auto effect = root.Add<Freeze>();
    effect->_ParticlesOnSpawn = AddParticles(root, "powerups#freeze");
    effect->_ParticlesOnDespawn = AddParticles(root, "powerups#thaw");
    return effect;
}

Ref<Shield> BuildShield(Object& root) {
    const auto effect = root.Add<Shield>();
    effect->_ParticlesOnSpawn = AddParticles(root, "powerups#shield_up");
    effect->_ParticlesOnDespawn = AddParticles(root, "powerups#shield_down");
    // The bubble starts at a tenth of its size, leaving room for it to grow when the shield
    // appears.
    effect->_ShieldRender = root.Child("Bubble").SetLocalScale(0.1f);
    AddModel(*effect->_ShieldRender, "match/powerups#bubble");
    SetCastShadows(root, false);
    effect->_ShieldRender->Add<Rotator>()->rotation = {0, 70, 0};
    return effect;
}

Ref<Meteorite> BuildMeteorite(Object& root) {
    const auto effect = root.Add<Meteorite>();
    effect->_FallingSpeed = 2.2f;
    effect->_StartZoneOffset = {-7, 17, 5};
    effect->_EndZoneOffset = {0, 1.6f, 0};
    // The trail is placed at the start offset, so the offset has to be assigned before this line.
    effect->_MeteoriteFall = AddParticles(root, "powerups#meteor_trail", effect->_StartZoneOffset);
    effect->_MeteoriteImpact = AddParticles(root, "powerups#meteor_impact");
    // The rock is a child of the trail, so moving the trail carries both down together.
    const auto rock = AddModelChild(effect->_MeteoriteFall->object(), "match/powerups#meteor");
    rock->castShadows = false;
    rock->object().Add<Rotator>()->rotation = {400, 200, 0};
    return effect;
}

Ref<LevelUp> BuildLevelUp(Object& root) {
    const auto effect = root.Add<LevelUp>();
    effect->_Particles = AddParticles(root, "powerups#level_up");
    effect->_ParticlesOffset = {0, 0.1f, 0};
    return effect;
}
} // namespace

// Names are matched exactly, including case: "freeze" or an empty name throws.
Template<PowerUpBase> PowerUpTemplate(const std::string& name) {
    if (name == "Freeze") return {name, BuildFreeze};
    if (name == "Shield") return {name, BuildShield};
    if (name == "Meteorite") return {name, BuildMeteorite};
    if (name == "LevelUp") return {name, BuildLevelUp};
    throw std::invalid_argument("there is no power-up effect named " + name);
}
