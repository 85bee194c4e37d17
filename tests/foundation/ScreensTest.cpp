/*
 * Tests three ways of showing screens: panels that are shown and hidden with or without a fade, a
 * table that picks which variant of a screen to create, and views that can be queued one after
 * another. The small types at the top only record which hooks ran, and the tests compare those
 * records with the calls made.
 */
#include "engine/ui/Canvas.h"
#include "foundation/screens/UIViewController.h"
#include "foundation/screens/UiEvents.h"
#include "foundation/screens/UiScreenDatas.h"
#include "tests/support/Harness.h"

namespace {
struct CountingPanel : BaseScreenUi {
    int opened = 0, closed = 0;
    void OnOpen() override { ++opened; }
    void OnClose() override { ++closed; }
};
struct DerivedPanel : CountingPanel {};

struct TracingView : UIViewController {
    std::string trace;
    void OnInitialized() override { trace += "init "; }
    void OnBeforeShow(const std::any&) override { Note("before"); }
    void OnShow(const std::any&) override { Note("show"); }
    void OnHide() override { Note("hide"); }
    // Adds a plus when the object is active at the time of the hook and a minus when it is not, so
    // a trace also shows on which side of the switch a hook runs.
    void Note(std::string step) { trace += step + (object().activeSelf() ? "+ " : "- "); }
};

// The object is switched off before the view is added, so that it starts out hidden.
Ref<TracingView> NewView() { return Object::Create("view").SetActive(false).Add<TracingView>(); }
} // namespace

TEST(Panels, HooksRunOnEveryCallAndAFadeRunsWhilePaused) {
    Sandbox game;
    std::vector<std::string> reported;
    UiEvents::OnOpened->Add(&game, [&](const std::string& name) { reported.push_back(name); });
    const auto panel = AddScreen<CountingPanel>(Object::Create("Shop"));
    // With game time stopped, the fades below can only finish if they run on unscaled time.
    Time::SetScale(0);

    // The hooks do not depend on a change of state: the second Show(true) is counted and reported
    // like the first.
    panel->Show(false);
    panel->Show(true);
    panel->Show(true);
    EXPECT_EQ(panel->closed, 1);
    EXPECT_EQ(panel->opened, 2);
    EXPECT_THAT(reported, testing::ElementsAre("Shop", "Shop"));

    panel->Show(false, true);
    // OnClose runs at the call, while the panel itself stays visible until the fade has ended.
    EXPECT_EQ(panel->closed, 2);
    game.Run(0.1s);
    EXPECT_TRUE(panel->IsVisible());

    panel->Show(true, true);
    EXPECT_EQ(panel->canvasGroup->alpha, 0) << "the fade-out is completed first";
    game.Run(0.3s);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(panel->canvasGroup->alpha, 1);

    panel->Show(false, true);
    game.Run(0.3s);
    EXPECT_FALSE(panel->IsVisible());
}

TEST(Panels, TheTableTakesTheFirstVariantThatIsOnAndOnlyOnce) {
    Sandbox game;
    std::map<std::string, bool> flags{{"A", false}, {"B", true}, {"C", true}};
    const auto variant = [](const char* name) {
        return UiScreenDatas::UiScreenVariant{name, Template(name, AddScreen<DerivedPanel>)};
    };
    UiScreenDatas table;
    table.readFlag = [&](const std::string& name) {
        // Asking contains first matters, because operator[] would add an unknown flag as false and
        // hide the difference between off and unknown.
        return flags.contains(name) ? std::optional(flags[name]) : std::nullopt;
    };
    table.Add(AddScreen<DerivedPanel>, {variant("Typo"), variant("A"), variant("B"), variant("C")});

    Object& parent = Object::Create("screens");
    ScreenRef<DerivedPanel> first, second;
    // "Typo" is unknown and logged, "A" is off, "B" is on and wins, and "C" is never needed
    // although it is on too.
    EXPECT_EQ(table.GetOrCreateScreen(first, parent)->name(), "B");
    EXPECT_EQ(game.Logged("Typo"), 1);

    flags["B"] = flags["C"] = false;
    // The reference already holds its screen, so changed flags do not replace it. A fresh
    // reference reads the flags again and, with none on, gets the default.
    EXPECT_EQ(table.GetOrCreateScreen(first, parent)->name(), "B");
    EXPECT_EQ(table.GetOrCreateScreen(second, parent)->name(), "DerivedPanel");

    ScreenRef<CountingPanel> base;
    // Lookup goes by the exact type: a registered DerivedPanel does not serve a request for its
    // base.
    EXPECT_FALSE(table.GetOrCreateScreen(base, parent));
    EXPECT_EQ(parent.childCount(), 2);
}

TEST(Views, ShowingIsGuardedAndHidingIsNot) {
    Sandbox game;
    const auto view = NewView();
    view->Show();
    view->Show();
    view->Hide();
    view->Hide();
    view->Show();
    EXPECT_EQ(view->trace, "init before- show+ hide- hide- before- show+ ");
}

TEST(Views, ASequenceShowsEachWhenTheLastIsHiddenUntilItIsCleared) {
    Sandbox game;
    const auto a = NewView(), b = NewView(), c = NewView();
    UIViewSequence sequence;
    for (const auto& view : {a, a, b, c}) sequence.Queue(view);
    EXPECT_FALSE(a->IsShown());

    sequence.Run();
    // A second Run must not advance the queue, or the second turn of a would be lost at the first
    // Hide.
    sequence.Run();
    a->Hide();
    EXPECT_TRUE(a->IsShown());
    EXPECT_FALSE(b->IsShown());
    a->Hide();
    EXPECT_TRUE(b->IsShown());

    // Clearing drops what is still waiting but leaves the shown view alone.
    sequence.Clear();
    EXPECT_TRUE(b->IsShown());
    b->Hide();
    EXPECT_FALSE(c->IsShown());
}
