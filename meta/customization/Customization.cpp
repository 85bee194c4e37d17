/*
 * Keeps one kind of skin in step between memory, the preferences and the player's save. The
 * constructor reads the preferences and the table; Equip and Unlock then write each change to the
 * preferences, and to the save when there is one. Keep reconciles the two stores once a save is at
 * hand. The save lists skins of every kind together, so the table decides which of its ids belong
 * here.
 */
#include "meta/customization/Customization.h"

#include <fmt/format.h>

#include <sstream>

#include "economy/CurrencyType.h"
#include "flow/GameManager.h"
#include "flow/player/PlayerRegistry.h"
#include "meta/customization/CustomizationItem.h"
#include "meta/customization/templates/SkinTemplates.h"

namespace {

std::string PickFrom(const std::vector<std::string>& ids) {
    // An empty list gives an empty string, as there is no element to index.
    return ids.empty() ? std::string() : ids[size_t(Random::Range(0, int(ids.size())))];
}

} // namespace

Customization::Customization(std::string type, const std::string& defaultId,
                             const std::vector<CustomizationData>& table)
    : customizationType(std::move(type)), equippedId(Preferences::GetString(EquippedKey(), defaultId)) {
    // Ids are stored with single spaces between them, so an id must not contain one. With nothing
    // stored, the player owns just the default. Ids no longer in the table are kept as owned.
    std::istringstream owned(Preferences::GetString(OwnedKey(), defaultId));
    for (std::string id; std::getline(owned, id, ' ');) ownedIds.push_back(id);

    for (const CustomizationData& row : table) {
        if (!itemsData.emplace(row.name, row).second)
            throw std::invalid_argument(fmt::format("the {} skin '{}' is listed twice", customizationType, row.name));
        // The map sorts by id, so the table's order is kept separately.
        allIds.push_back(row.name);
    }
    // A skin that has left the catalogue could not be put on, and no unit would ever leave a building.
    if (!itemsData.contains(equippedId)) equippedId = defaultId;
}

void Customization::Equip(const std::string& id) {
    equippedId = id;
    Preferences::SetString(EquippedKey(), id);
    // Without a save only the preference changes, and a later Keep lets an owned skin worn in the
    // save replace it.
    if (PlayerRegistry* save = SaveRegistry()) KeepWorn(*save);
}

void Customization::Unlock(const std::string& id) {
    if (Owns(id)) return;
    ownedIds.push_back(id);
    WriteOwned();
    if (PlayerRegistry* save = SaveRegistry()) save->AddOwnedSkin(id);
}

// Ownership is merged before the worn skin is chosen, and the order matters. Say the preferences
// hold A, while the save owns A and B and wears B: B is gained first, so it passes the ownership
// test and is put on. The other way round, B would be refused and KeepWorn would write A over it.
void Customization::Keep(PlayerRegistry& registry) {
    bool gained = false;
    for (const std::string& id : registry.OwnedSkins())
        if (itemsData.contains(id) && !Owns(id)) ownedIds.push_back(id), gained = true;
    if (gained) WriteOwned();
    for (const std::string& id : ownedIds) registry.AddOwnedSkin(id);

    const auto worn = std::ranges::find_if(
        registry.EquippedSkins(), [this](const std::string& id) { return itemsData.contains(id) && Owns(id); });
    if (worn != registry.EquippedSkins().end() && *worn != equippedId) {
        equippedId = *worn;
        Preferences::SetString(EquippedKey(), equippedId);
    }
    KeepWorn(registry);
}

PlayerRegistry* Customization::SaveRegistry() {
    const Ref<GameManager> hub = GameManager::Instance();
    return hub ? hub->PlayerRegistry() : nullptr;
}

void Customization::WriteOwned() const { Preferences::SetString(OwnedKey(), fmt::to_string(fmt::join(ownedIds, " "))); }

// Replaces this kind's entry where it stands and leaves other kinds alone. With D worn, and A and
// C of this kind, a list of A, X, C becomes D, X.
void Customization::KeepWorn(PlayerRegistry& registry) const {
    std::vector<std::string> worn = registry.EquippedSkins();
    const auto mine = [this](const std::string& id) { return itemsData.contains(id); };
    const auto first = std::ranges::find_if(worn, mine);
    if (first == worn.end()) {
        worn.push_back(equippedId);
    } else {
        *first = equippedId;
        // A damaged save may name two of a kind; the first is the one worn.
        worn.erase(std::remove_if(first + 1, worn.end(), mine), worn.end());
    }
    registry.SetEquippedSkins(std::move(worn));
}

bool Customization::Owns(const std::string& id) const { return std::ranges::find(ownedIds, id) != ownedIds.end(); }

const Template<CustomizationItem>& Customization::GetCustomizationItemResource(const std::string& id) {
    if (const auto cached = items.find(id); cached != items.end()) return cached->second;
    // Each template is made on first request and then reused. Map entries do not move when others
    // are added, so the returned reference stays valid as the cache grows.
    return items.emplace(id, SkinTemplate(customizationType, id)).first->second;
}

bool Customization::CanAfford(const std::string& id) const {
    switch (GetCurrencyType(id)) {
    case CurrencyType::Coins: return CanAfford(id, GameManager::Instance()->Coins());
    case CurrencyType::Crowns: return CanAfford(id, GameManager::Instance()->Crowns());
    // A skin in any other currency counts as beyond the player's means.
    default: return false;
    }
}

std::string Customization::GetRandomItem() const { return PickFrom(allIds); }

std::string Customization::GetRandomUnownedItem() const {
    std::vector<std::string> unowned = allIds;
    std::erase_if(unowned, [this](const std::string& id) { return Owns(id); });
    return PickFrom(unowned);
}

const CustomizationData& Customization::Row(const std::string& id) const {
    const auto row = itemsData.find(id);
    if (row == itemsData.end()) throw std::out_of_range(fmt::format("there is no {} skin '{}'", customizationType, id));
    return row->second;
}
