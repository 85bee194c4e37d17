#pragma once

#include <string>

/// A random id in groups of 8-4-4-4-12 hexadecimal digits. It comes from the system, never from the game's seeded
/// generator, since a device id is as good as a password.
std::string NewGuid();
