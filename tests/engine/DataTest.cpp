/*
 * Checks how data is read, written and kept: records to and from JSON, damaged texts, formatted
 * numbers and dates, random numbers and curves, and the files of preferences. Records list their
 * members with FIELDS, which sets both the names looked up and the order written. Strict reading
 * throws an error that names the key, while reading a stored record keeps what it can and returns
 * a list of faults. The preference tests change values, step or relaunch the sandbox, and then
 * look at the file or at what was loaded again.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "services/persistence/Save.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Harness.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {
// Read by name or by number but written as the number, so reordering the names would change what
// stored records mean.
enum class Flavour { Sweet, Sour };

struct Item {
    int count = 1;
    Flavour flavour = Flavour::Sweet;
    FIELDS(count, flavour)
};

struct Record {
    float share = 0.1f;
    bool on = true;
    Vec3 place;
    std::vector<Item> items;
    std::map<std::string, int> stock;
    FIELDS(share, on, place, items, stock)
};
} // namespace

// The null leaves "on" at its default, the unknown "x" is dropped, and the output follows the
// order of FIELDS rather than that of the input. A vector may come as a list but is written as an
// object, and 0.1f is written as 0.1, not with the digits of its nearest double.
TEST(Fields, KeepDefaultsOrderAndShortFloats) {
    const auto record = FromJson<Record>(
        Json::Parse(R"({"stock": {"a": 2}, "items": [{"flavour": "Sour"}], "on": null, "place": [1, 2, 3], "x": 0})"));
    EXPECT_EQ(ToJson(record).Dump(), R"({"share":0.1,"on":true,"place":{"x":1.0,"y":2.0,"z":3.0},)"
                                     R"("items":[{"count":1,"flavour":1}],"stock":{"a":2}})");
    // Writing straight to text must give the same bytes as going through a Json value.
    std::string written;
    WriteJson(record, written);
    EXPECT_EQ(written, ToJson(record).Dump());
    EXPECT_EQ(FindField<bool>(record, "on"), &record.on);
    // A field is found only under its own type: "share" is a float, so asking for a bool gives
    // null.
    EXPECT_EQ(FindField<bool>(record, "share"), nullptr);
}

TEST(Fields, NameTheKeyOfWhatTheyRefuse) {
    // The path leads through lists and members to the value refused. 3000000000 is above the
    // largest int, 2147483647, and 1e300 above the largest float. A character 0 in a key appears
    // in the path as U+FFFD, which is EF BF BD in UTF-8. The last two cases make sure that deep
    // nesting ends in an ordinary error.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"items": [{}, {"count": "2"}]})", "items[1].count: expected a whole number"},
        {R"({"items": [{"count": 3000000000}]})", "items[0].count: the number is out of range"},
        {R"({"items": [{"flavour": "Salty"}]})", "items[0].flavour: unknown name"},
        {R"({"share": 1e300})", "share: the number is out of range"},
        {R"({"place": [1, 2]})", "place: expected a list of 3"},
        {R"([])", "expected an object"},
        {R"({"on": tr)", "line 1"},
        {"{\"items\": [{\"flavour\": \"\xff\"}]}", "items[0].flavour: the text holds a character 0"},
        {R"({"stock": {"a\u0000": 1}})", "stock.a\xEF\xBF\xBD: the key holds a character 0"},
        {"{\"share\": " + std::string(70, '[') + std::string(70, ']') + "}", "share: expected a number"},
        {std::string(100'000, '['), "the text ends before its value does"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { FromJson<Record>(Json::Parse(text)); }, ThrowsMessage<JsonError>(HasSubstr(message)));
}

TEST(Json, WritesOnOneLineAsTheLibraryDoes) {
    const Json json = Json::Parse(R"({"a": [1, -2, 0.1, 1e30, 3.0, true, null], "t\u00e9": "\"\\\n\u0001/",
                                      "b": {"c": "Bär", "d": {}, "e": []}})");
    EXPECT_EQ(json.Dump(),
              R"({"a":[1,-2,0.1,1e+30,3.0,true,null],"té":"\"\\\n\u0001/","b":{"c":"Bär","d":{},"e":[]}})");
    EXPECT_EQ(Json::Parse(json.Dump()), json);
    // C3 opens a two-byte character but 28 cannot continue it, so the lone byte becomes U+FFFD and
    // the "(" after it is kept.
    EXPECT_EQ(Json(std::string("\xC3\x28")).Dump(), "\"\xEF\xBF\xBD(\"");
}

TEST(Json, ReadsANumberTooLargeToHoldAsOneValueThatFitsNothing) {
    // A 1 with 400 zeros is far beyond the largest double, about 1.8e308. Such a number keeps its
    // own digits, so it can be written back unchanged although no number type can take it. 1e-400
    // is too small instead, and simply becomes 0.
    const std::string digits = "1" + std::string(400, '0');
    const std::string text = R"({"a": 1e400, "b": [-)" + digits + R"(, 2], "c": "\u0001", "d": 1e-400})";
    const Json json = Json::Parse(text);
    EXPECT_EQ(json["b"][1], Json(2));
    EXPECT_EQ(json["c"], Json("\x01"));
    EXPECT_EQ(json["d"], Json(0.0));
    for (const Json* large : {&json["a"], &json["b"][0]}) {
        EXPECT_TRUE(large->isNumber());
        EXPECT_THAT([&] { large->AsInt(); }, ThrowsMessage<JsonError>(HasSubstr("too large")));
        EXPECT_THAT([&] { large->AsFloat(); }, ThrowsMessage<JsonError>(HasSubstr("too large")));
    }
    EXPECT_EQ(json.Dump(), R"({"a":1e400,"b":[-)" + digits + R"(,2],"c":"\u0001","d":0.0})");
    EXPECT_NE(json["a"], Json(1));
    EXPECT_EQ(json["a"], Json::Parse("1e400"));

    JsonFaults faults;
    Record record;
    // Reading field by field goes on after a fault: the share keeps its default 0.1, and the first
    // item stays in the list with its count unread, so the second item is still at index 1.
    FromJsonFieldByField(Json::Parse(R"({"share": 1e999, "items": [{"count": 1e400}, {"count": 4}]})"), record, faults);
    EXPECT_EQ(record.share, 0.1f);
    ASSERT_EQ(record.items.size(), 2u);
    EXPECT_EQ(record.items[1].count, 4);
    ASSERT_EQ(faults.unreadable.size(), 2u);
    EXPECT_EQ(faults.unreadable[1].path(), "items[0].count");

    // In one pass, however many there are.
    std::string many = "[";
    // 5000 pairs and the closing 1 make 10,001 values. Odd indexes hold the second of a pair, so
    // 9,999 is -1e999.
    for (int i = 0; i < 5000; ++i) many += "1e400,-1e999,";
    const Json all = Json::Parse(many + "1]");
    ASSERT_EQ(all.size(), 10'001u);
    EXPECT_EQ(all[9'999].TooLargeNumber(), "-1e999");
    EXPECT_EQ(all[10'000], Json(1));
    EXPECT_EQ(all.Dump(), many + "1]");
}

namespace {
struct Saved {
    int level = 0, coins = 0;
    std::string name;
    std::vector<std::string> bought;
    std::vector<Item> items;
    Item best;
    FIELDS(level, coins, name, bought, items, best)
};

/// Lists and objects in turn, `depth` of them, around `inside`.
std::string Nested(size_t depth, const std::string& inside, bool compact = false) {
    std::string text;
    // Even levels open a list and odd ones an object, so depth 3 gives [{"k": [inside]}]. The
    // compact form leaves out the space after the colon to match what Dump writes.
    for (size_t i = 0; i < depth; ++i) text += i % 2 ? (compact ? "{\"k\":" : "{\"k\": ") : "[";
    text += inside;
    // Closes from the innermost level outwards. The test comes before the decrement, so the
    // unsigned index ends at 0 without wrapping within the loop.
    for (size_t i = depth; i-- > 0;) text += i % 2 ? "}" : "]";
    return text;
}
} // namespace

// What the game does not know, however deep, what no store would take, and what a failing disk cut short: each costs
// only the values it touches.
TEST(Fields, AStoredTextCostsOnlyTheValuesThatItDamaged) {
    // The cases below cut this text at places found by searching it, so its spacing and the order
    // of its keys matter.
    const std::string sound =
        R"({"level": 12, "coins": 590, "name": "Ada", "bought": ["noads", "vip"], "items": [{"count": 2}, {"count": 3}], )"
        R"("best": {"count": 4, "flavour": 1}})";
    struct Case {
        std::string name, text;
        /// The record as read, and the places that took their defaults or were left out.
        std::string read;
        // Paths as the faults give them, in order. An empty path stands for the record itself,
        // when the text ends between two of its members.
        std::vector<std::string> damaged;
    };
    // The items name no flavour, so the default 0 appears for them here.
    const std::string all =
        R"({"level":12,"coins":590,"name":"Ada","bought":["noads","vip"],)"
        R"("items":[{"count":2,"flavour":0},{"count":3,"flavour":0}],"best":{"count":4,"flavour":1}})";
    // An unknown value may nest to any of these depths without harm, but a known one of the wrong
    // kind costs its field. Damaged texts within a list are left out, and their paths count places
    // in the stored text: after "noads" both bought[1] and bought[2] are named. A text cut at "59"
    // must not be read as 59 coins, so the number falls back to 0. A cut inside "best" keeps the
    // count read before it.
    const Case cases[] = {
        {"sound", sound, all, {}},
        {"an unknown value nested 70 deep", R"({"x": )" + Nested(70, "1") + ", " + sound.substr(1), all, {}},
        {"an unknown value nested 100,000 deep",
         R"({"x": )" + Nested(100'000, "\"\\u0000\"") + ", " + sound.substr(1),
         all,
         {}},
        {"a known value nested 70 deep",
         R"({"level": 12, "coins": )" + Nested(70, "5") +
             R"(, "name": "Ada", "bought": ["noads", "vip"], "items": [{"count": 2}, {"count": 3}], )"
             R"("best": {"count": 4, "flavour": 1}})",
         R"({"level":12,"coins":0,"name":"Ada","bought":["noads","vip"],"items":[{"count":2,"flavour":0},)"
         R"({"count":3,"flavour":0}],"best":{"count":4,"flavour":1}})",
         {"coins"}},
        {"a character 0",
         R"({"level": 12, "coins": 590, "name": "A\u0000a"})",
         R"({"level":12,"coins":590,"name":"","bought":[],"items":[],"best":{"count":1,"flavour":0}})",
         {"name"}},
        {"half a UTF-16 pair",
         R"({"level": 12, "bought": ["noads", "\ud83d", "vip\udc00"]})",
         R"({"level":12,"coins":0,"name":"","bought":["noads"],"items":[],"best":{"count":1,"flavour":0}})",
         {"bought[1]", "bought[2]"}},
        {"a whole UTF-16 pair",
         R"({"level": 12, "name": "\ud83d\ude00"})",
         "{\"level\":12,\"coins\":0,\"name\":\"\xF0\x9F\x98\x80\",\"bought\":[],\"items\":[],\"best\":{\"count\":1,"
         "\"flavour\":0}}",
         {}},
        {"a byte that is not UTF-8",
         "{\"level\": 12, \"name\": \"A\xC3\x28\"}",
         R"({"level":12,"coins":0,"name":"","bought":[],"items":[],"best":{"count":1,"flavour":0}})",
         {"name"}},
        {"a key with a character 0",
         R"({"level": 12, "coi\u0000ns": 590})",
         R"({"level":12,"coins":0,"name":"","bought":[],"items":[],"best":{"count":1,"flavour":0}})",
         {"coi\xEF\xBF\xBDns"}},
        {"cut after the coins",
         sound.substr(0, sound.find(R"("name")")),
         R"({"level":12,"coins":590,"name":"","bought":[],"items":[],"best":{"count":1,"flavour":0}})",
         {""}},
        {"cut in the coins",
         sound.substr(0, sound.find("590") + 2),
         R"({"level":12,"coins":0,"name":"","bought":[],"items":[],"best":{"count":1,"flavour":0}})",
         {"coins"}},
        {"cut in a text of a list",
         sound.substr(0, sound.find("vip") + 2),
         R"({"level":12,"coins":590,"name":"Ada","bought":["noads"],"items":[],"best":{"count":1,"flavour":0}})",
         {"bought[1]"}},
        {"cut in an item of a list",
         sound.substr(0, sound.find(R"({"count": 3)") + 5),
         R"({"level":12,"coins":590,"name":"Ada","bought":["noads","vip"],"items":[{"count":2,"flavour":0}],)"
         R"("best":{"count":1,"flavour":0}})",
         {"items[1]"}},
        {"cut in a record within",
         sound.substr(0, sound.find(R"("flavour": 1)")),
         R"({"level":12,"coins":590,"name":"Ada","bought":["noads","vip"],"items":[{"count":2,"flavour":0},)"
         R"({"count":3,"flavour":0}],"best":{"count":4,"flavour":0}})",
         {"best"}},
        {"cut, and zeros after",
         sound.substr(0, sound.find(R"("name")")) + std::string(4096, '\0'),
         R"({"level":12,"coins":590,"name":"","bought":[],"items":[],"best":{"count":1,"flavour":0}})",
         {""}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Saved record;
        // The faults are returned rather than thrown, so the record can be compared even when the
        // text was cut.
        const JsonFaults faults = ReadStoredRecord(test.text, record);
        EXPECT_EQ(ToJson(record).Dump(), test.read);
        std::vector<std::string> damaged;
        for (const JsonError& fault : faults.unreadable) damaged.push_back(fault.path());
        EXPECT_EQ(damaged, test.damaged);
    }

    // What the game does not know is written back as it came, but for what no store would take.
    const Json unknown = Json::Parse(R"({"x": )" + Nested(100'000, R"("\u0000")") + "}");
    // Level 0 is a list, level 1 an object and level 2 a list again, which is what this lookup
    // lands on.
    EXPECT_TRUE(unknown["x"][0]["k"].isArray());
    EXPECT_EQ(unknown.Dump(), R"({"x":)" + Nested(100'000, "\"\xEF\xBF\xBD\"", true) + "}");

    // A text that ends too soon is refused wherever records are not read from it, and one that is not JSON everywhere.
    for (const std::string& text : {sound.substr(0, 20), std::string(R"({"a": 1} {)"), std::string(4096, '\0')})
        EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 20);
    // These are not merely cut short: there is no value at all, something follows a finished
    // value, or a character cannot begin one. So reading as far as it goes refuses them too,
    // instead of returning a part.
    for (const std::string& text :
         {std::string(), std::string(4096, '\0'), std::string(R"({"a": 1} 2)"), std::string(R"({"a": 1, "b": x)")}) {
        std::optional<JsonError> cut;
        EXPECT_THROW(Json::ParseAsFarAsItGoes(text, cut), JsonError) << text.substr(0, 20);
    }
}

TEST(Content, ErrorsNameTheFileAndPathsCannotLeaveTheFolder) {
    Sandbox game;
    EXPECT_THAT([] { Asset<Record>("no/such"); }, ThrowsMessage<ContentError>(HasSubstr("content/no/such.json")));
    // Shows that the file is really there, so the refusal on the next line comes from the path and
    // not from a missing file.
    EXPECT_TRUE(Files::Exists(Content::Folder() + "/../run"));
    EXPECT_FALSE(Content::Exists("../run"));
    EXPECT_THROW(DataFolder::PathOf("../escape.json"), std::invalid_argument);
}

TEST(Format, FollowsThePatternsOfTheGamesTexts) {
    // Zeros set the least number of digits and never cut, so 125 stays whole under "00". "#" shows
    // no needless zeros, so 0 becomes an empty text. -0.01 rounds to 0.0 and loses its sign.
    // Braces inside an argument are not expanded again, and a pattern with a missing argument or
    // an unclosed brace comes back as it was.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{0:00}:{1:00}", 3, 125), "03:125"},
        {Format("{0:#,##0} {1:#,##0} {2:#,##0}", 0, 1234567, -1000), "0 1,234,567 -1,000"},
        {Format("{0:#.##}|{1:#.##}|{2:#.##}|{3:#.##}", 2.f, 0.5f, 1.125, 0), "2|.5|1.13|"},
        {Format("{0:#00} {1:0.0} {2:0%} {3:N0} {4:F1} {5:D3}", 5, -0.01, 0.256, 9999.5, 2, 7),
         "05 0.0 26% 10,000 2.0 007"},
        {Format("{1} {0} {{{0}}} {2,3}", 0.1f, "{0}", 1), "{0} 0.1 {0.1}   1"},
        {Format("{0} and {1}", 1), "{0} and {1}"},
        {Format("{0", 1), "{0"},
        {Format("a } b {0}", 1), "a } b {0}"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(DateTime, ReadsWhatItWritesAndRefusesNonsense) {
    const DateTime moment(2024, 7, 4, 18, 5, 9);
    EXPECT_EQ(moment.ToString(), "07/04/2024 18:05:09");
    // Ticks are 100 ns long and count from the start of year 1.
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 621'355'968'000'000'000);
    // These all mean the same second: the fraction .25 is dropped, and 20:05:09 at two hours ahead
    // is 18:05:09 in UTC.
    for (auto text :
         {"07/04/2024 18:05:09", "7/4/2024 6:05:09 PM", "2024-07-04T18:05:09.25Z", "2024-07-04T20:05:09+02:00"})
        EXPECT_EQ(DateTime::Parse(text), moment) << text;
    for (auto text : {"", "soon", "02/30/2024", "07/04/2024 24:00:00", "07/04/99999999999", "07/04/2024 x"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    // Sums beyond the calendar stop at its ends, the year 9999 and tick 0, instead of overflowing.
    EXPECT_EQ((moment + TimeSpan::FromDays(1e30)).year(), 9999);
    EXPECT_EQ((moment - TimeSpan{INT64_MAX}).ticks(), 0);
}

TEST(Random, IsTheSameEverywhereAndKeepsToItsRanges) {
    RandomGenerator random(42);
    // A fixed seed must give this very number, so a change to the generator shows here.
    EXPECT_EQ(random.Next(), 3270867926u);
    std::set<int> seen;
    // The upper end is left out: from -1 to 2 gives -1, 0 and 1. An empty range such as 5 to 5
    // returns its start.
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(random.Range(5, 5), 5);
    // The width of this range does not fit an int, so it must not be worked out in signed
    // arithmetic.
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    // Before the first key and after the last the curve holds their values. The keys at 1 and 2
    // are equal, so it has to stay flat between them, where a plain smooth curve would bulge above
    // 1.
    const Curve curve{{0, 0}, {1, 1}, {2, 1}, {4, -1}};
    EXPECT_EQ(curve.Evaluate(-5), 0);
    EXPECT_EQ(curve.Evaluate(1.5f), 1);
    EXPECT_EQ(curve.Evaluate(9), -1);
    for (float t = 0; t < 1; t += 0.05f) EXPECT_LE(curve.Evaluate(t), curve.Evaluate(t + 0.05f));
    // With two keys the curve is a straight line: 2 + 4 * 1/4 = 3.
    EXPECT_FLOAT_EQ((Curve{{0, 2}, {4, 6}}).Evaluate(1), 3);
}

TEST(Preferences, SurviveARestartInAFileOnlyItsOwnerReads) {
    Sandbox game;
    Preferences::SetInt("GDPR", 1);
    Preferences::SetFloat("Volume", 0.3f);
    game.Relaunch();
    EXPECT_EQ(Preferences::GetInt("GDPR"), 1);
    EXPECT_EQ(Preferences::GetFloat("Volume"), 0.3f);
    // A value asked for as another type counts as absent and gives the fallback, without being
    // converted.
    EXPECT_EQ(Preferences::GetInt("Volume", 7), 7);
    EXPECT_EQ(Preferences::GetString("GDPR", "none"), "none");

    struct stat status;
    ASSERT_EQ(stat(DataFolder::PathOf("preferences.json").c_str(), &status), 0);
    // The mask leaves the permission bits alone, and 0600 lets only the owner read and write.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(Preferences, ThatAreDamagedAreSetAsideAndNeverOverwritten) {
    Sandbox game;
    // The first text is cut short, and the second is sound JSON but a list where an object is
    // needed. Both are moved aside, the second under a new number so that it does not replace the
    // first.
    for (auto text : {"{\"GDPR\": ", "[1]"}) {
        game.WriteFile("preferences.json", text);
        game.Relaunch();
        EXPECT_FALSE(Preferences::HasKey("GDPR"));
    }
    EXPECT_EQ(game.ReadFile("preferences.json.damaged"), "{\"GDPR\": ");
    EXPECT_EQ(game.ReadFile("preferences.json.damaged2"), "[1]");
}

TEST(Preferences, ThatCouldNotBeWrittenAreTriedAgainUntilTheyAre) {
    Sandbox game;
    game.Step();
    // A folder in the file's place makes every write fail, as a full disk would.
    const std::string path = DataFolder::PathOf("preferences.json");
    std::filesystem::create_directories(path + "/in_the_way");
    Preferences::SetInt("NoAds", 1);
    // Changes are written during a step, so this is where the first try fails.
    game.Step();
    EXPECT_TRUE(Preferences::HasUnsavedChanges());
    EXPECT_TRUE(Preferences::LastWriteFailed());
    game.Run(3s);
    // Each try fails alike, and is told once.
    EXPECT_EQ(game.Logged("Could not write"), 1);

    std::filesystem::remove_all(path);
    // The failed write is repeated without any new change, and a little over a second is enough
    // for the next try.
    game.Run(1.1s);
    EXPECT_EQ(game.Logged("preferences.json is written again"), 1);
    EXPECT_FALSE(Preferences::HasUnsavedChanges());
    EXPECT_FALSE(Preferences::LastWriteFailed());
    EXPECT_THAT(game.ReadFile("preferences.json").value_or(""), HasSubstr(R"("NoAds": 1)"));
    game.Relaunch();
    EXPECT_EQ(Preferences::GetInt("NoAds"), 1);
}

TEST(Preferences, LookUpAndWriteManyKeysInTheFormatOfOld) {
    // As an older version left them: in the order they were made, one given twice (the last counts), and some keys
    // that sort awkwardly.
    std::vector<std::pair<std::string, Json>> found;
    // Starts at the highest level, so the file is not in sorted order. The values are the level
    // modulo 4: level 7 gets 3 here and 99 from the second entry below.
    for (int level = 3000; level > 0; --level) found.emplace_back(fmt::format("level.{}.stars", level), level % 4);
    for (const char* key : {"", "a", "A", "a.b", "a_b", "ab", "10", "9", "quote\"d", "back\\slash", "é", "日本"})
        found.emplace_back(key, Json(std::string("is ") + key));
    found.emplace_back("level.7.stars", 99);
    std::string text = "{";
    for (const auto& [key, value] : found)
        text += (text.size() > 1 ? ",\n  " : "\n  ") + Json(key).Dump() + ": " + value.Dump();
    Sandbox game;
    game.WriteFile("preferences.json", text + "\n}\n");
    game.Relaunch();

    std::map<std::string, Json> expected;
    // Later entries replace earlier ones, as the loaded file should do with a key given twice.
    for (const auto& [key, value] : found) expected.insert_or_assign(key, value);
    for (const auto& [key, value] : expected)
        if (value.isString())
            EXPECT_EQ(Preferences::GetString(key), value.AsString()) << key;
        else
            EXPECT_EQ(Preferences::GetInt(key), value.AsInt()) << key;
    EXPECT_EQ(Preferences::GetInt("level.7.stars"), 99);
    EXPECT_FALSE(Preferences::HasKey("level.3001.stars"));

    // Every seventh level from 1 loses its stars and gains a time, which mixes removals with new
    // keys. Level 7 is not among them, so its 99 has to last.
    for (int level = 1; level <= 3000; level += 7) {
        const std::string key = fmt::format("level.{}.stars", level);
        Preferences::DeleteKey(key);
        expected.erase(key);
        Preferences::SetInt(fmt::format("level.{}.time", level), level);
        expected[fmt::format("level.{}.time", level)] = level;
    }
    // This key held a text until now, so the new value changes its type as well.
    Preferences::SetFloat("a", 0.5f);
    expected["a"] = 0.5f;
    game.Step();

    const std::string written = game.ReadFile("preferences.json").value_or("");
    const Json values = Json::Parse(written);
    // Writing the parsed values again with an indent of 2 must give the same bytes, which fixes
    // the layout of the file down to its last line break.
    EXPECT_EQ(values.Dump(2) + "\n", written);
    std::map<std::string, Json> kept;
    // A failed insertion would mean that a key was written twice. Comparing as maps then leaves
    // the order of the keys out of it.
    for (size_t i = 0; i < values.size(); ++i) EXPECT_TRUE(kept.emplace(values.keys()[i], values.values()[i]).second);
    EXPECT_EQ(kept, expected);
    game.Relaunch();
    EXPECT_EQ(Preferences::GetInt("level.1.time"), 1);
    EXPECT_FALSE(Preferences::HasKey("level.1.stars"));
    EXPECT_EQ(Preferences::GetInt("level.2.stars"), 2);
    EXPECT_EQ(Preferences::GetFloat("a"), 0.5f);
}

TEST(Files, ThatTwoInstancesWriteAtOnceAreNeverTorn) {
    Sandbox game;
    const std::string path = DataFolder::PathOf("shared.json");
    const std::string ours(300'000, 'a'), theirs(300'000, 'b');
    // The child writes its text over and over while the loop below does the same with another, so
    // the two processes keep replacing one file.
    ChildProcess other([&] {
        for (int i = 0; i < 300; ++i) Files::Write(path, theirs);
    });
    int torn = 0;
    for (int i = 0; i < 300; ++i) {
        Files::Write(path, ours);
        // A read must give one text whole, no matter whose. A file missing for a moment counts as
        // torn too, since an empty result equals neither.
        if (const auto text = Files::Read(path); text != ours && text != theirs) ++torn;
    }
    // A child that failed would have left little to race against, so a count of 0 means something
    // only together with this.
    EXPECT_EQ(other.ExitCode(), 0);
    EXPECT_EQ(torn, 0);
}
