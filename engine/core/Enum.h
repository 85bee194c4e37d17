#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace enum_detail {
/// The compiler spells the value out in the function's name: "... [Value = Team::BLUE]", or "(Team)7" if it has none.
template <auto Value>
constexpr std::string_view Spell() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text[0] >= '0' && text[0] <= '9' ? std::string_view() : text;
}

template <class E, size_t... Values>
constexpr auto SpellAll(std::index_sequence<Values...>) {
    return std::array{Spell<E(Values)>()...};
}

template <class E>
inline constexpr auto names = SpellAll<E>(std::make_index_sequence<40>());
} // namespace enum_detail

/// The name of a value from 0 to 39 of an `enum class` (or an `enum E : int`); empty when it has none.
template <class E>
constexpr std::string_view EnumName(E value) {
    return size_t(value) < enum_detail::names<E>.size() ? enum_detail::names<E>[size_t(value)] : std::string_view();
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (size_t value = 0; !name.empty() && value < enum_detail::names<E>.size(); ++value)
        if (enum_detail::names<E>[value] == name) return E(value);
    return {};
}
