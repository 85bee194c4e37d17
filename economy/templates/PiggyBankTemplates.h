#pragma once

#include "economy/piggybank/PiggyBankViews.h"
#include "foundation/kit/Node.h"

/// A picture of `content/models/economy.json`: "piggy", "coin_sack" and so on.
Sprite EconomyPicture(const std::string& model);
/// A "+N" that rises from that point beside the middle of what it is put on, and fades.
Template<ZrkPiggyBank::FeedbackTextUi> FeedbackTextTemplate(Vec2 from = {120, 60});
/// The pig with its amount under it. It converts to its `PiggyBankContainerUi`.
kit::Node AddPiggyWidget(kit::Node parent, float size);
/// The button for the main menu. It converts to its `PiggyBankButtonController`.
kit::Node AddPiggyBankButton(kit::Node parent);

// Views for a menu scene's popup canvas. They start hidden.
Ref<ZrkPiggyBank::PiggyBankPurchaseController> AddPiggyBankPurchase(kit::Node canvas);
Ref<UIViewController> AddPiggyBankUnlock(kit::Node canvas);
