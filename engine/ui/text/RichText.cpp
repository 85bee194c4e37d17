/*
 * Turns UTF-8 text into a list of characters that each carry their own scale, colour and perhaps a
 * sprite. The text is decoded first; then each stretch between angle brackets is offered to the
 * tag reader, which either changes its stacks of styles or refuses. Characters copy the top of
 * those stacks when they are added, so a tag affects only what follows it.
 */
#include "engine/ui/text/RichText.h"

#include <algorithm>
#include <charconv>

#include "engine/ui/Sprite.h"

namespace {

constexpr char32_t Replacement = 0xFFFD, InlinePicture = 0xFFFC;

template <class T, class... Base>
std::optional<T> ParseWhole(std::string_view text, Base... base) {
    // The number must span the whole text: "12px" and an empty text both give nothing.
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Applies tags one by one, and collects the characters between them.
class TagReader {
public:
    explicit TagReader(float baseSize) : baseSize_(baseSize) {}

    void Add(char32_t code, std::string sprite = {}) {
        characters.push_back({code, scales_.back(), colors_.back(), std::move(sprite)});
    }

    /// False when the tag is not one of ours.
    bool Apply(std::string_view tag) {
        if (tag.starts_with("size=")) return PushSize(tag.substr(5));
        if (tag.starts_with("color=#")) return PushColor(tag.substr(7));
        if (tag.starts_with("sprite=")) return AddSprite(tag.substr(7));
        // The name runs from after " name=" to the end of the tag, so `sprite name=heart` asks for
        // "icons/heart".
        if (const size_t name = tag.find(" name="); tag.starts_with("sprite ") && name != tag.npos)
            return AddSprite("icons/" + std::string(tag.substr(name + 6)));
        if (tag == "/size") return Pop(scales_);
        if (tag == "/color") return Pop(colors_);
        if (tag == "br") Add(U'\n');
        return tag == "br";
    }

    std::vector<StyledCharacter> characters;

private:
    static bool Pop(auto& stack) {
        // The bottom entry stays, so Add can always read a top. A stray closing tag is swallowed
        // without effect.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    bool PushSize(std::string_view value) {
        const bool percent = value.ends_with('%');
        const auto number = ParseWhole<int>(value.substr(0, value.size() - percent));
        if (!number || *number <= 0) return false;
        // Sizes do not multiply when nested: 60% gives 0.6 of the label's size inside any other
        // size tag. A plain 40 against a base size of 80 gives 0.5, and nothing exceeds 10.
        scales_.push_back(std::min(10.f, *number / (percent ? 100 : baseSize_)));
        return true;
    }

    bool PushColor(std::string_view digits) {
        const auto number = ParseWhole<uint32_t>(digits, 16);
        if (!number || (digits.size() != 6 && digits.size() != 8)) return false;
        // Six digits get full alpha appended: ff8000 becomes ff8000ff. The length check above also
        // turns away short forms such as fff, which parse as numbers.
        const uint32_t rgba = digits.size() == 6 ? *number << 8 | 0xFF : *number;
        const auto channel = [rgba](int shift) { return (rgba >> shift & 0xFF) / 255.f; };
        colors_.push_back(Color(channel(24), channel(16), channel(8), channel(0)));
        return true;
    }

    bool AddSprite(std::string_view value) {
        std::string name(value);
        // A whole number is looked up in the table; anything else is taken as the sprite's name.
        // An index or name that is not found refuses the tag, which is then shown as written.
        if (const auto index = ParseWhole<size_t>(value)) {
            const auto& table = Asset<std::vector<std::string>>("sprites/inline");
            if (*index >= table.size()) return false;
            name = table[*index];
        }
        if (!Sprite::Exists(name)) return false;
        Add(InlinePicture, std::move(name));
        return true;
    }

    float baseSize_;
    std::vector<float> scales_{1};
    // No colour at the bottom leaves the choice to the colour given to Painter::Text.
    std::vector<std::optional<Color>> colors_{std::nullopt};
};

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<uint8_t>(text[at++]);
        if (lead < 0x80) {
            result += lead;
            continue;
        }
        int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        char32_t code = lead & (0x3F >> following);
        // Leads below 0xC2 are continuation bytes or could only begin overlong forms, and those
        // above 0xF4 lie beyond Unicode. Such a byte is replaced by itself.
        const bool leads = lead >= 0xC2 && lead <= 0xF4;
        // Stops at a byte that does not continue the sequence and leaves it for the next round: E2
        // 82 41 gives one replacement character, then "A".
        for (; leads && following > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --following)
            code = code << 6 | (text[at++] & 0x3F);
        result += following == 0 && code <= 0x10FFFF ? code : Replacement;
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t code : text) {
        const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        constexpr uint8_t Leads[] = {0, 0xC0, 0xE0, 0xF0};
        // For U+20AC two bytes follow: the lead is E0 | 2 = E2, then come 82 and AC.
        result += static_cast<char>(Leads[following] | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i) result += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return result;
}

std::vector<StyledCharacter> ParseRichText(std::string_view text, float baseSize) {
    TagReader reader(baseSize);
    const std::u32string codes = DecodeUtf8(text);
    for (size_t at = 0; at < codes.size(); ++at) {
        const size_t close = codes[at] == U'<' ? codes.find(U'>', at) : codes.npos;
        // A refused tag adds only its "<", and reading goes on right behind it, so later tags
        // still count. In "<3 <br>" the first try is "3 <br", which is refused; the real `<br>` is
        // then applied.
        if (close != codes.npos && reader.Apply(EncodeUtf8(codes.substr(at + 1, close - at - 1))))
            at = close;
        else
            reader.Add(codes[at]);
    }
    return std::move(reader.characters);
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    for (const char32_t code : DecodeUtf8(text)) characters.push_back({code, 1, {}, {}});
    return characters;
}
