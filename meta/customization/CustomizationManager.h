#pragma once

#include "meta/customization/Customization.h"

/// The catalogue of skins, from `content/tables/Skins.json`. It lives with the hub.
class CustomizationManager : public Component {
public:
    CustomizationManager();

    /// The manager that was initialised; empty before that and once it is gone.
    static Ref<CustomizationManager> Instance();

    std::vector<CustomizationData> HeadsData, BodiesData, SwordsData, ShiledsData;
    FIELDS(HeadsData, BodiesData, SwordsData, ShiledsData)

    std::unique_ptr<Customization> HeadCustomization, BodyCustomization, SwordCustomization, ShieldCustomization;
    /// What the player can change: head, sword and shield.
    std::vector<Customization*> AllCustomizations;

    /// Applies the remote prices and builds the categories, unless another manager already has.
    void Init();
    /// Null for "Body", as for any unknown type.
    Customization* GetCustomizationByType(std::string_view type) const;
    Customization* GetRandomCustomization() const;
    /// Whether a skin costs nothing, as those that every player has from the start do. An unknown one is not free.
    bool IsFree(const std::string& id) const;
    /// What the preferences and the player's save hold of every kind, both ways: see `Customization::Keep`.
    void KeepSkins(PlayerRegistry& registry);
};
