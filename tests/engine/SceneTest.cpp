/*
 * Checks the order of a frame's steps and the lifetimes of objects, scenes, routines, events,
 * pooled objects and input. Witness writes lifecycle callbacks into a Story, and Ticker raises
 * events from the stepping callbacks, so tests hang their own code on a frame without new
 * component types. Most tests step a Sandbox and compare the whole story, which makes a missing,
 * extra or misplaced call fail alike.
 */
#include <gmock/gmock.h>

#include "tests/support/Harness.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {
using Story = std::vector<std::string>;

/// Writes down each of its steps.
struct Witness : Component {
    explicit Witness(Story& story) : story(story) {}
    void Tell(std::string_view step) { story.push_back(fmt::format("{} {}", name(), step)); }

    void OnCreate() override { Tell(wired ? "create wired" : "create"); }
    void OnEnable() override { Tell("enable"); }
    // The step is told before the event is raised, so whatever a listener creates comes later in
    // the story.
    void OnStart() override { Tell("start"), onStart(); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
    void OnApplicationQuit() override { Tell("quit"); }

    // Only a reference is held, so the story must outlive the component. Tests declare it before
    // the Sandbox, which is then torn down first and may still write to it.
    Story& story;
    bool wired = false;
    Event<> onStart;
};

struct Ticker : Component {
    Event<> fixed, update, late;

protected:
    void OnFixedUpdate() override { fixed(); }
    void OnUpdate() override { update(); }
    void OnLateUpdate() override { late(); }
};

// Both parameters are taken by value because the coroutine keeps them in its frame. References to
// a caller's temporaries would dangle after the first suspension.
Routine After(Wait wait, Action call) {
    co_await std::move(wait);
    call();
}

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(Distance(actual, expected), 1e-3f) << ToJson(actual).Dump() << " is not " << ToJson(expected).Dump();
}
} // namespace

TEST(Frame, RunsItsStepsInTheDocumentedOrder) {
    Story story;
    Sandbox game;
    game.Step();
    const auto tell = [&](std::string step) { return [&story, step] { story.push_back(step); }; };
    Object& object = Object::Create("A");
    auto ticker = object.Add<Ticker>();
    object.Add<Witness>(story);
    // The listeners are added with the latest step first, so the order in the story cannot come
    // from the order of adding.
    ticker->late.Add(game, tell("late"));
    ticker->update.Add(game, tell("update"));
    ticker->fixed.Add(game, tell("fixed"));
    ticker->StartRoutine(After(EndOfFrame(), tell("end of frame")));
    ticker->StartRoutine(After(NextFrame(), tell("routine")));
    Timer::After(game, 0, tell("timer"));
    MainThread::Post(tell("posted"));
    // Destroying before the step still lets the object live through the whole frame. Its disable
    // and destroy come last.
    Destroy(object);
    // Drops the create and enable told when the Witness was added.
    story.clear();

    game.Step();
    EXPECT_THAT(story, ElementsAre("posted", "timer", "A start", "fixed", "update", "routine", "late", "end of frame",
                                   "A disable", "A destroy"));
}

TEST(Frame, CapsGameTimeAndKeepsRealTimeWhilePaused) {
    // Declared before the engine so that the folder is removed only after the engine is gone.
    TemporaryFolder folder;
    Engine engine({.dataFolder = folder.path()});
    // A frame of 5 s counts in full as real time, but game time moves by no more than a third of a
    // second.
    engine.Frame(5, false);
    EXPECT_FLOAT_EQ(Time::Delta(), 1.f / 3);
    EXPECT_EQ(Time::RealNow(), 5);

    auto ticker = Object::Create("A").Add<Ticker>();
    Story story;
    ticker->fixed.Add(ticker, [&] { story.push_back("fixed"); });
    ticker->StartRoutine(After(Seconds(0.1), [&] { story.push_back("game"); }));
    ticker->StartRoutine(After(RealSeconds(0.1), [&] { story.push_back("unscaled"); }));
    Timer::After(ticker, 0.1, [&] { story.push_back("timer"); });
    // With game time stopped, the fixed step and the Seconds wait stand still. The timer and the
    // RealSeconds wait follow real time, and 0.2 s is past their 0.1.
    Time::SetScale(0);
    engine.Frame(0.2, false);
    EXPECT_THAT(story, ElementsAre("timer", "unscaled"));
}

TEST(Templates, WakeInHierarchyOrderOnceWiredAndOnlyWhenActive) {
    Story story;
    Sandbox game;
    const auto root = Instantiate(Template<>("Root", [&](Object& root) {
        auto child = root.Child("Child").Add<Witness>(story);
        root.Child("Hidden").Add<Witness>(story)->SetActive(false);
        root.Add<Witness>(story);
        // Set after the child's component was added, yet its create step must see it: nothing
        // wakes until the template's function has returned.
        child->wired = true;
    }));
    EXPECT_THAT(story, ElementsAre("Root create", "Root enable", "Child create wired", "Child enable"));

    story.clear();
    // An object built inactive is created only now, when first shown.
    root->Find("Hidden")->SetActive(true);
    EXPECT_THAT(story, ElementsAre("Hidden create", "Hidden enable"));
}

TEST(Objects, MadeByAStartStepStartInTheSamePass) {
    Story story;
    Sandbox game;
    // B is added while the start pass is still running, so that pass must pick up newcomers.
    Object::Create("A").Add<Witness>(story)->onStart.Add(game, [&] { Object::Create("B").Add<Witness>(story); });
    game.Step();
    EXPECT_EQ(story.back(), "B start");
}

TEST(Objects, AreDestroyedAtTheEndOfTheFrameAndTheirHandlesGoEmpty) {
    Story story;
    Sandbox game;
    const Ref<Object> parent = Object::Create("Parent");
    const auto child = parent->Child("Child").Add<Witness>(story);
    // Never active, so it never woke and must leave nothing in the story, not even a destroy.
    const auto neverWoken = parent->Child("Asleep").SetActive(false).Add<Witness>(story);
    Destroy(parent);
    // The child is now doomed twice, through its parent and by itself, but must be told of it
    // once.
    Destroy(child->object());
    EXPECT_TRUE(child);

    game.Step();
    // New objects may take over the freed slots. The old handles must stay empty and not point at
    // the newcomers.
    for (int i = 0; i < 10; ++i) Object::Create("Reuses the slots").Add<Ticker>();
    EXPECT_FALSE(parent || child || neverWoken);
    EXPECT_THROW(child->name(), std::logic_error);
    EXPECT_THAT(story, ElementsAre("Child create", "Child enable", "Child start", "Child disable", "Child destroy"));
}

// The frame keeps each stepping component's liveness apart from it, in a slot that a destroyed one gives back.
TEST(Steps, FollowEachComponentsLivenessThroughTheSlotsThatTheDestroyedGiveBack) {
    Sandbox game;
    std::map<std::string, int> steps;
    const auto ticker = [&](Object& object) {
        const auto made = object.Add<Ticker>();
        // Counts go by name, so the three called Gone share one entry. An entry appears with its
        // first update, which is why Asleep is missing from the maps.
        made->update.Add(game, [&steps, name = object.name()] { ++steps[name]; });
        return made;
    };
    std::vector<Ref<Object>> gone;
    for (int i = 0; i < 3; ++i) ticker(*(gone.emplace_back(Object::Create("Gone"))));
    game.Step();
    for (const auto& object : gone) Destroy(object);
    // Those destroyed still update in this frame, which makes 3 · 2 = 6.
    game.Step();

    // The first two take slots given back, in the same frame as the handles of those gone are still listed.
    Object& waking = Object::Create("Waking").SetActive(false);
    ticker(waking);
    Object& steady = Object::Create("Steady");
    ticker(steady);
    Object& asleep = Object::Create("Asleep").SetActive(false);
    ticker(asleep);
    const auto disabled = ticker(Object::Create("Disabled"));
    disabled->SetEnabled(false);
    game.Step(2);
    EXPECT_EQ(steps, (std::map<std::string, int>{{"Gone", 6}, {"Steady", 2}}));

    waking.SetActive(true);
    disabled->SetEnabled(true);
    // Over the next three steps Waking and Disabled count 3 each. Steady has 2 already, misses two
    // and gains one, so it ends at 3 as well.
    steady.SetActive(false);
    game.Step(2);
    steady.SetActive(true);
    game.Step();
    EXPECT_EQ(steps, (std::map<std::string, int>{{"Gone", 6}, {"Waking", 3}, {"Steady", 3}, {"Disabled", 3}}));
}

TEST(Objects, KeepTheirPlaceInTheWorldWhenGivenAnotherParent) {
    Sandbox game;
    Object& parent = Object::Create("Parent").SetPosition({1, 0, 0}).SetEulerAngles({0, 90, 0}).SetLocalScale(2);
    Object& child = parent.Child("Child").SetLocalPosition({0, 0, 1});
    // The local (0, 0, 1) doubles to (0, 0, 2), turns to (2, 0, 0) and is added to the parent's
    // (1, 0, 0).
    ExpectNear(child.position(), {3, 0, 0});
    parent.Translate({0, 1, 0}, Space::World);
    ExpectNear(child.position(), {3, 1, 0});

    // Leaving the parent moves the world pose into the local values, so nothing shifts on screen.
    child.SetParent(nullptr);
    ExpectNear(child.localPosition(), {3, 1, 0});
    ExpectNear(child.forward(), Axis::Right);
    ExpectNear(child.localScale(), Vec3(2));
    // A parent placed below its own child would form a loop, so it is refused.
    EXPECT_THROW(parent.SetParent(parent.Child("Below")), std::logic_error);
}

TEST(Objects, KnowTheirPlaceAmongSiblingsThatComeGoAndMove) {
    Sandbox game;
    Object& parent = Object::Create("Parent");
    std::vector<std::string> expected;
    std::vector<Ref<Object>> kids;
    // The index into kids stays tied to the letter, however the siblings are reordered: kids[5] is
    // always f.
    for (int i = 0; i < 8; ++i) kids.push_back(parent.Child(expected.emplace_back(1, char('a' + i))));
    const auto reads = [&](std::string_view change) {
        std::vector<std::string> names;
        for (const Ref<Object>& child : parent.children()) {
            // The stored index must match the place found by walking the children, after each kind
            // of change.
            EXPECT_EQ(child->siblingIndex(), std::ssize(names)) << child->name() << " after " << change;
            names.push_back(child->name());
        }
        EXPECT_EQ(names, expected) << "after " << change;
    };
    const auto erase = [&](std::string_view name) { std::erase(expected, std::string(name)); };

    reads("making them");
    kids[1]->SetParent(nullptr), kids[2]->SetParent(nullptr), erase("b"), erase("c");
    reads("two in front going");
    kids[7]->SetSiblingIndex(0), erase("h"), expected.insert(expected.begin(), "h");
    reads("one put in front");
    // The order goes from h a d e f g to h f a d e g, so only those between the two places shift.
    kids[5]->SetSiblingIndex(1), erase("f"), expected.insert(expected.begin() + 1, "f");
    reads("one moved forward");
    kids[1]->SetParent(parent), expected.push_back("b");
    Destroy(kids[0]), Destroy(kids[4]), erase("a"), erase("e");
    // Destroyed children leave their parent's list at the end of the frame, so the step must come
    // before the reading. It then holds h f d g b.
    game.Step();
    reads("one coming back and two destroyed");
    kids[6]->SetAsLastSibling(), erase("g"), expected.push_back("g");
    reads("one put last");
}

TEST(Rotations, ApplyZThenXThenYAndReadBack) {
    ExpectNear(Euler(90, 0, 0) * Axis::Forward, Axis::Down);
    // X takes up to forward, then Y takes forward to right. With Y first, up would stay up and end
    // as forward.
    ExpectNear(Euler(90, 90, 0) * Axis::Up, Axis::Right);
    ExpectNear(Euler(90, 0, 90) * Axis::Right, Axis::Forward);
    // At 90 degrees of X, the Y and Z turns share one axis, so the angles are ambiguous. The whole
    // turn is expected back in Y.
    for (Vec3 angles : {Vec3(55, 0, 0), Vec3(350, 200, 30), Vec3(90, 40, 0), Vec3(0, 180, 0)})
        ExpectNear(EulerAngles(Euler(angles)) / 100.f, angles / 100.f);
    ExpectNear(LookRotation({1, 0, 0}) * Axis::Right, Axis::Back);
    EXPECT_NEAR(SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90, 1e-3);
}

TEST(Scenes, LoadNextFrameAndSpareWhatIsKept) {
    Story story;
    const auto first = [&] {
        Object::Create("Old").Add<Witness>(story);
        KeepAcrossScenes(Object::Create("Kept").Add<Witness>(story)->object());
    };
    Sandbox game({.scenes = {{"First", first}, {"Second", [&] { Object::Create("New").Add<Witness>(story); }}}});
    game.Step();
    story.clear();
    Scenes::Load("Second");
    // An unknown name is logged and must not displace the load already asked for.
    Scenes::Load("Nowhere");
    EXPECT_EQ(Scenes::ActiveName(), "First");

    game.Step();
    // The old scene is gone before the new one is built, and the new one starts in the same frame.
    // Kept tells nothing.
    EXPECT_THAT(story, ElementsAre("Old disable", "Old destroy", "New create", "New enable", "New start"));
    EXPECT_EQ(game.Logged("Nowhere"), 1);

    story.clear();
    game.Quit();
    // Each stage finishes for all objects before the next begins, so no quit step meets an object
    // already disabled.
    EXPECT_THAT(story,
                ElementsAre("Kept quit", "New quit", "Kept disable", "New disable", "Kept destroy", "New destroy"));
}

TEST(Routines, OneFrameWaitNeverEndsInTheFrameItBegan) {
    Sandbox game;
    auto ticker = Object::Create("A").Add<Ticker>();
    int64_t resumedIn = 0;
    ticker->update.Add(game, [&] {
        // Waiting routines resume after the updates of a frame. One begun inside an update could
        // therefore be resumed in that same frame if the wait did not remember when it began.
        if (Time::FrameCount() == 1) ticker->StartRoutine(After(NextFrame(), [&] { resumedIn = Time::FrameCount(); }));
    });
    game.Step(3);
    EXPECT_EQ(resumedIn, 2);
}

TEST(Routines, StopWithTheirObjectButNotWithTheirComponent) {
    Story story;
    Sandbox game;
    auto disabled = Object::Create("Disabled").Add<Ticker>(), blinked = Object::Create("Blinked").Add<Ticker>();
    disabled->Invoke(1, [&] { story.push_back("disabled"); });
    blinked->Invoke(1, [&] { story.push_back("blinked"); });
    disabled->SetEnabled(false);
    // Hiding the object ends its routines for good, and showing it again does not revive them.
    // Disabling only the component leaves its routine running.
    blinked->SetActive(false);
    EXPECT_FALSE(blinked->Invoke(0, [&] { story.push_back("refused"); }));
    blinked->SetActive(true);

    // Sixty steps make one second, so the call is due on the sixtieth and not before.
    game.Step(59);
    EXPECT_THAT(story, IsEmpty());
    game.Step();
    EXPECT_THAT(story, ElementsAre("disabled"));
    EXPECT_EQ(game.Logged("inactive object"), 1);
}

TEST(Routines, MayStopTheirOwnObjectWhileRunning) {
    struct Quitter : Component {
        Routine Run() {
            // Lives in the routine's frame and is read after the object was switched off. If
            // stopping freed a running routine at once, that read would touch freed memory.
            const std::string local(100, 'x');
            co_await After(NextFrame(), [this] { SetActive(false); });
            reached = local.size();
            // Here the stopped routine gives up control and is never resumed, so reached keeps its
            // 100.
            co_await NextFrame();
            reached = 0;
        }
        size_t reached = 0;
    };
    Sandbox game;
    auto quitter = Object::Create("A").Add<Quitter>();
    quitter->StartRoutine(quitter->Run());
    game.Step(3);
    EXPECT_EQ(quitter->reached, 100u);
}

TEST(Errors, EndOnlyTheCallThatThrew) {
    struct Nested : Component {
        Routine Run() {
            // The exception of the inner routine must end the outer one too, or the line below
            // would run.
            co_await After(NextFrame(), [] { throw std::runtime_error("in a routine"); });
            ADD_FAILURE() << "went on after the exception";
        }
        void OnUpdate() override { throw std::runtime_error("in a step"); }
    };
    Sandbox game;
    auto nested = Object::Create("Culprit").Add<Nested>();
    nested->StartRoutine(nested->Run());
    auto ticker = Object::Create("Bystander").Add<Ticker>();
    int updates = 0;
    // Throws by using an empty handle. The next listener must still be called.
    ticker->update.Add(game, [] { Ref<Object>()->name(); });
    ticker->update.Add(game, [&] { ++updates; });

    game.Step();
    EXPECT_EQ(updates, 1);
    // One from the routine, one from the update step and one from the listener. The first two name
    // Culprit.
    EXPECT_EQ(CaughtExceptionCount(), 3);
    EXPECT_EQ(game.ExpectException("Culprit"), 2);
    EXPECT_EQ(game.ExpectException("handle"), 1);
}

TEST(Events, AllowChangesDuringARaiseAndDieWithTheirOwner) {
    struct Listener : Tracked {
        void Count(int amount) { total += amount; }
        void Double() { total *= 2; }
        int total = 0;
    };
    Sandbox game;
    Listener first, removed, late;
    auto gone = std::make_unique<Listener>();
    Event<int> event;
    event.Add(&first, &Listener::Count);
    event.Add(&first, &Listener::Double);
    event.Add(game, [&] {
        // The listener removes itself while running, yet uses its captures afterwards, so the
        // event must keep it alive until it returns.
        event.Remove(game);
        event.Remove(removed);
        event.Add(&late, &Listener::Count);
        gone.reset();
    });
    event.Add(&removed, &Listener::Count);
    event.Add(gone.get(), &Listener::Count);

    event(1);
    event.Remove(first, &Listener::Double);
    event(10);
    // The first raise gives (0 + 1) · 2 = 2. The second only adds 10, as Double is gone. The late
    // listener misses the raise it was added in and hears only the second.
    EXPECT_EQ(first.total, 12);
    EXPECT_EQ(removed.total, 0);
    EXPECT_EQ(late.total, 10);
}

TEST(Pool, ReusesObjectsInTheTemplatesPoseAndIgnoresStaleReturns) {
    Sandbox game;
    const Template<Ticker> source("Unit", [](Object& root) { return root.SetLocalScale(2).Add<Ticker>(); });
    const auto unit = Pool::Spawn(source, Vec3(1, 2, 3));
    unit->object().SetLocalScale(9);
    // This delayed return belongs to the unit's first life. It falls due after the unit has been
    // spawned again and must then do nothing.
    Pool::Despawn(unit->object(), 1);
    Pool::Despawn(unit->object());
    Pool::Despawn(unit->object());
    EXPECT_FALSE(unit->isLive());

    EXPECT_EQ(Pool::Spawn(source), unit);
    // Returned twice, the unit must still be handed out once, or two owners would share it.
    EXPECT_NE(Pool::Spawn(source), unit);
    ExpectNear(unit->object().localScale(), Vec3(2));
    game.Run(2s);
    EXPECT_TRUE(unit->isLive());

    Pool::Despawn(unit->object(), 1);
    game.Run(1.1s);
    EXPECT_FALSE(unit->isLive());
}

TEST(RunStatics, StartAfreshInTheNextRun) {
    // Being static, it outlives the run, so only the relaunch can bring it back from 8 to 7.
    static RunStatic<int> counter{7};
    Sandbox game;
    ++*counter;
    Time::SetScale(0);
    game.Relaunch();
    EXPECT_EQ(*counter, 7);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Input, ShowsAFlickWhereItBeganAndEndedAndLetsGoWithTheFocus) {
    Sandbox game;
    Input::Push(PointerEvent{PointerEvent::Phase::Down, {10, 10}});
    // Press and release arrive before a single step. They are spread over three frames, so that a
    // game reading input once a frame sees down, held and up.
    Input::Push(PointerEvent{PointerEvent::Phase::Up, {90, 90}});
    game.Step();
    EXPECT_TRUE(Input::ButtonDown() && Input::PointerPosition() == Vec2(10, 10));
    game.Step();
    EXPECT_TRUE(Input::ButtonHeld() && Input::PointerPosition() == Vec2(90, 90));
    game.Step();
    EXPECT_TRUE(Input::ButtonUp());

    game.Pointer(PointerEvent::Phase::Down, {10, 10});
    // The second finger counts as a touch but does not take over the pointer position.
    game.Pointer(PointerEvent::Phase::Down, {50, 50}, 1);
    game.Send(KeyEvent{"D"});
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
    // Without focus, releases may never arrive, so everything held is let go here.
    game.Send(FocusEvent{false});
    game.Step();
    EXPECT_FALSE(Input::ButtonHeld() || Input::TouchCount() || Input::KeyHeld("D"));
}
