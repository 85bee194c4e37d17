#include "economy/templates/CoinCounter.h"

#include "foundation/kit/Kit.h"
#include "meta/chests/RewardDoobers.h"

namespace {
Template<> Flying(std::string name, Sprite icon) {
    return {std::move(name), [icon](Object& root) { kit::Icon(kit::Node(root).Size(0), icon, 96); }};
}
} // namespace

Ref<CoinContainerUi> BuildCoinCounter(Object& root) {
    const auto counter = AddScreen<CoinContainerUi>(root);
    // Wide enough for the largest balance in every language's digits, shrunk a little from eight digits on.
    const auto pill =
        kit::Pill(kit::SafeArea(root), "icons/coin", "0").Size(400, 84).CenterOn(Anchor::TopRight, -240, -90);
    counter->coinText = pill["label"].Stretch(62, 4, 66, 4);
    counter->toCoinAnchor = pill["icon"];
    const auto destination = counter->toCoinAnchor->Add<RewardDooberDestination>(DooberType::Coin);
    counter->coinPrefab = Flying("FlyingCoin", "icons/coin");
    const auto plus = kit::Icon(pill, "kit/round_green", 76).CenterOn(Anchor::Right, -30, 0);
    kit::Icon(plus, "icons/plus", 46).At(0, 3);
    counter->currentButton = pill.Name("currentButton").Clickable();

    // The shop sells no crowns.
    counter->dressForCrowns = [=] {
        // Beside the coins, where it stays clear of the town's name and of every title under the top row.
        pill.Size(320, 84).At(-620, -90).Blocking(false)["icon"].Get<Image>().sprite = "icons/crown";
        pill["label"].Stretch(62, 4, 20, 4);
        plus.Hidden();
        DestroyComponent(*destination);
        counter->coinPrefab = Flying("FlyingCrown", "icons/crown");
        DestroyComponent(*std::exchange(counter->currentButton, {}));
    };
    return counter;
}
