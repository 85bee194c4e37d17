#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core.h"

/// A character, or an inline picture, with what the tags before it have set.
struct StyledCharacter {
    char32_t code = 0;
    float scale = 1;
    std::optional<Color> color;
    std::string sprite;
};

/// Malformed bytes become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Reads `<size=60%>`, `<size=40>` (against `baseSize`), `<color=#rrggbb>`, their closing tags, `<sprite=0>` (an
/// index into content/sprites/inline.json), `<sprite=icons/heart>` or `<sprite name=heart>`, and `<br>`. Anything else
/// is shown as written.
std::vector<StyledCharacter> ParseRichText(std::string_view text, float baseSize);
std::vector<StyledCharacter> ParsePlainText(std::string_view text);
