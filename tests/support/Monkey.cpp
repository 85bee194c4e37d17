/*
 * Plays at random from one seeded generator, choosing among taps, drags, key moments such as lost
 * focus or a moved clock, and spells of competent play. Controls are picked by how seldom they
 * were chosen before, a tally shared by presses and drags. Deeds are noted with time, scene and
 * screens, so that a failure can be retraced. FindAMatch uses the same moves with a purpose: to
 * get from wherever the game stands into a new match that answers to a drag.
 */
#include "tests/support/Monkey.h"

#include <fmt/ranges.h>

#include "match/levels/LevelSets.h"
#include "tests/support/MatchPlaytest.h"
#include "tests/support/ScreenReader.h"

using enum PointerEvent::Phase;

namespace {
/// A guess from its name, which only saves time: whatever else is in reach gets its turn too.
bool LeadsOnward(std::string_view control) {
    // Several words lack their first letter so that either case matches: "ack" is found in both
    // "Back" and "back". Names that begin with "com." do not count, whatever they contain.
    for (const char* word : {"lose", "Play", "ontinue", "Ok", "ack", "confirmButton", "cancelPurchase", "finishAd"})
        if (control.find(word) != control.npos && !control.starts_with("com.")) return true;
    return false;
}
} // namespace

int Monkey::Seed() {
    const char* chosen = std::getenv("BURGOVIA_MONKEY_SEED");
    return chosen ? std::atoi(chosen) : 1;
}

void Monkey::Note(std::string_view deed) {
    deeds_.push_back(fmt::format("{:.2f} {} [{}]: {}", Time::RealNow(), Scenes::ActiveName(),
                                 fmt::join(VisibleScreens(), " "), deed));
}

std::string Monkey::Report() const {
    std::string report =
        fmt::format("{}\nIn reach:", fmt::join(deeds_.end() - std::min<long>(ssize(deeds_), 25), deeds_.end(), "\n"));
    for (const ReachableControl& control : ReachableControls()) report += " " + control.name;
    return report;
}

Vec2 Monkey::Anywhere() {
    return {dice_.Range(0.f, float(Screen::Width())), dice_.Range(0.f, float(Screen::Height()))};
}

Vec2 Monkey::Target() {
    const Ref<LevelManager> referee = LevelManager::Instance();
    // Even during a match, about one aim in five ignores the buildings.
    if (!referee || referee->buildings.empty() || dice_.Value() < 0.2f) return Anywhere();
    return Gestures::PointOn(*referee->buildings[dice_.Range(0, int(referee->buildings.size()))]);
}

std::optional<ReachableControl> Monkey::LeastTried() {
    std::optional<ReachableControl> chosen;
    float least = std::numeric_limits<float>::max();
    for (const ReachableControl& control : ReachableControls()) {
        // The lowest product wins. A control never chosen scores 0.2 to 1 and one chosen nine
        // times 2 to 10, but if the latter leads onward while seeking, it is back at 0.2 to 1. The
        // added 1 keeps untried controls from all tying at zero.
        const float tried = float(presses_[control.name] + 1) * dice_.Range(0.2f, 1.f) *
                            (seeking_ && LeadsOnward(control.name) ? 0.1f : 1);
        if (tried < least) least = tried, chosen = control;
    }
    // Counted when chosen, so a drag weighs as much as a press, and a second call straight
    // afterwards already sees the higher count.
    if (chosen) ++presses_[chosen->name];
    return chosen;
}

void Monkey::TapSomewhere() {
    Note("taps");
    game_.Tap(Target());
}

void Monkey::PressAControl() {
    const auto control = LeastTried();
    if (!control) return;
    const int taps = dice_.Value() < 0.2f ? 2 : 1;
    Note(fmt::format("presses {} x{}", control->name, taps));
    for (int tap = 0; tap < taps; ++tap) game_.Tap(control->area.center());
}

void Monkey::PressTwoAtOnce() {
    // No frame runs between the two choices, so if there is a first there is a second as well.
    // They may be the same control.
    const auto one = LeastTried(), other = LeastTried();
    if (!one) return;
    Note(fmt::format("presses both {} and {}", one->name, other->name));
    for (const auto phase : {Down, Up}) {
        // The first finger's event is only queued; Pointer then runs frames until both are taken
        // in. Both fingers are thus down before either is lifted.
        Input::Push(PointerEvent{phase, one->area.center(), 0});
        game_.Pointer(phase, other->area.center(), 1);
    }
}

void Monkey::DragAControl() {
    const auto control = LeastTried();
    if (!control) return;
    Note("drags " + control->name);
    game_.Drag(control->area.center(), Target());
}

void Monkey::Pinch() {
    Note("pinches and scrolls");
    // The fingers take turns within each phase, so both are down before the first one moves. Every
    // event has a random place of its own.
    for (const auto phase : {Down, Move, Move, Up})
        for (const int finger : {0, 1}) game_.Pointer(phase, Anywhere(), finger);
    game_.Send(ScrollEvent{dice_.Range(-5.f, 5.f)});
}

void Monkey::LookAway() {
    Note("looks away with a finger down");
    game_.Pointer(Down, Target());
    game_.Pointer(Move, Target());
    // Focus goes while the finger is still down, and no release is ever sent for it. One frame of
    // five seconds follows before focus returns.
    game_.Send(FocusEvent{false});
    if (dice_.Value() < 0.5f) MoveTheClock();
    game_.StepSlowly(5s);
    game_.Send(FocusEvent{true});
}

void Monkey::MoveTheClock() {
    // In hours, from 72 seconds to 40 days ahead, and also one hour and thirty hours back.
    constexpr double hours[] = {0.02, 0.4, 3, 25, 24 * 40, -1, -30};
    const double jump = hours[dice_.Range(0, int(std::size(hours)))];
    Note(fmt::format("moves the clock by {} h", jump));
    game_.clock.now = game_.clock.now + TimeSpan::FromSeconds(jump * 3600);
}

void Monkey::PlayWell() {
    const Ref<LevelManager> referee = LevelManager::Instance();
    if (!referee) return;
    Note("plays well");
    // The player acts until it goes out of scope. The wait ends early if the match is gone,
    // finished or paused, which a time scale of 0 shows.
    Autoplayer player(game_);
    game_.RunUntil([&] { return !referee || referee->GameFinished || Time::Scale() == 0; }, 15s);
}

/// Most of what can go wrong lies between matches, so it often gets boards that are soon won or soon lost.
void Monkey::ChooseBoards() {
    // Out of 100 rolls, about 55 give the strong board, 15 the hopeless one and 30 no substitute
    // at all.
    const float roll = dice_.Value();
    if (roll < 0.55f)
        *LevelFile::Substitute = Board().Blue(40).Red(1).Text();
    else if (roll < 0.7f)
        *LevelFile::Substitute = Board().Blue(1).Red(60).Red(60).Text();
    else
        LevelFile::Substitute->reset();
}

void Monkey::Act() {
    seeking_ = dice_.Value() < 0.5f;
    ChooseBoards();
    const int roll = dice_.Range(0, 100);
    const bool playing = game_.IsOpen("HudUi") && Time::Scale() > 0;
    if (roll < 40) {
        // During play, rolls 0 to 31 play well and 32 to 39 press a control. Otherwise all forty
        // press a control, so menus are pressed through more often.
        playing&& roll < 32 ? PlayWell() : PressAControl();
    } else if (roll < 45) {
        PressTwoAtOnce();
    } else if (roll < 52) {
        DragAControl();
    } else if (roll < 62) {
        TapSomewhere();
    } else if (roll < 76) {
        Note("drags");
        const Vec2 from = Target(), to = Target();
        game_.Drag(from, to, dice_.Range(1, 12));
    } else if (roll < 79) {
        Pinch();
    } else if (roll < 83) {
        LookAway();
    } else if (roll < 86) {
        MoveTheClock();
    } else if (roll < 87) {
        Note("resizes the window");
        Screen::Resize(dice_.Range(400, 900), 960);
    } else if (roll < 88) {
        Note("starts afresh");
        game_.Relaunch();
        game_.Run(3.5s);
    } else {
        Note("waits");
        game_.Run(2s);
    }
    // Half the time the next deed comes before anything has settled.
    game_.Step(dice_.Value() < 0.5f ? dice_.Range(0, 4) : dice_.Range(10, 50));
}

bool Monkey::DrawsALine() {
    const Ref<LevelManager> referee = LevelManager::Instance();
    if (!game_.IsOpen("HudUi") || referee->GameFinished) return false;
    // Both loops go over copies of the list, because each drag runs frames in which the match may
    // change its buildings.
    for (const Ref<Building>& from : std::vector(referee->buildings))
        for (const Ref<Building>& to : std::vector(referee->buildings)) {
            if (from->team != BuildingTeam::BLUE || from == to || !from->CanReachBuilding(*to)) continue;
            const int lines = from->ConnectionCount();
            const Stroke stroke = Gestures::Connect(*from, *to);
            game_.Drag(stroke.from, stroke.to);
            // The frames of the drag may have ended the match and its buildings, so both
            // references are checked before they are used again.
            if (!from || !to) return false;
            // What counts is the effect: the source must have more connections than before the
            // drag, and time must be running.
            if (from->ConnectionCount() > lines && Time::Scale() > 0) return true;
        }
    return false;
}

bool Monkey::FindAMatch() {
    // Clears what Act may have left behind, a substituted board and the tally of presses, so that
    // the search starts evenly.
    LevelFile::Substitute->reset();
    // Kept for comparison: the match that is already on does not count, however well it answers.
    // If there is none, any match will do.
    const Ref<LevelManager> present = LevelManager::Instance();
    presses_.clear();
    seeking_ = true;
    for (int attempt = 1; attempt <= 400; ++attempt) {
        game_.Run(0.7s);
        const Ref<LevelManager> referee = LevelManager::Instance();
        if (referee && referee != present && DrawsALine()) return true;
        // A player who is out of lives has to wait.
        if (attempt % 25 == 0) game_.clock.now = game_.clock.now + TimeSpan::FromSeconds(24 * 3600);
        // These come on top of the press that ends every attempt. Attempt 70, for instance, plays
        // well, taps somewhere and then presses a control.
        if (attempt % 10 == 0) PlayWell();
        if (attempt % 7 == 0) TapSomewhere();
        PressAControl();
    }
    Note("gives up");
    return false;
}
