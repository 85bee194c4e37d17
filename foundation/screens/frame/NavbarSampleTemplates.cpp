/*
 * Builds the sample's objects in code: the tab pages, the popups, the top bar, the navigation bar
 * and the controller that holds their templates. Each builder adds a controller to the root, lays
 * out the widgets, and hands the controller those it will later change. Nothing but the controller
 * is made by BuildNavbarSample itself; the frame and the bar run the other builders when they
 * instantiate the templates. Template names double as the ids by which screens are opened.
 */
#include "foundation/kit/Kit.h"
#include "foundation/screens/frame/NavbarSample.h"

namespace Orbisk::UI::Navbar {

namespace {
/// A tab's page, with a column for what else it holds.
kit::Node TabPage(Object& root, kit::Hue hue, const char* icon) {
    kit::Backdrop(root, hue);
    const auto column = kit::Column(root, 40);
    kit::Hero(column, icon);
    return column;
}

template <class Controller>
Template<> PlainTab(std::string name, kit::Hue hue, const char* icon) {
    // The builder runs later, so it captures by value. Of the icon only the pointer is kept, so
    // the text must live as long as the template; a string literal does.
    return {std::move(name), [=](Object& root) { root.Add<Controller>(), TabPage(root, hue, icon); }};
}

void BuildPlayTab(Object& root) {
    auto screen = root.Add<PlayController>();
    const auto page = TabPage(root, kit::Blue, "icons/swords");
    // The two play buttons share a column so that they can be switched as one; PlayController
    // shows either it or the buy button.
    screen->playPanel = kit::Column(page);
    kit::Button(screen->playPanel, kit::Green, "Play").OnClick<&PlayController::UI_Play>(screen);
    kit::Button(screen->playPanel, kit::Red, "Play hard").OnClick<&PlayController::UI_PlayHard>(screen);
    screen->buyPanel = kit::Button(page, kit::Yellow, "Buy lives").OnClick<&PlayController::UI_BuyLives>(screen);
    kit::Button(page, kit::Purple, "Special offer").OnClick<&PlayController::UI_SpecialOffer>(screen);
}

void BuildTeamTab(Object& root) {
    auto screen = root.Add<TeamController>();
    kit::Button(TabPage(root, kit::Green, "icons/heart"), kit::Yellow, "Get lives")
        .OnClick<&TeamController::UI_AddLives>(screen);
}

void BuildSpecialOffer(Object& root) {
    auto screen = root.Add<AWindowController>();
    // Must be set while building: the frame reads it right after, to choose the layer the screen
    // goes to.
    screen->properties->isPopup = true;
    const auto card = kit::Popup(root, kit::Mood::Special);
    kit::Title(card, "Special offer");
    kit::Hero(card, "icons/gift");
    kit::CloseButton(card).OnClick<&AWindowController::UI_Close>(screen);
}

void BuildConfirmationPopup(Object& root) {
    auto screen = root.Add<ConfirmationPopupController>();
    // The derived type is needed from the start. Its constructor marks the screen as a popup
    // before the frame picks a layer, and the controller's cast to this type would throw on plain
    // WindowProperties.
    screen->properties = std::make_shared<ConfirmationPopupProperties>();
    const auto card = kit::Popup(root);
    screen->title = kit::Title(card);
    screen->message = kit::Body(card);
    screen->confirmLabel = kit::Button(card, kit::Green).OnClick<&ConfirmationPopupController::UI_Confirm>(screen);
    const auto cancel = kit::Button(card, kit::Blue).OnClick<&ConfirmationPopupController::UI_Cancel>(screen);
    // One button serves both as the object to hide and as the label to write, so hiding it takes
    // the text along.
    screen->cancelButton = cancel;
    screen->cancelLabel = cancel;
}

void BuildTopBar(Object& root) {
    auto bar = root.Add<TopBar>();
    // Points at the shared data itself, so TopBarChanged need not carry values. It must be set
    // before the panel is first shown, which reads through it.
    bar->shown.Props = &*MainUIController::Data;
    const auto row = kit::Row(kit::SafeArea(root), 60).Pin(Anchor::Top, 0, -50);
    bar->_gold = kit::Text(row);
    bar->_lives = kit::Text(row);
    bar->_name = kit::Text(row).PlainText();
}

Ref<NavButton> BuildNavButton(Object& root) {
    auto button = root.Add<NavButton>();
    const auto tab = kit::Node(root).Size(190, 260).OnClick(button, &NavButton::OnClicked);
    button->_background = kit::Panel(tab, kit::Ink).Stretch(3);
    // The height of 20 matches _normalYPos below, so a tab that loses the selection returns its
    // icon to where it was built.
    button->_icon = kit::Icon(tab, {}, 130).At(0, 20);
    button->_label = kit::Text(tab, {}, 44).Size(280, 70).At(0, -40);
    const auto badge = kit::Badge(tab).Hidden();
    button->_notifications = badge;
    button->_notificationsNumber = badge;
    // Added to the width of 190 that the button reads in Init: a selected tab is 320 wide, and
    // five tabs together take 4 * 190 + 320 = 1080.
    button->_focusedGrowth = 130;
    button->_normalYPos = 20;
    button->_focusedYPos = 90;
    button->_animDuration = 0.2f;
    button->_selectedColor = kit::FaceColor(kit::Yellow);
    return button;
}

Ref<NavBar> BuildNavBar(Object& root) {
    auto bar = root.Add<NavBar>();
    bar->_navButtonTemplate = {"NavButton", BuildNavButton};
    bar->_navContainerRect = kit::Row(root, 0).Pin(Anchor::Bottom);
    return bar;
}
} // namespace

Ref<MainUIController> BuildNavbarSample(Object& root) {
    auto sample = root.Add<MainUIController>();
    sample->settings.templateUIPrefab = {"UIFrame", [](Object& frame) { return frame.Add<UIFrame>(); }};
    // The sample opens these by name, in ShowPanel, OpenWindow and the OpenWindow signal, so a new
    // name must be changed there too.
    sample->settings.screensToRegister = {
        {"TopBar", BuildTopBar}, {"ConfirmationPopup", BuildConfirmationPopup}, {"SpecialOffer", BuildSpecialOffer}};
    sample->navBarTemplate = {"NavBar", BuildNavBar};
    // The order here is the order on the bar and gives the indexes for SetNotifications; Play
    // stands in the middle and so opens first. The first text is the label, while the template's
    // name is the window's id: the tab "Areas" opens "Area". Onward, the new page comes from one
    // width to the right, and the old one leaves to the left.
    sample->navBarData = {
        .NavButtons = {{"Areas", "icons/globe", PlainTab<AreaController>("Area", kit::Yellow, "icons/globe")},
                       {"Rank", "icons/trophy", PlainTab<RankController>("Rank", kit::Purple, "icons/trophy")},
                       {"Play", "icons/swords", {"Play", BuildPlayTab}},
                       {"Team", "icons/person", {"Team", BuildTeamTab}},
                       {"Settings", "icons/gear", PlainTab<SettingsController>("Settings", kit::Grey, "icons/gear")}},
        .animInLeft = std::make_shared<SlideTransition>(1, 0),
        .animOutLeft = std::make_shared<SlideTransition>(0, -1),
        .animInRight = std::make_shared<SlideTransition>(-1, 0),
        .animOutRight = std::make_shared<SlideTransition>(0, 1)};
    return sample;
}

} // namespace Orbisk::UI::Navbar
