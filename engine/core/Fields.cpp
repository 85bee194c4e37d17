/*
 * Splits the names that FIELDS turns into text, reads colours, and works out from the recorded
 * faults which places in a JSON text kept a default or lost something. The questions about faults
 * compare paths as text, with a dot before a key and brackets around an index.
 */
#include "engine/core/Fields.h"

#include "engine/core/Format.h"

#include <algorithm>

std::string_view fields_detail::NextName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    // The comma goes too, but the last name has none, and the min keeps the view from running past
    // its end.
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return Trim(name);
}

Color fields_detail::ReadColor(const Json& json) {
    Color color;
    if (json.isObject()) {
        ReadKey(json, "r", color.r), ReadKey(json, "g", color.g), ReadKey(json, "b", color.b),
            ReadKey(json, "a", color.a);
        return color;
    }
    if (const auto parsed = Color::Parse(json.AsString())) return *parsed;
    throw JsonError("expected a colour such as \"#3D9BFF\"");
}

bool JsonFaults::TookDefault(std::string_view path) const {
    // A place is within another when that one's path starts it, up to a dot or a bracket.
    const auto within = [path](std::string_view outer) {
        // Looking at the next character lets "items" hold "items[0]" while "item" does not.
        return path.starts_with(outer) &&
               (path.size() == outer.size() || path[outer.size()] == '.' || path[outer.size()] == '[');
    };
    return std::ranges::any_of(unreadable, [&](const JsonError& error) { return within(error.path()); }) ||
           std::ranges::any_of(missing, within);
}

bool JsonFaults::LostAnyOf(std::string_view path) const {
    const auto inside = [path](std::string_view inner) {
        return inner.starts_with(path) && inner.size() > path.size() &&
               (inner[path.size()] == '.' || inner[path.size()] == '[');
    };
    return TookDefault(path) ||
           std::ranges::any_of(unreadable, [&](const JsonError& error) { return inside(error.path()); }) ||
           std::ranges::any_of(missing, inside);
}

std::vector<std::string> JsonFaults::KeptItems(std::string_view list, size_t kept) const {
    // An item that could not be read at all is named by its own place, and left out.
    std::vector<std::string> places;
    // An error inside a record, such as at "list[1].id", does not match the item's own place, so
    // that index still counts as kept.
    for (size_t index = 0; places.size() < kept; ++index) {
        std::string place = std::string(list) + "[" + std::to_string(index) + "]";
        if (std::ranges::none_of(unreadable, [&](const JsonError& error) { return error.path() == place; }))
            places.push_back(std::move(place));
    }
    return places;
}
