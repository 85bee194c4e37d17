/*
 * Builds the power-up interface: the bar used in a match, the shop shown with a level, and the
 * tutorial's hand. The bar and the shop's stock row come from the same helper, which stores a
 * button template and the container for its copies. Texts and icons that depend on the power-up
 * are created empty here and are filled through the references kept on each component.
 */
#include "foundation/components/ButtonFeedback.h"
#include "foundation/kit/Kit.h"
#include "match/board/Layers.h"
#include "match/powerups/PowerBar.h"
#include "match/templates/PowerUpTemplates.h"

namespace {
// Layers are added from back to front, so the grey backing covers the purple one while it is
// shown, and the stock badge and lock lie above the icon.
Ref<PowerButton> BuildPowerButton(Object& root) {
    const auto button = root.Add<PowerButton>();
    const auto slot = kit::Node(root).Size(190);
    kit::Icon(slot, "kit/round_purple", 190);
    button->_LockBg = kit::Icon(slot, "kit/round_grey", 190);

    // The icon rests at the origin of a holder, and returns there after a drag.
    const auto icon = kit::Icon(kit::Box(slot, "holder").Size(0).At(0, 8), {}, 150).Blocking();
    icon.Add<Button>();
    // The same icon is picture, button and drag handle, so it is the part that takes touches.
    button->_Icon = icon;
    button->_DragHandler = icon.Add<PowerDragHandler>();
    button->_DragHandler->_BuildingLayerMask = MaskOf(Layers::Building);

    const auto stock = kit::Icon(slot, "kit/round_green", 78).CenterOn(Anchor::BottomRight, -26, 30);
    button->_QuantityIcon = stock;
    button->_QuantityText = kit::Text(stock, {}, 46).Size(64, 60).At(0, 4);

    // The panel does not block, so a press on a locked slot still gets through to the icon beneath
    // it.
    const auto lock = kit::Panel(slot, kit::Ink.WithAlpha(0.6f), 90).Size(180).Blocking(false);
    kit::Icon(lock, "icons/lock", 92).At(0, 24);
    button->_LockIcon = lock;
    button->_LockIconText = kit::Text(lock, {}, 50).Size(120, 60).At(0, -46);

    button->_Arrow = kit::Icon(slot, "icons/arrow", 120).At(0, 160).Hidden().Add<PowerUpArrow>();
    return button;
}

// Joins a bar to two nodes: `holder` carries the component and the group that fades or blocks the
// whole bar, and `row` receives the buttons. No buttons are made here.
Ref<PowerBar> MakeBar(kit::Node holder, kit::Node row) {
    const auto bar = holder.Add<PowerBar>();
    bar->_PuContainer = row;
    bar->_PuButton = {"PowerButton", BuildPowerButton};
    bar->_RectTransform = holder;
    bar->_CanvasGroup = holder.Group();
    return bar;
}

Ref<PowerButtonShop> BuildShopItem(Object& root) {
    const auto item = root.Add<PowerButtonShop>();
    const auto tile = kit::Tile(kit::Node(root).Size(376, 400), Color::Hex(0xD9C2FF)).Stretch();
    item->_PowerButton = kit::Box(tile, "picture").Size(190).At(0, 36);
    kit::Glow(item->_PowerButton, 300);
    item->_Icon = kit::Icon(item->_PowerButton, {}, 180);
    item->_LockIcon = kit::Icon(item->_PowerButton, "icons/lock", 110).At(70, -40);
    item->_Title = kit::Text(tile, {}, 46).Size(340, 64).Pin(Anchor::Top, 0, -14);

    const auto offer = kit::Box(tile, "offer").Size(330, 120).Pin(Anchor::Bottom, 0, 22);
    // Makes one look of the offer, a coloured plate with an icon in a row, and returns the parts
    // that the caller still has to fill. Both looks stretch over the same box, so they lie on top
    // of each other.
    const auto face = [&](kit::Hue hue, const char* icon) {
        const auto plate = kit::Box(offer, "plate").Stretch();
        plate.Add<Image>()->sprite = hue == kit::Green ? "kit/button_green" : "kit/button_yellow";
        // Only the price can be greyed out. The veil is added before the row, so the icon and the
        // price stay readable above it.
        if (hue == kit::Green) {
            const auto veil = kit::Box(plate, "veil").Stretch();
            veil.Add<Image>()->sprite = "kit/button_grey";
            item->_LockRenderer = {veil};
        }
        const auto row = kit::Row(plate, 14).At(0, 8);
        return std::tuple(plate, row, kit::Icon(row, icon, 70));
    };
    const auto [price, priceRow, coin] = face(kit::Green, "icons/coin");
    item->_PriceObject = price;
    item->_PriceIcon = coin;
    item->_Price = kit::Text(priceRow, {}, 52);
    const auto [video, videoRow, videoIcon] = face(kit::Yellow, "icons/video");
    item->_RvButtonObject = video;
    kit::Text(videoRow.Spacing(4), " +", 52);
    item->_RvText = kit::Text(videoRow, {}, 52);

    // One clear button covers both looks and takes the press whichever of them is showing. The
    // press feedback is aimed at `offer`, because the button itself has nothing to see.
    const auto buy = kit::Box(offer).Stretch().Clickable();
    buy.Add<SelectablePressRelease>()->target = offer;
    item->_BuyButton = buy;
    // The text sits in a holder of size 0, so it can rise from that point and go back to its own
    // origin.
    item->_PlusOne = kit::Text(kit::Box(tile, "rise").Size(0).At(90, 40), {}, 84).Size(200, 110).Tint(kit::Gold);
    return item;
}
} // namespace

Ref<PowerBar> AddPowerBar(kit::Node area) {
    const auto holder = kit::Box(area, "powerUpBar").Stretch();
    return MakeBar(holder, kit::Row(holder, 40).Pin(Anchor::Bottom, 0, 50));
}

Ref<PowerShopUi> BuildPowerShop(Object& root) {
    const auto screen = AddScreen<PowerShopUi>(root);
    const auto card = kit::Popup(root).At(0, -50);
    screen->levelText = kit::Title(card);
    screen->closeButton = kit::CloseButton(card).Name("closeButton");
    screen->hardLevelBadge = kit::Tag(card, kit::Red, Localised("PowerUp.Hard")).Scale(1.2f);
    screen->extraHardLevelBadge = kit::Tag(card, kit::Purple, Localised("PowerUp.ExtraHard")).Scale(1.2f);
    screen->_PuContainer = kit::Grid(card, 2, {376, 400});
    screen->_PowerButtonShop = {"PowerButtonShop", BuildShopItem};

    const auto stock = kit::Well(card).Size(780, 210);
    screen->_PowerBar = MakeBar(stock, kit::Row(stock, 24).Scale(0.86f));
    screen->_PowerBar->_IsShopBar = true;
    // The stock in the shop is only for looking at: its group lets touches pass, so its buttons
    // can be neither pressed nor dragged.
    screen->_PowerBar->_CanvasGroup->blocksRaycasts = false;
    screen->_ContinueButton = kit::Button(card, "_ContinueButton", kit::Green, Localised("Generic.Play")).FontSize(76);
    return screen;
}

Ref<PowerUpTutorialView> BuildPowerUpTutorial(Object& root) {
    const auto screen = AddScreen<PowerUpTutorialView>(root);
    // The pivot is near the top of the picture and a little left of the middle, so a position
    // given to the hand places that point and not its centre.
    screen->_hand = kit::Icon(root, "icons/hand", 200).Pivot(0.4f, 0.93f);
    return screen;
}
