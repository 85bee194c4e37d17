/*
 * Lays out the skin shop and connects its controls to the screen's handlers. `BuildSkinShop` makes
 * the fixed parts once and stores `BuildCell` as a template, from which the screen creates a cell
 * for each skin it lists. Siblings added later lie over earlier ones, so the order of the calls is
 * part of the layout.
 */
#include "meta/customization/templates/SkinShop.h"

#include "foundation/kit/Kit.h"
#include "foundation/localisation/LocManager.h"
#include "meta/customization/CustomizationButton.h"
#include "meta/customization/CustomizationUi.h"

namespace {

constexpr float SheetHeight = 900;
// Four columns with gaps of 16 take 4 * 228 + 3 * 16 = 960, which fits the 992 left of the sheet's
// 1056 after 32 on either side.
constexpr Vec2 CellSize{228, 262};

/// One of a cell's looks, which covers the plain one.
kit::Node AddFace(kit::Node cell, Color color) { return kit::Tile(cell, color).Stretch().Blocking(false); }

Ref<CustomizationButton> BuildCell(Object& root) {
    const auto cell = root.Add<CustomizationButton>();
    const auto node = kit::Node(root).Size(CellSize.x, CellSize.y).Blocking();
    // The size and position are repeated for the "Wear" text and for the cell's label, so that the
    // words land on this strip. Change all of them together.
    const auto footer = [](kit::Node face, Color color) {
        return kit::Panel(face, color, 28).Size(196, 56).Pin(Anchor::Bottom, 0, 26).Blocking(false);
    };
    // The plain look is not stored in the cell: it is never switched off, only covered by the
    // others.
    footer(AddFace(node, Color::Hex(0xE4E0F2)), Color::Hex(0x4A5680));

    const auto owned = AddFace(node, Color::Hex(0xBFE3FF));
    kit::Body(owned, Localised("Skins.Wear"), 36).Size(196, 56).Pin(Anchor::Bottom, 0, 26);
    cell->unlockedVisualContainer = owned;

    const auto worn = AddFace(node, Color::Hex(0xB4F08C));
    kit::Icon(footer(worn, Color::Hex(0x35921C)), "icons/tick", 52);
    cell->selectedVisualContainer = worn;

    const auto video = AddFace(node, Color::Hex(0xFFE08A));
    kit::Icon(video, "icons/gift", 140).At(0, 36).Pulse();
    const auto offer = footer(video, Color::Hex(0xCC7A0E));
    kit::Text(offer, Localised("Generic.Free"), 36).Stretch(6, 0, 6, 0);
    kit::Icon(video, "icons/video", 76).CenterOn(Anchor::TopLeft, 44, -42);
    cell->videoContainer = video;

    // Picture and label start empty, as one template serves all skins. They are added after the
    // faces so that no face hides them.
    cell->icon = kit::Icon(node, {}, 176).At(0, 38);
    cell->label = kit::Text(node, {}, 38).Size(196, 56).Pin(Anchor::Bottom, 0, 26);
    // The cell's root takes the tap; the faces are non-blocking and let it through.
    node.OnClick(cell, &CustomizationButton::_OnClick);
    return cell;
}

// `type` must be a name that `CustomizationUi::CategoryOf` knows, and `PopulatePanel` compares it
// with the open tab to set the selected look.
Ref<CustomizationTabButton> AddTab(kit::Node row, const std::string& type, Sprite icon) {
    const auto node = kit::Box(row, type).Size(300, 140).Blocking();
    const auto tab = node.Add<CustomizationTabButton>();
    tab->customizationType = type;
    const auto face = [&](Sprite sprite) {
        const auto picture = kit::Box(node, "face").Stretch();
        picture.Add<Image>()->sprite = std::move(sprite);
        return picture.Blocking(false);
    };
    // Both faces come before the icon, which therefore shows on either.
    tab->unselectedContainer = face("kit/button_blue");
    tab->selectedContainer = face("kit/button_yellow");
    kit::Icon(node, std::move(icon), 100).At(0, 8);
    node.OnClick(tab, &CustomizationTabButton::_OnClick);
    return tab;
}

} // namespace

Ref<CustomizationUi> BuildSkinShop(Object& root) {
    const auto screen = AddScreen<CustomizationUi>(root);
    screen->buttonPrefab = {"CustomizationButton", BuildCell};
    // The scene is only there to be looked at.
    kit::Box(root, "blocker").Stretch().Blocking();

    const auto area = kit::SafeArea(root);
    kit::RoundButton(area, kit::Red, "icons/back")
        .CenterOn(Anchor::TopLeft, 100, -94)
        .OnClick<&CustomizationUi::_OnBackButtonPressed>(screen);

    const auto sheet = kit::Card(area).Size(1056, SheetHeight).Pin(Anchor::Bottom, 0, 12);
    const auto list = kit::ScrollGrid(sheet, 4, CellSize, 16).Stretch(32, 92, 32, 44);
    screen->scrollView = list;
    // New cells are parented to the scrolling content, not to the list's frame.
    screen->buttonsPanel = list["content"];

    const auto tabs = kit::Row(sheet, 20).CenterOn(Anchor::Top, 0, -6);
    // Bodies get no tab, in line with the manager's list of what the player can change.
    screen->tabButtons = {AddTab(tabs, "head", "icons/bear"), AddTab(tabs, "sword", "icons/sword"),
                          AddTab(tabs, "shield", "icons/shield")};

    // The label is made from the same constant that is granted, so it reads "+50" as long as that
    // is 50. The stored button is also where the coin animation starts.
    screen->freeCoinsButton =
        kit::MenuButton(sheet, kit::Yellow, "icons/coins", "+" + LocManager::Count(CustomizationUi::FreeCoins))
            .CenterOn(Anchor::TopLeft, 116, 190)
            .OnClick<&CustomizationUi::_OnFreeCoinsPressed>(screen);
    kit::Icon(screen->freeCoinsButton, "icons/video", 76).CenterOn(Anchor::TopLeft, 12, -12);
    return screen;
}
