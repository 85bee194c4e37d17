// The hub's start-up, wallet and progress. GameManagerLevels.cpp has the way into a match and back.

#include "flow/GameManager.h"

#include <climits>

#include "economy/CoinContainerUi.h"
#include "economy/lives/LifeScreens.h"
#include "economy/lives/RefillManager.h"
#include "economy/piggybank/PiggyBankRegistry.h"
#include "economy/shop/Purchasing.h"
#include "economy/shop/TimedRewardsManager.h"
#include "engine/ui/Ui.h"
#include "flow/GameUi.h"
#include "flow/menu/MainMenuUi.h"
#include "flow/player/LevelShown.h"
#include "flow/player/PlayerRegistry.h"
#include "foundation/localisation/LocManager.h"
#include "match/levels/LevelSets.h"
#include "meta/customization/CustomizationManager.h"
#include "meta/daily/DailyChallengesManager.h"
#include "modes/battle/BattleModeManager.h"
#include "modes/onboarding/TutorialUi.h"
#include "services/persistence/SaveManager.h"
#include "services/persistence/SyncService.h"
#include "services/publisher/Pelloq.h"
#include "services/server/NakamaServer.h"
#include "services/server/NakamaServerInitialization.h"
#include "services/settings/RemoteConfigLoader.h"

namespace {
/// Only a damaged save has these below zero, and no amount of play would bring them back.
void RaiseToZero(PlayerSave_0_1& save) {
    for (int* value : {&save.coins, &save.crowns, &save.lives})
        if (*value < 0) Log::Warning("player_save holds {} where nothing is below 0", std::exchange(*value, 0));
}

/// Tells the player that what they do is not being kept, once the popup is free to say it.
void TellThatSavingFails(GameManager& hub) {
    if (SaveManager::CanSave()) return;
    const auto popup = hub.gameUi->tutorialUi();
    const std::string notice = LocManager::Get("Generic.CannotSave");
    // Said once, however many refusals come while it is up.
    if (popup->IsVisible() && popup->onlyText->text == notice) return;
    if (popup->IsVisible()) {
        Timer::After(&hub, 0.5, [&hub] { TellThatSavingFails(hub); });
        return;
    }
    popup->ShowTextOnly(notice);
}
} // namespace

Ref<GameManager> GameManager::Instance() {
    if (!*instance && (*instance = FindInScene<GameManager>())) {
        KeepAcrossScenes(*(*instance)->object().parent());
        KeepAcrossScenes((*instance)->gameUi->object());
    }
    return *instance;
}

void GameManager::OnCreate() {
    if (Instance() == this) return Init();
    Destroy(gameUi->object().SetActive(false));
    Destroy(object().parent());
}

void GameManager::OnDestroy() {
    if (*instance != this) return;
    EventOnLevelComplete->Clear();
    EventOnLevelFail->Clear();
    EventOnGameModeChanged->Clear();
}

void GameManager::Init() {
    Pelloq::ShowGDPRBanner();
    Application::SetTargetFrameRate(60);
    Application::KeepScreenAwake(true);

    TimedRewardsManager::Init();
    BattleModeManager::Instance()->Init();
    customizationManager->Init();
    _levelJsonCategory = &_levelCohortCategory->GetCurrentLevelJsonCategory();

    // Before the first record loads, since it may replace them all: a whole copy of the progress that the server sent
    // too late for an earlier launch replaces this device's unasked only if this device holds nothing that it lacks.
    // Otherwise the player is asked.
    const auto session = FindInScene<NakamaServerInitialization>();
    SyncService::SettleLateCopy(session ? &session->NakamaServer() : nullptr, [this](const std::string& device,
                                                                                     const std::string& copy) {
        PlayerSave_0_1 here, there;
        ReadRecord(Json::Parse(device), here);
        ReadRecord(Json::Parse(copy), there);
        // Every player has the free skins, whatever the record says.
        std::erase_if(here.ownedSkins, [this](const std::string& skin) { return customizationManager->IsFree(skin); });
        return there.HoldsAllOf(here, RemoteConfigLoader::LifeSystemSettings().maxLives);
    });

    // A save that has a local file completes within TryLoad; one that has none completes later.
    _playerProfile = std::make_shared<PlayerProfile>();
    _saveManager->Init();
    _saveManager->TryLoad(_playerProfile->Content(), [this](bool existing) { OnSaveLoaded(existing); });

    _piggyBankProfile = std::make_shared<ZrkPiggyBank::PiggyBankProfile>();
    _piggyBankSaveManager->Init();
    _piggyBankSaveManager->TryLoad(_piggyBankProfile->content,
                                   [this](bool existing) { OnPiggyBankSaveLoaded(existing); });

    GameUi::Show({gameUi->mainMenuUi(), gameUi->CampaignModeLevelCompleteUi(), gameUi->BattleModeLevelCompleteUi(),
                  gameUi->gameOverUi(), gameUi->BattleModeGameOverUi(), gameUi->tutorialUi(), gameUi->customizationUi(),
                  gameUi->settingsUi(), gameUi->shopUi(), gameUi->crownContainerUi(), gameUi->coinContainerUi(),
                  gameUi->lifeContainerUi(), gameUi->notEnoughCurrencyUi()},
                 false);

    SaveManager::OnCannotSave().Add(this, [this] { TellThatSavingFails(*this); });

    MetaMode = RemoteConfigLoader::RemoteSettings().MetaMode;
    Haptics::SetEnabled(Preferences::GetInt("HapticsActive") == 1);
    _gameMode = EGameMode::CAMPAIGN;
}

void GameManager::OnSaveLoaded(bool existingSave) {
    if (existingSave) {
        RaiseToZero(*_playerProfile->Content());
        _playerProfile = std::make_shared<PlayerProfile>(_playerProfile->Content());
        if (_playerProfile->Content()->levelLost) TakeTheLevelThatOtherRecordsShow();
    } else {
        _playerProfile = std::make_shared<PlayerProfile>();
        _playerProfile->Content()->lives = RemoteConfigLoader::LifeSystemSettings().defaultLives;
        MigrateFromOldSystem();
        // A record that was lost alone leaves the progress that the others hold.
        TakeTheLevelThatOtherRecordsShow();
        _saveManager->OnProfileChanged();
    }
    _saveManager->RefreshSave(_playerProfile->Content());

    _playerRegistry = std::make_shared<::PlayerRegistry>(_playerProfile);
    _saveManager->Register(*_playerRegistry);
    _refillRegistry = std::make_shared<::RefillRegistry>(_playerProfile);
    _saveManager->Register(*_refillRegistry);
    Products::KeepBoughtProducts(*_playerRegistry);
    if (const auto skins = CustomizationManager::Instance()) skins->KeepSkins(*_playerRegistry);

    const LifeSystemSettings& lives = RemoteConfigLoader::LifeSystemSettings();
    refillManager->Construct(*_playerRegistry, *_refillRegistry);
    refillManager->Register(
        {::PlayerRegistry::LifeCurrencyId, lives.maxLives, float(lives.freeLivesInterval), lives.freeLivesCount});
    refillManager->Initialize();

    HighestLevelProgress = _playerRegistry->HighestLevelProgress();
    LevelProgress = _playerRegistry->CurrentLevel();
    // A win whose town rewards a closed game kept from the town.
    if (_playerRegistry->LevelSucceeded()) *s_LevelSucceeded = true;
    dailyChallengesManager->Init(*_playerRegistry);

    GameUi::Show({gameUi->hudUi()}, false);
    _playerRegistry->OnChanged.Add(this, &GameManager::RefreshCoinUI);
    // Coins spent and what they bought reach the disk together, before the frame is over.
    _playerRegistry->OnChanged.Add(this, [this, coins = std::make_shared<int>(Coins())] {
        if (std::exchange(*coins, Coins()) > Coins()) SaveManager::SaveAllBeforeFrameEnds();
    });
    RefreshCoinUI();
    gameUi->lifeContainerUi()->SetAmount(Lives());

    StartOnceSavesHaveLoaded();
}

/// Either save may be the one that has to wait for the server, and the menu needs both.
void GameManager::StartOnceSavesHaveLoaded() {
    if (!_playerRegistry || !_piggyBankRegistry) return;
    StartLevel();
    if (!RemoteConfigLoader::RemoteSettings().StoryMode) gameUi->mainMenuUi()->Construct();
}

/// The player's level is not to go back to the first lesson while the town, the planet or the rest show that the player
/// had come further.
void GameManager::TakeTheLevelThatOtherRecordsShow() {
    PlayerSave_0_1& save = *_playerProfile->Content();
    const int shown = LevelThatOtherRecordsShow(piggyBankData ? piggyBankData->UnlockLevel() : INT_MAX - 1);
    if (shown <= save.currentLevel) return;
    Log::Warning("player_save takes its level from what the other records show, {}", shown);
    save.currentLevel = shown;
    save.highestLevelProgress = std::max(save.highestLevelProgress, shown);
}

/// An earlier version of the game kept the player's progress in the preferences.
void GameManager::MigrateFromOldSystem() {
    PlayerSave_0_1& save = *_playerProfile->Content();
    save.currentLevel = Preferences::GetInt("CurrentLevel");
    save.highestLevelProgress = Preferences::GetInt("HighestLevelProgress", 1);
    save.coins = Preferences::GetInt("Coins");
    save.crowns = Preferences::GetInt("Crowns");
    save.currentRegion = Preferences::GetInt("CurrentRegion");
    save.onboardingEnded = Preferences::GetInt("ONBOARDING_ENDED") != 0;
}

void GameManager::OnPiggyBankSaveLoaded(bool existingSave) {
    if (!existingSave) _piggyBankProfile = std::make_shared<ZrkPiggyBank::PiggyBankProfile>();
    _piggyBankSaveManager->RefreshSave(_piggyBankProfile->content);
    _piggyBankRegistry = std::make_shared<ZrkPiggyBank::PiggyBankRegistry>(*_piggyBankProfile, *piggyBankData);
    _piggyBankSaveManager->Register(*_piggyBankRegistry);
    gameUi->mainMenuUi()->SubscribeUIToRegistryChanges();
    StartOnceSavesHaveLoaded();
}

// Going through a handle makes a call before the save has loaded an error that is logged, rather than a crash.

int GameManager::Coins() const { return Ref(PlayerRegistry())->Coins(); }

int GameManager::Crowns() const { return Ref(PlayerRegistry())->Crowns(); }

int GameManager::Lives() const { return Ref(PlayerRegistry())->Lives(); }

void GameManager::ChangeCoinBalance(int amount) { Ref(PlayerRegistry())->AddCoins(amount); }

void GameManager::ChangeCrownsBalance(int amount) { Ref(PlayerRegistry())->AddCrowns(amount); }

void GameManager::ChangeLivesBalance(int amount) {
    if (amount < 0 && HasUnlimitedLives()) return;
    Ref(PlayerRegistry())->AddLives(amount);
}

bool GameManager::HasUnlimitedLives() const { return Ref(PlayerRegistry())->UnlimitedLivesLeft() > TimeSpan{}; }

void GameManager::RefreshCoinUI() { gameUi->coinContainerUi()->SetAmount(Coins()); }

bool GameManager::OnboardingEnded() const { return Ref(PlayerRegistry())->OnboardingEnded(); }

void GameManager::SetOnboardingEnded(bool ended) { Ref(PlayerRegistry())->SetOnboardingEnded(ended); }

bool GameManager::PiggyBankIsUnlocked() const {
    return Ref(PlayerRegistry())->CurrentLevel() > piggyBankData->UnlockLevel();
}

int GameManager::IncrementLevelProgress() {
    const Ref registry(PlayerRegistry());
    LevelProgress = SaturatingAdd(LevelProgress, 1);
    if (LevelProgress > HighestLevelProgress) {
        HighestLevelProgress = LevelProgress;
        registry->SetHighestLevelProgress(HighestLevelProgress);
    }
    registry->SetLevel(LevelProgress);
    return LevelProgress;
}

void GameManager::SetLevelProgress(int level) {
    if (const Ref<GameManager> hub = Instance()) hub->LevelProgress = level;
    Preferences::SetInt("CurrentLevel", level);
}

bool GameManager::AbOnboarding() const {
    const RemoteConfigSettings& settings = RemoteConfigLoader::RemoteSettings();
    return settings.OnboardingButtonPopup || settings.OnboardingSmall;
}

int GameManager::OnboardingLevelCount() const { return RemoteConfigLoader::RemoteSettings().OnboardingSmall ? 3 : 5; }

bool GameManager::IsOnboarding(int level) const {
    return AbOnboarding() && !OnboardingEnded() && level < OnboardingLevelCount();
}

bool GameManager::IsTutorial() const { return LevelProgress < _tutorialLevels || IsOnboarding(LevelProgress); }

bool GameManager::WasTutorial() const {
    return LevelProgress <= _tutorialLevels || (AbOnboarding() && LevelProgress <= OnboardingLevelCount());
}

void GameManager::ChangeGameMode(EGameMode mode) {
    if (mode == _gameMode) return;
    _gameMode = mode;
    (*EventOnGameModeChanged)(mode);
}

CameraSettings GameManager::GetLastCameraSettings(const Camera& camera) {
    return lastCameraSettings.empty() ? SetLastCameraSettings(camera) : lastCameraSettings;
}

CameraSettings GameManager::SetLastCameraSettings(const Camera& camera) {
    return lastCameraSettings = CameraSettings(camera);
}
