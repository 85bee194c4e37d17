/*
 * Builds the collection page, with a tab, a grid and a footer for each category, the roulette and
 * reward popup that lie over it, and the separate popup that announces the collection. The
 * builders make kit widgets and hand them to the fields of view components, which drive them from
 * then on. Cells and flying icons are passed as templates, to be made when the view needs them.
 * Looks follow events: a cell restyles itself when its state event is raised, and a tab shows or
 * hides its own grid and footer. The view's database has to be set before the tabs are added,
 * because they are made by walking its categories.
 */
#include "engine/ui/UiParticles.h"
#include "foundation/audio/AudioData.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/kit/Kit.h"
#include "foundation/localisation/LocalizerText.h"
#include "foundation/screens/SortOrder.h"
#include "meta/collection/CollectionData.h"
#include "meta/collection/CollectionPopups.h"
#include "meta/collection/UICollectionView.h"
#include "meta/collection/UIRouletteView.h"
#include "meta/templates/MetaTemplates.h"

using namespace ZrkCollectionMeta;

namespace {

// Makes the parts for all four states at once; the state events then choose which are seen. Lock,
// tick and progress bar share the bottom of the tile.
Ref<UICollectionItemButton> BuildCell(Object& root) {
    const auto node = kit::Node(root).Size(296, 440);
    const auto cell = root.Add<UICollectionItemButton>();
    const auto tile = kit::Tile(node).Stretch();
    const auto rays = kit::Sunburst(tile, 290, kit::White).At(0, 60);
    kit::Glow(tile, 300, kit::White.WithAlpha(0.6f)).At(0, 60);
    const auto icon = kit::Icon(tile, {}, 276).At(0, 70);
    const auto name = kit::Text(tile, {}, 34).Size(272, 84).CenterOn(Anchor::Bottom, 0, 128);
    const auto bar = kit::ProgressBar(tile).Size(244, 56).CenterOn(Anchor::Bottom, 0, 58);
    const auto lock = kit::Icon(tile, {}, 100).CenterOn(Anchor::Bottom, 0, 92);
    const auto tick = kit::Icon(tile, "icons/check", 76).CenterOn(Anchor::Bottom, 0, 60);
    const auto claim =
        kit::Tag(tile, kit::Green, Localised("Generic.Claim")).CenterOn(Anchor::Top, 0, -22).Pulse(0.08f);
    cell->_image = icon;
    cell->_silhouetteEffect = AddSilhouette(icon);
    cell->_progressBar = AddFragmentBar(bar.FontSize(36));
    cell->_button = node.Clickable();

    const auto title = name.Add<LocalizerText>();
    // Adds a listener that sets the whole look rather than just what changed, so a cell can pass
    // from one state to another in whatever order. The cell's data is read when the event fires,
    // not while the cell is being built.
    const auto dress = [=](Event<>& state, uint32_t color) {
        // The state is told by the event's address, so the parameter must stay a reference to the
        // cell's own field. For _onCollected only the last flag is true: name and tick show, while
        // lock, rays and claim tag are hidden.
        const bool locked = &state == &cell->_onLocked, collectible = &state == &cell->_onCollectible,
                   collected = &state == &cell->_onCollected;
        state.Add(cell, [=] {
            tile.Tint(Color::Hex(color));
            title->SetLocId(cell->Data().GetContentName());
            name.Hidden(locked);
            lock.Hidden(!locked).Get<Image>().sprite = cell->Data()._lockedIcon;
            rays.Hidden(!collectible);
            claim.Hidden(!collectible);
            tick.Hidden(!collected);
        });
    };
    dress(cell->_onLocked, 0xB6BDD8);
    // Matches none of the three flags, which leaves the name without lock, rays, claim tag or
    // tick.
    dress(cell->_onUnlocked, 0x74BEFF);
    dress(cell->_onCollectible, 0xFFC94A);
    dress(cell->_onCollected, 0x93E070);
    return cell;
}

Ref<UICollectionDooberItem> BuildFlyingIcon(Object& root) {
    const auto item = root.Add<UICollectionDooberItem>();
    item->_rectTransform = kit::Node(root).Size(276).At(0, -200);
    kit::Glow(root, 420);
    item->_image = kit::Icon(root, {}, 276);
    return item;
}

// Starts hidden, as a full-size layer over the page. The spinning item, the banner and the buttons
// are stored in the view, which decides when each appears.
Ref<UIRouletteView> BuildRoulette(kit::Node parent) {
    const auto root = kit::Box(parent, "RouletteView").Stretch().Hidden();
    const auto view = root.Add<UIRouletteView>();
    kit::Backdrop(root, kit::Purple);

    const auto stage = kit::Box(root, "item").Size(680).At(0, 230);
    const auto item = view->_itemProgressView = stage.Add<UIItemProgressView>();
    item->_glowImage = kit::Sunburst(stage, 1500);
    kit::Icon(stage, "collection/wheel", 800).Spin(-30);
    const auto icon = kit::Icon(stage, {}, 520);
    item->_itemIcon = icon;
    item->_silhouetteEffect = AddSilhouette(icon);
    item->_progressBar = AddFragmentBar(kit::ProgressBar(stage).Size(520, 92).FontSize(56).At(0, -440).PopIn());
    // The doubling sits on an outer box and the pop-in on the tag itself, so neither has to reckon
    // with the other.
    const auto tag = kit::Tag(kit::Box(stage).At(270, 250).Scale(2), kit::Green).PopIn();
    // One node serves both fields: as the object to show or hide, and as the text to write the
    // increment into.
    item->_incrementRoot = tag;
    item->_incrementText = tag;
    view->_scaleTransform = icon;
    view->_displayDuration = 0.09f;
    view->bannerObject = kit::Ribbon(stage, kit::Red, Localised("Collection.New")).Width(620).At(0, 440).PopIn();

    const Ref<UiParticles> sparks = kit::Burst(stage);
    sparks->count = 40;
    sparks->speed = {900, 2200};
    view->OnRouletteComplete.Add(sparks, &UiParticles::Play);

    // The hint and all three buttons share one box, so the view can bring them in together.
    const auto buttons = kit::Box(root, "buttons").Size(1000, 440).At(0, -590).PopIn();
    kit::Text(buttons, Localised("Collection.RollAgain"), 56).Pin(Anchor::Top);
    const auto buy = kit::PriceButton(buttons, kit::Green).Width(450).At(-240, 30);
    view->_buttonGroup = buttons;
    // Clicking adds just a name and a sound. What a press does is up to the view that holds the
    // button.
    view->_buyButton = Clicking(buy, "buyButton");
    view->_buyButtonCostText = buy;
    view->_rvButton = Clicking(kit::VideoButton(buttons, Localised("Generic.Free")).Width(450).At(240, 30), "rvButton");
    view->_noThanksButton =
        Clicking(kit::TextButton(buttons, Localised("Generic.NoThanks")).At(0, -160), "noThanksButton");

    const auto sounds = root.Add<UiRouletteViewHandler>();
    sounds->_rouletteView = view;
    sounds->onIntervalAudio = AudioData::Load("roulette_interval");
    sounds->onCompleteAudio = AudioData::Load("roulette_complete");
    return view;
}

Ref<UIRewardView> BuildRewardPopup(kit::Node parent) {
    const auto root = kit::Box(parent, "RewardView").Stretch().Hidden();
    // A canvas of its own gives the popup the order ScenePopup, although its parent belongs to a
    // page of a different order.
    root.Add<Canvas>()->sortingOrder = SortOrder::ScenePopup;
    const auto view = root.Add<UIRewardView>();
    const auto card = kit::Popup(root, kit::Mood::Victory);
    kit::Title(card, Localised("Collection.Completed"));
    view->_image = kit::Hero(card, {}, 440)["icon"];
    view->_localizer = kit::Body(card, Localised("Menu.Collection"), 68);
    kit::Body(card, Localised("Collection.PlaceIt")).Tint(kit::SoftInk);
    view->_continueButton = Clicking(kit::Button(card, kit::Green, Localised("Generic.Continue")), "continueButton");
    view->OnShown.Add(view, AudioManager::PlayLevelComplete);
    return view;
}

void AddRollButtons(kit::Node footer, UICollectionView& view) {
    kit::Text(footer, Localised("Collection.RollHint"), 44).Size(960, 80).Pin(Anchor::Top);
    // Two buttons 460 wide with their centres at -245 and 245 leave a gap of 2 * (245 - 230) = 30
    // and span 950 of the footer's 1000.
    const auto place = [](kit::Node button, float x) { return button.Width(460).CenterOn(Anchor::Bottom, x, 90); };

    const auto buy = place(kit::PriceButton(footer, kit::Green, "{0}"), -245);
    view._purchaseButton = Clicking(buy, "purchaseButton");
    view._purchaseCostText = buy;
    view._purchaseButtonBadge = kit::Badge(buy);
    view._rvButton = Clicking(place(kit::VideoButton(footer, Localised("Generic.Free")), 245), "rvButton");

    // Takes the same place as the video button and starts hidden, so the two should not be shown
    // at once. It only displays the wait, hence no click sound and no interaction.
    const auto timer = place(kit::Button(footer, "timerButton", kit::Grey).WithIcon("icons/clock"), 245).Hidden();
    view._timerButton = timer;
    view._timerButton->interactable = false;
    view._timerText = timer;
}

void AddChestHint(kit::Node footer) {
    const auto plate = kit::Panel(footer, kit::Ink.WithAlpha(0.5f), 48).Stretch(20, 30, 20, 20);
    kit::Icon(plate, "icons/chest", 170).Pin(Anchor::Left, 36, 0);
    kit::Text(plate, Localised("Collection.ChestHint"), 44).Stretch(230, 12, 30, 12);
}

void AddTabs(kit::Node page, Ref<UICollectionView> view) {
    const auto card = kit::Card(page).Stretch(0, 190, 0, 300);
    const auto list = kit::ScrollList(card).Stretch(20, 76, 20, 36);
    view->_scrollRect = list;
    const auto tabs = kit::Tabs(kit::Box(page).Size(900, 130).Pin(Anchor::Top, 0, -120)).Width(900);

    for (const CollectionCategoryData& category : view->_collectionDatabase->_categoryDatas) {
        // The name makes both the text key and the node's name, so a new category also needs a
        // localised text under "Collection.Tab." and its name.
        const std::string name = NameOf(category._categoryName);
        const auto tab = kit::Tab(tabs, Localised("Collection.Tab." + name), category._icon).Name(name + "Tab");
        // Three columns of 296 with two gaps of 18 take 924, which fits the 960 left inside the
        // list's side insets. The cell size has to match the one in BuildCell.
        const auto grid = kit::Grid(list, 3, {296, 440}, 18);
        // The footers of all categories lie in the same spot on the page, so only the chosen tab's
        // may be visible.
        const auto footer = kit::Box(page, "footer").Size(1000, 280).Pin(Anchor::Bottom);
        if (category._categoryName == Category::Coin) {
            view->_coinCategoryBadge = kit::Badge(tab);
            AddRollButtons(footer, *view);
        } else {
            view->_chestCategoryBadge = kit::Badge(tab);
            AddChestHint(footer);
        }

        const Ref<Toggle> toggle = tab;
        // Grid and footer are captured by value, because the loop's variables are gone by the time
        // a tab is pressed.
        const auto show = [=](bool on) { grid.Hidden(!on), footer.Hidden(!on); };
        // The event reports later changes only, so the starting state is applied by hand. Without
        // this the grids and footers would all lie on top of each other until tabs were pressed.
        show(toggle->isOn());
        toggle->OnValueChanged.Add(view, show);
        view->_tabGroups.push_back({toggle, grid});
    }
}

} // namespace

Ref<UICollectionView> BuildCollection(kit::Node canvas) {
    const auto root = kit::Box(canvas, "CollectionView").Stretch().Hidden();
    const auto view = root.Add<UICollectionView>();
    // Must come before AddTabs, which reads the categories through this pointer. The view refers
    // to the shared database and doesn't own it.
    view->_collectionDatabase = &CollectionDatabase::Shipped();
    view->_itemTemplate = {"Cell", BuildCell};
    view->_dooberTemplate = {"FlyingIcon", BuildFlyingIcon};
    view->_dooberSpeed = 1300;
    view->_dooberEase = Ease::InOutQuad;

    // The counters stay in view along the top, so the page begins below them.
    kit::Backdrop(root, kit::Purple);
    const auto area = kit::SafeArea(root);
    // The button gets two listeners: the click sound from Clicking, then the one that hides the
    // page.
    Clicking(kit::RoundButton(area, kit::Red, "icons/back", 124).CenterOn(Anchor::TopLeft, 96, -90), "closeCollection")
        .OnClick(view, [view] { view->Hide(); });
    const auto page = kit::Box(area, "page").Size(1000, 1550).At(0, -140);
    kit::Ribbon(page, kit::Yellow, Localised("Menu.Collection")).CenterOn(Anchor::Top, 0, 0);
    AddTabs(page, view);
    // Both layers hang from the root, not from the safe area, so they can cover the whole screen,
    // and they come after the page they are to cover.
    view->_uiRouletteView = BuildRoulette(root);
    view->_uiRewardView = BuildRewardPopup(root);

    const auto sounds = root.Add<UICollectionViewHandler>();
    sounds->_collectionView = view;
    sounds->onTabActivatedAudio = AudioData::Load("tab_activated");
    return view;
}

// The button gets only its sound here; opening the collection is left to whoever listens to the
// controller's button.
Ref<CollectionUnlockedController> BuildCollectionUnlocked(kit::Node canvas) {
    const auto root = kit::Box(canvas, "CollectionUnlocked").Stretch().Hidden();
    const auto view = root.Add<CollectionUnlockedController>();
    const auto card = kit::Popup(root, kit::Mood::Special);
    kit::Title(card, Localised("Menu.Collection"));
    kit::Hero(card, "icons/trophy");
    kit::Body(card, Localised("Collection.Unlocked"));
    view->openCollectionButton =
        Clicking(kit::Button(card, kit::Green, Localised("Generic.Continue")), "openCollectionButton");
    return view;
}
