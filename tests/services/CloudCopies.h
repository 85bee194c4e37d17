#pragma once

#include <gtest/gtest.h>

#include "economy/piggybank/PiggyBankRegistry.h"
#include "flow/GameManager.h"
#include "tests/services/SaveRig.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Playtest.h"

/// Two copies of one player's progress: the cloud's, made on another device, and this device's.
namespace CloudCopies {
enum Copy { Cloud, ThisDevice };

inline int CoinsIn(const std::optional<std::string>& text) { return SaveRig::CoinsIn(text); }

/// A field of a record's text, or -1.
inline int FieldIn(const std::optional<std::string>& text, const char* field) {
    if (!text) return -1;
    const Json json = Json::Parse(*text);
    return json[field].isNumber() ? json[field].AsInt() : -1;
}

/// A value with every object's keys in order, as the server gives its objects back.
inline Json Sorted(const Json& value) {
    if (value.isArray()) {
        Json array = Json::NewArray();
        for (const Json& item : value.values()) array.Append(Sorted(item));
        return array;
    }
    if (!value.isObject()) return value;
    std::vector<std::string> keys = value.keys();
    std::ranges::sort(keys);
    Json object = Json::NewObject();
    for (const std::string& key : keys) object.Set(key, Sorted(value[key]));
    return object;
}

/// Whether the server holds the text of a file of the device's.
inline bool Holds(const TestServer& server, const std::string& user, const std::string& key, const Playtest& game) {
    const auto stored = server.Stored(user, key);
    const auto file = game.ReadFile(key + ".json");
    return stored && file && Json::Parse(*stored) == Sorted(Json::Parse(*file));
}

/// The cloud's copy, on an account that this device logs in to: level 12, 500 coins, 500 in the piggy bank, a town and
/// a level chest. The record named is not JSON at all. Gives the account's user id.
inline std::string StoreCloudsCopy(TestServer& server, const std::string& unreadable = "") {
    const std::string user = server.AddAccount(KnownDevice);
    const std::pair<const char*, const char*> records[] = {
        {"player_save", R"({"currentLevel": 12, "highestLevelProgress": 12, "coins": 500, "onboardingEnded": true})"},
        {"piggy_bank_save", R"({"currentCoinAmount": 500})"},
        {"town_save", R"({"level": 3, "experience": 40})"},
        {"levelchest_save", R"({"currentProgress": 4})"},
    };
    for (const auto& [key, text] : records) server.Store(user, key, key == unreadable ? "not JSON at all" : text);
    return user;
}

/// Launches in real time, as a player's device does, so that the server can answer while the game waits for it.
inline void BootPaced(Playtest& game) {
    if (game.isRunning()) game.Quit();
    game.Preference("GDPR", 1).Launch();
    EXPECT_TRUE(game.RunPacedUntil([] { return Scenes::ActiveName() != "Main" && GameManager::Instance(); }));
}

inline void GoOnline(Playtest& game, TestServer& server) {
    Connect(game, server);
    game.Preference(NakamaServer::LOGIN_STATE_KEY, KnownLoginState()).Remote("MetaMode", 0);
    game.Remote("piggyBankEnabled", true);
}

/// A new device on the account starts while the server is slow: it begins afresh, and the cloud's copy comes late.
inline void StartWhileTheServerIsSlow(TestServer& server, Playtest& game) {
    server.Delay(ReadRoute, 6);
    GoOnline(game, server);
    game.Boot();
}

/// This device's copy, at level 2 with 7 coins, 70 in the piggy bank, a town and no level chest, has just earned an
/// eighth coin and met the cloud's copy: the question is open. If `asked` already, it was open at the launch.
inline void MeetTheCloudsCopy(TestServer& server, Playtest& game, bool asked = false) {
    GoOnline(game, server);
    game.Player("coins", 7).WriteFile("piggy_bank_save.json", R"({"currentCoinAmount": 70})");
    game.WriteFile("town_save.json", R"({"level": 1, "experience": 5})");
    if (asked) game.Preference(NakamaServer::MERGE_CHOICE_KEY, 2);
    game.StartAtMenu(2);
    game.hub().ChangeCoinBalance(1);
    EXPECT_TRUE(game.RunPacedUntil([&] { return game.IsOpen("UIAccountMergeView"); }));
    EXPECT_TRUE(game.RunPacedUntil([&] { return CoinsIn(game.ReadFile("player_save.json")) == 8; }));
}

inline std::string AskAboutTheCloudsCopy(TestServer& server, Playtest& game, const std::string& unreadable = "") {
    const std::string user = StoreCloudsCopy(server, unreadable);
    MeetTheCloudsCopy(server, game);
    return user;
}

/// What the launch shows and what the files hold are all of one copy.
inline void ExpectCopy(Playtest& game, Copy copy, int deviceCoins = 8) {
    const bool cloud = copy == Cloud;
    EXPECT_EQ(game.hub().LevelProgress, cloud ? 12 : 2);
    EXPECT_EQ(game.hub().Coins(), cloud ? 500 : deviceCoins);
    EXPECT_EQ(game.hub().PiggyBankRegistry()->CoinAmount(), cloud ? 500 : 70);
    EXPECT_EQ(FieldIn(game.ReadFile("town_save.json"), "experience"), cloud ? 40 : 5);
    EXPECT_EQ(FieldIn(game.ReadFile("levelchest_save.json"), "currentProgress"), cloud ? 4 : -1);
}

/// Whether the server holds all of one copy.
inline bool IsCopy(const TestServer& server, const std::string& user, Copy copy, int deviceCoins = 8) {
    const bool cloud = copy == Cloud;
    return CoinsIn(server.Stored(user, "player_save")) == (cloud ? 500 : deviceCoins) &&
           FieldIn(server.Stored(user, "piggy_bank_save"), "currentCoinAmount") == (cloud ? 500 : 70) &&
           FieldIn(server.Stored(user, "town_save"), "experience") == (cloud ? 40 : 5) &&
           FieldIn(server.Stored(user, "levelchest_save"), "currentProgress") == (cloud ? 4 : -1);
}
} // namespace CloudCopies
