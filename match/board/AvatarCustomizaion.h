#pragma once

#include <string>

/// The ids of the four skins that a unit wears.
struct AvatarCustomizaion {
    std::string head, body, sword, shield;

    bool operator==(const AvatarCustomizaion&) const = default;
};
