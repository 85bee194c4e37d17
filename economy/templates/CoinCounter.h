/*
 * Declares the builder that puts a coin counter on a root.
 */
#pragma once

#include "economy/CoinContainerUi.h"

Ref<CoinContainerUi> BuildCoinCounter(Object& root);
