/*
 * Builds the tables of damage as pairs of a name and a function from text to text. Ruinous damage
 * and unknown values work on the raw text, while wild values parse it, rebuild the tree with its
 * leaves changed and write it out again. The random entries take their seeds from the Monkey, so
 * one seed fixes both the damage and the play that follows it.
 */
#include "tests/game/Damage.h"

#include <climits>

#include "tests/support/Monkey.h"

namespace {
using Change = std::function<Json(const Json&)>;

// Only leaves reach the change; lists and records are rebuilt around the results with their keys
// and order kept. With numbers turned to 0, {"a":[1,"x"]} becomes {"a":[0,"x"]}.
Json WithEachValue(const Json& json, const Change& change) {
    if (!json.isObject() && !json.isArray()) return change(json);
    Json changed = json.isObject() ? Json::NewObject() : Json::NewArray();
    for (size_t i = 0; i < json.size(); ++i) {
        Json value = WithEachValue(json.values()[i], change);
        json.isObject() ? changed.Set(json.keys()[i], std::move(value)) : changed.Append(std::move(value));
    }
    return changed;
}

// The text is parsed first, so it must be sound JSON when the damage is applied.
Damage EachValue(std::string name, Change change) {
    return {std::move(name),
            [change](const std::string& text) { return WithEachValue(Json::Parse(text), change).Dump(); }};
}

Damage EachNumber(int number) {
    return EachValue(fmt::format("every number {}", number),
                     [number](const Json& value) { return value.isNumber() ? Json(number) : value; });
}

/// When everything is wild, the first wild value can keep the game from ever meeting the others.
Damage SomeValues(int seed) {
    // The generator is held by a shared pointer because std::function copies its callable. The
    // copies go on drawing from one sequence, so applying the same entry twice spoils different
    // values.
    return EachValue(fmt::format("some values wild, by seed {}", seed),
                     [dice = std::make_shared<RandomGenerator>(seed)](const Json& value) -> Json {
                         constexpr int numbers[] = {INT_MAX, INT_MAX - 1, INT_MIN, -1, 0, 1'000'000};
                         constexpr const char* texts[] = {"",
                                                          "../{0}%s<b",
                                                          "9223372036854775807",
                                                          "-9223372036854775808",
                                                          "12/31/9999 23:59:59",
                                                          "Coins 2147483647"};
                         // A draw is spent on each leaf, even on one that is neither number nor
                         // text and so stays as it is.
                         if (dice->Value() > 0.35f) return value;
                         if (value.isNumber()) return numbers[dice->Range(0, int(std::size(numbers)))];
                         if (value.isString()) return texts[dice->Range(0, int(std::size(texts)))];
                         return value;
                     });
}
} // namespace

std::vector<Damage> RuinousDamage() {
    using Text = const std::string&;
    return {
        {"empty", [](Text) { return ""; }},
        {"cut short", [](Text text) { return text.substr(0, text.size() / 2); }},
        {"zeroed", [](Text text) { return std::string(text.size(), '\0'); }},
        {"a list", [](Text text) { return "[" + text + "]"; }},
    };
}

std::vector<Damage> UnknownValues() {
    using Text = const std::string&;
    // The member goes in right after the first brace: {"x":1} becomes {"a":0,"x":1}. The object
    // needs a member of its own, or the added comma would be left dangling.
    const auto beginWith = [](std::string member) {
        return [=](Text text) { return "{" + member + "," + text.substr(text.find('{') + 1); };
    };
    return {
        {"nested deeply", beginWith("\"a\":" + std::string(100'000, '[') + std::string(100'000, ']'))},
        {"bad UTF-8", beginWith("\"a\":\"\xC3\x28\xFF\"")},
        {"a text that no store takes", beginWith(R"("a":"\u0000\ud800")")},
    };
}

std::vector<Damage> WildValues() {
    // 1e999 is parsed from text because it is too large for a double literal. The text with a null
    // inside is given its length, 3, or it would end at the a. Doubling the seed keeps
    // neighbouring seeds apart: 5 gives 10 and 11, 6 gives 12 and 13.
    return {
        EachValue("wrong types", [](const Json& value) { return value.isString() ? Json(7) : Json("seven"); }),
        EachValue("huge numbers", [](const Json& value) { return value.isNumber() ? Json(1e30) : value; }),
        EachValue("numbers beyond any type",
                  [](const Json& value) { return value.isNumber() ? Json::Parse("1e999") : value; }),
        EachValue("unknown names", [](const Json& value) { return value.isString() ? Json("../{0}%s<b") : value; }),
        EachValue("texts that no store takes",
                  [](const Json& value) { return value.isString() ? Json(std::string("a\0b", 3)) : value; }),
        EachNumber(INT_MAX),
        EachNumber(INT_MIN),
        SomeValues(Monkey::Seed() * 2),
        SomeValues(Monkey::Seed() * 2 + 1),
    };
}
