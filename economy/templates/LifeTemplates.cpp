/*
 * Builds the life counter and the life refill popup out of kit nodes, and hands each screen
 * component references to the labels, buttons and containers that it drives. The builders only lay
 * things out and connect them; amounts, times and prices are left empty or as "{0}" patterns. The
 * refill popup stacks three offers: a video, coins and a store product, the first two sharing one
 * row layout.
 */
#include "economy/templates/LifeTemplates.h"

#include "economy/templates/ShopTemplates.h"
#include "foundation/kit/Kit.h"
#include "meta/chests/RewardDoobers.h"

kit::Node AddOfferRow(kit::Node card, Sprite icon, std::string amount) {
    const auto row = kit::Well(card).Size(780, 190);
    // The amount under its picture leaves the button room for its caption at full size.
    kit::Icon(row, std::move(icon), 96).CenterOn(Anchor::Left, 124, 30);
    // The name is what callers look the label up by, as in row["amount"], so it must change
    // together with them.
    kit::Body(row, std::move(amount), 58).Name("amount").Size(200, 64).CenterOn(Anchor::Left, 124, -52);
    return row;
}

// In a row of 780 the button covers 256 to 756. The amount, 200 wide around 124, ends at 224,
// which leaves a gap of 32.
kit::Node PlaceOfferButton(kit::Node button) { return button.Size(500, 140).Pin(Anchor::Right, -24, 0); }

Ref<LifeContainerUi> BuildLifeCounter(Object& root) {
    const auto counter = AddScreen<LifeContainerUi>(root);
    const auto pill = kit::Pill(kit::SafeArea(root), "icons/heart")
                          .Size(190, 84)
                          .CenterOn(Anchor::TopRight, -555, -90)
                          .Blocking(false);
    pill["icon"].object().Add<RewardDooberDestination>(DooberType::Life);
    counter->lifeText = pill["label"];
    counter->refillTimer = root.Add<RefillTimerController>();
    // The centre lies 24 below the pill's edge and the text is 48 high, so its top just meets the
    // pill.
    const auto time = kit::Text(pill, {}, 36).Size(220, 48).CenterOn(Anchor::Bottom, 6, -24);
    // One label is both the text and the container, as nothing else comes and goes with the time.
    counter->refillTimer->container = time;
    counter->refillTimer->remainingTimeText = time;
    return counter;
}

Ref<LifeRefillController> BuildLifeRefill(Object& root) {
    const auto screen = AddScreen<LifeRefillController>(root);
    const auto card = kit::Popup(root, kit::Mood::Defeat);
    kit::Title(card, Localised("Lives.Title"));
    screen->backButton = kit::CloseButton(card).Name("backButton");
    kit::Hero(card, "icons/heart");

    const auto wait = kit::Column(card, 0).Width(780);
    kit::Body(wait, Localised("Lives.Next"));
    screen->refillTimerController = root.Add<RefillTimerController>();
    screen->refillTimerController->container = wait;
    screen->refillTimerController->remainingTimeText = kit::Body(wait, {}, 72);

    const auto byVideo = AddOfferRow(card, "icons/heart", "+{0}");
    screen->rvLifeCountText = byVideo["amount"];
    screen->rvButton = PlaceOfferButton(kit::VideoButton(byVideo, Localised("Generic.Free")).Name("rvButton"));
    const auto byCoins = AddOfferRow(card, "icons/heart", "+{0}");
    screen->coinLifeCountText = byCoins["amount"];
    const auto buy = PlaceOfferButton(kit::PriceButton(byCoins, kit::Green, "{0}").Name("coinButton"));
    // The one node stands for the button and for the label on it, so the cost is written straight
    // onto the button.
    screen->coinButton = buy;
    screen->coinCostText = buy;

    const auto unlimited = kit::Well(card).Size(780, 190);
    kit::Icon(unlimited, "icons/heart", 110).Pin(Anchor::Left, 24, 0);
    kit::Icon(unlimited, "icons/clock", 60).CenterOn(Anchor::Left, 124, -40);
    // The name may take two lines, at the size of the popup's other texts, over the time that it lasts.
    const auto name = kit::Body(unlimited, Localised("Lives.Unlimited"), 44).Size(310, 108).Pin(Anchor::Left, 160, 34);
    screen->infiniteLifeTimeText = kit::Body(unlimited, "{0}", 52).Size(310, 62).Pin(Anchor::Left, 160, -54);
    // The product component lands on the row, with the name as its title; only the button comes
    // back.
    const auto price = AddPriceButton(unlimited, name).Size(280, 140).Pin(Anchor::Right, -24, 0);
    screen->inAppOffer = unlimited;
    screen->inAppButton = price;
    screen->priceText = price;
    // Covers this row alone, so the video and coin offers stay clear of the veil.
    screen->spinner = AddWaitingVeil(unlimited);
    return screen;
}
