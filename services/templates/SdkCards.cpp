/*
 * Builds the cards for ads, purchases, consent and cohorts, each on a canvas of its own. Every
 * builder makes a local Sheet, adds widgets below its root, wires the buttons through Closes, and
 * returns the SdkCard while the card is still open. The player's answer comes later, as the Choice
 * that the pressed button passes to SdkCard::Close.
 */
#include "services/templates/SdkCards.h"

#include "foundation/kit/Kit.h"
#include "foundation/screens/SortOrder.h"
#include "services/publisher/StoreProducts.h"

namespace {
/// A card over everything, while it is being put together.
struct Sheet {
    explicit Sheet(const char* name) : root(kit::Canvas(name, SortOrder::Debug + 100)), card(root.Add<SdkCard>()) {}

    // Names the button and makes it close the card with `choice`. The handler copies the card's
    // Ref instead of capturing the Sheet, which is a local of the builder and is gone by the time
    // of a click.
    kit::Node Closes(kit::Node button, std::string name, SdkCard::Choice choice) const {
        return button.Name(std::move(name)).OnClick(card, [card = card, choice] { card->Close(choice); });
    }

    // Must stay declared before `card`: members are initialised in this order, and `card` is added
    // to this node.
    kit::Node root;
    Ref<SdkCard> card;
};

// Offers the two answers and no way to dismiss the question. It returns the popup so that
// ConsentSettings can add its further rows and close button to it.
kit::Node AskForConsent(const Sheet& sheet) {
    const auto popup = kit::Popup(sheet.root);
    kit::Title(popup, Localised("Publisher.Consent.Title"));
    kit::Body(popup, Localised("Publisher.Consent.Question"));
    sheet.Closes(kit::Button(popup, kit::Green, Localised("Publisher.Consent.Allow")), "allowAnalytics",
                 SdkCard::Accepted);
    sheet.Closes(kit::Button(popup, kit::Blue, Localised("Publisher.Consent.Refuse")), "refuseAnalytics",
                 SdkCard::Refused);
    return popup;
}
} // namespace

Ref<SdkCard> SdkCards::Ad(int number, float secondsToWatch) {
    const Sheet sheet("Ad");
    const auto page = kit::Page(sheet.root, Localised("Publisher.Ad.Title"), kit::Purple);
    // Wired before the rewarded case splits off, so a rewarded ad can also be left early, which
    // reports Dismissed rather than Accepted.
    sheet.Closes(sheet.root["close"], "skipAd", SdkCard::Dismissed);

    const auto column = kit::Column(page, 70).Width(900);
    kit::Icon(column, "logo/burgovia").Size(800, 400).Bob();
    // Cycles through three tips: ad number 7 shows Tip1, and number 9 shows Tip0.
    kit::Body(kit::Stack(kit::Card(column).Width(860), 0, 56), Localised(fmt::format("Publisher.Ad.Tip{}", number % 3)),
              56);

    const auto foot = kit::Box(column).Size(900, 180);
    // Zero seconds or fewer means an ad without a reward, whose finishing button can be pressed at
    // once.
    const bool rewarded = secondsToWatch > 0;
    const auto finish =
        kit::Button(foot, kit::Green, Localised(rewarded ? "Publisher.Ad.Collect" : "Publisher.Ad.Continue"));
    sheet.Closes(finish, "finishAd", SdkCard::Accepted);
    if (!rewarded) return sheet.card;

    // The button shares the foot with the waiting column, so one is hidden while the other shows.
    // The timer below swaps them after `secondsToWatch`, the same time that the bar takes to fill.
    finish.Hidden();
    const auto waiting = kit::Column(foot, 16).Width(860);
    kit::Text(waiting, Localised("Publisher.Ad.Wait"), 46);
    Tweens::Slide(kit::ProgressBar(waiting, kit::Yellow).Size(700, 56), 1, secondsToWatch)
        .Eased(Ease::Linear)
        .Unscaled();
    Timer::After(sheet.card, secondsToWatch, [=] { waiting.Hidden(), finish.Hidden(false); });
    return sheet.card;
}

Ref<SdkCard> SdkCards::StoreSheet(const StoreProduct& product) {
    const Sheet sheet("StoreSheet");
    const auto popup = kit::Popup(sheet.root);
    kit::Title(popup, Localised("Publisher.Store.Title"));
    sheet.Closes(kit::CloseButton(popup), "cancelPurchase", SdkCard::Dismissed);
    kit::Hero(popup, "icons/" + product.icon, 240);
    kit::Body(popup, Localised(product.title), 60);
    // The price is shown as it stands, whereas the title is a key to be localised.
    kit::Text(popup, product.price, 76).Size(500, 96).Tint(kit::Gold);
    kit::Body(kit::Stack(kit::Well(popup)), Localised("Publisher.Store.NoCharge"));
    sheet.Closes(kit::Button(popup, kit::Green, Localised("Publisher.Store.Confirm")).Width(640), "confirmPurchase",
                 SdkCard::Accepted);
    return sheet.card;
}

Ref<SdkCard> SdkCards::ConsentBanner() {
    const Sheet sheet("ConsentBanner");
    AskForConsent(sheet);
    return sheet.card;
}

Ref<SdkCard> SdkCards::ConsentSettings(bool allowed, bool debugger) {
    const Sheet sheet("ConsentSettings");
    const auto popup = AskForConsent(sheet);
    if (debugger)
        sheet.Closes(kit::Button(popup, kit::Red, Localised("Publisher.Consent.Forget")), "forgetConsent",
                     SdkCard::Forget);
    // Tells the player which answer is in force at present; `allowed` changes nothing else on the
    // card.
    kit::Body(popup, Localised(allowed ? "Publisher.Consent.Allowed" : "Publisher.Consent.Refused"), 40)
        .Tint(kit::SoftInk);
    sheet.Closes(kit::CloseButton(popup), "closeConsent", SdkCard::Dismissed);
    return sheet.card;
}

Ref<SdkCard> SdkCards::CohortMenu(const std::vector<std::string>& cohorts, const std::string& current) {
    const Sheet sheet("Cohorts");
    const auto popup = kit::Popup(sheet.root);
    kit::Title(popup, Localised("Publisher.Cohort.Title"));
    sheet.Closes(kit::CloseButton(popup), "closeCohorts", SdkCard::Dismissed);
    const auto grid = kit::Grid(popup, 2, {380, 124}, 16);
    // The cohort's text serves as label, node name and Choice alike, so the caller gets the picked
    // name back. The current cohort is green but can still be picked.
    for (const std::string& cohort : cohorts)
        sheet.Closes(kit::Button(grid, cohort == current ? kit::Green : kit::Blue, cohort).FontSize(36), cohort,
                     cohort);
    kit::Body(popup, Localised("Publisher.Cohort.Hint"), 40);
    return sheet.card;
}
