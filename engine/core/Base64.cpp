/*
 * Turns bytes into base64 text and back by shifting bits through a small buffer, pending, from
 * which whole groups are taken as soon as bits says there are enough.
 */
#include "engine/core/Base64.h"

namespace Base64 {
namespace {
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::string Encode(std::string_view bytes) {
    std::string text;
    unsigned pending = 0, bits = 0;
    for (unsigned char byte : bytes) {
        pending = (pending << 8 | byte) & 0xFFFF;
        for (bits += 8; bits >= 6; bits -= 6) text += Alphabet[pending >> (bits - 6) & 63];
    }
    // Zeros fill the last group: the single byte 77 gives 19 (T) and leaves the bits 01, which
    // become 010000, 16 (Q), so the text is TQ==.
    if (bits > 0) text += Alphabet[pending << (6 - bits) & 63];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    while (text.ends_with('=')) text.remove_suffix(1);
    std::string bytes;
    unsigned pending = 0, bits = 0;
    for (char letter : text) {
        std::size_t value = Alphabet.find(letter == '-' ? '+' : letter == '_' ? '/' : letter);
        // An = before the end of the text fails here too.
        if (value == Alphabet.npos) return std::nullopt;
        pending = (pending << 6 | static_cast<unsigned>(value)) & 0xFFFF;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>(pending >> bits & 0xFF);
        }
    }
    return bytes;
}

} // namespace Base64
