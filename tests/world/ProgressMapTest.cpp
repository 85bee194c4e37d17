/*
 * Plays the story cohort on the progress map and checks the chain from map to match to result and
 * back. StoryPlaytest writes the cohort's settings, waits for the moments when a screen is ready
 * and answers where the character and camera are. Levels count from 0, and before a match the
 * character stands on the node before the player's level. WorldMapStep and the match result decide
 * which scene the map plays on return, so tests look once on arrival and again when the play
 * button is back. The region's landscape exists only around a match, not on the map.
 */
#include <gmock/gmock.h>

#include "engine/effects/Particles.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "engine/ui/WorldGraphics.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/menu/MainMenuUi.h"
#include "flow/menu/MenuWidgets.h"
#include "foundation/localisation/LocalizerText.h"
#include "match/board/Avatar.h"
#include "match/board/BuildingTeam.h"
#include "match/levels/LevelSets.h"
#include "match/templates/TeamMaterials.h"
#include "tests/support/Autoplayer.h"
#include "tests/support/Board.h"
#include "tests/support/Playtest.h"
#include "world/progressmap/AvatarController.h"
#include "world/progressmap/BridgeRenderer.h"
#include "world/progressmap/MapNode.h"
#include "world/progressmap/WorldMapManager.h"
#include "world/regions/RegionsManager.h"

namespace {

constexpr const char* PlayButton = "_OnPlayButtonPressed";

/// The whole game as the shipped cohort "story" has it.
class StoryPlaytest : public Playtest {
public:
    // The settings must be on disk before the game starts, so the constructor writes them and the
    // tests start the game afterwards.
    StoryPlaytest() { WriteFile("remote_settings.json", Content::Text("cohorts/story.json")); }

    // It returns after the opening camera move. A test that wants to see that move calls
    // StartAtMenu instead.
    void Open(int level) {
        StartAtMenu(level);
        AwaitMenu();
    }
    void AwaitMenu() {
        Await("The play button", [this] { return CanPress(PlayButton); });
    }
    void AwaitMatch() {
        Await("The match", [this] { return IsOpen("HudUi"); });
    }
    // It returns as soon as the map exists, so the caller still sees the first moments of the win
    // or loss scene.
    void LeaveResult(std::string_view button) {
        Await("The result", [&] { return CanPress(button); });
        Press(button);
        Await("The map", [] { return bool(WorldMapManager::Instance()); });
    }

    // This needs the map to be loaded. During a match there may be no instance to dereference.
    WorldMapManager& map() const { return *WorldMapManager::Instance(); }
    AvatarController& hero() const { return *FindInScene<AvatarController>(); }
    std::string_view heroState() const { return hero().m_AvatarAnimator->state(); }
    bool heroShows() const { return hero().m_AvatarAnimator->isLive(); }
    Vec3 PlaceOf(int level) const { return map().NodeOf(level).object().position(); }
    // Only the character's height is levelled to 0, so the nodes themselves have to lie at height
    // 0.
    bool StandsOn(int level) const { return Distance(WithY(hero().object().position(), 0), PlaceOf(level)) < 1e-3f; }
    bool CameraIsAt(int level, Vec3 offset) const {
        return Distance(Camera::Main()->object().position(), PlaceOf(level) + offset) < 0.5f;
    }
    bool LooksAt(int level) const { return CameraIsAt(level, map().Datas()._TargetNodePositionOffset); }
    // Both the node's base and its first building must wear the team's colours, so a half painted
    // node counts as neither team's.
    bool IsPainted(int level, BuildingTeam team) const {
        const MapNode& node = map().NodeOf(level);
        const TeamMaterials& paint = TeamMaterials::Of(team);
        return node.m_BaseRenderer->sharedMaterial == paint.light &&
               node.m_SlotLevelBuildings[0]->darkColors[0]->sharedMaterial == paint.dark;
    }
};

// The result is null while no region is loaded.
Ref<Object> Landscape() { return RegionsManager::Instance()->regionGmo; }

} // namespace

TEST(ProgressMap, BuildsAZigzagOfNumberedNodesAroundThePlayersLevel) {
    StoryPlaytest game;
    game.Open(76);
    const ProgressMapDatas& datas = game.map().Datas();
    // The range is half open: the node for end itself is not built. That gives twice
    // _RangeLevelGeneration nodes, with one road fewer between them.
    const int first = 76 - datas._RangeLevelGeneration, end = 76 + datas._RangeLevelGeneration;
    ASSERT_EQ(std::ssize(FindAllInScene<MapNode>()), end - first);
    const auto roads = FindAllInScene<BridgeRenderer>();
    ASSERT_EQ(std::ssize(roads), end - first - 1);

    for (int level = first + 1; level < end; ++level) {
        SCOPED_TRACE(level);
        const Vec3 step = game.PlaceOf(level) - game.PlaceOf(level - 1);
        // The path steps to the right into odd levels and to the left into even ones.
        EXPECT_EQ(step.x > 0, level % 2 == 1);
        // Levels that divide by five open a new group, which lies a wider gap further on.
        EXPECT_EQ(step.z > float(datas._SpacingY) + 0.1f, level % 5 == 0);
        const Object& road = roads[size_t(level - first - 1)]->object();
        // A road starts at the lower node and is scaled to its length, so its local point (0, 0,
        // 1) is the far end.
        EXPECT_LT(Distance(road.TransformPoint({0, 0, 1}), game.PlaceOf(level)), 1e-2f);

        const MapNode& node = game.map().NodeOf(level);
        // The label counts from 1, so level 76 reads 77.
        EXPECT_EQ(node.m_LevelText->text, std::to_string(level + 1));
        EXPECT_TRUE(game.IsPainted(level, level < 76 ? BuildingTeam::BLUE : BuildingTeam::RED));
        EXPECT_EQ(std::ranges::count_if(node.m_SlotLevelBuildings[0]->objects, &Object::activeSelf,
                                        [](const Ref<Object>& model) -> Object& { return *model; }),
                  1);
        // The five regions have come round once.
        EXPECT_EQ(node.RegionDatas()->m_RegionInGame, level < 75 ? RegionsManager::DESERT : RegionsManager::FOREST);
        EXPECT_EQ(node.Environment()->IslandPart()[0]->sharedMaterial->color(), node.RegionDatas()->m_ColorIsland);
    }
}

TEST(ProgressMap, KeepsEveryPropOffTheRoad) {
    StoryPlaytest game;
    game.Open(20);
    for (const auto& road : FindAllInScene<BridgeRenderer>()) {
        const Vec3 from = road->object().position(), way = road->object().forward();
        for (const auto& island : FindAllInScene<NodeEnvironment>())
            for (const auto& anchor : island->PropsPosition()) {
                ASSERT_EQ(anchor->childCount(), 1);
                const Vec3 prop = anchor->child(0).position();
                // The prop is projected onto the road and held within its ends. On a road of
                // length 10, a prop at 12 is measured from the far end at 10, not from a point
                // beyond it.
                const float along = Clamp(glm::dot(prop - from, way), 0.f, road->object().localScale().z);
                EXPECT_GT(Distance(prop, from + way * along), 1.5f);
            }
    }
}

TEST(ProgressMap, OpensWideAndOffersTheMenuOnceTheCameraHasFoundTheCharacter) {
    StoryPlaytest game;
    game.StartAtMenu(9);
    const ProgressMapDatas& datas = game.map().Datas();
    EXPECT_GT(game.map().m_BlackFadeImage->color.a, 0.8f);
    // The camera begins some nodes behind the player's level, with the large offset and the wide
    // field of view, under a nearly black screen.
    EXPECT_TRUE(game.CameraIsAt(9 - datas._NodeDifferenceAtStart, datas._TargetNodeLargePositionOffset));
    EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, float(datas._LargeFov));

    game.AwaitMenu();
    EXPECT_EQ(game.map().m_BlackFadeImage->color.a, 0);
    // Level 9 is still to be won, so the character and camera settle on node 8.
    EXPECT_TRUE(game.LooksAt(8));
    EXPECT_NEAR(Camera::Main()->fieldOfView, float(datas._DefaultFov), 0.1f);
    EXPECT_TRUE(game.StandsOn(8));

    game.map().CameraShopFocus(true);
    game.Run(0.6s);
    EXPECT_TRUE(game.CameraIsAt(8, datas._ShopPositionOffset));
    game.map().CameraShopFocus(false);
    game.Run(2s);
    EXPECT_TRUE(game.LooksAt(8));
}

TEST(ProgressMap, RunsIntoTheNextMatchInItsRegionTwiceAsFastIntoANewGroup) {
    struct Case {
        int level, region;
        float pace;
    };
    // Level 29 lies within a group and in the last stretch of the beach. Level 30 divides by five
    // and by fifteen, so it opens both a new group and the ice.
    for (auto [level, region, pace] : {Case{29, RegionsManager::BEACH, 1}, Case{30, RegionsManager::ICE, 2}}) {
        SCOPED_TRACE(level);
        StoryPlaytest game;
        game.Open(level);
        // The water still belongs to the node where the character stands. For level 30 that is 29,
        // a beach node.
        EXPECT_EQ(game.map().m_WaterZone[0]->sharedMaterial,
                  game.map().NodeOf(level - 1).RegionDatas()->m_WaterMaterial);
        game.Press(PlayButton);
        // The menu takes a second to fade, but is out of reach at once.
        for (const char* button : {PlayButton, "_OnShopPressed"}) EXPECT_FALSE(game.CanPress(button));

        ASSERT_TRUE(game.RunUntil([&] { return game.heroState() == "Run"; }, 1s));
        const Vec3 before = game.hero().object().position();
        game.Step(15);
        // Fifteen frames are a quarter of a second, so the distance times 4 is the speed per
        // second.
        EXPECT_NEAR(Distance(before, game.hero().object().position()) * 4, game.map().Datas()._AvatarSpeed * pace,
                    0.1f);

        ASSERT_TRUE(game.RunUntil([&] { return game.hero().IsFight(); }, 3s));
        EXPECT_TRUE(game.StandsOn(level));
        EXPECT_TRUE(game.LooksAt(level));
        // The run and the fight take place on the bare map. The landscape arrives with the match.
        EXPECT_FALSE(Landscape());
        game.AwaitMatch();
        EXPECT_TRUE(Landscape());
        EXPECT_EQ(RegionsManager::Instance()->CurrentRegion, region);
    }
}

TEST(ProgressMap, AWinTurnsTheCastleBlueAfterTheBrawl) {
    StoryPlaytest game;
    game.Open(6);
    *LevelFile::Substitute = Board().Blue(40).Red(1).Still().Text();
    game.Press(PlayButton);
    game.AwaitMatch();
    {
        // The scope ends the autoplayer before the test presses the result's button itself.
        Autoplayer player(game);
        ASSERT_TRUE(game.RunUntil([] { return *GameManager::s_LevelSucceeded; }, 60s));
    }
    game.LeaveResult("_OnGreenButtonClicked");

    EXPECT_FALSE(Landscape());
    EXPECT_TRUE(game.StandsOn(6) && game.LooksAt(6));
    // The save already counts the win, but the castle must stay red until the brawl is over.
    EXPECT_TRUE(game.IsPainted(6, BuildingTeam::RED));
    EXPECT_TRUE(game.hero().m_FightParticles->IsPlaying());
    // The character is hidden while the fight particles play in its place.
    EXPECT_FALSE(game.heroShows());

    game.AwaitMenu();
    EXPECT_TRUE(game.IsPainted(6, BuildingTeam::BLUE));
    EXPECT_TRUE(game.map().NodeOf(6).m_UnlockParticles->IsPlaying());
    game.Run(1s);
    EXPECT_TRUE(game.heroShows());
    EXPECT_EQ(game.heroState(), "Dance");
    EXPECT_FALSE(game.hero().m_FightParticles->IsPlaying());

    game.Press(PlayButton);
    game.AwaitMatch();
    EXPECT_TRUE(game.Shows("Level 7"));
}

TEST(ProgressMap, ALossThrowsTheCharacterBackANodeUntilTheGameIsOpenedAnew) {
    StoryPlaytest game;
    game.Open(6);
    game.Press(PlayButton);
    game.AwaitMatch();
    // Leaving by the back button counts as a loss.
    game.Press("_OnBackButtonPressed");
    game.LeaveResult("_OnContinueButtonClicked");
    EXPECT_TRUE(game.StandsOn(6) && game.LooksAt(6));
    EXPECT_FALSE(game.heroShows());

    ASSERT_TRUE(game.RunUntil([&] { return game.heroShows(); }, 2s));
    game.Run(0.3s);
    EXPECT_EQ(game.heroState(), "Death 0");
    // The road runs towards positive z. The character still faces that way while it is thrown to
    // the node behind.
    EXPECT_GT(game.hero().object().forward().z, 0) << "it flies backwards";

    game.AwaitMenu();
    game.Run(0.5s);
    EXPECT_TRUE(game.StandsOn(5) && game.LooksAt(5));
    EXPECT_EQ(game.heroState(), "Idle");
    // Once it has landed, it turns round to face negative z.
    EXPECT_LT(game.hero().object().forward().z, -0.99f);
    EXPECT_TRUE(game.IsPainted(6, BuildingTeam::RED));

    game.Boot();
    // The loss scene must not play again after a restart, so the step has to be back at its first
    // value.
    EXPECT_EQ(*WorldMapManager::WorldMapStep, WorldMapStep::START);
}

TEST(ProgressMap, TheFirstLevelHasALandscapeAndCanBeLostAndTriedAgainFromItsOwnNode) {
    StoryPlaytest game;
    game.StartMatch(0);
    EXPECT_TRUE(Landscape());
    game.Press("OnOkButtonClicked");
    game.Press("_OnBackButtonPressed");
    game.LeaveResult("_OnContinueButtonClicked");
    game.AwaitMenu();
    // There is no node before level 0, so the character cannot be thrown back and stays where it
    // is.
    EXPECT_TRUE(game.StandsOn(0));
    // Levels below 0 get no node, which leaves only the upper half of the usual range.
    EXPECT_EQ(std::ssize(FindAllInScene<MapNode>()), game.map().Datas()._RangeLevelGeneration);

    game.Press(PlayButton);
    game.AwaitMatch();
}

TEST(ProgressMap, AMatchStartedPastTheWalkIsStillPlayedInItsRegion) {
    StoryPlaytest game;
    // With this setting the play button leads to another view first, and its continue button
    // starts the match without the run. The region must be loaded all the same.
    game.Remote("puShopFeedback", true);
    game.Open(47);
    game.Press(PlayButton);
    game.Press("_ContinueButton");
    game.AwaitMatch();
    EXPECT_TRUE(Landscape());
    // Level 47 lies in the fourth stretch of fifteen, 45 to 59.
    EXPECT_EQ(RegionsManager::Instance()->CurrentRegion, RegionsManager::LAVA);
}

TEST(ProgressMap, ABattleIsSearchedForOverTheFadeAndLeadsBackToAClearMap) {
    StoryPlaytest game;
    game.Open(12);
    // The suffix tells the badge's text apart from other labels that read the same.
    FindInScene<GameLogo>()->_battleModeImage->GetInChildren<LocalizerText>(true)->suffix = " badge";
    game.Press("OnBattleModePressed");
    game.Run(1s);
    EXPECT_FALSE(game.Shows("Battle badge")) << "it went with the logo";
    // A fade time of 0 brings the logo back at once, so one frame is enough for the badge to show
    // again.
    game.ui().mainMenuUi()->FadeLogo(true, 0);
    game.Step();
    EXPECT_TRUE(game.Shows("Battle badge"));

    game.Press("OnPlayPressed");
    // The one avatar left is the map's own character.
    EXPECT_EQ(FindAllInScene<Avatar>().size(), 1u) << "the arena and its opponent do not come along";
    ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen("SearchOpponentView"); }));
    game.AwaitMatch();
    game.Press("_OnBackButtonPressed");
    game.LeaveResult("_OnContinueButtonClicked");
    ASSERT_TRUE(game.RunUntil([&] { return game.CanPress("OnPlayPressed"); }));
    // The fade that covered the search has to be gone when the battle menu is back, or the map
    // would stay dark.
    EXPECT_EQ(game.map().m_BlackFadeImage->color.a, 0);
}
