#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

/// Lists the fields of a record, once, for reading and writing JSON and for look-up by name:
///
///     struct Reward {
///         int amount = 1;
///         std::string id;
///         FIELDS(amount, id)
///     };
///
/// Where a key differs from its field, write `void fields(auto&& visit) { visit("key", field); }` by hand. A type
/// with a form of its own has `void Read(const Json&)` and `Json Write() const` instead.
#define FIELDS(...) \
    void fields(auto&& visit) { fields_detail::VisitNamed(visit, #__VA_ARGS__, __VA_ARGS__); }

/// Reads into `value`. Keys that are missing or null keep what is there, and unknown keys are passed over. Enumerations
/// may be numbers or names; vectors `{"x": 1, "y": 2}` or `[1, 2]`; colours "#rrggbb" or `{"r": 1, ...}`. A JsonError
/// leaves `value` partly filled, so read into a copy where that matters.
template <class T>
void FromJson(const Json& json, T& value);

template <class T>
T FromJson(const Json& json) {
    T value{};
    FromJson(json, value);
    return value;
}

/// Reads one key of an object into `value`, naming the key in any error.
template <class T>
void ReadKey(const Json& object, std::string_view key, T& value) {
    try {
        FromJson(object[key], value);
    } catch (const JsonError& error) {
        throw error.Under(key);
    }
}

/// What a forgiving read could not take from the text.
struct JsonFaults {
    /// Values of the wrong kind or out of range, each naming its place: "items[1].count: expected a whole number".
    std::vector<JsonError> unreadable;
    /// The places of fields whose keys are not there.
    std::vector<std::string> missing;
    /// The text ended too soon, as one that a failing disk cut short: what came before the end was read.
    bool cutShort = false;

    bool empty() const { return unreadable.empty() && missing.empty(); }
    /// Whether the value at that place, or what holds it, kept its default: "coins", "refillables[0].id".
    bool TookDefault(std::string_view path) const;
    /// The same, or anything within that value did: an item of a list that was left out.
    bool LostAnyOf(std::string_view path) const;
    /// The places in the text of the items that a list read from there kept, in order: "placedBuildings[0]" and
    /// "placedBuildings[2]" for the two of three that it kept when the second could not be read at all.
    std::vector<std::string> KeptItems(std::string_view list, size_t kept) const;
};

/// Reads a record field by field, so that one bad value costs only itself. A field that is missing, null, of the wrong
/// kind or out of range keeps what it had; records inside records and inside lists are read the same way, and an item
/// of a list or a map that cannot be read is left out. Each is told in `faults`. Throws JsonError only when `json` is
/// not an object.
template <class T>
void FromJsonFieldByField(const Json& json, T& record, JsonFaults& faults);

/// Enumerations are written as numbers.
template <class T>
Json ToJson(const T& value);

/// Appends what `ToJson(value).Dump()` gives, without building the JSON value first: records can be long.
template <class T>
void WriteJson(const T& value, std::string& out);

/// The record's field of that name, or null when it has none of type T.
template <class T, class Record>
const T* FindField(const Record& record, std::string_view name) {
    const T* found = nullptr;
    const_cast<Record&>(record).fields([&]<class Field>(std::string_view key, Field& field) {
        if constexpr (std::same_as<Field, T>)
            if (key == name) found = &field;
    });
    return found;
}

namespace fields_detail {
/// Takes the first name off "a, b, c".
std::string_view NextName(std::string_view& names);

void VisitNamed(auto& visit, std::string_view names, auto&... fields) { (visit(NextName(names), fields), ...); }

template <class T, template <class...> class Kind>
inline constexpr bool is = false;
template <template <class...> class Kind, class... Args>
inline constexpr bool is<Kind<Args...>, Kind> = true;

template <class T>
concept Vector = requires(T v) { T::length(), v.x, v.y; };

inline constexpr std::string_view axes[] = {"x", "y", "z", "w"};

/// A text that held what no store takes, such as a character 0, is damaged: the store would refuse the record.
inline void RefuseUnstorable(const Json& json) {
    if (json.HadUnstorableText())
        throw JsonError("the text holds a character 0, half of a UTF-16 pair or a byte that is not UTF-8");
}

inline bool IsUnstorableKey(const Json& object, const std::string& key) {
    return object.HadUnstorableText() && key.find("\xEF\xBF\xBD") != key.npos;
}

Color ReadColor(const Json& json);

void ReadItem(const Json& array, size_t index, auto& value) {
    try {
        FromJson(array[index], value);
    } catch (const JsonError& error) {
        throw error.Under(index);
    }
}

void ReadExactly(const Json& array, size_t count, auto& items) {
    if (array.AsArray().size() != count) throw JsonError("expected a list of " + std::to_string(count));
    for (size_t i = 0; i < count; ++i) ReadItem(array, i, items[int(i)]);
}
} // namespace fields_detail

template <class T>
void FromJson(const Json& json, T& value) {
    using namespace fields_detail;
    if (json.isNull()) return;
    if constexpr (!std::same_as<T, Json>)
        if (json.isTooDeep()) throw JsonError("it is nested too deeply to be read");

    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (requires { value.Read(json); }) {
        value.Read(json);
    } else if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::integral<T>) {
        if (!std::in_range<T>(json.AsInt64())) throw JsonError("the number is out of range");
        value = T(json.AsInt64());
    } else if constexpr (std::floating_point<T>) {
        value = std::same_as<T, float> ? json.AsFloat() : T(json.AsDouble());
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.AsString();
        RefuseUnstorable(json);
    } else if constexpr (std::is_enum_v<T>) {
        if (json.isString()) RefuseUnstorable(json);
        const auto parsed = json.isString() ? ParseEnum<T>(json.AsString()) : T(json.AsInt());
        if (!parsed) throw JsonError("unknown name " + json.Dump());
        value = *parsed;
    } else if constexpr (std::same_as<T, Color>) {
        value = ReadColor(json);
    } else if constexpr (Vector<T>) {
        if (!json.isObject()) return ReadExactly(json, T::length(), value);
        for (int i = 0; i < T::length(); ++i) ReadKey(json, axes[i], value[i]);
    } else if constexpr (is<T, std::optional>) {
        FromJson(json, value.emplace());
    } else if constexpr (is<T, std::vector>) {
        value.clear();
        for (size_t i = 0; i < json.AsArray().size(); ++i) {
            typename T::value_type item{};
            ReadItem(json, i, item);
            value.push_back(std::move(item));
        }
    } else if constexpr (is<T, std::map>) {
        value.clear();
        for (const std::string& key : json.keys()) {
            if (IsUnstorableKey(json, key))
                throw JsonError("the key holds a character 0, half of a UTF-16 pair or a byte that is not UTF-8")
                    .Under(key);
            ReadKey(json, key, value[key]);
        }
    } else if constexpr (requires { std::tuple_size<T>::value; }) {
        ReadExactly(json, value.size(), value);
    } else {
        if (!json.isObject()) throw JsonError("expected an object");
        value.fields([&](std::string_view key, auto& field) { ReadKey(json, key, field); });
    }
}

namespace fields_detail {
template <class T>
concept PlainRecord = !requires(T value, const Json& json) { value.Read(json); } &&
                      requires(T value) { value.fields([](std::string_view, auto&) {}); };

struct Place {
    const Place* outer;
    std::string_view key;
    size_t index;

    std::string Path() const {
        std::string path = outer ? outer->Path() : "";
        if (!key.empty()) return path + (path.empty() ? "" : ".") + std::string(key);
        return path + "[" + std::to_string(index) + "]";
    }
    JsonError Wrap(const JsonError& error) const {
        JsonError wrapped = key.empty() ? error.Under(index) : error.Under(key);
        return outer ? outer->Wrap(wrapped) : wrapped;
    }
};

/// Reads one value where it can, and says whether it could. Records go on field by field.
template <class T>
bool ReadForgiving(const Json& json, T& value, const Place* place, JsonFaults& faults) {
    const auto refuse = [&](const JsonError& error) {
        faults.unreadable.push_back(place ? place->Wrap(error) : error);
        return false;
    };
    // A record never holds a null where a value belongs: it would pass for the default, unnoticed.
    if (json.isNull())
        return is<T, std::optional> || std::same_as<T, Json> || refuse(JsonError("expected a value, not null"));
    if constexpr (!std::same_as<T, Json>)
        if (json.isTooDeep()) return refuse(JsonError("it is nested too deeply to be read"));
    if constexpr (PlainRecord<T>) {
        if (!json.isObject()) return refuse(JsonError("expected an object"));
        // A key that held what no store takes names no field, but it was one the record may have had.
        if (json.HadUnstorableText())
            for (const std::string& key : json.keys())
                if (IsUnstorableKey(json, key))
                    faults.unreadable.push_back(Place{place, key, 0}.Wrap(
                        JsonError("the key holds a character 0, half of a UTF-16 pair or a byte that is not UTF-8")));
        value.fields([&](std::string_view key, auto& field) {
            const Place inner{place, key, 0};
            const Json* found = json.Find(key);
            if (!found)
                faults.missing.push_back(inner.Path());
            else
                ReadForgiving(*found, field, &inner, faults);
        });
        return true;
    } else if constexpr (is<T, std::vector> || is<T, std::map>) {
        if (!(is<T, std::vector> ? json.isArray() : json.isObject()))
            return refuse(JsonError(is<T, std::vector> ? "expected a list" : "expected an object"));
        T items;
        if constexpr (is<T, std::vector>) items.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            if constexpr (is<T, std::vector>) {
                // The common case of a long list, taken straight.
                if constexpr (std::same_as<typename T::value_type, std::string>)
                    if (json[i].isString() && !json[i].HadUnstorableText()) {
                        items.push_back(json[i].AsString());
                        continue;
                    }
                const Place inner{place, {}, i};
                if (ReadForgiving(json[i], item, &inner, faults)) items.push_back(std::move(item));
            } else {
                const Place inner{place, json.keys()[i], 0};
                if (IsUnstorableKey(json, json.keys()[i])) {
                    faults.unreadable.push_back(inner.Wrap(
                        JsonError("the key holds a character 0, half of a UTF-16 pair or a byte that is not UTF-8")));
                    continue;
                }
                if (ReadForgiving(json.values()[i], item.second, &inner, faults))
                    items.emplace(json.keys()[i], std::move(item.second));
            }
        }
        value = std::move(items);
        return true;
    } else {
        T read = value;
        try {
            FromJson(json, read);
        } catch (const JsonError& error) {
            return refuse(error);
        }
        value = std::move(read);
        return true;
    }
}
} // namespace fields_detail

template <class T>
void FromJsonFieldByField(const Json& json, T& record, JsonFaults& faults) {
    if (!json.isObject()) throw JsonError("expected an object");
    fields_detail::ReadForgiving(json, record, nullptr, faults);
}

template <class T>
void WriteJson(const T& value, std::string& out) {
    using namespace fields_detail;
    if constexpr (requires { Json(value.Write()); }) {
        out += ToJson(value).Dump();
    } else if constexpr (std::same_as<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::integral<T>) {
        out += std::to_string(value);
    } else if constexpr (std::same_as<T, std::string>) {
        Json::AppendQuoted(out, value);
    } else if constexpr (is<T, std::vector>) {
        out += '[';
        for (size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out += ',';
            WriteJson(value[i], out);
        }
        out += ']';
    } else if constexpr (PlainRecord<T>) {
        out += '{';
        bool first = true;
        const_cast<T&>(value).fields([&](std::string_view key, const auto& field) {
            if (!std::exchange(first, false)) out += ',';
            Json::AppendQuoted(out, key);
            out += ':';
            WriteJson(field, out);
        });
        out += '}';
    } else {
        out += ToJson(value).Dump();
    }
}

template <class T>
Json ToJson(const T& value) {
    using namespace fields_detail;
    if constexpr (requires { Json(value.Write()); }) {
        return value.Write();
    } else if constexpr (std::is_enum_v<T>) {
        return int(value);
    } else if constexpr (std::convertible_to<T, Json>) {
        return value;
    } else if constexpr (std::same_as<T, Color>) {
        return Json::NewObject({{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}});
    } else if constexpr (is<T, std::optional>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (!is<T, std::map> && requires { value.begin(); }) {
        Json json = Json::NewArray();
        for (const typename T::value_type& item : value) json.Append(ToJson(item));
        return json;
    } else {
        Json json = Json::NewObject();
        if constexpr (Vector<T>)
            for (int i = 0; i < T::length(); ++i) json.Set(axes[i], value[i]);
        else if constexpr (is<T, std::map>)
            for (const auto& [key, item] : value) json.Set(key, ToJson(item));
        else
            const_cast<T&>(value).fields(
                [&](std::string_view key, const auto& field) { json.Set(key, ToJson(field)); });
        return json;
    }
}
