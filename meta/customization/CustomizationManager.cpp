/*
 * Builds the skin catalogue from the table that the constructor loads, and answers lookups by type
 * and by id. `Init` must run first: it registers the manager as the shared instance, overwrites
 * some prices with remote ones, then turns each table into a category. The lookups go through
 * those categories, not through the tables.
 */
#include "meta/customization/CustomizationManager.h"

#include "economy/CurrencyType.h"
#include "economy/MonetManager.h"
#include "meta/customization/templates/SkinTemplates.h"
#include "services/settings/RemoteRecords.h"

namespace {

RunStatic<Ref<CustomizationManager>> instance;

/// Remote prices reach every second row only, starting with the first.
void Reprice(std::vector<CustomizationData>& table, const std::vector<int>& prices) {
    // The row and the price share one index, so the skipped entries of the price list go unused.
    // With five rows and four prices, rows 0 and 2 are repriced and the rest keep the table's
    // price.
    for (size_t i = 0; i < table.size() && i < prices.size(); i += 2) table[i].price = prices[i];
}

std::unique_ptr<Customization> MakeCategory(const std::string& type, const std::string& defaultId,
                                            std::vector<CustomizationData>& table) {
    // Icons are drawn before the category is made, so that it is built from complete rows.
    for (CustomizationData& row : table) row.icon = SkinIcon(type, row.name);
    return std::make_unique<Customization>(type, defaultId, table);
}

} // namespace

CustomizationManager::CustomizationManager() { Content::Load("tables/Skins.json", *this); }

Ref<CustomizationManager> CustomizationManager::Instance() { return *instance; }

void CustomizationManager::Init() {
    // A second manager stops here and its categories stay null, which is why `KeepSkins` and
    // `IsFree` test for null.
    if (*instance) return;
    *instance = this;

    const SkinPricesDatas& prices = MonetManager::Instance().SkinsPrices();
    Reprice(HeadsData, prices.pricesHeads);
    Reprice(SwordsData, prices.pricesWeapons);
    Reprice(ShiledsData, prices.pricesShields);

    HeadCustomization = MakeCategory("Head", "head_bear", HeadsData);
    BodyCustomization = MakeCategory("Body", "body_plain", BodiesData);
    SwordCustomization = MakeCategory("Sword", "sword_simple", SwordsData);
    ShieldCustomization = MakeCategory("Shield", "shield_wood", ShiledsData);
    AllCustomizations = {HeadCustomization.get(), SwordCustomization.get(), ShieldCustomization.get()};
}

Customization* CustomizationManager::GetCustomizationByType(std::string_view type) const {
    // The match is case-sensitive: "Head" is found, while the shop's tab name "head" gives null.
    const auto found = std::ranges::find(AllCustomizations, type, &Customization::customizationType);
    return found == AllCustomizations.end() ? nullptr : *found;
}

Customization* CustomizationManager::GetRandomCustomization() const {
    // `at` throws if the list is still empty, as it is before `Init`.
    return AllCustomizations.at(size_t(Random::Range(0, int(AllCustomizations.size()))));
}

void CustomizationManager::KeepSkins(PlayerRegistry& registry) {
    for (Customization* category :
         {HeadCustomization.get(), BodyCustomization.get(), SwordCustomization.get(), ShieldCustomization.get()})
        if (category) category->Keep(registry);
}

bool CustomizationManager::IsFree(const std::string& id) const {
    for (const auto* kind : {&HeadCustomization, &BodyCustomization, &SwordCustomization, &ShieldCustomization})
        if (*kind && (*kind)->itemsData.contains(id)) return (*kind)->GetPrice(id) == 0;
    return false;
}
