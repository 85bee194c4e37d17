#pragma once

#include "foundation/screens/BaseScreenUi.h"

class Button;
class Image;
class Label;
class PowerBar;
class PowerUpData;

/// One power-up for sale: for coins or, when they do not suffice, for a video.
class PowerButtonShop : public Component {
public:
    static inline RunStatic<std::vector<Ref<PowerButtonShop>>> PuShopButtons;

    Event<> OnBuy;
    Ref<Image> _Icon;
    Ref<Label> _Title, _Price, _RvText, _PlusOne;
    /// Shown while it cannot be bought with coins.
    std::vector<Ref<Object>> _LockRenderer;
    Ref<Button> _BuyButton;
    Ref<Object> _PowerButton, _LockIcon, _PriceObject, _RvButtonObject;
    /// The coin beside the price, which goes when the stock is full and the price says so.
    Ref<Object> _PriceIcon;

    void SetDatas(const PowerUpData& datas);
    void UpdateDatas();
    void BuyPower();

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override { std::erase(*PuShopButtons, this); }

private:
    void OnBuySuccess(bool byVideo, int stockBefore);
    void DoPlusOneAnimation(int added);

    const PowerUpData* _PuDatas = nullptr;
    Sequence plusOneSequence;
};

/// The last stop before a level, where power-ups are stocked up.
class PowerShopUi : public BaseScreenUi {
public:
    Template<PowerButtonShop> _PowerButtonShop;
    Ref<Object> _PuContainer;
    Ref<Button> _ContinueButton, closeButton;
    Ref<PowerBar> _PowerBar;
    Ref<Label> levelText;
    Ref<Object> hardLevelBadge, extraHardLevelBadge;

    /// Says whether any power-up is unlocked.
    bool SetupContainer();

    void OnCreate() override;

protected:
    void OnOpen() override;

private:
    void Refresh();
};
