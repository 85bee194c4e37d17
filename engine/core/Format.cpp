/*
 * Fills the numbered holes of a text, printing numbers by patterns of # and 0, and holds a few
 * string helpers. FormatList walks the text and hands each hole to FillHole, which picks the
 * argument, lets it print itself and pads the result. ToString turns a shorthand such as "F1" into
 * "0.0" with Expand before ByPattern lays out the digits. One hole that cannot be filled makes
 * FormatList return the whole format as it was.
 */
#include "engine/core/Format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/Parse.h"

namespace {
constexpr size_t None = std::string_view::npos;

/// Turns "N2" and its like into the pattern they stand for.
std::string Expand(std::string_view pattern) {
    const char letter = char(std::toupper(static_cast<unsigned char>(pattern[0])));
    const auto count = pattern.size() == 1 ? std::optional(letter == 'D' ? 1 : 2) : ParseInt(pattern.substr(1));
    if (!count || *count < 0 || *count > 18) return std::string(pattern);
    const std::string zeros(size_t(*count), '0');
    switch (letter) {
    case 'D': return zeros.empty() ? "0" : zeros;
    case 'F': return "0." + zeros;
    case 'N': return "#,##0." + zeros;
    case 'P': return "#,##0." + zeros + " %";
    default: return std::string(pattern);
    }
}

// Rounds the number to a whole count of its last decimal place, then splits those digits in two. A
// 0 in the pattern keeps its digit, while a # lets a trailing zero go: 1.5 by "0.0#" becomes
// "150", then "1" and "50", and prints "1.5".
std::string ByPattern(long double number, std::string_view pattern) {
    const size_t first = pattern.find_first_of("#0."), last = pattern.find_last_of("#0.");
    if (first == None) return std::string(pattern);
    if (pattern.find('%') != None) number *= 100;

    const std::string_view body = pattern.substr(first, last + 1 - first);
    const std::string_view wholePattern = body.substr(0, body.find('.'));
    const std::string_view fractionPattern = body.substr(std::min(body.size(), wholePattern.size() + 1)).substr(0, 18);
    const size_t places = fractionPattern.size();

    // Halves round away from zero, as people expect of a printed number.
    const long double scaled = std::round(std::abs(number) * std::pow(10.L, places));
    // The width of places + 1 leaves at least one whole digit to split off: 0.05 by "0.00" gives
    // 5, then "005", then "0" and "05".
    const std::string digits = fmt::format("{:0{}.0f}", scaled, places + 1);
    std::string whole = digits.substr(0, digits.size() - places), fraction = digits.substr(whole.size());

    if (whole == "0") whole.clear();
    while (whole.size() < size_t(std::ranges::count(wholePattern, '0'))) whole.insert(0, "0");
    if (wholePattern.find(',') != None)
        for (int at = int(whole.size()) - 3; at > 0; at -= 3) whole.insert(size_t(at), ",");
    while (fraction.ends_with('0') && fractionPattern[fraction.size() - 1] == '#') fraction.pop_back();

    // The sign depends on the rounded value, so -0.004 by "0.00" prints "0.00" without a minus.
    return fmt::format("{}{}{}{}{}{}", number < 0 && scaled > 0 ? "-" : "", pattern.substr(0, first), whole,
                       fraction.empty() ? "" : ".", fraction, pattern.substr(last + 1));
}

/// What stands between two braces: "index[,width][:pattern]".
std::optional<std::string> FillHole(std::string_view hole, std::span<const FormatArgument> arguments) {
    const size_t colon = hole.find(':');
    // The comma is sought only before the colon, which leaves those in a pattern alone, as in
    // "{0:#,##0}".
    const std::string_view head = hole.substr(0, colon);
    const size_t comma = head.find(',');
    const auto index = ParseInt(head.substr(0, comma));
    const auto width = comma == None ? 0 : ParseInt(Trim(head.substr(comma + 1)));
    if (!index || size_t(*index) >= arguments.size() || !width || *width < -999 || *width > 999) return {};

    const std::string text = arguments[size_t(*index)].ToString(colon == None ? "" : hole.substr(colon + 1));
    const std::string padding(size_t(std::max(0, std::abs(*width) - int(text.size()))), ' ');
    return *width < 0 ? text + padding : padding + text;
}
} // namespace

// Formats the float before it is widened, so 0.1f reads "0.1" rather than the longer digits of its
// double value.
FormatArgument::FormatArgument(float number)
    : text_(fmt::format("{}", number)), number_(number), isNumber_(std::isfinite(number)) {}

FormatArgument::FormatArgument(double number)
    : text_(fmt::format("{}", number)), number_(number), isNumber_(std::isfinite(number)) {}

std::string FormatArgument::ToString(std::string_view pattern) const {
    return isNumber_ && !pattern.empty() ? ByPattern(number_, Expand(pattern)) : text_;
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string result;
    for (size_t at = 0; at < format.size(); ++at) {
        const char next = format[at];
        if (next != '{' && next != '}') {
            result += next;
        } else if (at + 1 < format.size() && format[at + 1] == next) {
            result += format[at++];
        } else {
            const size_t close = next == '{' ? format.find('}', at) : None;
            const auto text = close == None ? std::nullopt : FillHole(format.substr(at + 1, close - at - 1), arguments);
            if (!text) return std::string(format);
            result += *text;
            at = close;
        }
    }
    return result;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (char next : text) next == separator ? void(pieces.emplace_back()) : pieces.back().push_back(next);
    return pieces;
}

std::string Join(std::span<const std::string> texts, std::string_view separator) {
    std::string result;
    // Compares addresses, not contents, so a later text equal to the first still gets its
    // separator.
    for (const std::string& text : texts) result.append(&text == texts.data() ? "" : separator).append(text);
    return result;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // For a text of blanks the search gives npos: the min then empties the view, and npos + 1
    // below wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::string Replace(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty what would match at 0 forever, so it leaves the text unchanged. Inserted text is
    // not searched again.
    for (size_t at; !what.empty() && (at = text.find(what)) != None; text.remove_prefix(at + what.size()))
        result.append(text.substr(0, at)).append(with);
    return result.append(text);
}
