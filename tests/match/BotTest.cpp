/*
 * Bots play small boards by a script, by their own thinking, or by one after the other, and are
 * judged by the connections they make and cut. The later tests leave out the bot's timing and call
 * the decision code directly: the choice of a target, the weight of a fight and the pick of a
 * configuration by difficulty. BotManager's settings are shared within a game, so a test that
 * changes them measures the untouched ones first.
 */
#include "match/bots/BotAction.h"
#include "tests/support/MatchPlaytest.h"

using enum BuildingTeam;
using enum Bot::ActionType;

TEST(Bot, PlaysItsScriptOnTimeAndThenHandsOver) {
    MatchPlaytest game(Board()
                           .Blue(5)
                           .Red(5)
                           .Script(RED, {{CONNECT, 1, 1, 0}, {DISCONNECT, 1, 1, 0}, {WAIT, 5, 0, 0}})
                           .Brain(RED, 2, 2)
                           .Still());
    double now = 0;
    // With nothing left to connect, the brain cuts.
    for (const auto& [when, lines] : {std::pair{0.8, 0}, {1.2, 1}, {2.2, 0}, {8.8, 0}, {9.3, 1}, {11.3, 0}}) {
        // The times count from the start, so only the difference is run: 0.4 s between 0.8 and
        // 1.2.
        game.Run(Harness::Duration(when - std::exchange(now, when)));
        EXPECT_EQ(game.building(1).ConnectionCount(), lines) << "at " << when;
    }
}

TEST(Bot, AScriptEndsAtAMissingOrLostBuilding) {
    // One action names building 99, which does not exist, and the other gives orders to building
    // 0, which is blue. The sound CONNECT behind either must never be carried out.
    for (const SerializableEditorBotAction bad : {SerializableEditorBotAction{WAIT, 0, 1, 99}, {CONNECT, 0, 0, 1}}) {
        MatchPlaytest game(Board().Blue(5).Red(5).Script(RED, {bad, {CONNECT, 0, 1, 0}}).Still());
        game.Run(5s);
        EXPECT_EQ(game.referee().ConnectionsCount(), 0);
    }
}

TEST(Bot, StartedAgainItRunsOneRoutineWhichStopHalts) {
    MatchPlaytest game(Board().Blue(5).Red(5).Brain(RED, 1, 1).Still());
    const auto moves = [&] { return game.referee().ConnectionsCount() + game.referee().CutsCount(); };
    Bot& bot = *game.referee().bots.at(0);
    // The bot is already running, so these calls must replace its routine. One move a second makes
    // 4 in 4.5 s; routines running side by side would make more.
    bot.Init();
    bot.Init();
    game.Run(4.5s);
    EXPECT_EQ(moves(), 4);
    bot.Stop();
    game.Run(4s);
    EXPECT_EQ(moves(), 4);
}

TEST(Bot, InABattleItSkipsTheScriptAndThinks) {
    MatchPlaytest game(Board().Blue(5).Red(5).Script(RED, {{CONNECT, 0, 1, 0}}).Mode(EGameMode::BATTLE).Still());
    game.Run(1s);
    EXPECT_EQ(game.building(1).ConnectionCount(), 0);
    EXPECT_TRUE(game.RunUntil([&] { return game.building(1).ConnectionCount() == 1; }, 15s));
}

TEST(BotDeepAction, FavoursTheWeakTargetUnlessNothingHasValue) {
    MatchPlaytest game(Board().Blue(60).Red(5).Neutral(0).Still());
    const auto weakChoices = [&] {
        BotDeepAction brain;
        // At a score of 5 red has a single slot, so each decision can pick only one of the two
        // targets. The line is cut again to free that slot for the next.
        brain.Init({.maxDecisionCapacity = 4, .reflexionPowerCurve{{0.6f, 0}, {1, 9}}});
        int count = 0;
        for (int i = 0; i < 200; ++i) {
            brain.Decide(RED);
            count += game.building(1).IsConnectedTo(game.building(2));
            game.building(1).DisconnectAll();
        }
        return count;
    };
    EXPECT_GT(weakChoices(), 175);
    for (const float factor : {0.f, -1.f}) {
        BotManager::Instance()->_botDecisionConfig.decisionValueFactor = factor;
        // With no value to go by, the pick is even: 100 of 200, with a standard deviation of about
        // 7, so a margin of 30 leaves ample room for chance.
        EXPECT_NEAR(weakChoices(), 100, 30);
    }
}

TEST(BotDeepAction, PrizesAConnectionThatTurnsAFight) {
    MatchPlaytest game(Board().Blue(10).Red(10).Red(10).Blue(60).Still());
    const BotDecisionConfig config{.conquerBuildingFactor = 10, .defendBuildingFactor = 100};
    const auto factor = [&](int target) {
        return BotDeepAction::AddSurroundingFactor(game.building(1), game.building(target), config);
    };
    EXPECT_FLOAT_EQ(factor(2), 0) << "a friend at peace";
    EXPECT_FLOAT_EQ(factor(3), 0.6f) << "an enemy that outgrows the attack";
    // This one line changes both answers: blue 0 stops growing because it now sends, and red 2
    // comes under attack. The same 0.6 is then multiplied by 10 for a conquest and by 100 for a
    // rescue.
    game.building(0).AttemptConnectTo(game.building(2));
    EXPECT_FLOAT_EQ(factor(0), 6) << "an enemy that has stopped growing";
    EXPECT_FLOAT_EQ(factor(2), 60) << "a friend that it can save";
    game.building(3).AttemptConnectTo(game.building(2));
    EXPECT_FLOAT_EQ(factor(2), 0.6f) << "a friend past saving";
}

TEST(BotManager, ChoosesTheFirstOfTheHighestCurves) {
    Sandbox game;
    BotManager& manager = *Object::Create("BotManager").Add<BotManager>();
    EXPECT_THROW(manager.ConfigForDifficulty(0), std::out_of_range);
    for (const float fit : {0.2f, 0.7f, 0.7f})
        manager._botActionDatas.push_back({{.reflexionPowerCurve{{0, -fit}, {1, fit}}}});
    // At difficulty 1 the curves give 0.2, 0.7 and 0.7, and the earlier of the equals wins. At 0
    // they give -0.2, -0.7 and -0.7, so a negative value must be able to win too. Addresses are
    // compared because the last two entries are alike.
    EXPECT_EQ(&manager.ConfigForDifficulty(1), &manager._botActionDatas[1].BotActionConfig());
    EXPECT_EQ(&manager.ConfigForDifficulty(0), &manager._botActionDatas[0].BotActionConfig());
}
