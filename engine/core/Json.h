#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A text that is not JSON, or a value that is not what was asked for. It says where: "buildings[2].team: ...".
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& problem, const std::string& path = {});

    /// The same error as seen from the object or the array that holds the value.
    JsonError Under(std::string_view key) const;
    JsonError Under(size_t index) const;

    /// Where the value is, and what is wrong with it.
    const std::string& path() const { return path_; }
    const std::string& problem() const { return problem_; }

private:
    std::string problem_, path_;
};

/// A JSON value. Objects keep their keys in order. Most code goes through Fields.h instead of using this directly.
class Json {
public:
    /// `TooDeep` is a list or an object nested deeper than any of our files goes, kept as its text.
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object, TooDeep };

    Json() = default;
    Json(std::nullptr_t) {}
    Json(std::same_as<bool> auto value) : kind_(Kind::Bool), integer_(value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Json(T value) : kind_(Kind::Integer), integer_(int64_t(value)) {}
    /// Keeps the short form, so that 0.1f is written as 0.1.
    Json(float value);
    Json(double value);
    Json(std::string value) : kind_(Kind::String), text_(std::move(value)) {}
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}

    static Json NewArray(std::vector<Json> items = {});
    /// `Json::NewObject({{"id", 3}, {"name", "Ada"}})`
    static Json NewObject(std::initializer_list<std::pair<std::string_view, Json>> members = {});

    /// Throws JsonError for anything malformed. In one pass, whatever the text holds: a value nested deeper than any of
    /// our files goes is kept as its text (see TooDeepText), and a number too large to hold as it was written.
    static Json Parse(std::string_view text);
    /// The same, for a text that may end too soon, as one that a failing disk cut short: what comes before the end is
    /// kept, and `cut` then says where the text ends, naming the value that the end took. An item of a list that the
    /// end took part of is left out, and so is a number, a text or a word that the end may have shortened. What is not
    /// JSON before the end still throws.
    static Json ParseAsFarAsItGoes(std::string_view text, std::optional<JsonError>& cut);
    /// On one line, or with an indent.
    std::string Dump(int indent = -1) const;
    /// Appends a text in quotes, as Dump writes it.
    static void AppendQuoted(std::string& out, std::string_view text);

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
    bool isString() const { return kind_ == Kind::String; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }
    bool isTooDeep() const { return kind_ == Kind::TooDeep; }

    // Each of these throws JsonError when the value is of another kind or does not fit.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const std::vector<Json>& AsArray() const;
    /// An object's keys; `values()` goes with them.
    const std::vector<std::string>& keys() const;

    /// The items of an array or the values of an object; none for anything else.
    const std::vector<Json>& values() const { return values_; }
    size_t size() const { return values_.size(); }
    const Json* Find(std::string_view key) const;
    /// A number too large to hold, such as 1e400, as the text had it: it reads as a number that fits nothing, and is
    /// written back unchanged. Empty for every other value.
    const std::string& TooLargeNumber() const {
        static const std::string none;
        return kind_ == Kind::Real ? text_ : none;
    }
    /// A text that held what no store takes and that was replaced by U+FFFD where it stood: a character 0, half of a
    /// UTF-16 pair or a byte that is not UTF-8. For an object, one of its keys did. The record's reader counts such a
    /// text as damaged; everyone else reads it with the replacements.
    bool HadUnstorableText() const { return unstorable_; }
    /// The text of a value nested too deeply, as it is written back; empty for every other value.
    const std::string& TooDeepText() const {
        static const std::string none;
        return kind_ == Kind::TooDeep ? text_ : none;
    }
    /// What is not there reads as null, so look-ups can be chained.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;

    /// These two turn a null into an object or an array, and return the stored value.
    Json& Set(std::string_view key, Json value);
    Json& Append(Json value);
    void Erase(std::string_view key);

    bool operator==(const Json& other) const;

private:
    friend class JsonReader;
    void Expect(Kind kind, std::string_view what) const;

    Kind kind_ = Kind::Null;
    bool unstorable_ = false;
    int64_t integer_ = 0;
    double real_ = 0;
    std::string text_;
    std::vector<std::string> keys_;
    std::vector<Json> values_;
};
