#pragma once

#include <map>

#include "engine/Core.h"
#include "engine/ui/Sprite.h"

class CustomizationItem;
class PlayerRegistry;
enum class CurrencyType;

/// One row of a skin table.
struct CustomizationData {
    std::string name;
    CurrencyType currency{};
    int price = 0;
    /// Rendered from the skin's model.
    Sprite icon;

    FIELDS(name, currency, price)
};

/// One kind of skin: which there are, which the player owns and which is worn. The last two are preferences, and are
/// kept in the player's save as well. Asking about an id that is not in the table throws `std::out_of_range`.
class Customization {
public:
    /// Throws if two rows share an id.
    Customization(std::string type, const std::string& defaultId, const std::vector<CustomizationData>& table);

    /// "Head", "Body", "Sword" or "Shield".
    std::string customizationType;
    std::string equippedId;
    std::map<std::string, CustomizationData> itemsData;
    /// In the order they were obtained, and in the table's order.
    std::vector<std::string> ownedIds, allIds;

    void Equip(const std::string& id);
    void Unlock(const std::string& id);
    bool Owns(const std::string& id) const;
    /// Owns what either the preferences or the player's save hold, and writes it into the other. The save's worn skin
    /// is put on, since the save is the copy that travels with the progress; where it has none, it is given this one.
    void Keep(PlayerRegistry& registry);

    std::vector<std::string> GetAllItems() const { return allIds; }
    const Template<CustomizationItem>& GetCustomizationItemResource(const std::string& id);
    int GetPrice(const std::string& id) const { return Row(id).price; }
    Sprite GetIcon(const std::string& id) const { return Row(id).icon; }
    CurrencyType GetCurrencyType(const std::string& id) const { return Row(id).currency; }
    /// From the wallet, in the skin's own currency.
    bool CanAfford(const std::string& id) const;
    bool CanAfford(const std::string& id, int amount) const { return amount >= GetPrice(id); }

    /// Any skin, owned or not.
    std::string GetRandomSkin() const { return GetRandomItem(); }
    std::string GetRandomItem() const;
    /// Empty when every skin is owned.
    std::string GetRandomUnownedItem() const;

private:
    const CustomizationData& Row(const std::string& id) const;
    /// The player's save, once it has loaded.
    static PlayerRegistry* SaveRegistry();
    void WriteOwned() const;
    /// Puts the worn skin of this kind in the save's place for it.
    void KeepWorn(PlayerRegistry& registry) const;
    std::string EquippedKey() const { return customizationType + "Customization"; }
    std::string OwnedKey() const { return customizationType + "OwnedCustomization"; }

    std::map<std::string, Template<CustomizationItem>> items;
};
