/*
 * Builds the buttons and input controls of the kit out of its frames, pictures and texts. Buttons
 * start from Pressable, which makes the touch area and its face, and then receive a legend or an
 * icon. Switches, checkboxes and tabs share MakeToggle. In the controls, views and groups are
 * wired before the starting value is set, so that value is applied to a complete control.
 */
#include "foundation/components/ButtonFeedback.h"
#include "foundation/kit/Motion.h"
#include "foundation/kit/Parts.h"

namespace kit {

namespace {

/// A touch area with a face inside. Only the face squashes, which leaves the button's own scale free for tweens.
Node Pressable(Node parent, Vec2 size, Sprite sprite, Sprite disabledSprite) {
    // The button is returned holding its face, so whatever a caller puts in it lands in the face
    // and squashes along with it. Without a sprite the face is a bare box that carries no picture.
    const Node button = Box(parent, "button").Size(size.x, size.y).Clickable();
    const Node face = (sprite ? Picture(button, "face", std::move(sprite)) : Box(button, "face")).Stretch();
    auto& squash = button.Get<SelectablePressRelease>();
    squash.target = face;
    squash.targetScale = {0.97f, 0.9f, 1};
    squash.duration = 0.07f;
    auto& control = button.Get<::Button>();
    control.face = face.object().Get<Image>();
    control.disabledSprite = std::move(disabledSprite);
    return button.Holding(face);
}

/// An icon, hidden until it has a sprite, and a caption, side by side in the middle of a button's face.
void Legend(Node face, Caption caption, float fontSize, float iconSize) {
    // The bottom margin of 30 against 12 at the top lifts the legend 9 units above the middle of
    // the face.
    const Node line = Row(face, 14).Name("legend").Stretch(28, 12, 28, 30);
    Icon(line, {}, iconSize).Hidden();
    Text(line, std::move(caption), fontSize).Fill();
}

Ref<Toggle> MakeToggle(Node node) {
    // The touch size is set apart from the drawn size, since a switch is 92 high and a checkbox
    // 96, both less than 120.
    node.Blocking().Get<Graphic>().minTouchSize = 120;
    node.Add<SelectablePressRelease>();
    return node.Add<Toggle>();
}

/// Shows a tab's bright face while the tab is on, which leaves the toggle's own views free for its page.
class TabLook : public Component {
public:
    Ref<Toggle> toggle;
    Ref<Image> face;

protected:
    void OnLateUpdate() override {
        // An empty optional equals neither true nor false, so the first pass sets the sprite
        // whatever the toggle's state. Later passes go on only after a change.
        if (lit_ == toggle->isOn()) return;
        lit_ = toggle->isOn();
        face->sprite = InHue("kit/button", *lit_ ? Yellow : Blue);
    }

private:
    std::optional<bool> lit_;
};

} // namespace

Node Button(Node parent, Hue hue, Caption caption) {
    const Node button = Pressable(parent, {560, 160}, InHue("kit/button", hue), InHue("kit/button", Grey));
    Legend(button, std::move(caption), 62, 92);
    return button;
}

Node Button(Node parent, std::string name, Hue hue, Caption caption) {
    return Button(parent, hue, std::move(caption)).Name(std::move(name));
}

Node VideoButton(Node parent, Caption caption) {
    return Button(parent, Yellow, std::move(caption)).WithIcon("icons/video");
}

Node PriceButton(Node parent, Hue hue, Caption price, Sprite currency) {
    return Button(parent, hue, std::move(price)).WithIcon(std::move(currency));
}

Node RoundButton(Node parent, Hue hue, Sprite icon, float size) {
    const Node button = Pressable(parent, Vec2(size), InHue("kit/round", hue), InHue("kit/round", Grey));
    // Anchors are fractions of the button, so the icon follows its size: 0.58 of 132 is about 77.
    // Their middle lies at 0.545 of the height, a little above the centre.
    Icon(button, std::move(icon)).Stretch().rect().SetAnchors({0.21f, 0.255f}, {0.79f, 0.835f});
    return button;
}

Node MenuButton(Node parent, Hue hue, Sprite icon, Caption caption, float size) {
    const Node button = Pressable(parent, Vec2(size), InHue("kit/button", hue), InHue("kit/button", Grey));
    Icon(button, std::move(icon)).Stretch().rect().SetAnchors({0.14f, 0.21f}, {0.86f, 0.93f});
    // The caption is 50 wider than the button and so may overhang it by 25 on either side.
    Text(button, std::move(caption), 36).Size(size + 50, 68).CenterOn(Anchor::Bottom, 0, 12).Get<Label>().lineSpacing =
        1;
    return button;
}

Node TextButton(Node parent, Caption caption) {
    const Node button = Pressable(parent, {560, 90}, {}, {});
    Text(button, std::move(caption), 48).Stretch();
    return button;
}

Node Switch(Node parent, bool on) {
    const Node node = Picture(parent, "switch", "kit/track").Size(180, 92);
    const auto toggle = MakeToggle(node);
    toggle->onView = Picture(node, "on", "kit/fill").Stretch(7).Tint(FaceColor(Green));
    toggle->SetOn(on);
    // Stays alive until the function returns, and so spans both the adding of the knob and the
    // setting of its fields.
    const BuildScope wiring(node.object());
    const auto knob = Picture(node, "knob", "kit/knob").Size(104).Add<SwitchKnob>();
    knob->toggle = toggle;
    // Half the difference between the track's width and height, (180 - 92) / 2, so it has to
    // change when the track's size does.
    knob->travel = 44;
    return node;
}

Node Checkbox(Node parent, bool on) {
    const Node node = Tile(parent).Name("checkbox").Size(96);
    const auto toggle = MakeToggle(node);
    toggle->onView = Icon(node, "icons/check", 104).At(10, 14);
    toggle->SetOn(on);
    return node;
}

Node Slider(Node parent, float value) {
    const Node node = Picture(parent, "slider", "kit/track").Size(520, 56).Blocking();
    node.Get<Graphic>().minTouchSize = 120;
    const auto slider = node.Add<::Slider>();
    slider->fill = Picture(node, "fill", "kit/fill").Stretch(6).Tint(FaceColor(Green));
    // The range is inset by 28, half the track's height, which puts its ends at the centres of the
    // track's two end squares.
    slider->handle = Picture(Box(node, "range").Stretch(28, 0, 28, 0), "knob", "kit/knob").Size(92).Blocking();
    slider->SetValue(value);
    return node;
}

Node TextField(Node parent, Caption placeholder) {
    const Node node = Tile(parent).Name("field").Size(600, 120);
    const auto field = node.Add<::TextField>();
    // The typed text and the placeholder come from the same lambda, so they share margins, size
    // and alignment and one takes the other's exact place.
    const auto line = [&](Caption caption) {
        return Body(node, std::move(caption), 50).Stretch(32, 6, 32, 18).Align(Anchor::Left);
    };
    const Node label = line({}).PlainText();
    field->label = label;
    field->label->wrap = false;
    field->placeholder = line(std::move(placeholder)).Name("placeholder").Tint(Ink.WithAlpha(0.35f));
    // Being a child of the label, the caret is placed relative to the text. It starts fully
    // transparent.
    field->caret = Picture(label, "caret", {}).Size(5, 60).Tint(Ink.WithAlpha(0));
    return node;
}

Node Tabs(Node parent) {
    const Node tabs = Row(parent, 12).Name("tabs");
    // In a column the row already fills the width; elsewhere it needs a width of its own for the
    // tabs to share.
    if (!InColumn(tabs)) tabs.Width(960);
    tabs.Add<ToggleGroup>();
    return tabs;
}

Node Tab(Node tabs, Caption caption, Sprite icon) {
    // Has to be read before the next line adds this tab, after which the list is no longer empty.
    const bool first = tabs.inside().children().empty();
    const Node tab = Picture(tabs, "tab", InHue("kit/button", Blue)).Size(240, 130).Grow();
    Legend(tab, std::move(caption), 46, 80);
    if (icon) tab.WithIcon(std::move(icon));
    const auto look = tab.Add<TabLook>();
    look->face = tab;
    look->toggle = MakeToggle(tab);
    look->toggle->group = tabs;
    look->toggle->SetOn(first);
    return tab;
}

} // namespace kit
