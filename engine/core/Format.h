#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// One value to be written into a text: a number or a text.
class FormatArgument {
public:
    FormatArgument(std::integral auto number) : text_(std::to_string(number)), number_(number), isNumber_(true) {}
    FormatArgument(float number);
    FormatArgument(double number);
    FormatArgument(std::string text) : text_(std::move(text)) {}
    FormatArgument(std::string_view text) : text_(text) {}
    FormatArgument(const char* text) : text_(text) {}

    /// A number follows the pattern, if there is one.
    std::string ToString(std::string_view pattern = {}) const;

private:
    std::string text_;
    long double number_ = 0;
    bool isNumber_ = false;
};

/// Writes a number by a pattern: "00", "#,##0", "#.##", "0%", or a letter and a count of digits ("N0", "F1", "D2").
inline std::string FormatNumber(const FormatArgument& number, std::string_view pattern = {}) {
    return number.ToString(pattern);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

/// Fills in a text that players see: `Format("{0:00}:{1:00}", minutes, seconds)`. "{{" and "}}" are braces. A format
/// that is malformed, or asks for an argument that is not there, is returned as it stands.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return FormatList(format, std::vector<FormatArgument>{FormatArgument(arguments)...});
}

std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> texts, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view what, std::string_view with);
