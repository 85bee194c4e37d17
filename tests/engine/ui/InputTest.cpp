#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/components/SkinnableRewardButton.h"
#include "foundation/kit/Kit.h"
#include "tests/support/Harness.h"

namespace {

using Phase = PointerEvent::Phase;

struct Listener : Component {
    int clicks = 0, downs = 0, ups = 0;

    void _OnPlayPressed() { ++clicks; }
    void OnMouseDown() override { ++downs; }
    void OnMouseUp() override { ++ups; }
};

struct UiInput : testing::Test {
    kit::Node Play(kit::Node parent) {
        return kit::Button(parent, kit::Green, "Play").OnClick<&Listener::_OnPlayPressed>(listener);
    }

    Sandbox game;
    kit::Node canvas = kit::Canvas("Canvas");
    Ref<Listener> listener = Object::Create("Listener").Add<Listener>();
    const Vec2 middle = Screen::Size() / 2.f;
};

TEST_F(UiInput, OfTwoButtonsHeldTogetherOnlyTheFirstToBeLetGoClicks) {
    Play(canvas).At(0, 300);
    Play(canvas).At(0, -300);
    game.Step();
    for (const Phase phase : {Phase::Down, Phase::Up})
        for (const int finger : {0, 1}) game.Pointer(phase, middle + Vec2(0, finger ? 150 : -150), finger);
    EXPECT_EQ(listener->clicks, 1);
    game.Tap(middle + Vec2(0, 150));
    EXPECT_EQ(listener->clicks, 2);
}

TEST_F(UiInput, AButtonClicksOnlyWhenReleasedOnItWhileInteractable) {
    const auto button = Play(canvas);
    Time::SetScale(0);
    game.Press("_OnPlayPressed");
    EXPECT_EQ(listener->clicks, 1);

    game.Pointer(Phase::Down, middle);
    game.Run(0.2s);
    EXPECT_LT(button["face"].object().localScale().y, 0.95f) << "squashes even while the game is paused";
    game.Pointer(Phase::Cancel, middle);
    game.Drag(middle, {5, 5});
    game.Drag({5, 5}, middle);
    canvas.Group()->interactable = false;
    game.Tap(middle);
    canvas.Group()->interactable = true;
    button.Get<Button>().interactable = false;
    game.Tap(middle);
    game.Run(0.2s);
    EXPECT_EQ(listener->clicks, 1);
    EXPECT_EQ(button["face"].object().localScale(), Vec3(1));
    EXPECT_EQ(button.Get<Image>().overrideSprite, Sprite("kit/button_grey"));
}

TEST_F(UiInput, TheFrontmostGraphicTakesThePress) {
    const auto button = Play(canvas);
    const auto dimmer = kit::Dimmer(canvas);
    EXPECT_FALSE(game.CanPress("_OnPlayPressed"));
    EXPECT_THROW(game.Press("_OnPlayPressed"), std::runtime_error);

    dimmer.Group()->blocksRaycasts = false;
    EXPECT_TRUE(game.CanPress("_OnPlayPressed"));
    dimmer.Group()->blocksRaycasts = true;
    kit::Canvas(button.object(), 5);
    EXPECT_TRUE(game.CanPress("_OnPlayPressed")) << "a nested canvas lifts it over the dimmer";
    kit::Dimmer(kit::Canvas("Above", 6));
    EXPECT_FALSE(game.CanPress("_OnPlayPressed"));
}

TEST_F(UiInput, OnlyPressesThatMissTheInterfaceReachAColliderBehindIt) {
    Object::Create("Camera").Add<Camera>();
    listener->object().SetPosition({0, 0, 5}).Add<BoxCollider>();
    const auto panel = kit::Tile(canvas);
    game.Pointer(Phase::Down, middle);
    game.Pointer(Phase::Move, {5, 5});
    EXPECT_TRUE(Ui::IsPointerOverUi()) << "a press that began on the interface stays its own";
    game.Pointer(Phase::Up, {5, 5});
    EXPECT_FALSE(Ui::IsPointerOverUi());
    EXPECT_EQ(listener->downs + listener->ups, 0);

    panel.Hidden();
    Vec3 point;
    listener->object().Add<PressEvents>()->OnDown.Add(&game,
                                                      [&](const PointerData& press) { point = press.worldPosition; });
    game.Drag(middle, {5, 5});
    EXPECT_EQ(listener->downs, 1);
    EXPECT_EQ(listener->ups, 1);
    EXPECT_NEAR(point.z, 4.5f, 0.01f);
}

TEST_F(UiInput, AListScrollsWithoutClickingStopsAtItsEndsAndClipsPresses) {
    const auto list = kit::ScrollList(canvas, 0).Size(800, 400).Padding(0);
    for (int i = 0; i < 10; ++i) Play(list).Name(std::to_string(i));
    const Ref<RectTransform> content = list["content"];
    game.Step();
    EXPECT_TRUE(game.CanPress("0"));
    EXPECT_FALSE(game.CanPress("3"));

    game.Drag(middle, middle - Vec2(0, 200));
    EXPECT_LT(content->anchoredPosition().y, -50);
    game.Run(2s);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

    game.Drag(middle, middle + Vec2(0, 400));
    game.Run(3s);
    EXPECT_NEAR(content->anchoredPosition().y, 1200, 0.5f);
    EXPECT_EQ(listener->clicks, 0);

    list.Get<ScrollView>().ScrollTo(list["4"].object());
    EXPECT_NEAR(content->anchoredPosition().y, 520, 0.5f);
    game.Pointer(Phase::Move, middle);
    game.Send(ScrollEvent{10});
    game.Press("0");
    EXPECT_EQ(listener->clicks, 1);
}

TEST_F(UiInput, ExactlyOneTabIsOnAndASliderFollowsTheFinger) {
    const auto tabs = kit::Tabs(canvas).At(0, 400);
    const Ref<Toggle> first = kit::Tab(tabs, "A"), second = kit::Tab(tabs, "B").Name("second");
    std::vector<bool> heard;
    first->OnValueChanged.Add(&game, [&](bool on) { heard.push_back(on); });
    game.Press("second");
    game.Press("second");
    EXPECT_TRUE(second->isOn());
    EXPECT_EQ(heard, std::vector<bool>{false});

    const Ref<Slider> slider = kit::Slider(canvas);
    game.Tap(middle);
    EXPECT_NEAR(slider->value(), 0.5f, 0.01f);
    game.Drag(middle, {Screen::Width(), 0});
    EXPECT_EQ(slider->value(), 1);
}

TEST_F(UiInput, AFieldTakesTypingUntilAPressElsewhere) {
    const Ref<TextField> field = kit::TextField(canvas);
    field->characterLimit = 4;
    std::vector<std::string> ended;
    field->OnEndEdit.Add(&game, [&](const std::string& text) { ended.push_back(text); });
    game.Type("unheard");
    game.Press("field");
    game.Type("Жаннa");
    game.PressKey("Backspace");
    game.Tap({5, 5});
    game.Type("x");
    EXPECT_EQ(field->text(), "Жан");

    field->SetText("");
    field->integersOnly = true;
    game.Press("field");
    game.Type("-1a-2");
    game.PressKey("Return");
    EXPECT_EQ(ended, (std::vector<std::string>{"Жан", "-12"}));
}

TEST_F(UiInput, ASkinShowsEitherItsIconOrTheText) {
    const auto button = Play(canvas).WithIcon("icons/coin");
    const auto skinned = button.Add<SkinnableRewardButton>();
    skinned->backerImage = button["face"];
    skinned->iconImage = button["icon"];
    skinned->text = button;
    for (const bool withIcon : {true, false}) {
        skinned->UpdateDisplay({.buttonSprite = "kit/button_red", .buttonIcon = withIcon ? "icons/lock" : ""});
        EXPECT_EQ(skinned->iconImage->enabled(), withIcon);
        EXPECT_EQ(game.Shows("Play"), !withIcon);
    }
}

} // namespace
