#pragma once

#include "foundation/screens/BaseScreenUi.h"

class Customization;
class CustomizationButton;
class CustomizationManager;
class CustomizationTabButton;
class GameManager;
class ScrollView;

/// The skin shop, where the player buys skins and chooses which to wear. The menu scene shows the unit above it.
class CustomizationUi : public BaseScreenUi {
public:
    /// The badge on the menu's button, which tells of a skin that was won.
    static constexpr const char* PeepId = "Customization";
    static constexpr int FreeCoins = 50;

    Template<CustomizationButton> buttonPrefab;
    Ref<Object> buttonsPanel, freeCoinsButton;
    Ref<ScrollView> scrollView;
    std::vector<Ref<CustomizationTabButton>> tabButtons;
    std::vector<Ref<CustomizationButton>> buttons;
    std::string currentTab;
    Event<> OnNewItemEquipped;

    void OnTabClicked(const std::string& tab);
    void _OnBackButtonPressed();
    void _OnFreeCoinsPressed();

protected:
    void OnOpen() override;

private:
    Customization& CategoryOf(std::string_view tab) const;
    void PopulatePanel(std::string tab);
    void OnButtonClicked(CustomizationButton& cell);
    void Select(Customization& category, const std::string& id);
    void CompleteTransaction(Customization& category, const std::string& id);
    void Acquire(Customization& category, const std::string& id, bool byVideo);
    void OfferVideo(const std::string& placement, Action reward);

    Ref<GameManager> gameManager;
    Ref<CustomizationManager> customizationManager;
};
