#pragma once

#include "economy/piggybank/PiggyBankWidgets.h"
#include "foundation/kit/Node.h"

/// A picture of `content/models/economy.json`: "piggy", "coin_sack" and so on.
Sprite EconomyPicture(const std::string& model);
Template<ZrkPiggyBank::FeedbackTextUi> FeedbackTextTemplate();
/// The pig with its amount under it. It converts to its `PiggyBankContainerUi`.
kit::Node AddPiggyWidget(kit::Node parent, float size);
