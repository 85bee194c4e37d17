#pragma once

#include "engine/Core.h"

class CustomizationUi;

/// A sheet over the lower half of the screen. The upper half is left to the menu scene, which shows the unit there.
Ref<CustomizationUi> BuildSkinShop(Object& root);
