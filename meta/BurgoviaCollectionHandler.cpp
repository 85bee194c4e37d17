/*
 * Subscribes to the events of the chest, the collection, the town and the menu panels in
 * `OnCreate`, and does its work in those callbacks. Chest rewards are shown, granted to the player
 * and gathered; the saves are written as the chain moves, and the gathered rewards fly out when it
 * ends. A collected building sends the town into build mode, and one that never reaches the town
 * goes back to the collection. `_gameUi` is set only when a hub exists, so the methods that use it
 * rely on `OnCreate` having passed its first check.
 */
#include "meta/BurgoviaCollectionHandler.h"

#include "economy/CurrencyData.h"
#include "economy/boosters/BoosterPacks.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/menu/MainMenuUi.h"
#include "flow/player/PlayerRegistry.h"
#include "meta/MetaInitializers.h"
#include "meta/chests/RewardDoobers.h"
#include "meta/chests/UILevelChestView.h"
#include "meta/collection/CollectionRegistry.h"
#include "meta/collection/UICollectionView.h"
#include "services/persistence/SaveManager.h"
#include "services/settings/RemoteConfigLoader.h"
#include "tools/debug/DebugOptions.h"
#include "town/TownInitializer.h"
#include "town/TownManager.h"
#include "town/data/BuildingData.h"
#include "town/model/TownRegistry.h"
#include "town/screens/BuildingChoiceController.h"
#include "town/screens/TownBuilderController.h"
#include "town/view/ZoomPanController.h"

using namespace ZrkCollectionMeta;

namespace {
// The pointer form of `any_cast` gives null instead of throwing, so empty content and content of
// another type both come back as null. Callers need a single null check, which also covers a
// stored null pointer.
const BuildingData* AsBuilding(const std::any& content) {
    const auto* building = std::any_cast<const BuildingData*>(&content);
    return building ? *building : nullptr;
}

void AddCurrency(PlayerRegistry& player, CurrencyType type, int amount) {
    switch (type) {
    case CurrencyType::Coins: return player.AddCoins(amount);
    case CurrencyType::Crowns: return player.AddCrowns(amount);
    case CurrencyType::Life: return player.AddLives(amount);
    }
}
} // namespace

void BurgoviaCollectionHandler::OnCreate() {
    // Without a hub, the town is already on its way to "Main".
    if (!GameManager::Instance()) return;
    // Read once, so that the decision to start the collection and the decision to listen to it
    // below cannot differ.
    const bool collectionUnlocked = IsCollectionUnlocked();
    _levelChestInitializer->SetActive(IsChestUnlocked());
    _collectionInitializer->SetActive(collectionUnlocked);

    _uiLevelChestView->OnChestCollected.Add(this, &BurgoviaCollectionHandler::Grant);
    _uiLevelChestView->OnRequestReward.Add(this, &BurgoviaCollectionHandler::ShowChestContent);
    _uiLevelChestView->OnLastChestRewardHidden.Add(this, &BurgoviaCollectionHandler::OnChainEnded);
    _uiLevelChestView->OnChainMoved.Add(this, &BurgoviaCollectionHandler::KeepWhatTheChestGave);
    _townManager->OnBuildModeEntered.Add(this, &BurgoviaCollectionHandler::OnBuildModeEntered);
    _townManager->OnBuildModeExit.Add(this, &BurgoviaCollectionHandler::OnBuildModeExit);
    // These callbacks lead to `ReturnLostItems`, which dereferences the hub's collection registry.
    // That registry is handed over by `_collectionInitializer`, which is switched on only for an
    // unlocked collection.
    if (collectionUnlocked) {
        _uiCollectionView->OnHidden.Add(this, &BurgoviaCollectionHandler::OnCollectionClosed);
        _uiCollectionView->OnItemCollected.Add(this, &BurgoviaCollectionHandler::OnItemCollected);
        _uiCollectionView->OnShown.Add(this, &BurgoviaCollectionHandler::OnCollectionOpened);
        StartRoutine(ReturnLostItemsOnceLoaded());
    }

    DebugOptions& options = DebugOptions::Current();
    options.LevelChestDatabase = _uiLevelChestView->Database();
    options.LevelChestRegistry = _uiLevelChestView->LevelChestRegistry();
    options.TownManager = _townManager;
    // A save that has to be asked of the server comes later.
    _uiLevelChestView->OnShown.Add(
        this, [this] { DebugOptions::Current().LevelChestRegistry = _uiLevelChestView->LevelChestRegistry(); });

    _gameUi = GameManager::Instance()->gameUi;
    for (const Ref<BaseScreenUi>& panel : std::initializer_list<Ref<BaseScreenUi>>{
             _gameUi->settingsUi(), _gameUi->customizationUi(), _gameUi->shopUi()}) {
        // A panel that is absent is passed over; the others still get their handlers.
        if (!panel) continue;
        panel->OnOpenHandle.Add(this, [this] { ToggleTownControls(false); });
        panel->OnCloseHandle.Add(this, [this] { ToggleTownControls(true); });
    }
    // It stays hidden until `OnBuildModeExit` finds a power-up to introduce.
    boosterIntroController->Hide();
}

void BurgoviaCollectionHandler::ToggleTownControls(bool on) {
    // The shop can be opened and closed over the building choice, which keeps the town's input off.
    _townManager->AllowInput = on && !_townBuilderController->buildingChoiceController->IsShown();
    // The camera follows `on` alone. With the building choice still open, closing the shop
    // therefore frees the camera while the town's input stays off.
    _townManager->CamController()->IsActive = on;
}

void BurgoviaCollectionHandler::ToggleMainMenuUi(bool on) { GameUi::Show({_gameUi->mainMenuUi()}, on); }

// Builds the display entries only; nothing is given to the player here, that is the work of
// `Grant`. Currencies and power-ups become a plain icon with an amount, collection items also
// carry their fragment progress, and an element without content adds no entry.
void BurgoviaCollectionHandler::ShowChestContent(const LevelChestRewards& rewards) {
    ToggleMainMenuUi(false);
    const auto& collection = GameManager::Instance()->CollectionRegistry;
    RewardDisplayList entries;
    for (const LevelChestRewardElement& reward : rewards) {
        if (reward.As<CurrencyData>() || reward.As<PowerUpData>()) {
            entries.push_back(std::make_shared<UIRewardItemContent>(reward.Icon(), reward.Amount));
        } else if (const auto* item = reward.As<CollectionItemData>()) {
            // The hub has no registry until the collection's save has loaded, so the owned count
            // then falls back to 0.
            const int owned = collection ? collection->GetItemFragmentCount(NameOf(Category::Chest), item->Id()) : 0;
            entries.push_back(std::make_shared<UIRewardItemProgressContent>(
                reward.Icon(), reward.Amount, SaturatingAdd(owned, 1), item->_maxFragments));
        }
    }
    _uiLevelChestView->ShowRewards(entries);
}

// Runs on each `OnChestCollected` and changes the registries in memory; `KeepWhatTheChestGave`
// puts the result on disk.
void BurgoviaCollectionHandler::Grant(const LevelChestRewards& rewards) {
    const Ref<GameManager> hub = GameManager::Instance();
    for (const LevelChestRewardElement& reward : rewards) {
        if (const auto* currency = reward.As<CurrencyData>())
            AddCurrency(*hub->PlayerRegistry(), currency->CurrencyType(), reward.Amount);
        else if (const auto* power = reward.As<PowerUpData>())
            hub->PlayerRegistry()->AddPowerUp(power->powerId, reward.Amount);
        else if (const auto* item = reward.As<CollectionItemData>(); item && hub->CollectionRegistry)
            hub->CollectionRegistry->IncrementItemFragmentCount(NameOf(Category::Chest), item->Id(), reward.Amount);
        // Appended rather than replaced, because one chain can collect several chests. Chests with
        // 2, 3 and 3 rewards leave eight elements here, in the order they were granted, for a
        // single flight in `OnChainEnded`.
        _cumulatedRewards.push_back(reward);
    }
}

void BurgoviaCollectionHandler::KeepWhatTheChestGave() {
    // Written at once, the rewards before the chain: a game killed in between offers the chest again rather than
    // taking what it gave.
    GameManager::Instance()->_saveManager->Save();
    // The collection's registry is registered with its save manager only during loading, so before
    // that there is nothing of it to write.
    if (_collectionInitializer->IsLoaded()) _collectionInitializer->_saveManager->Save();
    _levelChestInitializer->_saveManager->Save();
}

void BurgoviaCollectionHandler::OnChainEnded() {
    ToggleMainMenuUi(true);
    // The exchange hands over the gathered rewards and empties the member in one step. Without the
    // reset, the next chain would fly these rewards a second time.
    _rewardDooberController->ActivateDoober(std::exchange(_cumulatedRewards, {}));
}

void BurgoviaCollectionHandler::ShowChest() {
    if (_uiLevelChestView->LevelChestRegistry()) _uiLevelChestView->Show();
}

void BurgoviaCollectionHandler::OnCollectionOpened() {
    ToggleTownControls(false);
    _townBuilderController->Hide();
    _uiLevelChestView->Hide();
}

// Undoes what `OnCollectionOpened` did, and also brings the main menu back. The chest goes through
// `ShowChest`, since its registry may still be missing.
void BurgoviaCollectionHandler::OnCollectionClosed() {
    ToggleTownControls(true);
    _townBuilderController->Show();
    ShowChest();
    ToggleMainMenuUi(true);
}

// Only a building leads on to build mode; for other content, closing the collection is all that
// happens.
void BurgoviaCollectionHandler::OnItemCollected(const std::any& content) {
    _uiCollectionView->Hide();
    const BuildingData* building = AsBuilding(content);
    if (!building) return;

    // The local time in the id tells this copy from one of the same building placed at another
    // moment.
    _townManager->EnterBuildMode({building->Id() + "_" + DateTime::LocalNow().ToString(), building,
                                  BuildingAchievement::Category::CollectionCoin, true});
    // If the town did not enter build mode, the building was not taken up, so the item is returned
    // now rather than at the next start.
    if (_townManager->CurrentMode() != TownMode::Build) ReturnLostItems();
}

Routine BurgoviaCollectionHandler::ReturnLostItemsOnceLoaded() {
    const Ref<TownInitializer> town = FindInScene<TownInitializer>();
    // Both sides must be ready, because `ReturnLostItems` compares them. Checked against a town
    // that is not yet initialized, buildings the player has placed could look lost and be handed
    // back.
    co_await Until([this, town] { return town->Initialized && _collectionInitializer->IsLoaded(); });
    ReturnLostItems();
}

// Requires a loaded collection, as the registry is dereferenced unchecked. It works by comparison
// and keeps no list of pending items: with three collected buildings of which the town knows two,
// only the third is returned.
void BurgoviaCollectionHandler::ReturnLostItems() {
    CollectionRegistry& collection = *GameManager::Instance()->CollectionRegistry;
    const TownProfile& town = _townManager->TownRegistry().TownProfile();
    // Either list is enough. A building that is unlocked but not placed still belongs to the town,
    // and returning it would let the player collect it twice.
    const auto owns = [&](const BuildingData& building) {
        const auto isIt = [&](const BuildingProfile& profile) { return profile.data == building.Id(); };
        return std::ranges::any_of(town.PlacedBuildings(), isIt) || std::ranges::any_of(town.UnlockedBuildings(), isIt);
    };

    for (const CollectionCategoryData& category : collection.Database()._categoryDatas) {
        const std::string name = NameOf(category._categoryName);
        for (const CollectionItemData* item : category._itemDatas) {
            const BuildingData* building = AsBuilding(item->_content);
            if (building && collection.IsItemCollected(name, item->Id()) && !owns(*building))
                collection.ReturnItem(name, item->Id());
        }
    }
    // Refreshed even when nothing was returned.
    _gameUi->mainMenuUi()->RefreshCollectionButton();
}

void BurgoviaCollectionHandler::OnBuildModeEntered() {
    if (IsChestUnlocked()) _uiLevelChestView->Hide();
}

void BurgoviaCollectionHandler::OnBuildModeExit() {
    if (IsChestUnlocked()) ShowChest();
    if (!RemoteConfigLoader::RemoteSettings().puShopFeedback) return;

    const int level = GameManager::Instance()->PlayerRegistry()->CurrentLevel();
    // The match is on the exact level: a power-up that unlocks at level 7 is introduced at 7, not
    // at 8. The first match returns, so leaving build mode shows at most one introduction.
    for (const PowerUpData* power : PowerUpData::Power())
        if (power->currentShopDatas.levelRequiredToUnlock == level)
            return boosterIntroController->Show(BoosterIntroController::Parameter{power});
}
