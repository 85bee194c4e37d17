/*
 * Plays the publisher service through a sandboxed game, from start-up and remote settings to ads,
 * purchases and consent. Tests call the static functions of Pelloq, or ZrkRvHandler for rewarded
 * video, and answer the card on screen by pressing a named button through PressWhenShown. Outcomes
 * gather in local lists and counters, so their order and number are checked too. Cohort, premium
 * and consent are chosen before a Relaunch and checked after it, so they have to outlast the run.
 */
#include <gmock/gmock.h>

#include <set>

#include "services/publisher/SdkCard.h"
#include "services/publisher/ZrkRvHandler.h"
#include "services/settings/RemoteRecords.h"
#include "tests/support/Harness.h"
#include "tests/support/SdkEvents.h"

using testing::ElementsAre;

namespace {
const std::string NoAds = "com.ferrowind.burgovia.noads";

// Puts answers of all kinds into one list, so that the order between successes and failures can be
// checked. A failure is noted by its reason alone.
struct Listener : IPurchaseDelegate, Tracked {
    std::vector<std::string> heard;

    void OnInitializeSuccess() override { heard.push_back("ready"); }
    void OnInitializeFailure(InitializationFailureReason) override { heard.push_back("broken"); }
    void OnPurchaseComplete(const std::string& id) override { heard.push_back(id); }
    void OnPurchaseFailure(const std::string&, PurchaseFailureReason reason) override {
        heard.emplace_back(EnumName(reason));
    }
};

void PressWhenShown(Harness& game, const char* name) {
    game.Run(0.5s);
    // A fatal assertion leaves only this helper: if the button does not come up within 10 seconds,
    // the press is skipped and the calling test goes on.
    ASSERT_TRUE(game.RunUntil([&] { return game.CanPress(name); }, 10s)) << name;
    game.Press(name);
    game.Step();
}
} // namespace

TEST(Pelloq, TellsEarlyAndLateSubscribersOnceEach) {
    Sandbox game;
    std::vector<int> told;
    // The first subscriber comes before any step has run, the second after three. A list of
    // exactly 1, 2 also rules out that the second subscription tells the first one again.
    for (const int subscriber : {1, 2}) {
        Pelloq::SubscribeOnInitFinishedEvent(game, [&, subscriber] { told.push_back(subscriber); });
        game.Step(3);
    }
    EXPECT_THAT(told, ElementsAre(1, 2));
}

TEST(Pelloq, KeepsTheDefaultOfARemoteValueOfTheWrongType) {
    Sandbox game;
    // A wrong value costs its own field and no more: MetaMode is still taken beside the unreadable
    // hearts. A list counts as one field, so "two" empties pricesHeads instead of leaving the 1.
    // The second read must not log the complaint again.
    game.WriteFile("remote_settings.json", R"({"cohort": "auto_start", "WinRewardDatas": 4,
        "RemoteConfigSettings": {"dailyChallengeHearts": "many", "MetaMode": 1},
        "SkinPricesDatas": {"pricesHeads": [1, "two"], "pricesShields": [3]}})");
    for (int read = 0; read < 2; ++read) {
        const auto settings = Pelloq::GetItemOrDefault<RemoteConfigSettings>();
        EXPECT_EQ(settings.dailyChallengeHearts, 3);
        EXPECT_EQ(settings.MetaMode, 1);
        EXPECT_FALSE(settings.puShopFeedback);
    }
    EXPECT_EQ(game.Logged("RemoteConfigSettings.dailyChallengeHearts"), 1);
    EXPECT_THAT(Pelloq::GetItemOrDefault<SkinPricesDatas>().pricesHeads, ElementsAre());
    EXPECT_THAT(Pelloq::GetItemOrDefault<SkinPricesDatas>().pricesShields, ElementsAre(3));
    EXPECT_EQ(Pelloq::GetItemOrDefault<WinRewardDatas>().maximumCoinsEarned, 75);
    EXPECT_EQ(Pelloq::GetPlayerCohort(), "auto_start");
}

TEST(Pelloq, TheCohortMenuReachesEveryFlagAndMetaMode) {
    Sandbox game;
    EXPECT_EQ(Pelloq::GetPlayerCohort(), "default");
    std::set<std::pair<std::string, bool>> flags;
    std::set<int> metaModes;
    for (const std::string& file : Content::List("cohorts")) {
        const std::string cohort = Content::Stem(file);
        Pelloq::ShowCohortDebugMenu();
        PressWhenShown(game, cohort.c_str());
        game.Relaunch();
        EXPECT_EQ(Pelloq::GetPlayerCohort(), cohort);

        const Json settings = ToJson(Pelloq::GetItemOrDefault<RemoteConfigSettings>());
        metaModes.insert(settings["MetaMode"].AsInt());
        for (const std::string& key : settings.keys())
            if (settings[key].isBool()) flags.emplace(key, settings[key].AsBool());
        // A cohort file may leave this section out. Where it is present, each authored key must
        // come back with the same value, so a key the settings do not know fails here.
        if (const Json authored = Content::ReadJson(file)["RemoteConfigSettings"]; !authored.isNull())
            for (const std::string& key : authored.keys())
                EXPECT_EQ(settings[key], authored[key]) << file << ": " << key;
    }
    // A flag seen as both true and false has two entries in the set. One with the same value in
    // all cohorts lacks its opposite and is named.
    for (const auto& [flag, value] : flags) EXPECT_TRUE(flags.contains({flag, !value})) << flag;
    EXPECT_THAT(metaModes, ElementsAre(0, 1, 2));
    EXPECT_EQ(game.Logged("keeps its default"), 0);
}

TEST(Pelloq, ARewardedVideoCompletesOnceWhileTheGameIsPaused) {
    for (const std::string_view ending : {"finishAd", "skipAd", "destroyed"}) {
        Sandbox game;
        SdkEvents events;
        events.Listen();
        Time::SetScale(0);
        std::vector<bool> rewards;
        ZrkRvHandler::ShowRv(game, "free_coins", [&] { rewards.push_back(true); }, [&] { rewards.push_back(false); });
        // Destroying the card without an answer must still end the video, as a failure.
        if (ending == "destroyed")
            Destroy(FindInScene<SdkCard>()->object());
        else
            PressWhenShown(game, ending.data());
        // Leaves time for a second completion to show up before the list is held to one entry.
        game.Run(5s);

        EXPECT_THAT(rewards, ElementsAre(ending == "finishAd")) << ending;
        const auto sent = events.Take();
        ASSERT_EQ(sent.size(), 2u) << ending;
        EXPECT_EQ(sent[0].Dump(), R"({"name":"rv_started","properties":{"rv_name":"free_coins"}})");
        EXPECT_EQ(sent[1]["name"], ending == "finishAd" ? "rv_completed" : "rv_failed");
    }
}

TEST(Pelloq, PacesInterstitialsAndSparesPremiumPlayers) {
    Sandbox game;
    int completions = 0;
    const auto shows = [&] {
        Pelloq::ShowInterstitial(game, [&] { ++completions; });
        // The card is looked for without a step in between, so it has to exist when
        // ShowInterstitial returns.
        const bool shown = bool(FindInScene<SdkCard>());
        if (shown) PressWhenShown(game, "finishAd");
        return shown;
    };
    game.Run(60s);
    EXPECT_FALSE(shows()) << "before the first game";
    Pelloq::OnGameFinished(true, 0, "1", {});
    EXPECT_TRUE(shows());
    EXPECT_FALSE(shows()) << "right after another";
    Pelloq::EnablePremium();
    game.Relaunch();
    // Waits as long as before the ad that was shown, so that the pause between ads is not what
    // holds this one back.
    game.Run(60s);
    EXPECT_FALSE(shows()) << "premium";
    // Four calls and one ad: the completion also runs when nothing is shown, so callers can go on
    // either way.
    EXPECT_EQ(completions, 4);
}

TEST(Pelloq, TheStoreAnswersEveryPurchaseToEveryListener) {
    Sandbox game;
    Listener first, second, leaver;
    for (Listener* listener : {&first, &first, &second, &leaver}) Pelloq::RegisterPurchaseDelegate(listener);
    Pelloq::UnregisterPurchaseDelegate(&leaver);
    // This listener is destroyed at the end of the statement without unregistering, so the answers
    // below have to pass over it.
    Pelloq::RegisterPurchaseDelegate(std::make_unique<Listener>().get());

    Pelloq::Purchase("unknown");
    Pelloq::Purchase(NoAds);
    // The card of the purchase above is still open, so this one is refused as pending before the
    // first is cancelled.
    Pelloq::Purchase(NoAds);
    PressWhenShown(game, "cancelPurchase");
    Pelloq::Purchase(NoAds);
    PressWhenShown(game, "confirmPurchase");
    Pelloq::RestorePurchases(game, [&](RestorePurchasesResult result) { first.heard.emplace_back(EnumName(result)); });

    EXPECT_THAT(first.heard, ElementsAre("ready", "ProductUnavailable", "ExistingPurchasePending", "UserCancelled",
                                         NoAds, NoAds, "SuccessRestorationProcess"));
    // One fewer than first: the restored product reaches both listeners, but the result of
    // restoring goes only to the callback, which writes into first.
    EXPECT_EQ(second.heard.size(), 6u);
    EXPECT_THAT(leaver.heard, ElementsAre("ready"));
}

TEST(Pelloq, AsksForConsentOnceAndLetsItBeWithdrawn) {
    Sandbox game;
    Pelloq::ShowGDPRBanner();
    PressWhenShown(game, "allowAnalytics");
    game.Relaunch();
    Pelloq::ShowGDPRBanner();
    EXPECT_FALSE(FindInScene<SdkCard>());
    EXPECT_TRUE(Pelloq::IsAnalyticsAllowed());

    Pelloq::ShowGDPRSettings();
    PressWhenShown(game, "refuseAnalytics");
    EXPECT_FALSE(Pelloq::IsAnalyticsAllowed());
}
