#pragma once

#include "economy/lives/LifeScreens.h"
#include "foundation/kit/Node.h"

Ref<LifeContainerUi> BuildLifeCounter(Object& root);
Ref<LifeRefillController> BuildLifeRefill(Object& root);

/// A row of a popup that offers something: a picture and an amount, with room for a button. Parts: "amount".
kit::Node AddOfferRow(kit::Node card, Sprite icon, std::string amount);
/// Sizes a button of such a row and puts it at the row's end, wide enough that "Free" and a price read at one size in
/// every language.
kit::Node PlaceOfferButton(kit::Node button);
