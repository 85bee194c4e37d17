#include "tests/support/Shopper.h"

#include "tests/support/Playtest.h"

namespace Shopper {
std::string Product(std::string_view name) { return fmt::format("com.ferrowind.burgovia.{}", name); }

void Order(Playtest& game, std::string_view name) {
    game.Run(0.5s);
    for (int drags = 0; drags < 3 && !game.CanPress(Product(name)); ++drags)
        game.Drag({12, 200}, {12, 400}, 20), game.Run(1s);
    game.Press(Product(name));
}

void Buy(Playtest& game, std::string_view name) {
    Order(game, name);
    game.Press("confirmPurchase");
    game.Step(2);
}
} // namespace Shopper
