/*
 * Formats six random_device draws as a version 4 UUID, whose fourth group starts with 8, 9, a or
 * b.
 */
#include "services/Guid.h"

#include <fmt/core.h>

#include <random>

std::string NewGuid() {
    std::random_device next;
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", next(), next() & 0xFFFF, next() & 0xFFF,
                       (next() & 0x3FFF) | 0x8000, next() & 0xFFFF, next());
}
