#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Base64 {

/// The standard alphabet, padded.
std::string Encode(std::string_view bytes);

/// Takes the standard and the URL alphabet, padded or not. Gives nothing for any other text.
std::optional<std::string> Decode(std::string_view text);

} // namespace Base64
