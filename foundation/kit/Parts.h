#pragma once

#include "foundation/kit/Kit.h"

/// What the kit's own files share.
namespace kit {

/// The ribbon that is a direct part of a popup's card; empty for anything else.
Ref<Object> RibbonOf(const Node& card);
bool InRow(const Node& node);
bool InColumn(const Node& node);
/// "kit/button" in green is "kit/button_green".
Sprite InHue(std::string_view shape, Hue hue);
/// A picture that fills its node, and lets presses through.
Node Picture(Node parent, std::string name, Sprite sprite);

} // namespace kit
