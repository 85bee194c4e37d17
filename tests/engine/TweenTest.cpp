#include "engine/motion/Tween.h"

#include <gtest/gtest.h>

#include "tests/support/Harness.h"

namespace {

struct Tweening : testing::Test {
    Sandbox game;
    Object& box = Object::Create("Box");
    std::string calls;

    Action Note(char mark) {
        return [this, mark] { calls += mark; };
    }
    float x() const { return box.position().x; }
    Tween Slide(float to, float seconds) { return Tweens::MoveX(box, to, seconds).Eased(Ease::Linear); }
};

TEST(Eases, RunFromZeroToOneWithoutJumps) {
    for (int index = 0; index <= int(Ease::InOutBounce); ++index) {
        float last = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float value = Evaluate(Ease(index), float(step) / 1000);
            ASSERT_NEAR(value, last, 0.05f) << EnumName(Ease(index)) << " at " << step;
            last = value;
        }
        EXPECT_EQ(last, 1);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 0.001f);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 1 / 2.75f), 1, 0.001f);
}

TEST_F(Tweening, ReadsItsStartAfterTheDelayAndEasesOut) {
    const Tween tween = Tweens::MoveX(box, 10, 1).Delay(0.5f).OnStart(Note('s')).OnComplete(Note('c'));
    game.Run(0.25s);
    EXPECT_EQ(calls, "");
    box.SetPosition({2, 7, 0});
    game.Run(0.75s);
    EXPECT_NEAR(x(), 2 + 8 * 0.75f, 0.001f);
    game.Run(0.5s);
    EXPECT_EQ(box.position(), Vec3(10, 7, 0));
    EXPECT_EQ(calls, "sc");
    EXPECT_FALSE(tween);
}

TEST_F(Tweening, CompletingCallsBackKillingDoesNotAndEndlessLoopsGoOn) {
    Slide(4, 1).OnComplete(Note('k')).Kill();
    Slide(5, 1).Delay(3).OnStart(Note('s')).OnComplete(Note('c'));
    const Tween endless = Tweens::MoveY(box, 1, 1).Yoyo().OnComplete(Note('e'));
    Tweens::CompleteAll();
    EXPECT_EQ(calls, "sc");
    EXPECT_EQ(x(), 5);
    EXPECT_TRUE(endless);

    Object& other = Object::Create("Other");
    Tweens::MoveX(other, 1, 1);
    Tweens::Kill(box);
    EXPECT_FALSE(Tweens::IsTweening(box));
    EXPECT_TRUE(Tweens::IsTweening(other));
}

TEST_F(Tweening, LoopsRestartTurnBackOrAddUp) {
    struct Case {
        LoopType type;
        float during, after;
    };
    for (auto [type, during, after] :
         {Case{LoopType::Restart, 1, 4}, Case{LoopType::Yoyo, 3, 0}, Case{LoopType::Incremental, 5, 8}}) {
        Slide(4, 1).From(0).Loops(2, type);
        game.Run(1.25s);
        EXPECT_NEAR(x(), during, 0.001f) << EnumName(type);
        game.Run(1s);
        EXPECT_EQ(x(), after) << EnumName(type);
    }
}

TEST_F(Tweening, RelativeAndSpeedBased) {
    box.SetPosition({1, 0, 0});
    const Tween walk = Slide(6, 3).Relative().SpeedBased();
    game.Run(1s);
    EXPECT_NEAR(x(), 4, 0.001f);
    game.Run(1s);
    EXPECT_EQ(x(), 7);
    EXPECT_FALSE(walk);
}

TEST_F(Tweening, OnlyUnscaledOnesRunWhilePaused) {
    Time::SetScale(0);
    Slide(1, 0.5f);
    Tweens::DelayedCall(box, 0.5f, Note('u')).Unscaled();
    game.Run(1s);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(calls, "u");
}

TEST_F(Tweening, DiesWithItsTargetOrOwner) {
    Object& doomed = Object::Create("Doomed");
    Tweens::Scale(doomed, 2, 0.5f).OnComplete(Note('t'));
    Slide(1, 0.5f).OwnedBy(doomed).OnComplete(Note('o'));
    Tweens::Sequence(doomed).Append(Slide(1, 0.5f).OnComplete(Note('s')));
    Tweens::Sequence(box).Append(Tweens::MoveY(doomed, 1, 0.5f)).AppendCallback(Note('!'));
    Destroy(doomed);
    game.Run(1s);
    EXPECT_EQ(calls, "!");
    EXPECT_FALSE(Tweens::IsTweening(box));
}

TEST_F(Tweening, AStepOfASequenceIsFoundAndKilledByItsTarget) {
    Object& other = Object::Create("Other");
    Tweens::Sequence(box)
        .Append(Slide(1, 2))
        .Join(Tweens::MoveY(other, 2, 2).Eased(Ease::Linear))
        .AppendCallback(Note('!'));
    // Many short sequences come and go meanwhile, and their steps with them.
    for (int frame = 0; frame < 60; ++frame) {
        for (int i = 0; i < 10; ++i) Tweens::Sequence(box).Append(Tweens::ScaleX(Object::Create("Brief"), 2, 0.05f));
        game.Step();
    }
    EXPECT_TRUE(Tweens::IsTweening(other));
    EXPECT_NEAR(other.position().y, 1, 0.05f);
    Tweens::Kill(other);
    EXPECT_FALSE(Tweens::IsTweening(other));
    const float y = other.position().y;
    game.Run(1.5s);
    EXPECT_EQ(other.position().y, y);
    EXPECT_EQ(x(), 1);
    EXPECT_EQ(calls, "!");
}

TEST_F(Tweening, AnExceptionEndsOnlyItsOwnCall) {
    Tweens::Value(box, 0, 1, 1, [](float) { throw std::runtime_error("bad setter"); });
    Slide(1, 0.5f).OnStart([] { throw std::runtime_error("bad start"); });
    game.Run(1s);
    EXPECT_EQ(x(), 1);
    EXPECT_EQ(game.ExpectException("Box: bad"), 2);
}

TEST_F(Tweening, CallbacksMayStartCompleteAndKillTweens) {
    Tweens::Sequence(box).AppendCallback(Tweens::CompleteAll).AppendInterval(9).AppendCallback(Note('a'));
    Slide(1, 9).OnComplete([this] {
        for (int i = 0; i < 100; ++i) Slide(2, 0.1f);
    });
    game.Run(0.5s);
    EXPECT_EQ(calls, "a");
    EXPECT_EQ(x(), 2);

    Tweens::Sequence(box).AppendCallback(Tweens::KillAll).AppendCallback(Note('b')).OnComplete(Note('c'));
    game.Step(2);
    EXPECT_EQ(calls, "a");
}

TEST_F(Tweening, SequenceAppendsJoinsAndInserts) {
    const Tween all = Tweens::Sequence(box)
                          .Append(Slide(4, 1).OnComplete(Note('1')))
                          .AppendInterval(0.5f)
                          .Join(Tweens::MoveY(box, 2, 1).Eased(Ease::Linear).OnStart(Note('2')))
                          .Append(Slide(4, 1).Relative().Delay(1))
                          .InsertCallback(0.5f, Note('0'))
                          .AppendCallback(Note('3'))
                          .Delay(1)
                          .OnComplete(Note('4'));
    EXPECT_EQ(all.Duration(), 5);
    game.Run(2.5s);
    EXPECT_EQ(calls, "012");
    EXPECT_NEAR(box.position().y, 1, 0.001f);
    game.Run(2s);
    EXPECT_NEAR(x(), 6, 0.001f);
    all.Complete();
    EXPECT_EQ(box.position(), Vec3(8, 2, 0));
    EXPECT_EQ(calls, "01234");
}

TEST_F(Tweening, SequenceLoopsBackAndForthOrFromTheStart) {
    auto expectEveryHalfSecond = [this](LoopType type, std::vector<float> places) {
        box.SetPosition({});
        const Tween tween = Tweens::Sequence(box)
                                .Append(Slide(2, 0.5f))
                                .Append(Slide(10, 0.5f))
                                .AppendCallback(Note('.'))
                                .Loops(Tween::Endless, type);
        game.Run(0.25s);
        for (float place : places) {
            EXPECT_NEAR(x(), place, 0.01f) << EnumName(type);
            game.Run(0.5s);
        }
        tween.Kill();
    };
    expectEveryHalfSecond(LoopType::Yoyo, {1, 6, 6, 1, 1, 6});
    EXPECT_EQ(std::exchange(calls, ""), "..");
    expectEveryHalfSecond(LoopType::Restart, {1, 6, 1, 6, 1, 6});
    EXPECT_EQ(calls, "...");
}

TEST_F(Tweening, TurnsTheShortWayUnlessToldOtherwise) {
    auto facesHalfWay = [this](Tween tween, Vec3 forward) {
        tween.Eased(Ease::Linear);
        game.Run(0.5s);
        tween.Kill();
        return Distance(box.forward(), forward) < 0.01f;
    };
    EXPECT_TRUE(facesHalfWay(Tweens::Rotate(box, {0, 20, 0}, 1).From(Vec3(0, 340, 0)), Axis::Forward));
    EXPECT_TRUE(facesHalfWay(Tweens::Rotate(box, {}, 1, RotateMode::Beyond360).From(Vec3(0, 360, 0)), Axis::Back));
    EXPECT_TRUE(facesHalfWay(Tweens::Spin(box, {360, 0, 0}, 1), Axis::Forward));

    box.SetRotation(Euler(0, 0, 0));
    Tweens::LookAt(box, {5, 9, 0}, 1, true).Complete();
    EXPECT_LT(Distance(box.forward(), Axis::Right), 0.001f);
}

TEST_F(Tweening, JumpsPeakAboveTheStraightWay) {
    Tweens::Jump(box, {4, 2, 0}, 3, 1, 1).Eased(Ease::Linear);
    game.Run(0.5s);
    EXPECT_LT(Distance(box.position(), Vec3(2, 4, 0)), 0.001f);
    game.Run(0.5s);
    EXPECT_EQ(box.position(), Vec3(4, 2, 0));
}

TEST_F(Tweening, PunchesAndShakesReturnToRestAndLeaveTheMatchesRandomAlone) {
    RandomGenerator untouched = Random::Shared();
    Tweens::PunchScale(box, 0.5f, 0.5f);
    Tweens::ShakePosition(box, 0.5f, {0, 0, 2}, 30);
    float largest = 1, smallest = 1, farthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        game.Step();
        largest = std::max(largest, box.localScale().x);
        smallest = std::min(smallest, box.localScale().x);
        farthest = std::max(farthest, Length(box.position()));
        EXPECT_EQ(x(), 0);
    }
    EXPECT_NEAR(largest, 1.5f, 0.02f);
    EXPECT_LT(smallest, 0.9f);
    EXPECT_GT(farthest, 0.3f);
    EXPECT_LE(farthest, 2);
    EXPECT_EQ(box.localScale(), Vec3(1));
    EXPECT_EQ(box.position(), Vec3(0));
    EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

Routine Walk(Ref<Object> walker) {
    co_await Tweens::MoveX(walker, 3, 0.5f);
    co_await Tweens::MoveZ(walker, walker->position().x, 0.5f);
}

TEST_F(Tweening, ARoutineCanWaitForOne) {
    box.Add<Component>()->StartRoutine(Walk(box));
    game.Run(1.1s);
    EXPECT_EQ(box.position(), Vec3(3, 0, 3));
}

} // namespace
