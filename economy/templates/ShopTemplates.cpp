/*
 * Builds the shop, the popup for too few coins, the booster reminder and the booster introduction.
 * What they sell rests on AddPriceButton, which turns a tile or card into a product by adding an
 * IAPButtonVisual; the tile is then converted to that component wherever a screen needs it. Hence
 * the price button must be added before the conversion. Texts that depend on the product are
 * created empty, and veils, spinners and check marks start hidden.
 */
#include "economy/templates/ShopTemplates.h"

#include "economy/templates/PiggyBankTemplates.h"
#include "foundation/kit/Kit.h"
#include "foundation/screens/SortOrder.h"

namespace {
// Plates and the booster offer share this width, and the coin packs add up to it: three of 312 and
// two gaps of 22 make 980.
constexpr float Width = 980;

// With playOnEnable off, showing the screen sets off no confetti; it waits to be played.
Ref<UiParticles> AddConfetti(kit::Node root) {
    const Ref<UiParticles> confetti = kit::Confetti(root);
    confetti->playOnEnable = false;
    return confetti;
}

Ref<IAPButtonVisual> AddCoinPack(kit::Node parent, const std::string& picture, Vec2 size) {
    const auto tile = kit::Tile(parent, Color::Hex(0xFFE9A8)).Size(size.x, size.y);
    kit::Glow(tile, size.x).At(0, 20);
    // The 210 taken off leaves room for the amount above and the price below: a tile 400 high gets
    // a picture of 190, one of 580 gets 370.
    kit::Icon(tile, EconomyPicture(picture), size.y - 210).At(0, 30);
    const auto amount = kit::Text(tile, {}, 62).Size(size.x - 30, 80).Pin(Anchor::Top, 0, -14);
    AddPriceButton(tile, amount).Size(size.x - 50, 124).Pin(Anchor::Bottom, 0, 24).FontSize(52);
    return tile;
}

/// A wide plate with a picture and a title. Parts: "title".
kit::Node AddPlate(kit::Node list, uint32_t color, Sprite picture) {
    const auto tile = kit::Tile(list, Color::Hex(color)).Size(Width, 200);
    kit::Icon(tile, std::move(picture), 150).Pin(Anchor::Left, 34, 4);
    // The title runs from 205 to 645. A price button 280 wide, pinned 34 from the right, begins at
    // 666, so a wider title would run under it.
    kit::Text(tile, {}, 50).Name("title").Size(440, 164).Pin(Anchor::Left, 205, 4).Align(Anchor::Left);
    return tile;
}

Ref<IAPButtonVisual> AddPermanentOffer(kit::Node list, uint32_t color, Sprite picture) {
    const auto tile = AddPlate(list, color, std::move(picture));
    const auto price = AddPriceButton(tile, tile["title"]).Size(280, 130).Pin(Anchor::Right, -34, 4).FontSize(52);
    const Ref<IAPButtonVisual> offer = tile;
    // The check mark hangs on the price button's corner and so moves with it.
    offer->purchasedContainer = kit::Icon(price, "icons/check", 110).CenterOn(Anchor::TopRight, -16, -16).Hidden();
    // A thumb's width, over the corner of the picture.
    const auto info = kit::Box(tile, "info").Size(120).CenterOn(Anchor::TopLeft, 36, -34);
    kit::Icon(info, "icons/info", 92);
    info.OnClick<&IAPButtonVisual::_OnInfoClicked>(offer);
    return offer;
}

void AddDailyClaim(kit::Node list, Ref<ShopUi> shop) {
    const auto tile = AddPlate(list, 0x7CD95A, "icons/calendar");
    // This is the whole plate, not the button on it, so hiding it takes the picture, the title and
    // the button along.
    shop->claimDailyCoinsButton = tile;
    shop->dailyCoinsComboText = tile["title"];
    const auto claim = kit::Button(tile, kit::Yellow).Size(280, 150).Pin(Anchor::Right, -34, 4).FontSize(58);
    shop->dailyCoinsButtonText = claim.OnClick<&ShopUi::_OnClaimFreeCoinsPressed>(shop);
    // The tag has no handler of its own; claiming is wired to the button beneath it.
    shop->fakeClaimDailyCoinsButton =
        kit::Tag(claim, kit::Red, Localised("Generic.Claim")).CenterOn(Anchor::Top, 0, 0).Pulse(0.08f);
}

Ref<BoosterPackItemController> BuildPackItem(Object& root) {
    const auto item = root.Add<BoosterPackItemController>();
    const auto node = kit::Node(root).Size(136, 180);
    item->icon = kit::Icon(node, {}, 130).At(0, 22);
    item->quantityText = kit::Text(node, {}, 48).Size(150, 60).At(0, -60);
    return item;
}

Ref<BoosterPackController> AddBoosterOffer(kit::Node parent, float width, const BoosterPackData& pack) {
    const auto tile = kit::Tile(parent, Color::Hex(0xA66BFF)).Size(width, 470);
    const auto offer = tile.Add<BoosterPackController>();
    // Only the address is kept, so the pack must outlive the offer. A temporary must not be passed
    // in.
    offer->boosterPackData = &pack;
    const auto title = kit::Text(tile, Localised("Shop.StarterPack"), 62)
                           .Size(width - 60, 84)
                           .Pin(Anchor::Top, 0, -16)
                           .Tint(kit::Gold);
    offer->container = kit::Row(kit::Panel(tile, kit::Ink.WithAlpha(0.25f)).Size(width - 40, 200).At(0, 30), 10);
    // The row starts empty, and this template makes the items that go into it.
    offer->boosterPackItemPrefab = {"PackItem", BuildPackItem};
    AddPriceButton(tile, title).Size(400, 130).Pin(Anchor::Bottom, 0, 24).Pulse(0.03f);
    offer->purchaseButton = tile;
    offer->spinner = AddWaitingVeil(tile);
    return offer;
}
} // namespace

// The component sits on the holder while the button is its child, and presses on the button go to
// the component. The button is returned for placing; to reach the product, convert the holder. The
// button's own label serves as the price.
kit::Node AddPriceButton(kit::Node holder, Ref<Label> title) {
    const auto offer = holder.Add<IAPButtonVisual>();
    const auto button = kit::Button(holder, kit::Green).OnClick<&IAPButtonVisual::_OnClicked>(offer);
    offer->title = title;
    offer->price = button;
    offer->button = button;
    return button;
}

// Stretches over the whole card, so call it after adding the contents it should cover.
kit::Node AddWaitingVeil(kit::Node card) {
    const auto veil = kit::Panel(card, kit::Ink.WithAlpha(0.5f), 48).Stretch().Hidden();
    kit::Spinner(veil);
    return veil;
}

Ref<ShopUi> BuildShop(Object& root) {
    const auto shop = AddScreen<ShopUi>(root);
    shop->iapDatabase = &IAPDatabase::Shipped();
    kit::Backdrop(root);
    const auto area = kit::SafeArea(root);
    kit::RoundButton(area, kit::Red, "icons/close", 124)
        .CenterOn(Anchor::TopLeft, 96, -90)
        .OnClick<&ShopUi::_OnClose>(shop);
    kit::Ribbon(area, kit::Yellow, Localised("Menu.Shop")).Size(620, 150).CenterOn(Anchor::Top, 0, -250);
    // Placed beside the list and not in it, because it shows while the list is hidden.
    shop->spinner = kit::Spinner(area).Hidden();

    const auto list = kit::ScrollList(area, 26).Stretch(0, 330, 0, 0);
    shop->container = list;
    // The order of these calls is the order of the rows in the list, from the top down.
    AddDailyClaim(list, shop);
    shop->boosterPackController = AddBoosterOffer(list, Width, Asset<BoosterPackData>("tables/StarterPack"));
    const auto packs = kit::Row(list, 22);
    shop->coinPack1Button = AddCoinPack(packs, "coin_stack", {312, 400});
    shop->coinPack2Button = AddCoinPack(packs, "coin_sack", {312, 400});
    shop->coinPack3Button = AddCoinPack(packs, "coin_chest", {312, 400});
    shop->noAdsDailyCoinsButton = AddPermanentOffer(list, 0xFFB92E, "icons/crown");
    shop->noAdsButton = AddPermanentOffer(list, 0xFF7A72, "icons/no_ads");
    shop->dailyCoinsButton = AddPermanentOffer(list, 0x7CD95A, "icons/calendar");
    // The shop and the booster offer share one confetti. It hangs on the root, so hiding the list
    // does not hide it.
    shop->confetti = shop->boosterPackController->confetti = AddConfetti(root);
    return shop;
}

// The root must already have a parent, since the confetti layer is attached there. That layer is
// not a child of the popup, so removing the popup leaves it behind.
Ref<NotEnoughCurrencyUi> BuildNotEnoughCoins(Object& root) {
    const auto screen = AddScreen<NotEnoughCurrencyUi>(root);
    screen->iapDatabase = &IAPDatabase::Shipped();
    const auto card = kit::Popup(root, kit::Mood::Reward);
    kit::Title(card, Localised("Shop.NotEnough"));
    screen->coinPack2Button = AddCoinPack(card, "coin_sack", {520, 580});
    screen->shopButton =
        kit::Button(card, "shopButton", kit::Blue, Localised("Shop.MoreOffers")).Size(520, 130).FontSize(50);
    screen->spinner = AddWaitingVeil(card);
    kit::CloseButton(card).OnClick<&NotEnoughCurrencyUi::_OnClose>(screen);

    // The popup closes as the coins come in, so its confetti falls on a layer of its own beside it.
    const auto layer = kit::Box(*Ref<Object>(root.parent()), "NotEnoughCoinsConfetti").Stretch();
    layer.Add<Canvas>()->sortingOrder = SortOrder::ScenePopup;
    screen->confetti = AddConfetti(layer);
    return screen;
}

Ref<BoosterPackReminderController> AddBoosterReminder(kit::Node canvas, const BoosterPackData& pack) {
    const auto root = kit::Box(canvas, "BoosterPackReminder").Stretch().Hidden();
    const auto view = root.Add<BoosterPackReminderController>();
    const auto card = kit::Popup(root, kit::Mood::Special);
    kit::Title(card, Localised("Shop.SpecialOffer"));
    kit::Hero(card, "icons/gift", 240);
    view->boosterPackController = AddBoosterOffer(card, 790, pack);
    // Put on the canvas and not on the hidden view, so it can still fall once the reminder has
    // closed.
    view->boosterPackController->confetti = AddConfetti(canvas);
    view->shopButton =
        kit::Button(card, "shopButton", kit::Blue, Localised("Shop.MoreOffers")).Size(520, 130).FontSize(50);
    view->closeButton = kit::CloseButton(card).Name("closeButton");
    return view;
}

Ref<BoosterIntroController> AddBoosterIntro(kit::Node canvas) {
    const auto root = kit::Box(canvas, "BoosterIntro").Stretch().Hidden();
    const auto view = root.Add<BoosterIntroController>();
    const auto card = kit::Popup(root, kit::Mood::Special);
    kit::Title(card, Localised("Shop.NewPowerUp"));
    // Made without a picture; the controller gets the icon, the count and the texts to fill in for
    // the booster it introduces.
    const auto hero = kit::Hero(card, {}, 320);
    view->icon = hero["icon"];
    view->powerUpCountText = kit::Text(hero, {}, 96).Size(220, 130).At(170, -110);
    view->titleText = kit::Body(card, {}, 72);
    view->descriptionText = kit::Body(card);
    view->claimButton = kit::Button(card, "claimButton", kit::Green, Localised("Generic.Claim"));
    return view;
}
