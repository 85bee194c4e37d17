#pragma once

#include "engine/Core.h"

class Customization;
class Image;
class Label;

/// One cell of the skin shop: a skin with its price, or with the sign that it is owned or worn.
class CustomizationButton : public Component {
public:
    bool CanGetByVideoReward = false;
    Customization* customization = nullptr;
    std::string id;
    Ref<Label> label;
    Ref<Image> icon;
    Ref<Object> videoContainer, unlockedVisualContainer, selectedVisualContainer;
    Event<CustomizationButton&> OnClicked;

    void Init(std::string skinId, Customization& category);
    /// Offers the skin for a video instead, if it is a cheap one that the player lacks.
    void TryToMakeItVideoReward();

    void _OnClick() { OnClicked(*this); }
};

/// A tab of the skin shop.
class CustomizationTabButton : public Component {
public:
    /// "head", "body", "sword" or "shield".
    std::string customizationType;
    Ref<Object> selectedContainer, unselectedContainer;

    void SetSelected(bool on);

    void _OnClick();
};
