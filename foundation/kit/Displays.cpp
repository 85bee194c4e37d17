/*
 * Builds the texts, pictures and ready-made displays of the kit. Words is the root of the texts:
 * Text adds an outline and shadow to it, Body an ink tint. Picture is the root of the images, and
 * Icon, Sunburst and Glow refine it. The larger displays combine these with margins chosen to fit
 * their fixed sizes, so a size and its margins should be changed together.
 */
#include "foundation/kit/Parts.h"
#include "foundation/localisation/LocManager.h"
#include "foundation/localisation/LocalizerText.h"

namespace kit {

namespace {

Node Words(Node parent, Caption caption, float size) {
    const float room = Node(parent.inside()).rect().width();
    // A parent 800 wide gives 800 and one of 1400 is capped at 1000. At 100 or less, as when the
    // parent has no width yet, 600 is used.
    const Node node = Box(parent, "label").Size(room > 100 ? std::min(room, 1000.f) : 600, 1.35f * size);
    const auto label = node.Add<Label>();
    label->fontSize = size;
    label->text = std::move(caption.words);
    LocManager::UpdateTextFont(label);
    if (!caption.id.empty()) {
        // The inner block ends this scope once the localizer has its label, id and replacements.
        // Captions without an id get no localizer and keep their plain words.
        const BuildScope wiring(node.object());
        const auto localizer = node.Add<LocalizerText>();
        localizer->text = label;
        localizer->locId = std::move(caption.id);
        localizer->replaces = std::move(caption.replaces);
    }
    if (InRow(node) || InColumn(node)) {
        const auto element = node.Add<LayoutElement>();
        // Inside a row or column the layout takes the size from the words, in place of the
        // estimate made above.
        element->hugText = true;
        element->fill = InColumn(node);
    }
    return node;
}

/// A capsule that widens with its caption.
Node Capsule(Node node, Caption caption, float fontSize, float padding) {
    // Line fits the height alone, so fitting the width is switched on here to let the capsule
    // follow its caption.
    Line(node, 0).Padding(padding, 6, padding, 8).Get<LayoutGroup>().fitWidth = true;
    Text(node, std::move(caption), fontSize);
    return node;
}

} // namespace

Caption Localised(std::string id, std::vector<std::string> replaces) {
    Caption caption;
    caption.id = std::move(id);
    caption.replaces = std::move(replaces);
    return caption;
}

Node Title(Node parent, Caption caption) {
    // A ribbon that is already showing has its title, so a second Title on the same popup becomes
    // an ordinary headline, as it does where there is no ribbon.
    const Ref<Object> banner = RibbonOf(parent);
    if (!banner || banner->activeSelf()) return Text(parent, std::move(caption), 96);

    // A popup's ribbon waits, hidden, for its title.
    parent.Get<LayoutGroup>().padding.top = 120;
    return Text(Node(banner).Hidden(false), std::move(caption), 68).Stretch(84, 12, 84, 46);
}

Node Text(Node parent, Caption caption, float size) {
    const Node node = Words(parent, std::move(caption), size);
    Label& label = node.Get<Label>();
    label.outline = 0.1f;
    label.shadow = 0.065f;
    label.outlineColor = Ink;
    return node;
}

Node Body(Node parent, Caption caption, float size) { return Words(parent, std::move(caption), size).Tint(Ink); }

Node Picture(Node parent, std::string name, Sprite sprite) {
    const Node node = Box(parent, std::move(name));
    const auto image = node.Add<Image>();
    image->sprite = std::move(sprite);
    // Pictures let touches through by default; otherwise an icon or glow lying over a button would
    // take the presses meant for it.
    image->raycastTarget = false;
    return node;
}

Node Icon(Node parent, Sprite sprite, float size) {
    const Node icon = Picture(parent, "icon", std::move(sprite)).Size(size);
    icon.Get<Image>().preserveAspect = true;
    return icon;
}

Node Sunburst(Node parent, float size, Color color) {
    return Picture(parent, "sunburst", "kit/sunburst").Size(size).At(0, 0).Tint(color).Spin();
}

Node Glow(Node parent, float size, Color color) {
    return Picture(parent, "glow", "kit/glow").Size(size).At(0, 0).Tint(color);
}

Node Hero(Node parent, Sprite sprite, float size) {
    // The box reserves 336 for an icon of 280, while the rays measure 560 and spill over the
    // neighbours without pushing them away. They are added first in order to lie behind the icon.
    const Node hero = Box(parent, "hero").Size(size * 1.2f);
    Sunburst(hero, size * 2);
    Icon(hero, std::move(sprite), size).Bob(size / 40);
    return hero;
}

Node Spinner(Node parent, float size) { return Icon(parent, "kit/spinner", size).Name("spinner").Spin(-320); }

Node Confetti(Node parent) {
    const Node node = Box(parent, "confetti").Stretch();
    // Opened before the particles are added, because they are set to play on enabling and should
    // have their settings by then.
    const BuildScope wiring(node.object());
    const auto particles = node.Add<UiParticles>();
    particles->shape = UiParticles::Shape::Rain;
    for (const Hue hue : {Green, Yellow, Blue, Red, Purple}) particles->colors.push_back(FaceColor(hue));
    particles->count = 130;
    particles->duration = 2;
    particles->playOnEnable = true;
    particles->speed = {200, 1400};
    particles->size = {26, 46};
    particles->lifetime = {3.5f, 5};
    particles->gravity = 750;
    particles->drag = 1.6f;
    return node;
}

Node Burst(Node parent, Sprite sprite) {
    const Node node = Box(parent, "burst").At(0, 0);
    const auto particles = node.Add<UiParticles>();
    // The comparison must come before the move below, which leaves the sprite unspecified. Other
    // sprites keep the default colours.
    if (sprite == Sprite("kit/sparkle")) particles->colors = {White, Gold};
    particles->sprite = std::move(sprite);
    return node;
}

Node Pill(Node parent, Sprite icon, Caption caption) {
    const Node pill = Picture(parent, "pill", "kit/track").Size(270, 80).Blocking();
    // The icon is centred 22 from the left edge and is 104 wide, so it reaches to 74; the text
    // starts just past it at 76. A larger icon needs a larger margin.
    Text(pill, std::move(caption), 48).Stretch(76, 4, 22, 4).Get<Label>().wrap = false;
    Icon(pill, std::move(icon), 104).CenterOn(Anchor::Left, 22, 0);
    return pill;
}

Node Badge(Node parent, Caption caption) {
    const Node badge = Picture(parent, "badge", "kit/badge").Size(70, 68).CenterOn(Anchor::TopRight, -14, -14);
    Label& label = Words(badge, std::move(caption), 38).Stretch(8).Get<Label>();
    label.wrap = false;
    return badge;
}

Node Tag(Node parent, Hue hue, Caption caption) {
    const Node tag = Picture(parent, "tag", InHue("kit/button", hue));
    tag.Get<Image>().borderScale = 0.55f;
    // Replaces the padding that Capsule has just set, with more room below the word than above it.
    return Capsule(tag, std::move(caption), 36, 26).Padding(26, 8, 26, 18);
}

Node ProgressBar(Node parent, Hue hue, float value) {
    const Node bar = Picture(parent, "bar", "kit/track").Size(600, 68);
    const auto slider = bar.Add<::Slider>();
    // A disabled slider takes no drags, yet code can still set its value, as happens two lines on.
    slider->SetEnabled(false);
    slider->fill = Picture(bar, "fill", "kit/fill").Stretch(7).Tint(FaceColor(hue));
    slider->SetValue(value);
    Text(bar, {}, 40).Stretch(20, 0, 20, 0);
    return bar;
}

Node ItemCard(Node parent, Sprite icon, Caption caption, Hue hue) {
    const Node card = Tile(parent, Lerp(FaceColor(hue), White, 0.25f)).Name("item").Size(260, 320);
    Glow(card).Stretch(6, 6, 6, 60).Tint({1, 1, 1, 0.75f});
    // The bottom margin of 98 clears the caption, which is 76 high and starts 20 from the edge, so
    // it ends at 96.
    Icon(card, std::move(icon)).Stretch(36, 28, 36, 98);
    Text(card, std::move(caption), 42).Height(76).Pin(Anchor::Bottom, 0, 20).StretchX(16);
    return card;
}

} // namespace kit
