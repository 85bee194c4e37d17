/*
 * Builds the unit that fights on the board and the giant boss made from the same unit. The avatar
 * builder hangs every part on one scaled rig and hands the unit references to its holders, so that
 * a skin, sword or shield can be put on later. The boss wraps a finished avatar and then takes
 * away what does not suit it.
 */
#include "engine/effects/Particles.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "match/board/Avatar.h"
#include "match/board/BoardRenderers.h"
#include "match/board/BossAvatar.h"
#include "match/board/Layers.h"
#include "match/templates/MatchTemplates.h"
#include "meta/customization/CustomizationItem.h"
#include "meta/customization/templates/SkinTemplates.h"

namespace {

void BuildWings(Object& root) {
    AddModel(root, "match/pieces#unit_wings");
    SetCastShadows(root, false);
    AddAnimator(root, "wings")->speed = 3.5f;
}

Ref<WieldingObject> AddHolder(Object& arm, std::string name, Vec3 position, Vec3 angles) {
    auto holder =
        arm.Child(std::move(name)).SetLocalPosition(position).SetLocalEulerAngles(angles).Add<WieldingObject>();
    // Flat on its back, pointing anywhere.
    holder->rot1 = {-90, -180, 0};
    holder->rot2 = {-80, 180, 0};
    return holder;
}

Ref<Avatar> BuildAvatar(Object& root) {
    auto unit = root.Add<Avatar>();
    const auto body = root.Add<SphereCollider>();
    body->SetRadius(0.25f);
    body->contactMask = 0;
    unit->col = body;
    unit->castMask = MaskOf(Layers::Unit);

    // Scales multiply down the hierarchy, so on the boss, whose avatar is scaled by 2.4, the rig
    // ends up at about 2.69.
    Object& rig = root.Child("rig").SetLocalScale(1.12f);
    unit->bodyParent = rig;
    unit->bodyGuide = rig.Child("Body");
    BuildSkin(*unit->bodyGuide, SkinModel("Body", "body_plain"));
    unit->headParent = rig.Child("head").SetLocalPosition({0, 0.58f, 0});
    unit->backpackParent = rig.Child("Back").SetLocalPosition({0, 0.5f, -0.2f});
    // The arms come with the body skin, so BuildSkin has to run first: nothing else made here has
    // these names, and the result of Find is dereferenced unchecked.
    unit->swordParent = AddHolder(*rig.Find("armR"), "SwordHolder", {0.1f, -0.22f, 0.03f}, {42, 72, 0});
    unit->shieldParent = AddHolder(*rig.Find("armL"), "ShieldHolder", {-0.22f, -0.13f, 0.16f}, {-28, -35, 0});
    unit->clashParticle = AddParticles(root, "match#clash", {0, 0, 0.3f});
    // Only the recipe is stored here; no wings are built with the unit.
    unit->wingPrefab = {"UnitWings", BuildWings};
    unit->animator = AddAnimator(root, "unit");

    root.Add<UnitShadow>()->figure = rig;
    unit->menuFakeShadow = root.Child("MenuShadow").SetActive(false);
    unit->menuFakeShadow->Add<BlobShadow>()->radius = 0.75f;
    root.SetLayer(Layers::Unit);
    return unit;
}

void BuildBoss(Object& root) {
    root.SetLocalPosition({0, 0, 24});
    const auto boss = root.Add<BossAvatar>();
    // It leans back, so that its face shows above the tower's score.
    boss->avatar = BuildAvatar(
        root.Child("Avatar").SetLocalPosition({0, 0.7f, -0.2f}).SetLocalEulerAngles({-25, 0, 0}).SetLocalScale(2.4f));
    // Units run past its tower without taking it for an opponent.
    boss->avatar->col->SetEnabled(false);
    // BuildAvatar gives each unit this shadow, so it can only be removed once the avatar is
    // complete.
    DestroyComponent(*boss->avatar->object().Get<UnitShadow>());
}

} // namespace

Template<Avatar> AvatarTemplate() { return {"Avatar", BuildAvatar}; }

Template<> BossTemplate() { return {"Boss", BuildBoss}; }
