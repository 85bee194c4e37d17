#include "engine/core/Json.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace {
constexpr size_t MaxDepth = 64;
/// A text may hold this many numbers too large for any field before it counts as no JSON at all.
constexpr int MaxTooLarge = 16;
/// Stands in the text for such a number while it is read again; the reader puts the number back.
constexpr std::string_view TooLargeMark = "\\u0001a number too large\\u0001";

/// Where the parser met a number that it cannot hold.
struct Overflow {
    size_t end;
    std::string token;
};

const Json& Nothing() {
    static const Json nothing;
    return nothing;
}

nlohmann::ordered_json ForWriting(const Json& json) {
    switch (json.kind()) {
    case Json::Kind::Null: return nullptr;
    case Json::Kind::Bool: return json.AsBool();
    case Json::Kind::Integer: return json.AsInt64();
    case Json::Kind::Real:
        if (!json.TooLargeNumber().empty()) return nullptr;
        return json.AsDouble();
    case Json::Kind::String: return json.AsString();
    default: break;
    }
    auto result = json.isArray() ? nlohmann::ordered_json::array() : nlohmann::ordered_json::object();
    for (size_t i = 0; i < json.size(); ++i)
        (json.isArray() ? result[i] : result[json.keys()[i]]) = ForWriting(json[i]);
    return result;
}
} // namespace

/// Builds a value from the parser's events, without recursion.
struct JsonBuilder final : nlohmann::json::json_sax_t {
    Json root;
    std::vector<Json*> open;

    Json& Place(Json value) {
        return open.empty() ? root = std::move(value) : open.back()->values_.emplace_back(std::move(value));
    }
    bool Put(Json value) { return Place(std::move(value)), true; }
    bool Open(Json container) {
        if (open.size() == MaxDepth) throw JsonError("nested too deeply");
        return open.push_back(&Place(std::move(container))), true;
    }
    bool Close() { return open.pop_back(), true; }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override {
        return value > INT64_MAX ? Put(double(value)) : Put(value);
    }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override {
        if (!tooLarge.empty() && value ==
                                     "\x01"
                                     "a number too large\x01")
            return Put(TooLarge());
        if (open.empty()) return Put(std::move(value));
        return open.back()->values_.emplace_back(std::move(value)), true;
    }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::NewObject()); }
    bool key(string_t& key) override { return open.back()->keys_.push_back(std::move(key)), true; }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(Json::NewArray()); }
    bool end_array() override { return Close(); }
    /// The numbers that stand for the marks, in the order of the text.
    std::vector<std::string> tooLarge;
    size_t nextTooLarge = 0;

    /// One number too large to hold, such as 1e400, costs only the value it is: reading it as a number says so.
    Json TooLarge() {
        Json number;
        number.kind_ = Json::Kind::Real;
        number.text_ = tooLarge.at(std::min(nextTooLarge++, tooLarge.size() - 1));
        number.real_ = number.text_.starts_with('-') ? -INFINITY : INFINITY;
        return number;
    }

    bool parse_error(size_t position, const std::string& token, const nlohmann::json::exception& error) override {
        if (error.id == 406 && position >= token.size()) throw Overflow{position, token};
        // The library quotes what it last read, which may be a secret or not even text.
        std::string_view what = error.what();
        what = what.substr(what.find("] ") + 2);
        throw JsonError(std::string(what.substr(0, std::min<size_t>(what.find("; last read"), 200))));
    }
};

JsonError::JsonError(const std::string& problem, const std::string& path)
    : std::runtime_error(path.empty() ? problem : path + ": " + problem), problem_(problem), path_(path) {}

JsonError JsonError::Under(std::string_view key) const {
    return JsonError(problem_, fmt::format("{}{}{}", key, path_.empty() || path_[0] == '[' ? "" : ".", path_));
}

JsonError JsonError::Under(size_t index) const { return Under(fmt::format("[{}]", index)); }

Json::Json(double value) : kind_(Kind::Real), real_(std::isfinite(value) ? value : 0) {}

Json::Json(float value) : Json(double(value)) {
    const std::string text = fmt::format("{}", float(real_));
    std::from_chars(text.data(), text.data() + text.size(), real_);
}

Json Json::NewArray(std::vector<Json> items) {
    Json json;
    json.kind_ = Kind::Array;
    json.values_ = std::move(items);
    return json;
}

Json Json::NewObject(std::initializer_list<std::pair<std::string_view, Json>> members) {
    Json json;
    json.kind_ = Kind::Object;
    for (const auto& [key, value] : members) json.Set(key, value);
    return json;
}

Json Json::Parse(std::string_view text) {
    std::string marked;
    std::vector<std::string> tooLarge;
    for (;;) {
        JsonBuilder builder;
        builder.tooLarge = tooLarge;
        try {
            nlohmann::json::sax_parse(tooLarge.empty() ? text : std::string_view(marked), &builder);
            return std::move(builder.root);
        } catch (const Overflow& number) {
            if (int(tooLarge.size()) == MaxTooLarge) throw JsonError("it holds too many numbers too large to read");
            if (tooLarge.empty()) marked = text;
            // The parser meets them from left to right, so the numbers are taken back in the order they are found.
            marked.replace(number.end - number.token.size(), number.token.size(),
                           "\"" + std::string(TooLargeMark) + "\"");
            tooLarge.push_back(number.token);
        }
    }
}

namespace {
std::string DumpWithLibrary(const nlohmann::ordered_json& json, int indent) {
    return json.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// Writes the text that the library would, without first copying the whole value into the library's form: saves can
/// be long. Only what the library does with care, numbers with fractions and texts beyond ASCII, is left to it.
void WriteCompact(const Json& json, std::string& out) {
    switch (json.kind()) {
    case Json::Kind::Null: out += "null"; return;
    case Json::Kind::Bool: out += json.AsBool() ? "true" : "false"; return;
    case Json::Kind::Integer: {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, json.AsInt64()).ptr;
        out.append(digits, end);
        return;
    }
    case Json::Kind::Real:
        // A number too large to hold is written as it was found.
        if (!json.TooLargeNumber().empty()) return void(out += json.TooLargeNumber());
        out += DumpWithLibrary(json.AsDouble(), -1);
        return;
    case Json::Kind::String: Json::AppendQuoted(out, json.AsString()); return;
    case Json::Kind::Array:
    case Json::Kind::Object: {
        const bool object = json.isObject();
        out += object ? '{' : '[';
        for (size_t i = 0; i < json.size(); ++i) {
            if (i > 0) out += ',';
            if (object) Json::AppendQuoted(out, json.keys()[i]), out += ':';
            WriteCompact(json[i], out);
        }
        out += object ? '}' : ']';
        return;
    }
    }
}
} // namespace

void Json::AppendQuoted(std::string& out, std::string_view text) {
    const auto special = [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\' || static_cast<unsigned char>(c) >= 0x80;
    };
    // The library takes care of what lies beyond ASCII, replacing what is not UTF-8.
    const auto firstSpecial = std::ranges::find_if(text, special);
    if (std::any_of(firstSpecial, text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        out += DumpWithLibrary(std::string(text), -1);
        return;
    }
    out += '"';
    while (!text.empty()) {
        const size_t plain = size_t(std::ranges::find_if(text, special) - text.begin());
        out.append(text.substr(0, plain));
        if (plain == text.size()) break;
        switch (const char c = text[plain]) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += fmt::format("\\u{:04x}", int(c));
        }
        text.remove_prefix(plain + 1);
    }
    out += '"';
}

std::string Json::Dump(int indent) const {
    if (indent >= 0) return DumpWithLibrary(ForWriting(*this), indent);
    std::string text;
    WriteCompact(*this, text);
    return text;
}

void Json::Expect(Kind kind, std::string_view what) const {
    if (kind_ != kind) throw JsonError(fmt::format("expected {}", what));
}

bool Json::AsBool() const { return Expect(Kind::Bool, "true or false"), integer_ != 0; }
const std::string& Json::AsString() const { return Expect(Kind::String, "a text"), text_; }
const std::vector<Json>& Json::AsArray() const { return Expect(Kind::Array, "a list"), values_; }
const std::vector<std::string>& Json::keys() const { return Expect(Kind::Object, "an object"), keys_; }

int64_t Json::AsInt64() const {
    if (kind_ == Kind::Real && !std::isfinite(real_)) throw JsonError("the number is too large");
    if (kind_ == Kind::Real && real_ == std::trunc(real_) && std::abs(real_) < 9e18) return int64_t(real_);
    return Expect(Kind::Integer, "a whole number"), integer_;
}

int Json::AsInt() const {
    if (!std::in_range<int>(AsInt64())) throw JsonError("the number is out of range");
    return int(AsInt64());
}

double Json::AsDouble() const {
    if (kind_ == Kind::Integer) return double(integer_);
    if (kind_ == Kind::Real && !std::isfinite(real_)) throw JsonError("the number is too large");
    return Expect(Kind::Real, "a number"), real_;
}

float Json::AsFloat() const {
    if (std::abs(AsDouble()) > 3.4028235e38) throw JsonError("the number is out of range");
    return float(AsDouble());
}

const Json* Json::Find(std::string_view key) const {
    for (size_t i = keys_.size(); i-- > 0;)
        if (keys_[i] == key) return &values_[i];
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* value = Find(key);
    return value ? *value : Nothing();
}

const Json& Json::operator[](size_t index) const { return index < values_.size() ? values_[index] : Nothing(); }

Json& Json::Set(std::string_view key, Json value) {
    if (isNull()) kind_ = Kind::Object;
    Expect(Kind::Object, "an object");
    if (const Json* old = Find(key)) return values_[size_t(old - values_.data())] = std::move(value);
    keys_.emplace_back(key);
    return values_.emplace_back(std::move(value));
}

Json& Json::Append(Json value) {
    if (isNull()) kind_ = Kind::Array;
    Expect(Kind::Array, "a list");
    return values_.emplace_back(std::move(value));
}

void Json::Erase(std::string_view key) {
    while (const Json* value = Find(key)) {
        const auto index = value - values_.data();
        keys_.erase(keys_.begin() + index);
        values_.erase(values_.begin() + index);
    }
}

bool Json::operator==(const Json& other) const {
    // A number too large to hold equals none that can be held.
    const auto number = [](const Json& json) {
        return json.kind_ == Kind::Integer ? double(json.integer_) : json.real_;
    };
    if (isNumber() && other.isNumber() && kind_ != other.kind_) return number(*this) == number(other);
    return kind_ == other.kind_ && integer_ == other.integer_ && real_ == other.real_ && text_ == other.text_ &&
           keys_ == other.keys_ && values_ == other.values_;
}
