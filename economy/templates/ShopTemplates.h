#pragma once

#include "economy/boosters/BoosterPacks.h"
#include "economy/shop/ShopUi.h"
#include "foundation/kit/Node.h"

Ref<ShopUi> BuildShop(Object& root);
Ref<NotEnoughCurrencyUi> BuildNotEnoughCoins(Object& root);

// Views for a menu scene's popup canvas. They start hidden.
Ref<BoosterPackReminderController> AddBoosterReminder(kit::Node canvas, const BoosterPackData& pack);
Ref<BoosterIntroController> AddBoosterIntro(kit::Node canvas);

/// Makes `holder` a product on offer, and gives it the button that shows the price.
kit::Node AddPriceButton(kit::Node holder, Ref<Label> title);
/// Keeps presses off a card while the store is awaited, though not off its close button.
kit::Node AddWaitingVeil(kit::Node card);
