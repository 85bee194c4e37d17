/*
 * Lists the currencies; their names also serve as text in asset paths and pack items.
 */
#pragma once

enum class CurrencyType { Coins, Crowns, Life };
