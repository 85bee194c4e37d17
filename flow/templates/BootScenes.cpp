/*
 * Builds the object trees of the splash, preload and main scenes in code and wires their
 * components to each other. The splash and main builders create their chief component early and
 * fill its fields as the parts it needs come into being. The preload and main scenes both start
 * with the same loading screen. In the main scene the saves and managers hang under one object
 * beside the hub, which keeps references to several of them.
 */
#include "economy/lives/RefillManager.h"
#include "economy/piggybank/PiggyBankRegistry.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/boot/PlinthwaySplashScreen.h"
#include "flow/templates/FlowTemplates.h"
#include "foundation/audio/templates/AudioTemplates.h"
#include "foundation/kit/Kit.h"
#include "match/levels/LevelSets.h"
#include "match/powerups/PowerUpManager.h"
#include "meta/customization/CustomizationManager.h"
#include "meta/daily/DailyChallengesManager.h"
#include "modes/battle/templates/BattleTemplates.h"
#include "modes/onboarding/TutorialManager.h"
#include "services/Deployment.h"
#include "services/persistence/SaveManager.h"
#include "services/templates/ServiceObjects.h"
#include "world/regions/templates/RegionTemplates.h"

namespace {

// Stretches one flat colour over the whole parent. Later siblings are drawn over earlier ones, so
// a cover hides what was made before it and leaves visible what is made after.
Ref<Image> Cover(kit::Node root, Color color) {
    const Ref<Image> cover = kit::Box(root, "cover").Stretch().Add<Image>();
    cover->color = color;
    return cover;
}

/// Black, as the splash ends. It only shows a sign of life when a slow network makes the wait noticeable.
void BuildLoadingScreen() {
    const auto root = kit::Canvas("Loading", SortOrder::Scene);
    Cover(root, Color::Black);
    const auto notice = kit::Box(root).Alpha(0);
    kit::Icon(notice, "logo/burgovia").Size(800, 400).At(0, 200);
    kit::Spinner(notice).At(0, -200);
    kit::Text(notice, Localised("Boot.Loading")).Size(800, 90).At(0, -360);
    // The notice starts at alpha 0 and waits half a second before fading in over 0.4 seconds, so a
    // load of 0.3 seconds shows plain black only.
    Tweens::Fade(notice.Group(), 1, 0.4f).Delay(0.5f);
}

// The splash component receives the clicks, so it has to exist before this is called. The panel is
// returned for the splash to keep as its gdprContainer.
Ref<Object> BuildConsent(kit::Node root, Ref<PlinthwaySplashScreen> splash) {
    const auto panel = kit::Box(root, "consent").Stretch();
    kit::Backdrop(panel);
    kit::Icon(panel, "logo/burgovia").Size(900, 450).At(0, 520).Bob();

    const auto card = kit::Stack(kit::Card(panel).Width(900), 32).Padding(60, 130, 60, 76).At(0, -240);
    kit::Ribbon(card, kit::Blue, Localised("Consent.Title")).CenterOn(Anchor::Top, 0, -4);
    kit::Body(card, Localised("Consent.Description"));
    kit::Button(card, kit::Green, Localised("Consent.Accept"))
        .OnClick<&PlinthwaySplashScreen::_OnAcceptClicked>(splash);
    // The link is always built, but hidden when the deployment has no address for a privacy
    // policy.
    kit::TextButton(card, Localised("Consent.PrivacyPolicy"))
        .OnClick<&PlinthwaySplashScreen::_OnPrivacyPolicyClicked>(splash)
        .Hidden(Deployment::Current().privacyPolicyUrl.empty());
    return panel;
}

Ref<GameUi> BuildGameUi(UiScreenDatas panels) {
    const auto root = kit::Canvas("GameUi", SortOrder::MatchInput);
    const auto gameUi = root.Add<GameUi>();
    // The table is moved in, so the caller's copy must not be read after this call.
    gameUi->_screenDatas = std::move(panels);

    const auto blocker = kit::Box(root, "inputBlocker").Stretch().Blocking().Hidden();
    const auto presses = blocker.Add<PressEvents>();
    presses->OnDown.Add(gameUi, &GameUi::_OnInputDown);
    presses->OnUp.Add(gameUi, &GameUi::_OnInputUp);
    gameUi->canvasRect = blocker;
    gameUi->screensParent = kit::Box(root, "screens").Stretch();
    return gameUi;
}

// The key names both the child object and the save, so each call needs a key of its own to keep
// two saves apart.
Ref<SaveManager> AddSave(Object& parent, const std::string& key) {
    const auto save = parent.Child(key).Add<SaveManager>();
    save->key = key;
    return save;
}

} // namespace

void BuildSplashScene() {
    const auto root = kit::Canvas("Splash");
    const auto splash = root.Add<PlinthwaySplashScreen>();
    // The first model to be drawn has the graphics driver compile the shaders that every scene needs.
    const auto warmUp = kit::Box(root, "warmUp").Size(8, 8).Hidden();
    warmUp.Add<Image>()->sprite = TutorialData::Of(TutorialStep::CONNECT)->Picture();
    splash->warmUp = warmUp;
    Cover(root, Color::Hex(0x1B2340));
    kit::Glow(root, 1700, Color::Hex(0x3D5AA8, 0.7f)).At(0, 80);
    splash->text = kit::Icon(root, "logo/plinthway_lettering").Size(760, 120).At(0, -230);
    splash->logo = kit::Icon(root, "logo/plinthway", 520).At(0, 150);
    // Made after the logo and lettering, so it covers them, and before the consent panel, which
    // therefore stays visible above the black.
    splash->fade = Cover(root, Color::Black);
    splash->gdprContainer = BuildConsent(root, splash);
}

void BuildPreloadScene() {
    BuildLoadingScreen();
    Object::Create("Preload").Add<Preload>();
    BuildBootServices();
}

void BuildMainScene(UiScreenDatas panels) {
    BuildLoadingScreen();
    BuildServerSession();
    const Ref<GameUi> gameUi = BuildGameUi(std::move(panels));

    // Everything under this object lasts as long as the hub. The hub comes last, so that the rest is awake when it
    // starts.
    Object& managers = Object::Create("Managers");
    Object& object = managers.Child("GameManager");
    const auto hub = object.Add<GameManager>();
    hub->gameUi = gameUi;
    hub->_saveManager = AddSave(managers, "player_save");
    hub->_piggyBankSaveManager = AddSave(managers, "piggy_bank_save");
    // The hub is given addresses and no copies for this table and the two below, so they must
    // outlive it.
    hub->_levelCohortCategory = &LevelCohortCategory::Shipped();
    hub->levelTimeProgressionData = &LevelTimeProgressionData::Shipped();
    hub->piggyBankData = &Asset<ZrkPiggyBank::PiggyBankData>("tables/PiggyBankData");
    // No hub field is set here for this manager, nor for the audio, regions and battle mode
    // objects.
    managers.Child("PowerUpManager").Add<PowerUpManager>();
    hub->refillManager = managers.Child("RefillManager").Add<RefillManager>();
    BuildAudioManager(managers.Child("AudioManager"));
    hub->customizationManager = managers.Child("CustomizationManager").Add<CustomizationManager>();
    hub->dailyChallengesManager = managers.Child("DailyChallengesManager").Add<DailyChallengesManager>();
    // Reaches the manager through the hub's field, so the line above must come first.
    hub->dailyChallengesManager->Levels = &LevelJsonCategory::Named("daily");
    BuildRegionsManager(managers.Child("RegionsManager"));
    BuildBattleModeManager(managers.Child("BattleModeManager"));
    // The hub was made first because the lines above fill its fields, so it has to be moved behind
    // its siblings here. A manager added below this line would come after it.
    object.SetAsLastSibling();
}
