/*
 * Carries out JSON commands on a running Playtest and answers in JSON. The constructor fills in
 * setup and clock, launches the game and runs a first frame, after which Execute picks the action
 * by the "do" key. Input commands merely queue an event and answer at once, so a client has to
 * send a step before it looks for their effect. Bad commands leave as exceptions, which the caller
 * has to turn into an answer.
 */
#include "tests/driver/Driver.h"

#include "match/levels/LevelSets.h"
#include "tools/debug/DebugOptions.h"

namespace {
// The fallback is taken by value and doubles as the buffer ReadKey writes to, so what it leaves
// untouched comes back unchanged.
template <class T>
T Optional(const Json& command, std::string_view key, T fallback) {
    ReadKey(command, key, fallback);
    return fallback;
}

template <class T>
T Required(const Json& command, std::string_view key) {
    // Checked first, because Optional would quietly hand back an empty T. A key given as null
    // counts as missing too.
    if (command[key].isNull()) throw JsonError("is missing").Under(key);
    return Optional(command, key, T());
}

Json Done() { return Json::NewObject({{"ok", true}}); }

Json Queue(InputEvent event) {
    Input::Push(std::move(event));
    return Done();
}

MouseButton ButtonOf(const Json& button) {
    // No button at all means left, so plain taps can leave the key out.
    if (button.isNull() || button == 0 || button == "left") return MouseButton::Left;
    if (button == 1 || button == "right") return MouseButton::Right;
    if (button == 2 || button == "middle") return MouseButton::Middle;
    throw JsonError("expected left, right or middle").Under("button");
}

Json Debug(const Json& command) {
    const auto name = Required<std::string>(command, "name");
    // Kept in a local, since the entry found below is an iterator into it.
    const auto entries = DebugOptions::Current().Entries();
    const auto entry = std::ranges::find(entries, name, &DebugOptions::Entry::name);
    if (entry == entries.end()) throw std::invalid_argument("unknown debug option: " + name);

    // An option's target is either a pointer to a setting or something to call. For a pointer, the
    // type it points to decides how "value" is read: a float* reads a float. For an action, a
    // value is refused rather than ignored.
    const auto use = [&]<class Target>(const Target& target) {
        if constexpr (std::is_pointer_v<Target>)
            *target = Required<std::remove_pointer_t<Target>>(command, "value");
        else if (command["value"].isNull())
            Guarded({}, target);
        else
            throw std::invalid_argument(name + " is an action, and takes no value");
    };
    std::visit(use, entry->target);
    return Done();
}
} // namespace

Driver::Driver(const DriverOptions& options) : game_(options.editor ? Edition::Editor : Edition::Development) {
    game_.setup.dataFolder = options.dataFolder;
    // A size that was asked for wins, then 1280x800 for the editor, then the default of the setup.
    game_.setup.screenSize = options.size.value_or(options.editor ? Vec2i(1280, 800) : game_.setup.screenSize);
    game_.setup.language = options.language;
    game_.clock.now = options.now;
    // The offset comes from this machine even when options.now sets the time itself.
    game_.clock.offset = WallClock().UtcOffset();
    game_.Launch();
    if (!options.levelFile.empty()) {
        // An unreadable file stops the construction, so a client never plays the usual levels
        // believing they are its own.
        const auto text = Files::Read(options.levelFile);
        if (!text) throw std::invalid_argument("cannot read " + options.levelFile);
        *LevelFile::Substitute = LevelText{options.levelFile, *text};
    }
    // Listening starts before the first frame, so that what happens in it is collected.
    events_.Listen();
    game_.Step();
}

Json Driver::Execute(const Json& command) {
    const auto verb = Required<std::string>(command, "do");
    if (verb == "step") return Step(command);
    if (verb == "state") return State();
    if (verb == "pointer") return Pointer(command);
    if (verb == "key") return Queue(KeyEvent{Required<std::string>(command, "name"), Optional(command, "down", true)});
    if (verb == "text") return Queue(TextEvent{Required<std::string>(command, "text")});
    if (verb == "scroll") return Queue(ScrollEvent{Required<float>(command, "amount")});
    if (verb == "focus") return Queue(FocusEvent{Required<bool>(command, "on")});
    if (verb == "debug") return Debug(command);
    if (verb == "log") return TakeLog();
    // Moves the clock without running a frame. Negative seconds are accepted and turn it back.
    if (verb == "clock") {
        game_.clock.now = game_.clock.now + TimeSpan::FromSeconds(Required<double>(command, "seconds"));
        return Done();
    }
    // Switching on twice keeps the autoplayer that is running, while switching off destroys it, so
    // the next one starts afresh.
    if (verb == "autoplay") {
        if (!Optional(command, "on", true))
            autoplayer_.reset();
        else if (!autoplayer_)
            autoplayer_.emplace(game_);
        return Done();
    }
    if (verb == "shot") {
        const DrawStats stats = game_.Shot(Required<std::string>(command, "path"));
        return Json::NewObject({{"drawCalls", stats.drawCalls}, {"triangles", stats.triangles}});
    }
    if (verb == "quit") {
        game_.Quit();
        return Done();
    }
    throw std::invalid_argument("unknown command: " + verb);
}

Json Driver::Step(const Json& command) {
    const double seconds = Optional(command, "seconds", Harness::FrameTime);
    if (seconds < 0) throw JsonError("cannot be negative").Under("seconds");
    // A positive time shorter than a frame is raised to one frame, while 0 is passed on as 0.
    const Harness::Duration time(seconds > 0 ? std::max(seconds, Harness::FrameTime) : 0);
    const bool draw = Optional(command, "draw", false);
    // The condition never holds, so a paced run is ended by its time alone.
    if (Optional(command, "paced", false))
        game_.RunPacedUntil([] { return false; }, time, draw);
    else
        game_.Run(time, draw);
    return State();
}

Json Driver::Pointer(const Json& command) {
    using enum PointerEvent::Phase;
    const auto phase = Required<std::string>(command, "phase");
    // With other words refused here, the last branch of the choice below can only mean a move.
    if (phase != "down" && phase != "move" && phase != "up")
        throw JsonError("expected down, move or up").Under("phase");
    // A coordinate left out keeps its last value, so "up" without x and y lets go where the
    // pointer was. The position is remembered as counted from the top and flipped only for the
    // event.
    const Vec2 position = pointer_ = {Optional(command, "x", pointer_.x), Optional(command, "y", pointer_.y)};
    return Queue(PointerEvent{phase == "down" ? Down
                              : phase == "up" ? Up
                                              : Move,
                              FlipY(position), Optional(command, "finger", 0), ButtonOf(command["button"])});
}

Json Driver::TakeLog() {
    Json lines = Json::NewArray();
    for (const auto& line : game_.log()) lines.Append(line.text);
    // Cleared once copied, so a line is reported in one answer and not again in the next.
    game_.ClearLog();
    return Json::NewObject({{"lines", lines}, {"events", Json::NewArray(events_.Take())}});
}
