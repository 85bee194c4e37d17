#pragma once

#include "engine/Core.h"

/// One way of spoiling a JSON text.
struct Damage {
    std::string name;
    std::function<std::string(const std::string&)> apply;
};

/// These leave nothing that a reader could accept.
std::vector<Damage> RuinousDamage();
/// These add a value that no reader knows to the outermost object, and leave the rest as it was.
std::vector<Damage> UnknownValues();
/// These keep the shape, and put in values that no player could have come by.
std::vector<Damage> WildValues();
