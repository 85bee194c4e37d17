// One table of damage (Damage.h), done to everything that the game reads from outside itself.

#include "tests/game/Damage.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "economy/piggybank/PiggyBankRegistry.h"
#include "engine/platform/HttpTransport.h"
#include "flow/player/PlayerProfile.h"
#include "match/levels/LevelSets.h"
#include "meta/chests/LevelChestRegistry.h"
#include "meta/collection/CollectionProfile.h"
#include "services/settings/RemoteRecords.h"
#include "tests/services/SaveRig.h"
#include "tests/support/MatchPlaytest.h"
#include "tests/support/Monkey.h"
#include "town/model/TownProfile.h"
#include "world/hexmap/HexMapRegistry.h"

namespace {
/// A sound file of the data folder, and a cohort that uses it.
struct Sample {
    // The name serves as file name, as the word sought in the log and as the suffix of the test's
    // name, so it must be unique and hold only letters, digits and underscores.
    std::string name, cohort, text;

    std::string file() const { return name + ".json"; }
    // Samples with this ending also go through the tests that spoil one value at a time, which
    // look up their readers in Records() by the same name.
    bool isSave() const { return name.ends_with("_save"); }
};

// GoogleTest finds this through the argument's namespace and prints the name in place of the raw
// bytes of the sample.
void PrintTo(const Sample& sample, std::ostream* out) { *out << sample.name; }

// The settings are written from their own types, so the sample follows when a field is renamed.
// Optional features are switched on, so that the game has a use for the values that get spoilt.
std::string RemoteSettings() {
    const std::vector<std::string> perPower{"Freeze=3", "Meteorite=3"};
    return Json::NewObject({
                               {"RemoteConfigSettings", ToJson(RemoteConfigSettings{.puShopFeedback = true,
                                                                                    .fakeMultiplayer = true,
                                                                                    .dailyChallenge = true,
                                                                                    .enableCollectionMeta = true,
                                                                                    .timerEnabled = true,
                                                                                    .piggyBankEnabled = true})},
                               {"LifeSystemSettings", ToJson(LifeSystemSettings{.enabled = true})},
                               {"WinRewardDatas", ToJson(WinRewardDatas())},
                               {"SkinPricesDatas", ToJson(SkinPricesDatas{{0, 10}, {0, 10}, {0, 10}})},
                               {"PowerUpShopDatas",
                                ToJson(PowerUpShopDatas{perPower, perPower, perPower, perPower, perPower, perPower})},
                           })
        .Dump();
}

// Each text must load without a complaint, which the first DamagedFile test confirms at its end.
// The tests below walk through the values found here, so a field added to a save sample is spoilt
// and cut along with the others. A save needs at least two members to be cut between them.
std::vector<Sample> Samples() {
    return {
        {"player_save", "lives_and_timer",
         R"({"highestLevelProgress": 25, "currentLevel": 25, "lastLevelSucceeded": 24, "coins": 900, "crowns": 4,
             "lives": 2, "currentRegion": 1, "onboardingEnded": true,
             "_dailyChallengeSave": {"lastDayPlayed": 31, "heartsLeft": 2, "rewards": "Coins 200", "bossHead": "head_bear"},
             "_powerUps": [{"name": "Freeze", "quantity": 2}], "_tutorials": ["CONNECT"],
             "refillables": [{"id": "life", "lastRefillTimestamp": "01/31/2026 11:55:00"}]})"},
        {"town_save", "default",
         R"({"level": 2, "radius": 6, "experience": 30, "villagerCount": 12,
             "unlockedBuildings": [{"achievementId": "a", "data": "Cottage", "x": 0, "z": 0, "size": 1}],
             "placedBuildings": [{"achievementId": "b", "data": "Cottage", "x": 28, "z": 28, "size": 1}]})"},
        {"world_save", "planet", R"({"planetId": 1, "level": 24, "playerTileIds": [3, 4, 5]})"},
        {"collection_save", "default",
         R"({"categories": [{"name": "Coin", "items": [{"id": "Carousel", "fragmentCount": 2, "isCollected": false}]}],
             "freeRewardTimestamp": "01/31/2026 11:55:00", "freeRewardCount": 1, "cooldownTimestamp": "01/31/2026 11:55:00"})"},
        {"levelchest_save", "default",
         R"({"currentProgress": 2, "level": 1, "rewardlevel": 1, "collectionRewardLevel": 1})"},
        {"piggy_bank_save", "default", R"({"level": 1, "currentCoinAmount": 300})"},
        {"preferences", "default",
         R"({"GDPR": 1, "SFXVolume": 0.5, "MusicVolume": 0.5, "HapticsActive": 1, "BattleModeValue": 0.5,
             "Pelloq.Cohort": "leaderboard", "Pelloq.GameCount": 30, "LocalStorage.AppLaunchCount": 3,
             "OrbiskZrk.LeaderBoard.Rank": 50, "OrbiskZrk.LeaderBoard.Score": 70,
             "HeadCustomization": "head_bear", "HeadOwnedCustomization": "head_bear head_fox",
             "DAILY_COINS_Owned": 1, "DAILY_COINS_LastClaimed": "639054576000000000", "nakama.login_state": "{}"})"},
        {"remote_settings", "default", RemoteSettings()},
        {"deployment", "default",
         R"({"environments": [], "mixpanelToken": "", "privacyPolicyUrl": "https://example.org"})"},
    };
}

// Compares whole contents and ignores names, so it does not matter what the game calls the copy
// that it keeps. Subfolders are not searched.
bool AnyFileHolds(const Harness& game, const std::string& text) {
    for (const auto& entry : std::filesystem::directory_iterator(game.setup.dataFolder))
        if (Files::Read(entry.path()) == text) return true;
    return false;
}

// Info lines do not count, so a file may be mentioned in passing without that being taken for a
// complaint.
int Complaints(const Harness& game, std::string_view about) {
    return int(std::ranges::count_if(game.log(), [&](const Harness::LogLine& line) {
        return line.level != Log::Level::Info && line.text.find(about) != about.npos;
    }));
}

/// Launches with the text in place of the sample, and runs until the first scene of play has settled.
void LaunchWith(Playtest& game, const Sample& sample, const std::string& text) {
    // These values are planted first and the sample is written after them. When the sample is the
    // player's save or the preferences, the spoilt text thus replaces the planted file.
    game.Player("currentLevel", 25).Player("highestLevelProgress", 25).Player("coins", 900);
    game.Preference("GDPR", 1).Preference("Pelloq.Cohort", sample.cohort);
    game.WriteFile(sample.file(), text);
    game.Launch();
    game.Run(5s);
    // Damaged preferences lose the consent planted above, and the game then asks for it again.
    if (game.CanPress("_OnAcceptClicked")) game.Press("_OnAcceptClicked");
    game.Run(1s);
    // A fatal assertion leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(GameManager::Instance() && game.hub().PlayerRegistry());
}

class DamagedFile : public testing::TestWithParam<Sample> {};
} // namespace

// Each kind of ruinous damage gets a game of its own, so neither files nor log lines carry over
// from one kind to the next.
TEST_P(DamagedFile, IsNamedInTheLogAndKeptAndTheGameStarts) {
    const Sample& sample = GetParam();
    for (const Damage& damage : RuinousDamage()) {
        SCOPED_TRACE(damage.name);
        const std::string text = damage.apply(sample.text);
        Playtest game(Edition::Release);
        ASSERT_NO_FATAL_FAILURE(LaunchWith(game, sample, text));
        // With any other file ruined, the planted level 25 must survive. In the player's save the
        // level is itself part of what was ruined.
        if (sample.name != "player_save") EXPECT_EQ(game.hub().LevelProgress, 25);
        game.Quit();
        // An empty save counts as none, and holds nothing to rescue.
        if (text.empty() && sample.isSave()) continue;
        EXPECT_GT(Complaints(game, sample.name), 0);
        EXPECT_TRUE(AnyFileHolds(game, text));
    }

    // The control run: were the untouched sample to draw complaints, those counted above would say
    // nothing about the damage.
    Playtest game(Edition::Release);
    LaunchWith(game, sample, sample.text);
    EXPECT_EQ(Complaints(game, sample.name), 0) << "the sample itself is not sound";
}

TEST_P(DamagedFile, WithAValueThatNoReaderKnowsReadsTheRest) {
    const Sample& sample = GetParam();
    for (const Damage& damage : UnknownValues()) {
        SCOPED_TRACE(damage.name);
        Playtest game(Edition::Release);
        ASSERT_NO_FATAL_FAILURE(LaunchWith(game, sample, damage.apply(sample.text)));
        // This holds for the player's save too, because its sample has the same level 25 as the
        // planted one.
        EXPECT_EQ(game.hub().LevelProgress, 25);
        game.Quit();
        // An unknown member is passed over in silence, unlike a known one with a wrong value.
        EXPECT_EQ(Complaints(game, sample.name), 0);
    }
}

TEST_P(DamagedFile, WithWildValuesStillLetsThePlayerPlay) {
    const Sample& sample = GetParam();
    for (const Damage& damage : WildValues()) {
        const std::string text = damage.apply(sample.text);
        // The whole text goes into the trace, since some of the wild values depend on the seed and
        // could not be told from the name.
        SCOPED_TRACE(damage.name + ": " + text);
        Playtest game(Edition::Release);
        ASSERT_NO_FATAL_FAILURE(LaunchWith(game, sample, text));
        // A file refused as a whole needs only to be kept. The game then runs without its values,
        // so playing on would test nothing about them.
        if (Complaints(game, "set aside") > 0) {
            EXPECT_TRUE(AnyFileHolds(game, text));
            continue;
        }

        Monkey monkey(game, Monkey::Seed());
        // Settings may ask more lives for a match than anyone can have.
        const bool mayBeBarred = sample.name == "remote_settings";
        // When the settings may bar the way, the match is loaded directly. Otherwise the monkey
        // has to find one through the screens, as a player would.
        if (mayBeBarred)
            game.hub().LoadEnvironmentAndLevel();
        else
            ASSERT_TRUE(monkey.FindAMatch()) << monkey.Report();
        // No expectation follows the deeds; the game only has to come through all fifty of them.
        for (int deed = 0; deed < 50; ++deed) monkey.Act();
    }
}

// Each sample becomes one run of each DamagedFile test, named after it, as in
// DataFolder/DamagedFile.WithWildValuesStillLetsThePlayerPlay/town_save.
INSTANTIATE_TEST_SUITE_P(DataFolder, DamagedFile, testing::ValuesIn(Samples()),
                         [](const auto& info) { return info.param.name; });

namespace {
/// A value's place in a JSON text, from the top: keys and indices.
using JsonPlace = std::vector<std::variant<std::string, size_t>>;

// Keys are joined by dots and indices stand in brackets: "refillables", 0, "id" gives
// refillables[0].id. The result is compared with the log, so it must match the game's own way of
// writing a place.
std::string PathOf(const JsonPlace& place) {
    std::string path;
    for (const auto& step : place)
        if (const auto* key = std::get_if<std::string>(&step))
            path += (path.empty() ? "" : ".") + *key;
        else
            path += fmt::format("[{}]", std::get<size_t>(step));
    return path;
}

/// Every place in the value, those of lists and records as well as those of what they hold.
void CollectPlaces(const Json& json, JsonPlace& at, std::vector<JsonPlace>& places) {
    // A place is noted before those inside it: {"a":[5]} gives a, then a[0]. The path is shared by
    // the whole recursion, so each push needs its pop. The outermost value itself is not noted.
    for (size_t i = 0; i < json.size(); ++i) {
        at.push_back(json.isObject() ? JsonPlace::value_type(json.keys()[i]) : JsonPlace::value_type(i));
        places.push_back(at);
        CollectPlaces(json.values()[i], at, places);
        at.pop_back();
    }
}

/// The value with the one at that place replaced, or taken out.
Json Edited(const Json& json, const JsonPlace& place, const std::optional<Json>& replacement, size_t depth = 0) {
    // The copy is rebuilt level by level, and only the branch that leads to the place is entered;
    // its siblings are copied whole. The place must have at least one step.
    Json edited = json.isObject() ? Json::NewObject() : Json::NewArray();
    for (size_t i = 0; i < json.size(); ++i) {
        // A key and an index are different alternatives of the variant and never compare equal, so
        // a step matches only in the kind of container it was made for.
        const bool here = json.isObject() ? place[depth] == JsonPlace::value_type(json.keys()[i])
                                          : place[depth] == JsonPlace::value_type(i);
        std::optional<Json> value = json.values()[i];
        // At the last step the replacement is taken as it is. An empty one drops the value, and in
        // a list the later elements then move up: [3,4,5] without its first is [4,5].
        if (here) value = depth + 1 == place.size() ? replacement : Edited(*value, place, replacement, depth + 1);
        if (!value) continue;
        json.isObject() ? edited.Set(json.keys()[i], std::move(*value)) : edited.Append(std::move(*value));
    }
    return edited;
}

/// Values that no field of that value's kind can take.
std::vector<Json> WrongFor(const Json& value) {
    // Whole numbers are tried twice: as the text "7", which must not be converted, and as
    // 3,000,000,000, which is a number but exceeds the largest int, 2,147,483,647. Fractions,
    // booleans, lists and records get a text.
    if (value.isString()) return {Json(7)};
    if (value.kind() == Json::Kind::Integer) return {Json("7"), Json(3'000'000'000)};
    return {Json("seven")};
}

/// How one record is read: as its owner loads it from the data folder, and by the strict reader.
struct RecordReaders {
    // Plain function pointers suffice, as the readers capture nothing. Both give back JSON, so
    // records of different types fit into one map and can be compared.
    Json (*load)(const std::string& key);
    Json (*strict)(const Json& json);
};

// Binds one record type to the pair of readers. Both end in ToJson of a whole record, so the
// comparison covers the fields left at their defaults as well as those that were read.
template <class Record>
RecordReaders ReadersOf() {
    return {[](const std::string& key) {
                auto record = std::make_shared<Record>();
                // Each load makes a new manager, so nothing remembered from the previous text can
                // hide what this one does. The key is set before Init.
                const Ref<SaveManager> saves = Object::Create(key).Add<SaveManager>();
                saves->key = key;
                saves->Init();
                bool existing = false;
                // The callback writes to a local variable that is checked on the next line, so the
                // load has to answer before TryLoad returns.
                saves->TryLoad(record, [&](bool found) { existing = found; });
                EXPECT_TRUE(existing);
                Destroy(&saves->object());
                return ToJson(*record);
            },
            [](const Json& json) {
                // Sound but for what is left out, which the rest of the record may say.
                Record record;
                ReadRecord(json, record);
                return ToJson(record);
            }};
}

// The keys are the names of the samples. A new sample ending in _save needs an entry here, or the
// tests that go through the records fail. The map is built once, so the reference stays valid.
const std::map<std::string, RecordReaders>& Records() {
    static const std::map<std::string, RecordReaders> records{
        {"player_save", ReadersOf<PlayerSave_0_1>()},
        {"piggy_bank_save", ReadersOf<ZrkPiggyBank::PiggyBankSave_0_1>()},
        {"town_save", ReadersOf<TownSave_0_1>()},
        {"world_save", ReadersOf<HexMapSave_0_1>()},
        {"collection_save", ReadersOf<ZrkCollectionMeta::CollectionSave_0_1>()},
        {"levelchest_save", ReadersOf<LevelChestSave_0_1>()},
    };
    return records;
}
} // namespace

// Each value of each record in turn is given a value of the wrong kind or out of range. It costs only itself: the
// record reads as if it were not there, the log names the file and the place, the file is mended at once, and the text
// that was found is kept beside it.
TEST(WrongValueInASave, CostsOnlyThatValueInEveryRecord) {
    int tried = 0;
    for (const Sample& sample : Samples()) {
        if (!sample.isSave()) continue;
        SCOPED_TRACE(sample.name);
        ASSERT_TRUE(Records().contains(sample.name));
        const RecordReaders readers = Records().at(sample.name);
        const Json sound = Json::Parse(sample.text);

        // One sandbox serves all the places of a record, which is why the log and the rescued copy
        // are cleared in every round.
        Sandbox game;
        std::vector<JsonPlace> places;
        JsonPlace top;
        CollectPlaces(sound, top, places);
        for (const JsonPlace& place : places) {
            // What the record should come to is worked out by leaving the value away and reading
            // the rest strictly. A wrong field therefore takes its default, and a wrong element
            // drops out of its list.
            const Json expected = readers.strict(Edited(sound, place, std::nullopt));
            // Follows the steps down from the top and returns a reference into the sound JSON. The
            // return type is spelled out because a plain lambda would return a copy.
            const Json& value = [&]() -> const Json& {
                const Json* at = &sound;
                for (const auto& step : place)
                    at = std::holds_alternative<size_t>(step) ? &(*at)[std::get<size_t>(step)]
                                                              : &(*at)[std::get<std::string>(step)];
                return *at;
            }();
            for (const Json& wrong : WrongFor(value)) {
                const std::string text = Edited(sound, place, wrong).Dump();
                SCOPED_TRACE(text);
                game.ClearLog();
                game.WriteFile(sample.file(), text);
                EXPECT_EQ(readers.load(sample.name), expected);
                // The repair is looked for after a single step, so it may not wait for the next
                // regular save.
                game.Step();
                EXPECT_EQ(game.Logged(fmt::format("{} is damaged at {}, which takes its default", sample.file(),
                                                  PathOf(place))),
                          1);
                // Texts are compared here, not values, so the mended file must also have its keys
                // in the record's order and the layout of Dump.
                EXPECT_EQ(game.ReadFile(sample.file()), expected.Dump());
                EXPECT_EQ(game.ReadFile(sample.file() + ".damaged"), text);
                // If it stayed, the next round could find this round's copy where its own is
                // missing.
                Files::Delete(game.setup.dataFolder + "/" + sample.file() + ".damaged");
                ++tried;
            }
        }
    }
    // Guards against loops that pass because they found nothing to try.
    EXPECT_GT(tried, 60);
}

// Each record is cut short after each of its values in turn, and within the key that follows, as a disk that failed
// while it wrote leaves it. Every value before the cut is kept, the file is mended at once, and the text that was
// found is kept beside it.
TEST(CutShortSave, KeepsEveryValueBeforeTheCutInEveryRecord) {
    // The text and the record of what should survive grow side by side, one member per turn. The
    // text is never closed, so each cut ends inside the outermost object.
    int tried = 0;
    for (const Sample& sample : Samples()) {
        if (!sample.isSave()) continue;
        SCOPED_TRACE(sample.name);
        const RecordReaders readers = Records().at(sample.name);
        const Json sound = Json::Parse(sample.text);
        Sandbox game;
        std::string text = "{";
        Json kept = Json::NewObject();
        // Stops before the last member, because the second cut needs a key that follows. A sample
        // with n members is cut 2(n - 1) times.
        for (size_t i = 0; i + 1 < sound.size(); ++i) {
            if (i > 0) text += ',';
            Json::AppendQuoted(text, sound.keys()[i]);
            text += ':' + sound.values()[i].Dump();
            kept.Set(sound.keys()[i], sound.values()[i]);
            const std::string next = sound.keys()[i + 1];
            // For the piggy bank's save the cuts are {"level":1, and {"level":1,"currentC. The
            // comma shows that the value before it is whole, whereas a number at the very end
            // might have lost digits.
            for (const std::string& cut : {text + ",", text + ",\"" + next.substr(0, next.size() / 2)}) {
                SCOPED_TRACE(cut);
                game.WriteFile(sample.file(), cut);
                // Members after the cut are absent from the kept record, so the strict reader
                // leaves them at their defaults.
                EXPECT_EQ(readers.load(sample.name), readers.strict(kept));
                game.Step();
                EXPECT_EQ(game.ReadFile(sample.file()), readers.strict(kept).Dump());
                EXPECT_EQ(game.ReadFile(sample.file() + ".damaged"), cut);
                Files::Delete(game.setup.dataFolder + "/" + sample.file() + ".damaged");
                ++tried;
            }
        }
    }
    EXPECT_GT(tried, 20);
}

// The wrong value is a coin count written as text, once in the file on the device and once in the
// copy on the server. In both cases the other progress must come through.
TEST(WrongValueInASave, LeavesThePlayerWhereTheyWereOnThisDeviceAndFromTheServer) {
    {
        Playtest game(Edition::Release);
        game.Player("currentLevel", 25).Player("highestLevelProgress", 25).Player("crowns", 4).Player("coins", "300");
        // Both launches share one folder and one log, so the count of 1 at the end of the second
        // round means that nothing was added to the log.
        for (int launch = 0; launch < 2; ++launch) {
            game.Preference("GDPR", 1).Boot();
            EXPECT_EQ(game.hub().LevelProgress, 25);
            EXPECT_EQ(game.hub().Crowns(), 4);
            EXPECT_EQ(game.hub().Coins(), 0);
            // Mended at the first launch, the file is sound at the second.
            EXPECT_EQ(game.Logged("player_save.json is damaged at coins"), 1);
        }
    }

    TestServer server;
    const std::string user = server.AddAccount(KnownDevice);
    server.Store(user, "player_save",
                 R"({"currentLevel": 30, "highestLevelProgress": 30, "coins": "4321", "crowns": 3})");
    Playtest game;
    Connect(game, server);
    // The planted login state belongs to the device that the server knows, so the game signs in to
    // the account whose save was stored above.
    game.Preference(NakamaServer::LOGIN_STATE_KEY, KnownLoginState()).Preference("GDPR", 1).Launch();
    ASSERT_TRUE(
        game.RunPacedUntil([] { return GameManager::Instance() && GameManager::Instance()->PlayerRegistry(); }));
    EXPECT_EQ(game.hub().LevelProgress, 30);
    EXPECT_EQ(game.hub().Crowns(), 3);
    EXPECT_EQ(game.Logged("The server's copy of player_save is damaged at coins"), 1);
    // The server's copy is kept under a name of its own, apart from the .damaged file that a
    // spoilt save on the device leaves.
    EXPECT_TRUE(game.ReadFile("player_save.json.server.damaged"));
}

TEST(DamagedLevel, IsNamedInTheLogAndThePlayerCanLeave) {
    using enum BuildingTeam;
    // The level has a building of each team, a wall, a brain and a script, so that wild values get
    // into each of these parts.
    const std::string sound = Board()
                                  .Blue(20)
                                  .Red(10)
                                  .Neutral(5)
                                  .Wall(4, 0, 2)
                                  .Brain(RED, 1, 2)
                                  .Script(RED, {{.waitTime = 1, .fromBuildingID = 1, .toBuildingID = 2}})
                                  .Text()
                                  ->text;
    // Each table goes with whether its damage must make the level unreadable. The first entry
    // names std::pair so that the braced ones after it take the same type.
    for (const auto& [table, ruinous] :
         {std::pair{RuinousDamage(), true}, {UnknownValues(), false}, {WildValues(), false}})
        for (const Damage& damage : table) {
            const std::string text = damage.apply(sound);
            // The trace is cut because the deeply nested entry alone is longer than 200,000
            // characters.
            SCOPED_TRACE(damage.name + ": " + text.substr(0, 1500));
            Playtest game;
            // The menu is up before the spoilt level is put in place, so the damage is met when
            // the match loads.
            game.StartAtMenu();
            *LevelFile::Substitute = LevelText{"spoilt.json", text};
            game.hub().LoadEnvironmentAndLevel();
            game.Run(4s);
            // The complaints are counted for each damage but checked only for the ruinous, since a
            // level with odd values may load or be refused.
            const int complaints = game.ExpectException("spoilt.json");
            if (ruinous) EXPECT_EQ(complaints, 1);

            Monkey monkey(game, Monkey::Seed());
            // Whatever became of the level, there must be a way from here into a match.
            EXPECT_TRUE(monkey.FindAMatch()) << monkey.Report();
        }
}

namespace {
/// The real network, but each answer is there by the next frame, and those of one route are spoilt on the way.
class SpoilingTransport : public HttpTransport {
public:
    SpoilingTransport(std::string route, Damage damage) : route_(std::move(route)), damage_(std::move(damage)) {}

    void Send(HttpRequest request, Completion completion) override {
        // The route is worked out before the request is moved away. A URL ending in
        // /v2/server_time fetched by GET gives "GET /v2/server_time". The URL must contain /v2/,
        // as substr throws without it.
        const std::string route = request.method + " " + request.url.substr(request.url.find("/v2/"));
        // The callback holds a pointer to this transport, which must therefore outlive the
        // requests still under way.
        network_->Send(std::move(request), [=, this](HttpResponse response) {
            // Matching the beginning lets a route with parameters after it count too. Only the
            // body is spoilt; the rest of the response arrives as it was sent.
            if (route.starts_with(route_)) response.body = damage_.apply(response.body), ++spoilt;
            completion(response);
        });
    }
    // Waits until the network is idle, whatever wait was asked for. Real delays thus cost no game
    // time, and a request sent from within a completion is waited for as well.
    void Poll(int) override {
        while (network_->IsBusy()) network_->Poll(10);
    }
    bool IsBusy() const override { return network_->IsBusy(); }

    // Counts the answers spoilt, by which the test can tell that the route was used at all.
    int spoilt = 0;

private:
    std::string route_;
    Damage damage_;
    std::shared_ptr<HttpTransport> network_ = MakeCurlTransport();
};

// The parameter is the beginning of the route whose answers are spoilt.
class DamagedAnswer : public testing::TestWithParam<const char*> {};
} // namespace

// Server, network and game are new for each damage, so the progress in the cloud starts from the
// same 4321 coins each time.
TEST_P(DamagedAnswer, NeitherHoldsTheGameUpNorCostsTheProgressInTheCloud) {
    for (const auto& [table, ruinous] :
         {std::pair{RuinousDamage(), true}, {UnknownValues(), false}, {WildValues(), false}})
        for (const Damage& damage : table) {
            SCOPED_TRACE(damage.name);
            TestServer server;
            const std::string user = server.AddAccount(KnownDevice);
            server.Store(user, "player_save", R"({"currentLevel": 30, "coins": 4321})");
            // This route is served only once the server's own routes are added; the other three do
            // without them.
            if (std::string_view(GetParam()) == "GET /v2/server_time") server.AddOwnRoutes();

            // Declared before the game, which holds a pointer to it, so it is destroyed after the
            // game.
            SpoilingTransport network(GetParam(), damage);
            Playtest game;
            game.setup.http = &network;
            Json deployment = Json::Parse(server.Deployment());
            deployment.Erase("mixpanelToken");
            Connect(game, server);
            // Written after Connect, so that this deployment, without the token, is the one that
            // the launch reads.
            game.WriteFile("deployment.json", deployment.Dump());
            game.Remote("MetaMode", 2).Preference(NakamaServer::LOGIN_STATE_KEY, KnownLoginState()).Boot();
            // A changed balance gives the game something to save, and so a reason to use the write
            // route.
            game.hub().ChangeCrownsBalance(1);
            game.Run(12s);
            game.Quit();

            // Without this, a route that the game never called would pass unnoticed.
            EXPECT_GT(network.spoilt, 0);
            if (ruinous) EXPECT_GT(Complaints(game, "The answer makes no sense"), 0);
            // Crowns were changed but coins were not, so 4321 in the cloud shows that the stored
            // progress was not overwritten by a blank one.
            const bool inTheCloud = Json::Parse(*server.Stored(user, "player_save"))["coins"] == Json(4321);
            // A copy that arrives unreadable is kept on the device before a fresh one takes its place.
            EXPECT_TRUE(inTheCloud || game.ReadFile("player_save.json.server.damaged"));
        }
}

// The last route is spelled out again in the test, where it is compared as text, so the two must
// be changed together. With no name generator given, the runs are numbered 0 to 3 in this order.
INSTANTIATE_TEST_SUITE_P(Server, DamagedAnswer,
                         testing::Values(DeviceLoginRoute, ReadRoute, WriteRoute, "GET /v2/server_time"));
