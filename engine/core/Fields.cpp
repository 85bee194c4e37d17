#include "engine/core/Fields.h"

#include "engine/core/Format.h"

std::string_view fields_detail::NextName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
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
