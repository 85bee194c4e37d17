/*
 * Puts the town scene together by calling the builders of its parts and handing each what the
 * earlier ones made. The town manager and the builder screen run through nearly all the steps,
 * first to the effects and the stage, then to MainContext, which ties them to the views of other
 * features. References are copied as the steps run, so a field must be filled before the step that
 * reads it.
 */
#include "economy/templates/PiggyBankTemplates.h"
#include "economy/templates/ShopTemplates.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/Particles.h"
#include "foundation/audio/templates/AudioTemplates.h"
#include "foundation/kit/Kit.h"
#include "foundation/screens/SortOrder.h"
#include "meta/templates/MetaTemplates.h"
#include "services/persistence/SaveManager.h"
#include "town/MainContext.h"
#include "town/TownInitializer.h"
#include "town/TownManager.h"
#include "town/life/TownEffects.h"
#include "town/screens/TownBuilderController.h"
#include "town/templates/TownTemplates.h"

namespace {

Ref<TownAudioManager> BuildTownAudio() {
    // The general audio manager gets an object of its own, and is built before the one that holds
    // the town's music and cues.
    BuildZrkAudioManager(Object::Create("ZrkAudioManager"));
    const auto audio = Object::Create("TownAudioManager").Add<TownAudioManager>();
    audio->musicData = MusicData::Load("town_music");
    audio->chooseButtonAudio = AudioData::Load("choose_button");
    audio->selectBuildingAudio = AudioData::Load("select_building");
    audio->rvButtonAudio = AudioData::Load("rv_button");
    audio->cancelButtonAudio = AudioData::Load("cancel_button");
    audio->buildButtonAudio = AudioData::Load("build_button");
    audio->buildingDragStartAudio = AudioData::Load("building_drag_start");
    audio->placementAudio = AudioData::Load("placement");
    audio->newBuildingPlacedAudio = AudioData::Load("new_building_placed");
    audio->levelUpAudio = AudioData::Load("town_level_up");
    return audio;
}

// Copies the audio manager and the town info controller out of the builder, so both must be set
// there before this is called.
void BuildEffects(TownManager& town, TownBuilderController& builder) {
    Object& root = Object::Create("Effects");
    const auto effects = root.Add<TownBuilderFxController>();
    effects->townManager = town;
    effects->townAudioManager = builder.audioManager;
    effects->placementFx = AddParticles(root, "town#placement");
    effects->newBuildingPlacementFx = AddParticles(root, "town#new_building");
    effects->townCenterLevelUpFx = AddParticles(root, "stock#burst");
    effects->townCenterLevelUpFx->object().SetLocalScale(0.8f);
    // As a child of the burst, the confetti moves with it and shares its scale of 0.8.
    effects->levelUpConfettiFx = AddParticles(effects->townCenterLevelUpFx->object(), "stock#confetti");

    const auto jingle = root.Add<TownBuilderSkinController>();
    jingle->townBuilderController = builder;
    jingle->townInfoController = builder.townInfoController;
    jingle->levelUpAudioSource = BuildLevelUpJingle(root.Child("LevelUpJingle"));
    jingle->mainMixer = AudioMixer::Main();
}

/// The views that other features keep in the town. Those that MainContext queues are given to it here; the town and
/// its builder screen are `context.townManager` and `context.townBuilderController`.
void BuildFeatureViews(MainContext& context) {
    // Under the counters, so that bought coins are seen to land.
    const auto offers = kit::Canvas("Offers", SortOrder::Page - 10);
    // Set before the next statement, which takes the reminder's booster pack from it.
    context.boosterPackReminderData = &Asset<BoosterPackReminderData>("tables/BoosterPackReminder");
    context.boosterPackReminderController =
        AddBoosterReminder(offers, context.boosterPackReminderData->BoosterPackData());
    context.piggyBankPurchaseController = AddPiggyBankPurchase(offers);
    context.piggyBankUnlockController = AddPiggyBankUnlock(offers);
    // Gets the whole context, with the controllers above already in it.
    BuildTownRewards(context);
}

} // namespace

void BuildTownScene() {
    const auto audio = BuildTownAudio();
    const auto town = BuildTownWorld();
    const auto builder = BuildTownScreens(*town);
    // This must stay ahead of BuildEffects, which copies the reference: a manager set later would
    // not reach the effects.
    builder->audioManager = audio;
    BuildEffects(*town, *builder);
    // The stage is given the builder's parent, which is the whole canvas, and not just the
    // builder's view. The two camera buttons are passed as well, so that they can be switched on
    // their own.
    BuildSkinShopStage(*town, *builder->object().parent(),
                       {builder->recenterButton->object(), builder->rotateViewButton->object()});

    const auto context = Object::Create("MainContext").Add<MainContext>();
    context->townManager = town;
    context->townBuilderController = builder;
    // Called once the context has its town and builder, as the feature builders get both through
    // it.
    BuildFeatureViews(*context);

    // Last, because a local save boots the town in this object's creation step, when all else must be awake.
    Object& boot = Object::Create("TownInitializer");
    const auto saves = boot.Add<SaveManager>();
    // The key names the town's stored progress, so a save written under one key is not found under
    // another.
    saves->key = "town_save";
    // The initializer gets the same town and builder as the context, so both work on one set of
    // objects.
    context->townInitializer = boot.Add<TownInitializer>();
    context->townInitializer->_saveManager = saves;
    context->townInitializer->_townManager = town;
    context->townInitializer->_townBuilderController = builder;
}
