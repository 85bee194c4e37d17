/*
 * Converts colours to and from hexadecimal text, at eight bits a channel.
 */
#include "engine/core/Color.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/Math.h"

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return {};
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // The pointer check rejects text such as #12345g, where from_chars stops early; eight digits
    // at most cannot overflow 32 bits.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return {};
    return text.size() == 7 ? Hex(value) : Hex(value >> 8, (value & 255) / 255.f);
}

std::string Color::ToString() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}
