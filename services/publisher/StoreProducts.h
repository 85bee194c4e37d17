#pragma once

#include "engine/core/Fields.h"

/// Something that the store sells.
struct StoreProduct {
    std::string id, price;
    /// A localisation id and a sprite, for the store's sheet.
    std::string title, icon;
    /// Bought once and for all, so that it can be restored.
    bool permanent = false;

    FIELDS(id, price, title, icon, permanent)
};

/// The stand-in store's catalogue.
struct StoreProducts {
    std::vector<StoreProduct> products;

    FIELDS(products)
};
