#pragma once

#include "foundation/kit/Node.h"
#include "match/powerups/PowerShopUi.h"
#include "match/powerups/PowerUpManager.h"

class PowerUpBase;

/// "Freeze", "Shield", "Meteorite" or "LevelUp"; throws for any other name.
Template<PowerUpBase> PowerUpTemplate(const std::string& name);

/// The bar along the foot of `area`.
Ref<PowerBar> AddPowerBar(kit::Node area);
Ref<PowerShopUi> BuildPowerShop(Object& root);
Ref<PowerUpTutorialView> BuildPowerUpTutorial(Object& root);
