/*
 * Plays a small chest animation and checks which state the animator is in, which events it raises
 * and where it puts the lid. The fixture collects event names in one string, so the tests compare
 * their order as well as their number. Time passes either through the sandbox's frames or by a
 * direct Advance, and the lid takes its new place only at Pose. The last tests load animation
 * texts, first broken ones and then the game's own.
 */
#include "engine/motion/Animator.h"

#include <gtest/gtest.h>

#include "engine/motion/Animation.h"
#include "tests/support/Harness.h"

namespace {

struct Animating : testing::Test {
    const Animation chest = FromJson<Animation>(Json::Parse(R"({
        "states": {
            "Idle": {"loop": true, "events": {"Tick": 0}, "tracks": {"lid.position.y": {"wave": 2}}},
            "Open": {"fade": 0, "next": "Opened", "events": {"OnOpened": 0.5, "End": 1},
                     "tracks": {"lid.position.y": [[0, 0], [1, 4, "Linear"]], "missing.scale": 2}},
            "Opened": {"fade": 1, "tracks": {"lid.scale.xz": 3}},
            "Walk": {"like": "Idle", "speed": 2}
        },
        "transitions": [{"from": "Idle", "to": "Walk", "when": "speed > 0.1"},
                        {"from": "Opened", "to": "Idle", "trigger": "Close"}]})"));
    Sandbox game;
    Object& root = Object::Create("Chest");
    // The lid rests at height 1 and position tracks add to that, so a track value of 2 poses it at
    // 3. Tracks find it by its name although it sits below "model".
    Object& lid = root.Child("model").Child("lid").SetLocalPosition({0, 1, 0});
    Ref<Animator> animator = root.Add<Animator>();
    std::string calls;

    Animating() {
        animator->SetAnimation(chest);
        animator->OnEvent.Add(game, [this](const std::string& name) { calls += name + " "; });
    }
    float PosedHeight() {
        animator->Pose();
        return lid.localPosition().y;
    }
};

TEST_F(Animating, EventsComeOnTimeButPartsMoveOnlyWhenPosed) {
    animator->OnStateEnter.Add(game, [this](const std::string& name) { calls += "+" + name + " "; });
    animator->OnStateExit.Add(game, [this](const std::string& name) { calls += "-" + name + " "; });
    animator->OnStateFinished.Add(game, [this](const std::string& name) { calls += "=" + name + " "; });
    // No transition names this trigger, so it enters the state of the same name.
    animator->SetTrigger("Open");
    // At 0.75 s Open has passed OnOpened at 0.5 but not End at 1. Its linear track stands at 0.75
    // * 4 = 3, which makes 4 with the rest height.
    game.Run(0.75s);
    EXPECT_EQ(calls, "-Idle +Open OnOpened ");
    EXPECT_EQ(lid.localPosition().y, 1);
    EXPECT_NEAR(PosedHeight(), 4, 0.01f);
    game.Run(3s);
    EXPECT_EQ(calls, "-Idle +Open OnOpened End =Open -Open +Opened =Opened ");
}

TEST_F(Animating, CrossFadesAndPutsBackWhatTheNewStateLeavesOut) {
    // Open is one second long, so a start at 1 is its end, with the lid at 1 + 4 = 5, and the next
    // Advance moves on to Opened.
    animator->Play("Open", 1);
    animator->Advance(0);
    // Halfway through Opened's fade the height lies between 5 and the rest height 1, at 3, and the
    // scale in x and z between 1 and 3, at 2.
    animator->Advance(0.5f);
    EXPECT_FLOAT_EQ(PosedHeight(), 3);
    EXPECT_EQ(lid.localScale(), Vec3(2, 1, 2));
    animator->Advance(0.5f);
    EXPECT_FLOAT_EQ(PosedHeight(), 1);
}

TEST_F(Animating, LoopsRaiseTheirEventsEachRoundAndConditionsDoNotRestartThem) {
    animator->SetFloat("speed", 0.5f);
    // Walk runs Idle's loop at double speed, so 1.125 s makes 2.25 rounds: Tick comes at the start
    // of three rounds, and the wave is at its crest, 1 + 2 = 3. The condition holds throughout,
    // and a restart would add Ticks.
    game.Run(1.125s);
    EXPECT_EQ(animator->state(), "Walk");
    EXPECT_EQ(calls, "Tick Tick Tick ");
    EXPECT_NEAR(PosedHeight(), 3, 0.05f);
}

TEST_F(Animating, ATriggerWaitsForItsTransitionUnlessAStateIsPlayed) {
    animator->Play("Open");
    // Close leads only out of Opened, so it stays pending until Open has run out at 1 s.
    animator->SetTrigger("Close");
    game.Run(0.5s);
    EXPECT_EQ(animator->state(), "Open");
    game.Run(1s);
    EXPECT_EQ(animator->state(), "Idle");

    animator->SetTrigger("Open");
    // Playing a state drops the pending Open. The unknown name after it is logged and leaves the
    // state alone.
    animator->Play("Opened");
    animator->Play("Nonsense");
    game.Step();
    EXPECT_EQ(animator->state(), "Opened");
    EXPECT_EQ(game.Logged("no state \"Nonsense\""), 1);
}

TEST_F(Animating, AHandlerMayDeactivateItWhichStartsItAfresh) {
    animator->On("OnOpened", game, [this] { root.SetActive(false); });
    animator->Play("Open");
    // Five seconds would also reach End and Opened, but the handler switches the object off at 0.5
    // and the rest of the step is dropped.
    animator->Advance(5);
    EXPECT_EQ(calls, "OnOpened ");
    EXPECT_EQ(animator->state(), "Idle");
}

TEST(Animations, MistakesNameTheirKey) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"states": {}})", "states"},
        {R"({"states": {"A": {"length": 0}}})", "states.A"},
        {R"({"states": {"A": {"next": "B"}}})", "no state \"B\""},
        {R"({"states": {"A": {"tracks": {"lid.rotation.w": 1}}}})", "lid.rotation.w"},
        {R"({"states": {"A": {}}, "transitions": [{"to": "A", "when": "speed > fast"}]})", "transitions[0]"},
    };
    for (auto [text, expected] : cases) {
        try {
            FromJson<Animation>(Json::Parse(text));
            ADD_FAILURE() << text;
        } catch (const JsonError& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
}

TEST(Animations, AllOfTheGamesLoad) {
    Sandbox game;
    for (const std::string& path : Content::List("animations")) {
        // Strips the folder and the extension, as Load takes the bare name:
        // "animations/chest.json" gives start 11 and length 5, so "chest".
        const size_t start = path.find('/') + 1;
        EXPECT_NO_THROW(Animation::Load(path.substr(start, path.rfind('.') - start)));
    }
}

} // namespace
