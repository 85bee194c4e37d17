#include "town/MainContext.h"

#include "economy/boosters/BoosterPacks.h"
#include "economy/piggybank/PiggyBankRegistry.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/menu/MainMenuUi.h"
#include "flow/player/PlayerRegistry.h"
#include "services/settings/RemoteConfigLoader.h"
#include "town/TownInitializer.h"
#include "town/TownManager.h"
#include "town/screens/TownBuilderController.h"

void MainContext::OnCreate() {
    for (const Ref<UIViewController>& view :
         std::initializer_list<Ref<UIViewController>>{boosterPackReminderController, townBuilderController,
                                                      collectionUnlockedController, piggyBankPurchaseController})
        if (view) view->Hide();
    HoldMenuNotices(true);
    StartRoutine(WaitForTownInitialized());
}

void MainContext::HoldMenuNotices(bool hold) const {
    if (const auto hub = GameManager::Instance()) hub->gameUi->mainMenuUi()->HoldNotices(hold);
}

Routine MainContext::WaitForTownInitialized() {
    co_await Until([this] { return townInitializer->Initialized; });
    if (townManager->PendingBuildings().empty())
        StartSequence();
    else
        townManager->OnBuildModeExit.Add(this, &MainContext::OnBuildModeExit);
}

void MainContext::StartSequence() {
    StopAllRoutines();
    StartRoutine(RunSequence());
}

Routine MainContext::RunSequence() {
    // The town's own popups go first: the offer of one more building, which comes just after build mode ends, and a
    // notice of what was unlocked.
    co_await RealSeconds(0.2);
    co_await Until([this] { return !townBuilderController || !townBuilderController->IsShowingPopUp(); });

    _sequence.Clear();
    Ref<UIViewController> last;
    const auto queue = [&](const Ref<UIViewController>& view, bool due) {
        if (!view || !due || !_shown.insert(view.get()).second) return;
        _sequence.Queue(view);
        last = view;
    };
    queue(boosterPackReminderController, CheckBoosterReminderVisible());
    queue(collectionUnlockedController, CheckCollectionUnlocked());
    queue(piggyBankUnlockController, CheckPiggyBankUnlocked());
    if (!last) co_return HoldMenuNotices(false);
    last->OnHidden.Add(this, [this] { HoldMenuNotices(false); });
    _sequence.Run();
}

bool MainContext::CheckBoosterReminderVisible() const {
    return RemoteConfigLoader::RemoteSettings().puShopFeedback &&
           boosterPackReminderData->IsDue(townManager->PlayerRegistry().HighestLevelProgress());
}

bool MainContext::CheckCollectionUnlocked() const {
    const auto& settings = RemoteConfigLoader::RemoteSettings();
    return settings.enableCollectionMeta &&
           townManager->PlayerRegistry().HighestLevelProgress() == settings.collectionUnLockAtLevel;
}

bool MainContext::CheckPiggyBankUnlocked() const {
    return RemoteConfigLoader::RemoteSettings().piggyBankEnabled &&
           townManager->PlayerRegistry().CurrentLevel() == GameManager::Instance()->PiggyBankData()->UnlockLevel();
}
