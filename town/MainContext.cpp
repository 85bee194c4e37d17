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
    HoldMenuNotices(true);
    StartRoutine(RunSequence());
}

Routine MainContext::RunSequence() {
    // The town's own popups go first: the offer of one more building and a notice of what was unlocked. The builder
    // shows them in the same step that ends build mode, the offer just after this hears of it, so they are up by the
    // next frame.
    co_await NextFrame();
    co_await Until([this] { return !townBuilderController || !townBuilderController->IsShowingPopUp(); });

    _sequence.Clear();
    // The menu's notices wait for the last of this sequence, not of an earlier one.
    if (_last) _last->OnHidden.Remove(this);
    _last = {};
    const auto queue = [&](const Ref<UIViewController>& view, bool due) {
        if (!view || !due) return;
        _sequence.Queue(view);
        _last = view;
    };
    queue(boosterPackReminderController, CheckBoosterReminderVisible());
    queue(collectionUnlockedController, CheckCollectionUnlocked());
    queue(piggyBankUnlockController, CheckPiggyBankUnlocked());
    if (!_last) co_return HoldMenuNotices(false);
    _last->OnHidden.Add(this, [this] { HoldMenuNotices(false); });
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
