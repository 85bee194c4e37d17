/*
 * Holds the strings that events, parameters and placements are known by, so that callers share one
 * spelling. An event's name goes into AnalyticsData as its key, and a parameter's name is a key of
 * its AnalyticsProperties map, where each key holds one value. Changing a string therefore changes
 * the name that is reported, while renaming the C++ constant does not. `inline` makes every source
 * file share the same constant, and `constexpr` makes the pointer itself constant.
 */
#pragma once

/// The names of analytics events, of their parameters and of rewarded-video placements, by feature.
namespace Constants::Analytics {

inline constexpr const char* LevelNumber = "level_number";
// Goes with AnalyticsManager::s_GameCount, which is fixed for the run, so it does not rise from
// one game to the next.
inline constexpr const char* GameCount = "game_count";

namespace Economy {
inline constexpr const char* CurrentCoins = "current_coins";
inline constexpr const char* CoinsEarned = "coins_earned";
inline constexpr const char* MultiplierValue = "multiplier_value";
// Not the same string as RewardedVideo::CoinMultiplier, which is "coin_multiplier", so the two
// cannot stand in for each other.
inline constexpr const char* RvCoinsMultiplier = "rv_coins_multiplier";
inline constexpr const char* RvPowerBuilding = "rv_power_building";
inline constexpr const char* RvWatched = "rv_watched";
} // namespace Economy

namespace RewardedVideo {
// This and the next three are the states for TrackRV, which uses them as event names:
// TrackRV(FreeCoins, RvCompleted) sends "rv_completed" with "rv_name" set to "free_coins".
inline constexpr const char* RvStarted = "rv_started";
inline constexpr const char* RvCompleted = "rv_completed";
inline constexpr const char* RvFailed = "rv_failed";
inline constexpr const char* RvUnavailable = "rv_unavailable";
// A parameter's name and not a state, in spite of the prefix; TrackRV puts the placement under it.
inline constexpr const char* RvName = "rv_name";
// From here on the strings are placements, passed as values under RvName.
inline constexpr const char* AdditionalBuilding = "additional_building";
inline constexpr const char* FreezeOpponents = "freeze_opponents";
inline constexpr const char* CoinMultiplier = "coin_multiplier";
inline constexpr const char* Customization = "customization";
inline constexpr const char* StartWithPowerUp = "start_with_power_up";
inline constexpr const char* FreeCoins = "free_coins";
inline constexpr const char* CollectionCoins = "collection_coins";
inline constexpr const char* CollectionFreeChest = "collection_free_chest";
inline constexpr const char* CollectionRareChest = "collection_rare_chest";
inline constexpr const char* CollectionEpicChest = "collection_epic_chest";
} // namespace RewardedVideo

namespace Gameplay {
inline constexpr const char* FinishMenu = "finish_menu";
inline constexpr const char* LaunchType = "launch_type";
inline constexpr const char* HardLevel = "hard_level";
inline constexpr const char* LevelVariation = "level_variation";
inline constexpr const char* ConnectionsCount = "connections_count";
inline constexpr const char* CutsCount = "cuts_count";
// Differs from the placement RewardedVideo::FreezeOpponents, which is "freeze_opponents".
inline constexpr const char* FreezeRv = "freeze_rv";
inline constexpr const char* InactivityTime = "inactivity_time";
inline constexpr const char* MatchType = "match_type";
inline constexpr const char* Meta = "meta";
inline constexpr const char* LevelSucceeded = "level_succeeded";
// Convert a 64-bit or double duration to int or float before storing it here, or Mixpanel is sent
// nothing for it.
inline constexpr const char* LevelDuration = "level_duration";
} // namespace Gameplay

namespace IAP {
inline constexpr const char* IapShopView = "iap_shop_view";
inline constexpr const char* IapOfferView = "iap_offer_view";
inline constexpr const char* OfferType = "offer_type";
inline constexpr const char* IapBundleCoin = "iap_bundle_coin";
inline constexpr const char* IapBoosterPack = "iap_booster_pack";
} // namespace IAP

namespace SkinShop {
inline constexpr const char* SkinShopView = "skin_shop_view";
inline constexpr const char* SkinSelect = "skin_select";
inline constexpr const char* SkinPurchase = "skin_purchase";
// Head, sword and shield have a key each, because one map cannot hold three values under a shared
// key.
inline constexpr const char* CurrentHeadSkin = "current_head_skin";
inline constexpr const char* CurrentSwordSkin = "current_sword_skin";
inline constexpr const char* CurrentShieldSkin = "current_shield_skin";
// A pair with NewSkin, so that a single event can carry both sides of a change.
inline constexpr const char* PreviousSkin = "previous_skin";
inline constexpr const char* NewSkin = "new_skin";
inline constexpr const char* SkinType = "skin_type";
inline constexpr const char* SkinPrice = "skin_price";
} // namespace SkinShop

namespace PowerUps {
inline constexpr const char* PowerUsed = "power_used";
inline constexpr const char* PowerType = "power_type";
inline constexpr const char* PowerBalance = "power_balance";
inline constexpr const char* PowerBought = "power_bought";
} // namespace PowerUps

namespace Tutorial {
// Sent by SettingsUi::_OnHowToPressed as the replay starts, so it counts presses of the button and
// not tutorials seen to the end.
inline constexpr const char* TutorialWatched = "tutorial_watched";
inline constexpr const char* OnboardingPopup = "onboarding_popup";
} // namespace Tutorial

namespace Region {
inline constexpr const char* RegionUnlocked = "region_unlocked";
inline constexpr const char* RegionName = "region_name";
inline constexpr const char* RegionNumber = "region_number";
} // namespace Region

namespace Collection {
inline constexpr const char* CollectionCoinRoll = "collection_coin_roll";
inline constexpr const char* CollectionItemCollected = "collection_item_collected";
// CollectionCoinRoll is the beginning of this string, so a search by prefix for that one finds
// this one too.
inline constexpr const char* CollectionCoinRollCount = "collection_coin_roll_count";
inline constexpr const char* CollectionCategory = "collection_category";
inline constexpr const char* CollectionItemId = "collection_item_id";
} // namespace Collection

namespace UIOpen {
inline constexpr const char* UiOpen = "ui_open";
inline constexpr const char* UiView = "ui_view";
} // namespace UIOpen

namespace LevelChest {
inline constexpr const char* ChestClaimed = "chest_claimed";
inline constexpr const char* ChestName = "chest_name";
inline constexpr const char* ChestLevel = "chest_level";
} // namespace LevelChest

namespace Town {
inline constexpr const char* TownLevelUp = "town_level_up";
inline constexpr const char* TownNewBuildingPlaced = "town_new_building_placed";
inline constexpr const char* TownBuildingMoved = "town_building_moved";
// Also the beginning of TownLevelUp's string, so compare whole names.
inline constexpr const char* TownLevel = "town_level";
inline constexpr const char* TownBuildingName = "town_building_name";
// Easily confused with TownBuildingMoved: "town_has_moved_building" and "town_building_moved" are
// two different names.
inline constexpr const char* TownHasMovedBuilding = "town_has_moved_building";
} // namespace Town

namespace LifeSystem {
inline constexpr const char* RemainingTime = "remaining_time";
inline constexpr const char* UsedExtraTime = "used_extra_time";
inline constexpr const char* TimeUp = "time_up";
inline constexpr const char* GaveUp = "gave_up";
inline constexpr const char* ExtraTimePurchased = "extra_time_purchased";
inline constexpr const char* LifePurchased = "life_purchased";
inline constexpr const char* PurchaseType = "purchase_type";
} // namespace LifeSystem

namespace PiggyBank {
// Separate from Economy::CurrentCoins, so one event can carry both amounts.
inline constexpr const char* CoinsInBank = "coins_in_bank";
} // namespace PiggyBank

} // namespace Constants::Analytics

/// Battle mode's preference keys and its rewarded-video placement.
namespace Constants::BattleMode {
// These strings are capitalised, unlike the lower-case analytics names above, and must be matched
// exactly. A value saved under a preference key is no longer found once the key's text changes.
inline constexpr const char* BattleModeValue = "BattleModeValue";
inline constexpr const char* PlayerPseudo = "PlayerPseudo";
inline constexpr const char* PlayerFlagIndex = "PlayerFlagIndex";
inline constexpr const char* BattleModeRevenge = "BattleModeRevenge";
} // namespace Constants::BattleMode
