/*
 * Turns text into Json values and back. Parse and ParseAsFarAsItGoes both drive JsonReader, a
 * state machine: `next_` says what may follow, and the `open_` stack holds the containers not yet
 * closed. Place puts a value into the innermost of them, a container as soon as it opens. Beyond
 * MaxDepth the reader gathers a value as text instead, which Write later puts out as it stands. An
 * object is two parallel vectors, `keys_` and `values_`, so whatever adds or removes a member must
 * change both. The `As...` readers throw JsonError on the wrong kind, while look-ups give a shared
 * null for what is missing.
 */
#include "engine/core/Json.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace {
/// Lists and objects nested deeper than this are kept as their text, so that nothing that reads or writes a value
/// goes deeper than this in the stack.
constexpr size_t MaxDepth = 64;
constexpr std::string_view Replacement = "\xEF\xBF\xBD";

const Json& Nothing() {
    static const Json nothing;
    return nothing;
}

/// The text ended where more was to come.
struct EndOfText {};

// Expects a code point that may be encoded: the caller has already refused 0 and lone halves of a
// pair. Each continuation byte carries six bits, so 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6)), out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12)), out += char(0x80 | ((code >> 6) & 0x3F)), out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18)), out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F)), out += char(0x80 | (code & 0x3F));
    }
}

/// The length of the UTF-8 sequence at the start of `text`, or 0 when it is not one.
size_t Utf8Length(std::string_view text) {
    // Past the end this yields 0, which lies in no range tested below, so a sequence that the text
    // cuts off counts as not UTF-8.
    const auto byte = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned lead = byte(0);
    size_t length = 0;
    // Some leads narrow the range of the second byte: after E0 and F0 a lower one would be an
    // overlong form, after ED a higher one would be half of a UTF-16 pair, and after F4 it would
    // pass U+10FFFF.
    unsigned low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    else
        return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

/// Whether the number, which has the digits of one, is beyond what a double holds rather than too close to 0.
bool IsTooLarge(std::string_view number) {
    const size_t exponentAt = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, exponentAt);
    int64_t exponent = 0;
    if (exponentAt != number.npos) {
        std::string_view digits = number.substr(exponentAt + 1);
        const bool negative = digits.starts_with('-');
        if (digits.starts_with('-') || digits.starts_with('+')) digits.remove_prefix(1);
        // The cap keeps an exponent with very many digits from overflowing the integer.
        for (const char digit : digits) exponent = std::min<int64_t>(exponent * 10 + (digit - '0'), 1'000'000'000);
        if (negative) exponent = -exponent;
    }
    // The place of the first digit that is not 0, counted from the decimal point.
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    // In 0.001e400 the first digit that counts is three places after the point, so `place` is -3
    // and the sum 397: too large. In 1e-400 `place` is 0 and the sum -400: too close to 0.
    int64_t place = 0;
    bool found = false;
    for (size_t i = 0; i < mantissa.size() && !found; ++i) {
        if (mantissa[i] < '1' || mantissa[i] > '9') continue;
        found = true;
        place = i < point ? int64_t(point - i - 1) : -int64_t(i - point);
    }
    return found && place + exponent > 0;
}
} // namespace

/// Reads a text in one pass, without recursion: what is open is on a stack of its own.
class JsonReader {
public:
    JsonReader(std::string_view text, std::optional<JsonError>* cut) : text_(text), cut_(cut) {
        if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
        // A disk that failed may leave the rest of the file as zeros.
        if (cut_)
            while (text_.ends_with('\0')) text_.remove_suffix(1);
    }

    Json Read() {
        try {
            for (;;) {
                SkipSpace();
                if (at_ == text_.size()) {
                    // A complete value is accepted only here, with nothing open and the root
                    // placed. An empty text still waits for its value and goes on to the throw.
                    if (open_.empty() && next_ == Next::CommaOrEnd) return std::move(root_);
                    throw EndOfText();
                }
                Step(text_[at_]);
            }
        } catch (const EndOfText&) {
            // With no container open there is nothing to keep, so a cut text that holds only part
            // of a lone value is an error too.
            if (!cut_ || open_.empty()) throw Error("the text ends before its value does");
            *cut_ = JsonError("the text was cut short", Cut());
            // Cut has to run before this move, since it looks into the tree under `root_` and may
            // drop an item from it.
            return std::move(root_);
        }
    }

private:
    // The two `First...` states also take the closing bracket of an empty container. After a comma
    // the state is Key or Value instead, so `[1,]` fails.
    enum class Next { Value, FirstValueOrEnd, FirstKeyOrEnd, Key, Colon, CommaOrEnd };
    struct Open {
        /// Null within a value that is kept as its text.
        Json* json;
        bool object;
        /// The key of the member being read.
        std::string key;
        size_t count = 0;
    };

    JsonError Error(std::string_view problem) const {
        const size_t lineStart = text_.rfind('\n', at_ == 0 ? 0 : at_ - 1);
        const size_t line = size_t(std::count(text_.begin(), text_.begin() + at_, '\n')) + 1;
        const size_t column = at_ - (lineStart == text_.npos || lineStart >= at_ ? 0 : lineStart + 1) + 1;
        return JsonError(fmt::format("it is not JSON at line {}, column {}: {}", line, column, problem));
    }

    bool InText() const { return deep_ != std::string_view::npos; }

    void SkipSpace() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }

    void Step(char c) {
        switch (next_) {
        case Next::FirstValueOrEnd:
            if (c == ']') return Close(c);
            [[fallthrough]];
        case Next::Value: return ReadValue(c);
        case Next::FirstKeyOrEnd:
            if (c == '}') return Close(c);
            [[fallthrough]];
        case Next::Key: {
            if (c != '"') throw Error("expected a key in quotes");
            bool unstorable = false;
            std::string key = ReadString(unstorable);
            // A damaged key has no value of its own to carry the mark, so its object carries it.
            if (unstorable && !InText()) open_.back().json->unstorable_ = true;
            if (InText()) Json::AppendQuoted(deepText_, key), deepText_ += ':';
            open_.back().key = std::move(key);
            next_ = Next::Colon;
            return;
        }
        case Next::Colon:
            if (c != ':') throw Error("expected ':' after the key");
            ++at_;
            next_ = Next::Value;
            return;
        case Next::CommaOrEnd:
            if (open_.empty()) throw Error("there is more after the value");
            if (c == ',') {
                ++at_;
                if (InText()) deepText_ += ',';
                next_ = open_.back().object ? Next::Key : Next::Value;
                return;
            }
            if (c == (open_.back().object ? '}' : ']')) return Close(c);
            throw Error(open_.back().object ? "expected ',' or '}'" : "expected ',' or ']'");
        }
    }

    /// The place of the value that the container at that depth holds next, or holds last once it has been placed.
    std::string PlaceIn(size_t depth, bool placed) const {
        const Open& holder = open_[depth];
        // Place moves the key into `keys_`, so a member that has been placed must be named from
        // there.
        if (holder.object) return placed ? holder.json->keys_.back() : holder.key;
        return fmt::format("[{}]", holder.count - (placed ? 1 : 0));
    }

    void ReadValue(char c) {
        if (c == '{' || c == '[') return OpenContainer(c == '{');
        if (c == '"') {
            Json value;
            value.kind_ = Json::Kind::String;
            value.text_ = ReadString(value.unstorable_);
            // Within a deep value only text is kept. Strings are quoted anew, numbers are copied
            // as written and the space between tokens is dropped.
            if (InText()) return Json::AppendQuoted(deepText_, value.text_), Placed();
            return void(Place(std::move(value)));
        }
        if (c == '-' || (c >= '0' && c <= '9')) return ReadNumber();
        for (const std::string_view word : {"true", "false", "null"}) {
            if (text_.substr(at_).starts_with(word)) {
                at_ += word.size();
                // A word at the very end of a cut text may be the start of a longer one.
                if (cut_ && at_ == text_.size()) throw EndOfText();
                if (InText()) return deepText_ += word, Placed();
                return void(Place(word == "null" ? Json() : Json(word == "true")));
            }
            // What is left may be just the start of a word, such as "tru". That is an early end,
            // not a wrong character.
            if (word.starts_with(text_.substr(at_))) throw EndOfText();
        }
        throw Error(fmt::format("unexpected '{}'", Printable(c)));
    }

    static std::string Printable(char c) {
        return static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F
                   ? fmt::format("\\x{:02x}", static_cast<unsigned char>(c))
                   : std::string(1, c);
    }

    void OpenContainer(bool object) {
        ++at_;
        // With MaxDepth containers open, the next one starts a deep text, and `deep_` remembers
        // how many are open outside it. The clear is needed because Close moved the previous deep
        // text away.
        if (!InText() && open_.size() == MaxDepth) deep_ = open_.size(), deepText_.clear();
        if (InText()) {
            deepText_ += object ? '{' : '[';
            open_.push_back({nullptr, object});
        } else {
            // The container is placed before it is filled, and `open_` keeps a pointer to it. The
            // pointer stays valid because only the innermost container grows: the vector that
            // holds this one gets no new item until this one is closed.
            Json& container = Place(object ? Json::NewObject() : Json::NewArray());
            open_.push_back({&container, object});
        }
        next_ = object ? Next::FirstKeyOrEnd : Next::FirstValueOrEnd;
    }

    void Close(char c) {
        ++at_;
        open_.pop_back();
        if (InText()) {
            deepText_ += c;
            // The bracket that brings the stack back to this size closes the outermost deep
            // container, so its text is complete and becomes one value in the holder outside.
            if (open_.size() == deep_) {
                deep_ = std::string_view::npos;
                Json value;
                value.kind_ = Json::Kind::TooDeep;
                value.text_ = std::move(deepText_);
                value.unstorable_ = deepUnstorable_;
                deepUnstorable_ = false;
                Place(std::move(value));
                return;
            }
        }
        next_ = Next::CommaOrEnd;
    }

    /// Counts a value that was written into a deep value's text.
    void Placed() {
        ++open_.back().count;
        next_ = Next::CommaOrEnd;
    }

    // Stores a value in the innermost open container, or as the root, and returns where it now
    // lives. Keys are added without a look-up, so a repeated key keeps both members, and Find
    // returns the last.
    Json& Place(Json value) {
        next_ = Next::CommaOrEnd;
        if (open_.empty()) return root_ = std::move(value);
        Open& holder = open_.back();
        ++holder.count;
        if (holder.object) holder.json->keys_.push_back(std::move(holder.key));
        return holder.json->values_.emplace_back(std::move(value));
    }

    void ReadNumber() {
        const size_t start = at_;
        const auto digits = [&] {
            const size_t first = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
            if (at_ != first) return;
            if (at_ == text_.size()) throw EndOfText();
            throw Error("expected a digit");
        };
        if (text_[at_] == '-') ++at_;
        // A leading 0 stands alone: in "01" the number is 0, and the 1 then fails where a comma or
        // an end is expected.
        if (at_ < text_.size() && text_[at_] == '0')
            ++at_;
        else
            digits();
        bool whole = true;
        if (at_ < text_.size() && text_[at_] == '.') ++at_, digits(), whole = false;
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_, whole = false;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            digits();
        }
        // The end of a cut text may have taken digits off it.
        if (cut_ && at_ == text_.size()) throw EndOfText();
        const std::string_view token = text_.substr(start, at_ - start);
        if (InText()) return deepText_ += token, Placed();

        const char* const first = token.data();
        const char* const last = first + token.size();
        if (whole) {
            // Whole numbers are tried as signed 64-bit first. One that fits only unsigned, such as
            // 9223372036854775808, becomes a double, and a longer one falls through to the reading
            // below.
            int64_t integer = 0;
            if (std::from_chars(first, last, integer).ec == std::errc()) return void(Place(integer));
            uint64_t positive = 0;
            if (std::from_chars(first, last, positive).ec == std::errc()) return void(Place(double(positive)));
        }
        double real = 0;
        const auto [end, error] = std::from_chars(first, last, real);
        if (error == std::errc::result_out_of_range) {
            // Out of range covers both ends: 1e-400 becomes 0 with its sign kept, and only a
            // number too large goes on.
            if (!IsTooLarge(token)) return void(Place(token.starts_with('-') ? -0.0 : 0.0));
            // One number too large to hold, such as 1e400, costs only the value it is: reading it as a number says so.
            Json number;
            number.kind_ = Json::Kind::Real;
            number.text_ = token;
            number.real_ = token.starts_with('-') ? -INFINITY : INFINITY;
            return void(Place(std::move(number)));
        }
        if (error != std::errc() || end != last) throw Error("the number cannot be read");
        Place(real);
    }

    uint32_t ReadHex() {
        if (at_ + 4 > text_.size()) {
            // With fewer than four characters left, hex digits alone mean that the text ended
            // inside the escape; any other character makes it malformed.
            for (size_t i = at_; i < text_.size(); ++i)
                if (!std::isxdigit(static_cast<unsigned char>(text_[i]))) throw Error("expected four hex digits");
            throw EndOfText();
        }
        uint32_t code = 0;
        const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, code, 16);
        // from_chars stops at the first character that is no hex digit and still succeeds: "12G4"
        // gives 0x12, and only `end` shows the difference.
        if (error != std::errc() || end != text_.data() + at_ + 4) throw Error("expected four hex digits");
        at_ += 4;
        return code;
    }

    /// Reads the text in quotes at `at_`. What no store takes is replaced, and `unstorable` says so.
    std::string ReadString(bool& unstorable) {
        // Strings within a deep value are not kept as values of their own, so `deepUnstorable_`
        // gathers their marks for the whole.
        const auto refuse = [&](std::string& out) {
            out += Replacement;
            unstorable = true;
            if (InText()) deepUnstorable_ = true;
        };
        ++at_;
        std::string out;
        for (;;) {
            const size_t plain = text_.find_first_of("\"\\", at_);
            // The common case: a stretch of plain ASCII.
            size_t stop = at_;
            const size_t limit = plain == text_.npos ? text_.size() : plain;
            while (stop < limit && static_cast<unsigned char>(text_[stop]) >= 0x20 &&
                   static_cast<unsigned char>(text_[stop]) < 0x80)
                ++stop;
            out.append(text_.substr(at_, stop - at_));
            at_ = stop;
            if (at_ == text_.size()) throw EndOfText();
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                ++at_;
                return out;
            }
            if (c < 0x20) {
                refuse(out), ++at_;
            } else if (c >= 0x80) {
                // A character that the end of a cut text split leaves the text unfinished as well.
                const size_t length = Utf8Length(text_.substr(at_));
                // A bad byte is replaced alone and reading resumes at the next one, so the good
                // characters after it are kept.
                if (length == 0)
                    refuse(out), ++at_;
                else
                    out.append(text_.substr(at_, length)), at_ += length;
            } else {
                if (++at_ == text_.size()) throw EndOfText();
                const char escaped = text_[at_++];
                switch (escaped) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    uint32_t code = ReadHex();
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        if (text_.substr(at_).starts_with("\\u")) {
                            const size_t back = at_;
                            at_ += 2;
                            const uint32_t low = ReadHex();
                            if (low >= 0xDC00 && low <= 0xDFFF) {
                                AppendUtf8(out, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
                                break;
                            }
                            at_ = back;
                        }
                        refuse(out);
                    } else if ((code >= 0xDC00 && code <= 0xDFFF) || code == 0) {
                        refuse(out);
                    } else {
                        AppendUtf8(out, code);
                    }
                    break;
                }
                default: throw Error(fmt::format("unknown escape '\\{}'", Printable(escaped)));
                }
            }
        }
    }

    /// The place of what the end of the text took. An item of a list that it took part of is left out.
    std::string Cut() {
        // Entries from `deep_` on have no Json, so an end within a deep value is reported as the
        // place of that whole value in its holder.
        const size_t placed = InText() ? deep_ : open_.size();
        const Open& holder = open_[placed - 1];
        // A list can always name its next item. An object can name a member only between reading
        // its key and placing its value; if the end came elsewhere, the path names the object
        // itself.
        std::optional<std::string> taken;
        if (InText() || !holder.object || next_ == Next::Colon || next_ == Next::Value)
            taken = PlaceIn(placed - 1, false);

        std::string path;
        const auto add = [&path](const std::string& place) {
            if (!path.empty() && !place.starts_with('[')) path += '.';
            path += place;
        };
        // What the end took is an item of a list, or the deepest item of a list that is still open is left out.
        size_t within = placed;
        // An object still open inside a list is incomplete, so the nearest list around it drops
        // that whole item. For {"b":[{"x":1},{"y": the stack is object, list, object: `within`
        // becomes 2, `taken` changes from "y" to "[1]", and the path is b[1].
        if (holder.object)
            for (size_t i = placed; i-- > 1;)
                if (!open_[i - 1].object) {
                    within = i;
                    taken = PlaceIn(i - 1, true);
                    open_[i - 1].json->values_.pop_back();
                    break;
                }
        // After the pop, the entries above that list point to a destroyed value, so this walk has
        // to stop short of them.
        for (size_t i = 1; i < within; ++i) add(PlaceIn(i - 1, true));
        if (taken) add(*taken);
        return path;
    }

    std::string_view text_;
    std::optional<JsonError>* cut_;
    size_t at_ = 0;
    Json root_;
    std::vector<Open> open_;
    Next next_ = Next::Value;
    /// While a value nested too deeply is read: how many were open outside it, and its text so far.
    size_t deep_ = std::string_view::npos;
    std::string deepText_;
    bool deepUnstorable_ = false;
};

JsonError::JsonError(const std::string& problem, const std::string& path)
    : std::runtime_error(path.empty() ? problem : path + ": " + problem), problem_(problem), path_(path) {}

// Paths grow from the inside out: "team" under 2 becomes "[2].team", and that under "buildings"
// becomes "buildings[2].team". No dot goes before a bracket.
JsonError JsonError::Under(std::string_view key) const {
    return JsonError(problem_, fmt::format("{}{}{}", key, path_.empty() || path_[0] == '[' ? "" : ".", path_));
}

JsonError JsonError::Under(size_t index) const { return Under(fmt::format("[{}]", index)); }

// JSON has no form for infinity or NaN, so both become 0. An infinite `real_` comes only from
// JsonReader, together with the text it was read from.
Json::Json(double value) : kind_(Kind::Real), real_(std::isfinite(value) ? value : 0) {}

// fmt writes the shortest digits that identify the float, and those are read back as a double:
// 0.1f is held as 0.1 and not as 0.10000000149011612.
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
    // Set makes a repeated key replace the earlier value instead of adding a second member.
    for (const auto& [key, value] : members) json.Set(key, value);
    return json;
}

Json Json::Parse(std::string_view text) { return JsonReader(text, nullptr).Read(); }

Json Json::ParseAsFarAsItGoes(std::string_view text, std::optional<JsonError>& cut) {
    // Cleared first, so that an empty `cut` after a normal return means the text was complete.
    cut.reset();
    return JsonReader(text, &cut).Read();
}

namespace {
std::string DumpWithLibrary(const nlohmann::ordered_json& json, int indent) {
    // With `replace`, bytes that are not UTF-8 come out as U+FFFD; the library's default handler
    // would throw.
    return json.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// Writes the text that the library would, without first copying the whole value into the library's form: saves can
/// be long. Only what the library does with care, numbers with fractions and texts beyond ASCII, is left to it. A
/// negative indent writes it on one line.
void Write(const Json& json, std::string& out, int indent, size_t depth) {
    // The recursion follows the nesting. A parsed value has at most MaxDepth levels, since
    // anything deeper is a TooDeep leaf.
    switch (json.kind()) {
    case Json::Kind::Null: out += "null"; return;
    case Json::Kind::Bool: out += json.AsBool() ? "true" : "false"; return;
    case Json::Kind::Integer: {
        // The longest case, -9223372036854775808, takes 20 characters, so the conversion cannot
        // run out of room.
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, json.AsInt64()).ptr;
        out.append(digits, end);
        return;
    }
    case Json::Kind::Real:
        // A number too large to hold is written as it was found.
        if (!json.TooLargeNumber().empty()) return void(out += json.TooLargeNumber());
        // The library writes 3.0 with its fraction, so a whole real is read back as a real and not
        // as an integer.
        out += DumpWithLibrary(json.AsDouble(), -1);
        return;
    case Json::Kind::String: Json::AppendQuoted(out, json.AsString()); return;
    case Json::Kind::TooDeep: out += json.TooDeepText(); return;
    case Json::Kind::Array:
    case Json::Kind::Object: {
        const bool object = json.isObject();
        out += object ? '{' : '[';
        for (size_t i = 0; i < json.size(); ++i) {
            if (i > 0) out += ',';
            if (indent >= 0) out += '\n', out.append(size_t(indent) * (depth + 1), ' ');
            if (object) Json::AppendQuoted(out, json.keys()[i]), out += indent >= 0 ? ": " : ":";
            Write(json[i], out, indent, depth + 1);
        }
        // The closing bracket stands one level further out than the items. An empty container
        // stays `[]` or `{}`.
        if (indent >= 0 && json.size() > 0) out += '\n', out.append(size_t(indent) * depth, ' ');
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
        // Copies the plain stretch, then escapes the one character that ended it: a"b goes out as
        // a, then \", then b.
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
    std::string text;
    Write(*this, text, indent, 0);
    return text;
}

void Json::Expect(Kind kind, std::string_view what) const {
    if (kind_ == Kind::TooDeep && kind != kind_) throw JsonError("it is nested too deeply to be read");
    if (kind_ != kind) throw JsonError(fmt::format("expected {}", what));
}

// In these one-line readers the comma operator runs Expect first, so the field is returned only
// when the kind fits. A bool is stored in `integer_`.
bool Json::AsBool() const { return Expect(Kind::Bool, "true or false"), integer_ != 0; }
const std::string& Json::AsString() const { return Expect(Kind::String, "a text"), text_; }
const std::vector<Json>& Json::AsArray() const { return Expect(Kind::Array, "a list"), values_; }
const std::vector<std::string>& Json::keys() const { return Expect(Kind::Object, "an object"), keys_; }

int64_t Json::AsInt64() const {
    if (kind_ == Kind::Real && !std::isfinite(real_)) throw JsonError("the number is too large");
    // A real without a fraction passes as whole, so 3.0 gives 3. The limit lies below 2^63, from
    // where the cast would be undefined. 2.5 goes on to Expect, which throws.
    if (kind_ == Kind::Real && real_ == std::trunc(real_) && std::abs(real_) < 9e18) return int64_t(real_);
    return Expect(Kind::Integer, "a whole number"), integer_;
}

int Json::AsInt() const {
    if (!std::in_range<int>(AsInt64())) throw JsonError("the number is out of range");
    return int(AsInt64());
}

double Json::AsDouble() const {
    // Beyond 2^53 this may round. Write uses AsInt64 for integers and so keeps their digits.
    if (kind_ == Kind::Integer) return double(integer_);
    if (kind_ == Kind::Real && !std::isfinite(real_)) throw JsonError("the number is too large");
    return Expect(Kind::Real, "a number"), real_;
}

float Json::AsFloat() const {
    if (std::abs(AsDouble()) > 3.4028235e38) throw JsonError("the number is out of range");
    return float(AsDouble());
}

// Searches from the back, so that the last of repeated keys wins. Other kinds have no keys and
// give null.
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
    // Find returns a const pointer, so its distance from the start serves as the index to write
    // to. The key keeps its place in the order.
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
    // A parsed object may hold a key more than once, and removing only the last would bring an
    // earlier one back.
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
    // An integer and a real compare by value, so 1 equals 1.0.
    if (isNumber() && other.isNumber() && kind_ != other.kind_) return number(*this) == number(other);
    // Within one kind the order of keys counts, and two numbers too large to hold, though both
    // infinite, differ by their text.
    return kind_ == other.kind_ && integer_ == other.integer_ && real_ == other.real_ && text_ == other.text_ &&
           keys_ == other.keys_ && values_ == other.values_;
}
