/*
 * Ties each CurrencyType to an asset that holds its icon. Of builds the asset's path from the
 * enumerator's name, so renaming one means renaming its asset too.
 */
#pragma once

#include "economy/CurrencyType.h"
#include "engine/core/Content.h"
#include "engine/ui/Sprite.h"

/// A currency and its icon, as rewards name it: `content/currencies/Coins.json`.
class CurrencyData {
public:
    static const CurrencyData& Of(::CurrencyType type) {
        return Asset<CurrencyData>("currencies/" + std::string(EnumName(type)));
    }

    Sprite Icon() const { return _icon; }
    ::CurrencyType CurrencyType() const { return _currencyType; }
    FIELDS(_icon, _currencyType)

private:
    std::string _icon;
    ::CurrencyType _currencyType = ::CurrencyType::Coins;
};
