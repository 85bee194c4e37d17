/*
 * Works the level editor by mouse, keys and buttons, and judges it mostly by the level file it
 * saves. A Designer plants that file, boots the editor and turns places on the ground into screen
 * points. Reading the level back presses the save button first, so each such check covers both
 * writing and parsing, and also rewrites the file and may log dropped bot steps. That makes the
 * order of saves, edits and log counts matter within a test.
 */
#include "engine/effects/Ribbon.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "tests/support/MatchPlaytest.h"
#include "tools/editor/EditorBuilding.h"

namespace {

using enum BuildingTeam;
using Phase = PointerEvent::Phase;
constexpr const char* File = "editor_level.json";

/// The editor, worked by mouse and keys. Places are x and z on the ground.
class Designer : public Playtest {
public:
    // Screen size and level file have to be in place before Launch. An empty level writes no file
    // at all, whereas the default is a file holding an empty object.
    explicit Designer(std::string_view level = "{}") : Playtest(Edition::Editor) {
        setup.screenSize = {1280, 800};
        if (!level.empty()) WriteFile(File, level);
        Launch();
        Step(2);
    }

    // The ground is the plane at height 0, so the second coordinate of a place becomes world z.
    static Vec2 At(Vec2 place) { return Camera::Main()->WorldToScreenPoint({place.x, 0, place.y}); }
    // The key goes down before the action and up after it, so everything done inside counts as a
    // modified click or drag.
    void Holding(const std::string& key, const Action& act) {
        Send(KeyEvent{key, true});
        act();
        Send(KeyEvent{key, false});
    }
    void Click(const std::string& key, std::vector<Vec2> places) {
        Holding(key, [&] {
            for (const Vec2& place : places) Tap(At(place));
        });
    }
    void Deselect() {
        Pointer(Phase::Down, At({0, 14}), 0, MouseButton::Right);
        Pointer(Phase::Up, At({0, 14}), 0, MouseButton::Right);
    }
    LevelLayout Saved() {
        Press("saveButton");
        return LevelLayout::Parse({File, ReadFile(File).value()});
    }
    // Counts every enabled line in the scene, on the understanding that only the previews draw
    // any.
    int previewLines() const {
        return int(std::ranges::count_if(FindAllInScene<LineRenderer>(), [](auto line) { return line->enabled(); }));
    }
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(Distance(actual, expected), 0.01f) << ToJson(actual).Dump() << " is not " << ToJson(expected).Dump();
}

/// Three buildings whose ids are not their places in the list, with a wall between the outer two.
constexpr const char* Scripted = R"({
    "buildings": [{"team": 1, "id": 7}, {"id": 0}, {"team": 2, "id": 1}],
    "buildings_pos": [[-5, 0, -5], [5, 0, 0], [-5, 0, 7]],
    "obstacles_pos": [[-5, 0, 1]], "obstacles_rot": [[0, -30, 0]], "obstacles_scale": [[4, 1, 1]],
    "bots": [{"team": 4}, {"team": 2, "botActions": [{"fromBuildingID": 1, "toBuildingID": 0},
        {"actionType": 2, "fromBuildingID": 1, "toBuildingID": 7}, {"actionType": 1, "fromBuildingID": 9}]}]})";

TEST(LevelEditor, ALevelIsLaidOutSavedAndPlayedToAWinWithoutTouchingThePlayer) {
    Designer game("");
    const std::string player = R"({"currentLevel": 9, "coins": 77})";
    game.WriteFile("player_save.json", player);
    game.Press("clearLevelButton");
    game.Press("snap1");
    // Snapping to whole units puts this at (-3, -6). The new building is selected at once, so the
    // team, type and score that follow apply to it.
    game.Click("B", {{-3.2f, -5.9f}});
    game.Press("team1");
    game.Press("type2");
    game.Press("startScoreInputField");
    // Two Backspaces empty the field first; otherwise 30 would be added to the digits already
    // there.
    game.PressKey("Backspace");
    game.PressKey("Backspace");
    game.Type("30");
    game.Click("B", {{3, 6}});
    game.Press("team3");

    const LevelLayout level = game.Saved();
    EXPECT_TRUE(game.Shows("Saved to " + DataFolder::PathOf(File)));
    EXPECT_EQ(ToJson(level.buildings[0]).Dump(),
              R"({"team":1,"type":2,"id":0,"startScore":30,"maxScore":65,"isMystery":false,"isFlying":false})");
    EXPECT_EQ(level.buildings_pos, (std::vector<Vec3>{{-3, 0, -6}, {3, 0, 6}}));
    EXPECT_EQ(level.bots.back().team, GREEN);

    // What is not saved is played too, and is still there afterwards.
    game.Click("B", {{-4, 4}});
    // Taken before testing and without the third building, so the comparison at the end shows that
    // a test run does not save by itself.
    const auto saved = game.ReadFile(File);
    // The first round wins and returns by the continue button, the second leaves early by the back
    // button. Both must bring back all three buildings, including the unsaved one.
    for (const bool toTheEnd : {true, false}) {
        game.Press("testButton");
        ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen("HudUi"); }));
        game.Run(2s);
        EXPECT_EQ(LevelManager::Instance()->buildings.size(), 3u);
        if (toTheEnd) {
            const Autoplayer autoplayer(game);
            ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen("CampaignModeLevelCompleteUi"); }, 200s));
            game.hub().OnContinueButtonPressed();
        } else {
            game.Press("_OnBackToEditorPressed");
        }
        ASSERT_TRUE(game.RunUntil([] { return Scenes::ActiveName() == "LevelEditor"; }, 1s));
        EXPECT_EQ(FindAllInScene<EditorBuilding>().size(), 3u);
    }
    EXPECT_EQ(game.ReadFile(File), saved);
    EXPECT_EQ(game.Saved().buildings.size(), 3u);
    game.Quit();
    // The planted progress has to be unchanged byte for byte after a win, and no preferences file
    // may appear.
    EXPECT_EQ(game.ReadFile("player_save.json"), player);
    EXPECT_FALSE(game.ReadFile("preferences.json"));
}

TEST(LevelEditor, EveryShippedLevelComesBackTheSame) {
    Designer game;
    int levels = 0;
    for (const std::string& path : Content::List("levels")) {
        // Files under this folder are not single levels and cannot be opened here.
        if (path.starts_with("levels/sets/")) continue;
        Json level = Content::ReadJson(path);
        level.Set("idea", "A note that the editor knows nothing of.");
        game.WriteFile(File, level.Dump());
        Scenes::Load("LevelEditor");
        game.Step(2);
        game.Press("saveButton");
        // Passing through LevelLayout fills in the defaults that the editor writes too. The note
        // is no part of that type, so it is put back by hand, last, where the editor is expected
        // to keep it.
        Json expected = ToJson(FromJson<LevelLayout>(level));
        expected.Set("idea", level["idea"]);
        EXPECT_EQ(game.ReadFile(File), expected.Dump(2) + "\n") << path;
        ++levels;
    }
    // Without this, an empty listing would let the loop pass having checked nothing.
    EXPECT_GT(levels, 10);
}

TEST(LevelEditor, StepsFollowTheirBuildingsThroughRenumberingAndAreDroppedWithThem) {
    Designer game(Scripted);
    // Saving numbers buildings by their place in the list, so ids 7, 0 and 1 become 0, 1 and 2.
    // The step from 1 to 0 is therefore saved as 2 to 1. The step from 9 names no building and is
    // dropped with a message, leaving two of three.
    LevelLayout level = game.Saved();
    ASSERT_EQ(level.bots.size(), 2u) << "green has no bot and no building";
    EXPECT_EQ(level.bots[0].team, YELLOW);
    ASSERT_EQ(level.bots[1].botActions.size(), 2u);
    EXPECT_EQ(level.bots[1].botActions[0].fromBuildingID, 2);
    EXPECT_EQ(level.bots[1].botActions[0].toBuildingID, 1);
    EXPECT_EQ(game.Logged("RED Bot :: Missing FROM building for DISCONNECT"), 1);

    // Removes the middle building, once id 0. The first step loses its target and is dropped; the
    // other now runs from building 1, because the last building moved up a place.
    game.Holding("Left Shift", [&] { game.Click("X", {{5, 0}}); });
    level = game.Saved();
    EXPECT_EQ(game.Logged("RED Bot :: Missing TO building for CONNECT"), 1);
    ASSERT_EQ(level.buildings_pos.size(), 2u);
    EXPECT_EQ(level.buildings[1].id, 1);
    EXPECT_EQ(level.buildings[1].type, BuildingType::REGULAR);
    EXPECT_EQ(FindAllInScene<EditorBuilding>().back()->name(), "Building 1");
    ASSERT_EQ(level.bots[1].botActions.size(), 1u);
    EXPECT_EQ(level.bots[1].botActions[0].fromBuildingID, 1);
    EXPECT_FALSE(game.CanPress("isFlyingToggle"));
}

TEST(LevelEditor, AFileThatCannotBeReadIsNamedAndOnlyReplacedOnRequest) {
    const std::pair<std::string, std::string> cases[] = {
        {"{\"buildings\": [", "editor_level.json"},
        {R"({"buildings": [{}, {}], "buildings_pos": [{}]})", "buildings_pos[1]"},
        {R"({"buildings": [{"type": 4}], "buildings_pos": [{}]})", "buildings[0]"},
        {R"({"obstacles_pos": [{}], "obstacles_rot": [{}]})", "obstacles_scale[0]"},
        {R"({"bots": [{"team": 1}]})", "bots[0]"}};
    // Each text breaks in its own way: JSON cut short, a missing position, an unknown type, a
    // missing scale, and a bot that the editor refuses. The message must name the entry as well as
    // the file.
    for (const auto& [text, entry] : cases) {
        Designer game(text);
        EXPECT_TRUE(game.Shows(entry)) << text;
        EXPECT_TRUE(game.Shows(DataFolder::PathOf(File) + ": ")) << text;
        // Saving over a damaged file asks first. Keeping it leaves the text untouched, and the
        // next save asks again; replacing it moves the old text to a `.damaged` file beside it
        // before a new level is written.
        game.Press("saveButton");
        game.Press("_OnKeepFilePressed");
        EXPECT_EQ(game.ReadFile(File), text);

        game.Press("saveButton");
        game.Press("_OnReplaceFilePressed");
        EXPECT_EQ(game.ReadFile(std::string(File) + ".damaged"), text);
        EXPECT_GT(game.ReadJson(File)["buildings"].size(), 2u);
    }
}

TEST(LevelEditor, ThePenDrawsAChainOfWallsWhoseJointsOverlap) {
    Designer game;
    game.Press("snap1");
    for (const char* key : {"[", "]"}) game.PressKey(key);
    // Three clicks make two walls. The first is 4 long, centred at (2, 0). The second also spans 4
    // but is saved as 5, one wall thickness more, so that it covers the corner while its centre
    // stays at (4, 2).
    game.Click("P", {{0, 0}, {4, 0}, {4, 4}});
    // Letting go of P ended the chain, so no wall joins (4, 4) to this place. Two clicks on one
    // spot give a wall of length 0 and yaw 0.
    game.Click("P", {{-6, 8}, {-6, 8}});
    // Without P held, a click adds no wall.
    game.Tap(game.At({8, 8}));

    const LevelLayout level = game.Saved();
    EXPECT_EQ(level.obstacles_pos, (std::vector<Vec3>{{2, 0, 0}, {4, 0, 2}, {-6, 0, 8}}));
    EXPECT_EQ(level.obstacles_scale, (std::vector<Vec3>{{4, 2, 1}, {5, 2, 1}, {0, 2, 1}}));
    EXPECT_EQ(level.obstacles_rot, (std::vector<Vec3>{{0, 180, 0}, {0, 90, 0}, {0, 0, 0}}));
}

TEST(LevelEditor, DragsMoveTurnAndStretchAndClicksCycle) {
    Designer game;
    // The first place lies beyond the edge of the ground and adds nothing, so the list ends with
    // one building.
    game.Click("B", {{12.5f, 0}, {-6, 6}});
    game.Click("O", {{0, 0}});
    game.Holding("Left Alt", [&] { game.Drag(game.At({0, 0}), game.At({3, 0})); });
    game.Holding("Left Shift", [&] { game.Drag(game.At({0, 0}), game.At({2, 3}), 1); });
    // Takes the building half a unit off its centre and pulls it far outside. It stops at x = -12,
    // the edge, while z follows to 9.
    game.Drag(game.At({-6.5f, 6}), game.At({-20, 9}));
    game.Click("Left Shift", std::vector(5, Vec2(-12, 9)));
    // RED is team 2 in the files, so seven clicks can reach it only by wrapping round.
    game.Click("Left Alt", std::vector(7, Vec2(-12, 9)));

    const LevelLayout level = game.Saved();
    ASSERT_EQ(level.buildings.size(), 1u) << "one click was off the ground";
    ExpectNear(level.buildings_pos[0], {-12, 0, 9});
    EXPECT_EQ(level.buildings[0].type, BuildingType::DEFENSE);
    EXPECT_EQ(level.buildings[0].team, RED);
    ExpectNear(level.obstacles_pos.at(0), {});
    ExpectNear(level.obstacles_rot[0], {0, 30, 0});
    ExpectNear(level.obstacles_scale[0], {6, 1, 0.8f});

    game.Click("X", {{0, 0}});
    EXPECT_TRUE(game.Saved().obstacles_scale.empty());
}

TEST(LevelEditor, TheWholeBoardTurnsMirrorsAndCentres) {
    const char* board = R"({"buildings": [{}, {"id": 1}], "buildings_pos": [[-3, 0, -3], [5, 0, 7]],
        "obstacles_pos": [[1, 0, 4]], "obstacles_rot": [[0, 30, 0]], "obstacles_scale": [[2, 1, 1]]})";
    struct Case {
        const char* button;
        Vec3 building, wall;
        float wallYaw;
    };
    // Everything turns about the middle of the board, here (1, 2). The horizontal flip takes x
    // from -3 to 2 * 1 + 3 = 5, and the vertical one takes z from -3 to 2 * 2 + 3 = 7. Centring
    // subtracts (1, 2). The rotation is by 45 degrees, so the wall's yaw goes from 30 to 75, while
    // a mirror negates it.
    for (const auto& [button, building, wall, wallYaw] :
         {Case{"flipHorizontalButton", {5, 0, -3}, {1, 0, 4}, -30},
          Case{"flipVerticalButton", {-3, 0, 7}, {1, 0, 0}, -30}, Case{"centerLevelButton", {-4, 0, -5}, {0, 0, 2}, 30},
          Case{"rotateLevelButton", {-5.364f, 0, 1.293f}, {2.414f, 0, 3.414f}, 75}}) {
        SCOPED_TRACE(button);
        Designer game(board);
        game.Press(button);
        const LevelLayout level = game.Saved();
        ExpectNear(level.buildings_pos[0], building);
        ExpectNear(level.obstacles_pos[0], wall);
        ExpectNear(level.obstacles_rot[0], {0, wallYaw, 0});
        // Only the places of buildings change; the buildings themselves keep facing forward.
        ExpectNear(FindInScene<EditorBuilding>()->object().forward(), Axis::Forward);
    }
}

TEST(LevelEditor, TheSelectionShowsWhatItReachesAndItsPanelRefusesNonsense) {
    Designer game(Scripted);
    // The wall hides the building at (-5, 7), so one line is shown. Once flying, the selected
    // building reaches over the wall and has two.
    game.Tap(game.At({-5, -5}));
    EXPECT_EQ(game.previewLines(), 1);
    game.Press("isFlyingToggle");
    EXPECT_EQ(game.previewLines(), 2);

    game.Press("maxScoreInputField");
    game.PressKey("Backspace");
    // The minus and the 5 are taken, the letter is refused, and so is the long number, which does
    // not fit an int. That leaves -5.
    for (const char* typed : {"-", "5", "x", "99999999999"}) game.Type(typed);
    game.Press("startScoreInputField");
    game.PressKey("Backspace");
    // Confirming an empty field falls back to 0.
    game.PressKey("Return");
    EXPECT_EQ(game.Saved().buildings[0].maxScore, -5);
    EXPECT_EQ(SceneRoot().Find("startScoreInputField")->Get<TextField>()->text(), "0");

    game.Deselect();
    EXPECT_EQ(game.previewLines(), 0);
    EXPECT_FALSE(game.CanPress("team1"));
    EXPECT_TRUE(game.CanPress("isFlyingToggle"));
    game.Tap(game.At({-5, 1}));
    EXPECT_FALSE(game.CanPress("team1") || game.CanPress("isFlyingToggle"));
}

TEST(LevelEditor, ARandomBoardReplacesTheOldOneAndKeepsItsDistance) {
    Designer game(Scripted);
    // Repeated because the board is random and a single lucky layout would prove little.
    for (int round = 0; round < 5; ++round) {
        game.Holding("Left Ctrl", [&] { game.PressKey("R"); });
        const LevelLayout level = game.Saved();
        EXPECT_TRUE(level.obstacles_pos.empty() && level.bots[1].botActions.empty());
        EXPECT_GE(level.buildings.size(), 5u);
        EXPECT_LE(level.buildings.size(), 11u);
        // Comparing addresses leaves out a building's distance to itself, which is 0.
        for (const Vec3& a : level.buildings_pos)
            for (const Vec3& b : level.buildings_pos) EXPECT_TRUE(&a == &b || Distance(a, b) > 4.79f);
    }
}

} // namespace
