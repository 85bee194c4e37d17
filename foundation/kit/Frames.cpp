/*
 * Builds the kit's canvases, surfaces, layouts and whole screens. Box creates the nodes, and
 * Surface gives some of them a sprite that blocks touches. Layout helpers add a layout component
 * that fits the height to the children. Popup, Page and the scrollers compose these, and a node
 * that holds another passes on what is put in it, so callers add to a page or list without knowing
 * its inner structure.
 */
#include "foundation/components/UISafeArea.h"
#include "foundation/kit/Parts.h"

namespace kit {

namespace {

Hue HueOf(Mood mood) {
    // There is no default case, which lets a compiler warn when a new mood is left out. Neutral
    // leaves the switch and takes the blue below.
    switch (mood) {
    case Mood::Victory: return Green;
    case Mood::Defeat: return Red;
    case Mood::Reward: return Yellow;
    case Mood::Special: return Purple;
    case Mood::Neutral: break;
    }
    return Blue;
}

Node Surface(Node parent, std::string name, Sprite sprite) {
    return Picture(parent, std::move(name), std::move(sprite)).Size(600, 200).Blocking();
}

template <class Layout>
Ref<Layout> LayOut(Node node, float spacing) {
    const Ref<Layout> layout = node.Add<Layout>();
    layout->spacing = spacing;
    // Width is left alone here, since columns take theirs from the parent. Callers that want it
    // fitted switch that on themselves.
    layout->fitHeight = true;
    return layout;
}

/// Gives a node the width of whatever it is in.
Node Wide(Node node, Node parent) {
    // A row shares out its width, so the node starts at 300 and grows.
    if (InRow(node)) return node.Width(300).Grow();
    // Set at once even in a column, because texts added straight afterwards read the width of
    // their parent to size themselves.
    node.Width(Node(parent.inside()).rect().width());
    return InColumn(node) ? node.Fill() : node;
}

/// The clipped window of a list, holding its content.
Node Scroller(Node parent, bool horizontal) {
    const Node view = Wide(Box(parent, "scroll").Height(horizontal ? 400 : 900), parent).Blocking();
    const Node content = Box(view, "content").Pin(Anchor::TopLeft);
    // A horizontal list is anchored along the left edge at full height, a vertical one along the
    // top edge at full width. With a size delta of zero the stretched side matches the window
    // exactly, and the layout sets the length of the other.
    content.rect().SetAnchors(horizontal ? Vec2(0) : Vec2(0, 1), horizontal ? Vec2(0, 1) : Vec2(1));
    content.rect().SetSizeDelta(Vec2(0));
    view.Add<RectMask>();
    const auto scroll = view.Add<ScrollView>();
    scroll->content = content;
    scroll->horizontal = horizontal;
    scroll->vertical = !horizontal;
    return view.Holding(content);
}

} // namespace

Color FaceColor(Hue hue) {
    // Indexed by Hue, as is the table of names in InHue, so a new hue needs an entry in both, at
    // the same position.
    constexpr uint32_t Faces[] = {0x5FD13B, 0xFFB92E, 0x45A8FF, 0xFF6159, 0xA265F5, 0xB6BDCC};
    return Color::Hex(Faces[hue]);
}

Sprite InHue(std::string_view shape, Hue hue) {
    constexpr std::string_view Names[] = {"green", "yellow", "blue", "red", "purple", "grey"};
    // For example, "kit/round" with Red gives "kit/round_red", so a sprite must exist under that
    // name for each hue used.
    return fmt::format("{}_{}", shape, Names[hue]);
}

Ref<Object> RibbonOf(const Node& card) {
    for (const Ref<Object>& child : card.inside().children()) {
        // The ribbon is known by its name alone, which has to match the one given in Popup.
        if (child->name() == "popupRibbon") return child;
    }
    return {};
}

Node Canvas(std::string name, int sortingOrder) { return Canvas(Object::Create(std::move(name)), sortingOrder); }

Node Canvas(Object& object, int sortingOrder) {
    // An object that already has a canvas keeps it, and has its order changed.
    const auto canvas = object.GetOrAdd<::Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->Fit();
    return object;
}

Node Box(Node parent, std::string name) {
    Object& object = parent.inside().Child(std::move(name));
    // Called for its effect, not its result: the new object gets its rectangle before anyone lays
    // it out.
    RectTransform::Of(object);
    return object;
}

Node SafeArea(Node root) {
    const Node area = Box(root, "safeArea").Stretch();
    area.Add<UISafeArea>();
    return area;
}

Node Dimmer(Node root, float alpha) {
    return Picture(root, "dimmer", {}).Stretch().Tint({0.06f, 0.07f, 0.26f, alpha}).Blocking();
}

Node Backdrop(Node root, Hue hue) {
    const Node backdrop = Picture(root, "backdrop", {}).Stretch().Tint(FaceColor(hue)).Blocking();
    Picture(backdrop, "shade", "kit/fade").Stretch().Tint({0.12f, 0.16f, 0.45f, 0.6f});
    // Sunburst has already placed and spun the rays; the later calls override that with a higher
    // position and a slower turn.
    Sunburst(backdrop, 2600, {1, 1, 1, 0.2f}).At(0, 300).Spin(-4);
    return backdrop;
}

Node Popup(Node root, Mood mood) {
    // Siblings added later are drawn over earlier ones, so the order here is dimmer, rays, card
    // and, for a victory, confetti on top.
    Dimmer(root);
    if (mood == Mood::Victory || mood == Mood::Reward) Sunburst(root, 2000, {0.8f, 0.9f, 1, 0.5f}).At(0, 200).Spin(-8);
    const Node card = Stack(Card(root).Width(900), 32).Padding(60, 70, 60, 76).PopIn();
    // Stays hidden until Title fills it, so a popup without a title shows no empty ribbon.
    Picture(card, "popupRibbon", InHue("kit/ribbon", HueOf(mood))).Size(820, 170).CenterOn(Anchor::Top, 0, -4).Hidden();
    if (mood == Mood::Victory) Confetti(root);
    return card;
}

Node CloseButton(Node parent) {
    const Node button = RoundButton(parent, Red, "icons/close", 120).Name("close");
    const Ref<Object> ribbon = RibbonOf(parent);
    if (!ribbon) return button.CenterOn(Anchor::TopRight, -90, -90);
    // On a card 900 wide the cross, 120 across and centred 22 from the edge, begins at 818. The
    // ribbon would end at 860 with its width of 820; at 720 it ends at 810 and clears the cross.
    Node(ribbon).Width(720);
    return button.CenterOn(Anchor::TopRight, -22, -22);
}

Node Page(Node root, Caption title, Hue hue) {
    // The backdrop goes into the root rather than the safe area, so that it also covers the screen
    // behind a notch.
    Backdrop(root, hue);
    const Node area = SafeArea(root).Name("page");
    const Node body = Box(area, "body").Stretch(40, 230, 40, 40);
    const Node header = Box(area, "header").Height(220).Pin(Anchor::Top).StretchX();
    // A yellow page gets a red ribbon, since a yellow one would not stand out.
    Ribbon(header, hue == Yellow ? Red : Yellow, std::move(title)).Name("title").Width(720).At(0, -14);
    CloseButton(header).CenterOn(Anchor::Right, -90, 0);
    // Later children go into the body, which starts 230 from the top, 10 below the header.
    return area.Holding(body);
}

Node Card(Node parent) { return Surface(parent, "card", "kit/card"); }

Node Well(Node parent) {
    const Node well = Surface(parent, "well", "kit/well");
    return InColumn(well) ? well.Fill() : well;
}

Node Tile(Node parent, Color color) {
    const Node tile = Surface(parent, "tile", "kit/tile").Tint(color);
    return InColumn(tile) ? tile.Fill() : tile;
}

Node Panel(Node parent, Color color, float radius) {
    const Node panel = Surface(parent, "panel", "kit/circle").Tint(color);
    Image& image = panel.Get<Image>();
    // Scales the sprite's border so that its corner has the radius asked for: a border of 90 and a
    // radius of 36 give 0.4.
    image.borderScale = radius / image.sprite.border().x;
    return panel;
}

Node Ribbon(Node parent, Hue hue, Caption caption) {
    const Node ribbon = Picture(parent, "ribbon", InHue("kit/ribbon", hue)).Size(760, 170);
    Text(ribbon, std::move(caption), 68).Stretch(84, 12, 84, 46);
    return ribbon;
}

Node Row(Node parent, float spacing) {
    const Node row = Box(parent, "row");
    // Fits the row to its children, though in a column it then fills the width instead.
    LayOut<HorizontalLayout>(row, spacing)->fitWidth = true;
    return InColumn(row) ? row.Fill() : row;
}

Node Column(Node parent, float spacing) { return Stack(Wide(Box(parent, "column"), parent), spacing, 0); }

Node Grid(Node parent, int columns, Vec2 cell, float spacing) {
    const Node grid = Box(parent, "grid");
    const auto layout = LayOut<GridLayout>(grid, spacing);
    layout->fitWidth = true;
    layout->columns = columns;
    layout->cellSize = cell;
    return grid;
}

Node Stack(Node node, float spacing, float padding) {
    LayOut<VerticalLayout>(node, spacing);
    return node.Padding(padding);
}

Node Line(Node node, float spacing, float padding) {
    LayOut<HorizontalLayout>(node, spacing);
    return node.Padding(padding);
}

Node Gap(Node parent, float size) { return Box(parent, "gap").Size(size); }

Node ScrollList(Node parent, float spacing) {
    const Node view = Scroller(parent, false);
    // The layout goes on the content, not on the window, so the content can outgrow the window and
    // be scrolled.
    Stack(view.inside(), spacing, 16);
    return view;
}

Node ScrollRow(Node parent, float spacing) {
    const Node view = Scroller(parent, true);
    const auto layout = LayOut<HorizontalLayout>(view.inside(), spacing);
    layout->fitWidth = true;
    // Undoes the fit that LayOut switched on, because the content's anchors already stretch it to
    // the window's height.
    layout->fitHeight = false;
    return view.Padding(16);
}

Node ScrollGrid(Node parent, int columns, Vec2 cell, float spacing) {
    const Node view = Scroller(parent, false);
    // Just the height is fitted to the cells; the width comes from the content's anchors, so the
    // columns and cell size should suit the window.
    const auto layout = LayOut<GridLayout>(view.inside(), spacing);
    layout->columns = columns;
    layout->cellSize = cell;
    return view.Padding(16);
}

} // namespace kit
