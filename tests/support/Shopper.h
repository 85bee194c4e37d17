#pragma once

#include <string>
#include <string_view>

class Playtest;

/// The shop as the player meets it. Products go by the last part of their store id: "coinpack1", "noads".
namespace Shopper {
/// The store id: "com.ferrowind.burgovia.coinpack1".
std::string Product(std::string_view name);
/// Scrolls the open shop down to the product if need be, and presses it, which brings up the store's sheet.
void Order(Playtest& game, std::string_view name);
/// Orders the product and confirms it on the store's sheet.
void Buy(Playtest& game, std::string_view name);
} // namespace Shopper
