#pragma once

#include "foundation/screens/UIViewController.h"

struct BoosterPackReminderData;
class TownBuilderController;
class TownInitializer;
class TownManager;

/// Shows the notices that the player's progress calls for, one after another, once the town is up and no building waits
/// to be placed; when buildings waited at its start, again each time build mode ends. A notice that the scene lacks is
/// passed over.
class MainContext : public Component {
public:
    Ref<TownBuilderController> townBuilderController;
    Ref<TownInitializer> townInitializer;
    Ref<TownManager> townManager;
    Ref<UIViewController> boosterPackReminderController;
    const BoosterPackReminderData* boosterPackReminderData = nullptr;
    Ref<UIViewController> collectionUnlockedController, piggyBankPurchaseController, piggyBankUnlockController;

    Ref<UIViewController> PiggyBankPurchaseController() const { return piggyBankPurchaseController; }

    void OnCreate() override;
    void OnDestroy() override { HoldMenuNotices(false); }

private:
    Routine WaitForTownInitialized();
    void OnBuildModeExit() { StartSequence(); }
    void StartSequence();
    Routine RunSequence();
    /// Keeps the main menu's own notices back while the town's are still to come or on screen.
    void HoldMenuNotices(bool hold) const;
    bool CheckBoosterReminderVisible() const;
    bool CheckCollectionUnlocked() const;
    bool CheckPiggyBankUnlocked() const;

    UIViewSequence _sequence;
    Ref<UIViewController> _last;
};
