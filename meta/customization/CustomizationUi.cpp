/*
 * Runs the skin shop: it fills a grid with the cells of one tab and turns a tap into wearing,
 * buying or earning a skin by video. A tap goes from the cell to `OnButtonClicked`, which picks
 * one of these paths; purchases and videos meet in `Acquire`. The grid is rebuilt from the
 * category after each tap, so cells are short-lived and nothing may hold on to one. `OnOpen` must
 * come first, since it fetches the managers that the other methods use.
 */
#include "meta/customization/CustomizationUi.h"

#include "economy/CoinContainerUi.h"
#include "economy/CurrencyType.h"
#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/menu/Peeps.h"
#include "flow/player/PlayerEvents.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/localisation/LocManager.h"
#include "meta/customization/CustomizationButton.h"
#include "meta/customization/CustomizationManager.h"
#include "modes/onboarding/TutorialUi.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/persistence/SaveManager.h"
#include "services/publisher/Pelloq.h"
#include "services/settings/RemoteConfigLoader.h"

using namespace Constants::Analytics::SkinShop;

void CustomizationUi::OnOpen() {
    gameManager = GameManager::Instance();
    customizationManager = CustomizationManager::Instance();
    PeepManager::ClearPeepCount(PeepId);
    PopulatePanel("head");
    scrollView->ScrollToStart();
    PlayerEvents::SendWithCoins(SkinShopView, {{CurrentHeadSkin, CategoryOf("head").equippedId},
                                               {CurrentSwordSkin, CategoryOf("sword").equippedId},
                                               {CurrentShieldSkin, CategoryOf("shield").equippedId}});
}

void CustomizationUi::OnTabClicked(const std::string& tab) {
    AudioManager::PlayButtonClick();
    PopulatePanel(tab);
    scrollView->ScrollToStart();
}

void CustomizationUi::_OnBackButtonPressed() {
    AudioManager::PlayButtonClick();
    Show(false, true);
    GameUi::Show({gameUi->mainMenuUi()}, true, true);
}

void CustomizationUi::_OnFreeCoinsPressed() {
    OfferVideo("free_coins", [this] {
        // The balance is read when the video has ended, not when the button was pressed, so the
        // counter starts from the current amount: 120 runs up to 170.
        const int before = gameManager->Coins();
        gameManager->ChangeCoinBalance(FreeCoins);
        gameUi->coinContainerUi()->AnimateAmound(freeCoinsButton->position(), before, gameManager->Coins());
    });
}

Customization& CustomizationUi::CategoryOf(std::string_view tab) const {
    if (tab == "body") return *customizationManager->BodyCustomization;
    if (tab == "sword") return *customizationManager->SwordCustomization;
    if (tab == "shield") return *customizationManager->ShieldCustomization;
    // Any other name, "head" among them, ends here, so a misspelt tab shows heads.
    return *customizationManager->HeadCustomization;
}

// `tab` is taken by value because callers pass `currentTab` itself, which is overwritten at the
// end.
void CustomizationUi::PopulatePanel(std::string tab) {
    for (const auto& button : tabButtons) button->SetSelected(button->customizationType == tab);
    // The exchange leaves `buttons` empty for the new cells while the old ones are taken down.
    for (const auto& cell : std::exchange(buttons, {})) {
        cell->OnClicked.Remove(this);
        // It would keep its place in the grid until the end of the frame.
        Destroy(cell->object().SetActive(false));
    }

    Customization& category = CategoryOf(tab);
    const bool crownsExist = RemoteConfigLoader::RemoteSettings().crownCollection;
    bool videoOffered = false;
    for (const std::string& id : category.GetAllItems()) {
        // With crowns switched off, skins priced in crowns are left out, but an owned one stays so
        // that it can still be worn.
        if (!crownsExist && category.GetCurrencyType(id) == CurrencyType::Crowns && !category.Owns(id)) continue;
        const auto cell = Instantiate(buttonPrefab, *buttonsPanel);
        cell->object().SetName(id);
        cell->Init(id, category);
        // At most one cell per panel offers a video: once a cell has accepted, later ones are not
        // asked.
        if (!videoOffered) cell->TryToMakeItVideoReward();
        videoOffered |= cell->CanGetByVideoReward;
        cell->OnClicked.Add(this, &CustomizationUi::OnButtonClicked);
        buttons.push_back(cell);
    }
    currentTab = std::move(tab);
}

void CustomizationUi::OnButtonClicked(CustomizationButton& cell) {
    Customization& category = *cell.customization;
    // The id is copied because the cell is destroyed when the panel is rebuilt, and the video's
    // callback needs it later. The category belongs to the manager, so a reference to it outlasts
    // the cell.
    const std::string id = cell.id;
    if (category.Owns(id))
        Select(category, id);
    else if (cell.CanGetByVideoReward)
        OfferVideo("customization", [this, &category, id] { Acquire(category, id, true); });
    else if (category.CanAfford(id))
        CompleteTransaction(category, id);
    else
        GameUi::Show({gameUi->notEnoughCurrencyUi()}, true);
    PopulatePanel(currentTab);
}

void CustomizationUi::Select(Customization& category, const std::string& id) {
    // Copied before `Equip`, or the event would name the new skin as the previous one too.
    const std::string previous = category.equippedId;
    AudioManager::PlayButtonClick();
    category.Equip(id);
    PlayerEvents::Send(SkinSelect, {{PreviousSkin, previous}, {NewSkin, id}, {SkinType, category.customizationType}});
    OnNewItemEquipped();
}

// Expects a skin that the player can afford; `OnButtonClicked` has checked that.
void CustomizationUi::CompleteTransaction(Customization& category, const std::string& id) {
    // The skin is kept with the preferences and its price with the player's record: both, or neither.
    if (!SaveManager::ReadyToGrant()) return;
    // A price of 300 becomes a change of -300.
    const int change = TruncateToInt(-double(category.GetPrice(id)));
    if (category.GetCurrencyType(id) == CurrencyType::Crowns)
        gameManager->ChangeCrownsBalance(change);
    else
        gameManager->ChangeCoinBalance(change);
    gameUi->coinContainerUi()->SetAmount(gameManager->Coins());
    gameUi->crownContainerUi()->SetAmount(gameManager->Crowns());
    Acquire(category, id, false);
}

// Payment is settled before this: either the price has been taken or the video watched. The price
// is reported in both cases, and `byVideo` tells whether it was paid.
void CustomizationUi::Acquire(Customization& category, const std::string& id, bool byVideo) {
    const std::string previous = category.equippedId;
    AudioManager::PlayPurchase();
    category.Unlock(id);
    category.Equip(id);
    PlayerEvents::SendWithCoins(SkinPurchase, {{PreviousSkin, previous},
                                               {NewSkin, id},
                                               {SkinType, category.customizationType},
                                               {SkinPrice, category.GetPrice(id)},
                                               {Constants::Analytics::Economy::RvWatched, byVideo}});
    OnNewItemEquipped();
    // Needed here as well as in `OnButtonClicked`, since a video may end long after that method
    // has rebuilt the panel.
    PopulatePanel(currentTab);
    Pelloq::TrackCustomEvent(byVideo ? "new_customization_by_video" : "new_customization_by_coins",
                             {{category.customizationType, id}});
}

void CustomizationUi::OfferVideo(const std::string& placement, Action reward) {
    using Jyx::Analytics::AnalyticsManager;
    using namespace Constants::Analytics::RewardedVideo;
    if (!Pelloq::IsRewardedVideoAvailable()) {
        gameUi->tutorialUi()->ShowTextOnly(LocManager::Get("Generic.NoMoviesAvailable"));
        return AnalyticsManager::TrackRV(placement, RvUnavailable);
    }
    // Checked before the video starts, so that nobody watches one for a reward that could not be
    // granted.
    if (!SaveManager::ReadyToGrant()) return;

    AnalyticsManager::TrackRV(placement, RvStarted);
    // Placement and reward are captured by value, as the parameters are gone by the time the video
    // closes. Closing it early grants nothing and is tracked as failed.
    const auto onClosed = [placement, reward](bool watched) {
        if (watched) reward();
        AnalyticsManager::TrackRV(placement, watched ? RvCompleted : RvFailed);
    };
    Pelloq::ShowRewardedVideo(this, onClosed, placement);
}
