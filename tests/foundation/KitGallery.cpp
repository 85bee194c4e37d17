/*
 * Builds five sample screens out of kit widgets and checks each one as it is really drawn. The
 * functions from Offer to Menu fill a root object with widgets, and their texts mix long words,
 * several scripts and markup so that the checks have something hard to measure. The first test
 * wraps each function in a named template, instantiates it on a canvas in its own sandbox, lets it
 * run, then reads ShownTexts for layout faults and Shot for drawing cost. The second test turns to
 * the safe-area check itself, moving one label about a screen whose top strip is reserved.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/WorldGraphics.h"
#include "foundation/kit/Kit.h"
#include "tests/support/Harness.h"
#include "tests/support/ScreenReader.h"

namespace {

void Offer(Object& root) {
    auto card = kit::Popup(root, kit::Mood::Reward);
    kit::Title(card, "Out of Hearts!");
    kit::CloseButton(card);
    kit::Hero(card, "icons/heart");
    kit::Body(card, "Refill now and get <color=#E8453C>5 hearts</color>, or wait for the next one.");
    auto timer = kit::Line(kit::Well(card));
    kit::Icon(timer, "icons/clock", 80);
    kit::Body(timer, "12:48", 60);
    kit::VideoButton(card, "Free").Pulse();
    kit::Tag(kit::PriceButton(card, kit::Green, "1,200"), kit::Red, "-50%")
        .CenterOn(Anchor::TopRight, -30, -6)
        .Tilt(-10);
    kit::TextButton(card, "No thanks").Pin(Anchor::Bottom, 0, -130);
}

void Victory(Object& root) {
    auto card = kit::Popup(root, kit::Mood::Victory);
    kit::Title(card, "Уровень 12 пройден!");
    auto stars = kit::Row(card, 0);
    // The outer stars lean opposite ways around a larger, upright middle one: i = 0, 1, 2 gives
    // tilts of 14, 0 and -14. The pop-in delays are 0, 0.2 and 0.4 seconds, so the last star has
    // begun well before the test looks at the screen.
    for (int i = 0; i < 3; ++i) kit::Icon(stars, "icons/star", i == 1 ? 260 : 200).Tilt(14 - 14 * i).PopIn(0.2f * i);
    kit::Body(card, "すべての建物を占領しました。報酬を受け取って、次のステージへ進みましょう！");
    // With the Cyrillic title and the Japanese line above, this puts four writing systems on one
    // card, which is what makes the missingGlyphs check worth running here.
    kit::Body(card, "모든 건물을 점령했습니다 · 占领所有建筑");
    kit::Text(kit::Stack(kit::Well(card)), "Récompense : <sprite=0> 250\n<size=60%>+3 <sprite=1> Größe", 68);
    // The caption is plain text, not worked out from the fill, so the two must be changed
    // together: 9 / 15 = 0.6.
    kit::ProgressBar(card, kit::Blue, 0.6f).Fill().Get<Label>().text = "9 / 15";
    auto choices = kit::Row(card);
    kit::Button(choices, kit::Blue, "メニュー").Grow();
    kit::Button(choices, kit::Green, "Продолжить").Grow();
}

void Settings(Object& root) {
    auto card = kit::Popup(root);
    kit::Title(card, "Einstellungen und Datenschutz");
    kit::CloseButton(card);
    // Builds the part that the settings rows share, a well holding an icon and a caption, and
    // returns the line so that the caller can append its own control. The caption grows to take
    // the spare width, which pushes that control to the far end.
    const auto row = [&](Sprite icon, kit::Caption caption) {
        auto line = kit::Line(kit::Well(card), 24, 26);
        kit::Icon(line, icon, 90);
        kit::Body(line, caption, 50).Align(Anchor::Left).Grow();
        return line;
    };
    kit::Slider(row("icons/music", "Music"), 0.7f).Width(360);
    kit::Switch(row("icons/sound", "Sound"), true);
    kit::Switch(row("icons/vibration", "Vibration"));
    kit::Checkbox(row("icons/info", "Show hints"), true);
    kit::TextField(card, "Your name").Fill();
    kit::Button(card, kit::Green, "Restore purchases").Get<Button>().interactable = false;
    kit::Button(card, kit::Red, "Abandonner la partie en cours").WithIcon("icons/flag");
}

void Shop(Object& root) {
    auto page = kit::Column(kit::Page(root, "Shop")).Stretch();
    auto tabs = kit::Tabs(page);
    kit::Tab(tabs, "Coins", "icons/coin");
    kit::Badge(kit::Tab(tabs, "Skins", "icons/shirt"), "3");
    kit::Tab(tabs, "Gifts", "icons/gift");
    auto grid = kit::ScrollGrid(kit::Card(page).Fill().Grow(), 3, {290, 350}).Stretch(20, 20, 20, 44);
    int count = 0;
    // The loop variable is a std::string because "icons/" + name would not compile with two plain
    // character pointers.
    for (const std::string name : {"coins", "chest", "gift", "crown", "no_ads", "trophy", "swords", "shield", "bolt",
                                   "globe", "hammer", "heart", "star", "lock", "calendar"}) {
        // The increment happens here, so the next line already sees the raised count: the first
        // card has hue 0 and price 150, the seventh is back at hue 0 with 1050, and the fifteenth
        // shows 2250.
        const auto hue = static_cast<kit::Hue>(count++ % 6);
        kit::ItemCard(grid, "icons/" + name, fmt::format("<sprite=0> {}", 150 * count), hue);
    }
}

void Menu(Object& root) {
    auto area = kit::SafeArea(root);
    kit::Pill(area, "icons/heart", "5").Pin(Anchor::TopLeft, 70, -56);
    kit::Pill(area, "icons/coin", "12,480").Pin(Anchor::TopLeft, 400, -56);
    kit::RoundButton(area, kit::Blue, "icons/gear").Pin(Anchor::TopRight, -30, -30);
    kit::Title(area, "Level 27").Pin(Anchor::Top, 0, -200);
    auto side = kit::Column(area, 50).Width(170).Pin(Anchor::TopLeft, 40, -360);
    kit::Badge(kit::MenuButton(side, kit::Purple, "icons/calendar", "Daily"));
    kit::MenuButton(side, kit::Yellow, "icons/shop", "Boutique");
    auto rounds = kit::Row(area).Pin(Anchor::Bottom, 0, 420);
    int hue = 0;
    for (const char* icon : {"icons/play", "icons/home", "icons/retry", "icons/back", "icons/pause", "icons/plus"})
        kit::RoundButton(rounds, static_cast<kit::Hue>(hue++), icon);
    kit::Spinner(area).Pin(Anchor::TopRight, -80, -400);
    // Get returns the image itself, so the two assignments below change the widget already placed
    // on the screen.
    Image& ring = kit::Icon(area, "kit/ring", 160).Tint(kit::Gold).Pin(Anchor::TopRight, -80, -600).Get<Image>();
    ring.fillMethod = FillMethod::Radial;
    ring.fillAmount = 0.65f;
    kit::Button(area, kit::Green, "PLAY").Size(640, 220).FontSize(104).Pin(Anchor::Bottom, 0, 140);

    // The score is an object in the world, created outside the canvas root, so this screen also
    // covers labels and sprites that the camera draws. The crown's offset lifts it above the text
    // on the same object.
    Object& score = Object::Create("Score").SetPosition({0, 0, 14});
    score.Add<WorldLabel>()->text = "24<size=50%> MAX";
    const auto crown = score.Add<WorldSprite>();
    crown->sprite = "icons/crown";
    crown->size = Vec2(1.4f);
    crown->offset = {0, 1.4f};
    auto list = kit::Line(kit::Tile(area).Width(800).At(0, -220));
    kit::Icon(list, "icons/person", 90);
    // PlainText is what keeps this caption visible as typed; read as markup it would be a size tag
    // with no text after it.
    kit::Body(list, "<size=300%>").PlainText().Align(Anchor::Left).Grow();
    kit::Tag(list, kit::Green, "New");
}

TEST(KitGallery, EveryScreenFitsItsTextsAndDrawsInAFewCalls) {
    const TemporaryFolder scratch;
    // When the variable is set, the pictures are kept in the folder it names. Otherwise they go to
    // the temporary folder, which has to outlive the loop.
    const char* chosen = std::getenv("BURGOVIA_SHOTS");
    const Template<> screens[] = {
        {"Offer", Offer}, {"Victory", Victory}, {"Settings", Settings}, {"Shop", Shop}, {"Menu", Menu}};
    for (const Template<>& screen : screens) {
        SCOPED_TRACE(screen.name());
        // A new sandbox for each screen keeps the objects of one from adding to the texts and draw
        // calls of the next.
        Sandbox game;
        Object::Create("Camera").Add<Camera>()->backgroundColor = Color::Hex(0x9BD770);
        Instantiate(screen, kit::Canvas("Canvas"));
        // The longest pop-in delay is 0.4 seconds, so after 1.5 the layout is measured with every
        // star's entrance begun.
        game.Run(1.5s);

        // Without this an empty screen would pass, since the loop below would have nothing to
        // check.
        EXPECT_FALSE(ShownTexts().empty());
        for (const ShownText& shown : ShownTexts()) {
            EXPECT_FALSE(shown.overflows) << shown.text;
            EXPECT_EQ(shown.missingGlyphs, 0) << shown.text;
            EXPECT_FALSE(shown.leavesSafeArea) << shown.text;
        }
        const DrawStats cost = game.Shot(fmt::format("{}/kit-{}.png", chosen ? chosen : scratch.path(), screen.name()));
        EXPECT_GT(cost.triangles, 100);
        EXPECT_LE(cost.drawCalls, 6);
    }
}

TEST(KitGallery, ALabelThatFitsItsBoxButLeavesTheScreenIsCaught) {
    Sandbox game;
    // The safe area is 60 pixels shorter than the 960 pixel screen, which leaves a strip at the
    // top that is on the screen but not in the safe area.
    Screen::Resize(540, 960, Rect{0, 0, 540, 900});
    const auto canvas = kit::Canvas("Canvas");
    // Places one label, steps a frame so that it is laid out, and tells whether it left the safe
    // area. The answer is stored before the label is destroyed, and the label has to go before the
    // next call because any_of looks at all the texts shown.
    const auto leaves = [&](Anchor place, float x, float y) {
        const auto label = kit::Body(canvas, "Homes needed: 10", 36).Size(420, 60).CenterOn(place, x, y);
        game.Step();
        const bool left =
            std::ranges::any_of(ShownTexts(), [](const ShownText& shown) { return shown.leavesSafeArea; });
        Destroy(label.object());
        game.Step();
        EXPECT_FALSE(std::ranges::any_of(ShownTexts(), [](const ShownText& shown) { return shown.overflows; }));
        return left;
    };
    EXPECT_FALSE(leaves(Anchor::Center, 0, 0));
    // The label is 420 wide, so with its centre 240 in from the right edge it ends 30 short of
    // that edge. The next case moves the centre 60 past the edge.
    EXPECT_FALSE(leaves(Anchor::Right, -240, 0));
    EXPECT_TRUE(leaves(Anchor::Right, 60, 0));
    EXPECT_TRUE(leaves(Anchor::Left, -60, 0));
    // Inside the screen, but under the notch.
    EXPECT_TRUE(leaves(Anchor::Top, 0, -30));
    EXPECT_FALSE(leaves(Anchor::Top, 0, -200));
}

} // namespace
