#pragma once

#include <charconv>
#include <optional>
#include <string_view>

/// The whole text as a decimal integer; nothing when it is anything else, or too large.
inline std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}
