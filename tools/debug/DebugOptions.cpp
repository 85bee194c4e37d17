/*
 * Carries out the tester's actions on the player, the match, the level chest and the town, and
 * lists them, with the values they read, as entries for a panel. The actions that change the game
 * first check that what they act on exists; if it does not, the check logs a warning and the
 * action does nothing. Changing the level, and completing one with no LevelManager in the scene,
 * both end in ShowNewLevel, which refreshes the menu and may load the town again.
 */
#include "tools/debug/DebugOptions.h"

#include "economy/piggybank/PiggyBankRegistry.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/player/PlayerRegistry.h"
#include "match/LevelManager.h"
#include "meta/chests/LevelChestData.h"
#include "meta/chests/LevelChestRegistry.h"
#include "services/publisher/Pelloq.h"
#include "town/TownManager.h"

RunStatic<DebugOptions> DebugOptions::current;

namespace {
// Hands `present` back, so that a caller can log and leave in one condition.
bool Needs(bool present, std::string_view action, std::string_view what) {
    if (!present) Log::Warning("{}: there is no {} to act on", action, what);
    return present;
}

bool NeedsPlayer(std::string_view action) {
    const Ref<GameManager> hub = GameManager::Instance();
    return Needs(hub && hub->PlayerRegistry(), action, "player");
}

// A finished match counts as none even while its LevelManager is still in the scene, so these
// actions cannot win or lose it a second time.
bool NeedsMatch(std::string_view action) {
    const auto referee = FindInScene<LevelManager>();
    return Needs(referee && !referee->GameFinished, action, "running match");
}
} // namespace

// Uses the GameManager and its player registry without a check, so both must exist by now;
// ChangeLevel makes sure with NeedsPlayer.
void JumpToLevel(int level) {
    GameManager::Instance()->PlayerRegistry()->SetLevel(level);
    GameManager::SetLevelProgress(level);
}

void RefreshMainMenu() {
    const Ref<BaseScreenUi> menu = GameManager::Instance()->gameUi->mainMenuUi();
    // A hidden menu has to stay hidden, and the two calls below would open it.
    if (!menu->IsVisible()) return;
    menu->Show(false);
    menu->Show(true);
}

std::vector<DebugOptions::Entry> DebugOptions::Entries() {
    // The bound actions hold `this`, and the other entries point at its fields, so no entry may
    // outlive these options.
    const auto action = [this](void (DebugOptions::*method)()) { return Action(std::bind_front(method, this)); };
    // A write through an int or bool entry lands in the field itself, and the next action reads it
    // there. A heading is given just to the first entry of its group.
    return {{"CurrentLevel", &CurrentLevel, {"Levels"}},
            {"ReloadScene", &ReloadScene},
            {"ChangeLevel", action(&DebugOptions::ChangeLevel)},
            {"SucceedLevel", action(&DebugOptions::SucceedLevel)},
            {"FailLevel", action(&DebugOptions::FailLevel)},
            {"AmountOfBuildings", &AmountOfBuildings, {"Town"}},
            {"PlaceBuildings", action(&DebugOptions::PlaceBuildings)},
            {"FillChest", action(&DebugOptions::FillChest)},
            {"Add500Coins", action(&DebugOptions::Add500Coins), {"Money and consent"}},
            {"Remove100Coins", action(&DebugOptions::Remove100Coins)},
            {"Add500ToPiggyBank", action(&DebugOptions::Add500ToPiggyBank)},
            {"ShowPelloqDebugger", action(&DebugOptions::ShowPelloqDebugger)}};
}

void DebugOptions::Add500Coins() {
    if (NeedsPlayer("Add500Coins")) GameManager::Instance()->PlayerRegistry()->AddCoins(500);
}

void DebugOptions::Remove100Coins() {
    if (NeedsPlayer("Remove100Coins")) GameManager::Instance()->PlayerRegistry()->AddCoins(-100);
}

void DebugOptions::SucceedLevel() {
    if (!NeedsPlayer("SucceedLevel")) return;
    const auto referee = FindInScene<LevelManager>();
    // With a LevelManager present, the match must still be running, and its own completion is
    // shown before the GameManager counts the level. Without one the level is counted straight
    // away, and the new one is shown here.
    if (referee) {
        if (!NeedsMatch("SucceedLevel")) return;
        referee->ShowLevelComplete();
    }
    GameManager::Instance()->OnLevelCompleted();
    if (!referee) ShowNewLevel();
}

void DebugOptions::ChangeLevel() {
    // Level 0 is accepted and a negative one refused. The player is checked first, so a single
    // warning is logged even if both checks would fail.
    if (!NeedsPlayer("ChangeLevel") || !Needs(CurrentLevel >= 0, "ChangeLevel", "such level")) return;
    JumpToLevel(CurrentLevel);
    ShowNewLevel();
}

void DebugOptions::ShowNewLevel() const {
    *GameManager::s_LevelSucceeded = true;
    RefreshMainMenu();
    // The menu is refreshed either way; only a reload goes on to put the HUD away and load the
    // scene.
    if (!ReloadScene) return;
    GameUi::Show({GameManager::Instance()->gameUi->hudUi()}, false);
    Scenes::Load("TownScene");
}

void DebugOptions::FailLevel() {
    if (NeedsMatch("FailLevel")) LevelManager::Instance()->FailLevel();
}

void DebugOptions::FillChest() {
    if (!Needs(TownManager && LevelChestRegistry && LevelChestDatabase, "FillChest", "level chest")) return;
    // The goal is read once, for the chest's level at this moment. Progress then rises one call at
    // a time, and a chest that is already full gets none.
    const int full = LevelChestDatabase->progression.GetMaxProgress(LevelChestRegistry->Level());
    while (LevelChestRegistry->CurrentProgress() < full) LevelChestRegistry->IncrementProgress();
}

void DebugOptions::PlaceBuildings() {
    if (!Needs(bool(TownManager), "PlaceBuildings", "town")) return;
    // Unlocking comes first, so that the placing takes in the buildings it has just released.
    TownManager->UnlockBuildings(AmountOfBuildings);
    TownManager->PlaceAllBuildings();
}

void DebugOptions::Add500ToPiggyBank() {
    const Ref<GameManager> hub = GameManager::Instance();
    if (Needs(hub && hub->PiggyBankRegistry(), "Add500ToPiggyBank", "piggy bank"))
        hub->PiggyBankRegistry()->AddCoinsToPiggyBank(500);
}

void DebugOptions::ShowPelloqDebugger() { OrbiskGDPR::TryToShowDebugger(); }
