#pragma once

#include "engine/Core.h"
#include "engine/ui/Pointer.h"

class Building;
class CanvasGroup;
class Image;
class Label;
class PowerUpData;
class RectTransform;

/// Lets the player drag a power-up's icon out of the bar and drop it on a building.
class PowerDragHandler : public Component, public DragHandler {
public:
    Event<> OnUse;
    LayerMask _BuildingLayerMask = 0;

    void SetDatas(const PowerUpData& datas) { _Datas = &datas; }
    bool CanUse() const;

    void OnBeginDrag(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;
    void OnEndDrag(const PointerData& pointer) override;
    void OnDisable() override;

private:
    /// The building under the pointer, if it accepts the power-up.
    Ref<Building> TargetAt(Vec2 screen) const;
    void DropOn(Building& building);
    void Use();
    void ResetTarget();

    const PowerUpData* _Datas = nullptr;
    Ref<Building> _BuildingTarget;
};

/// Bobs over the button that a tutorial is about.
class PowerUpArrow : public Component {
public:
    void OnStart() override;
};

/// One power-up in a bar, with its stock or the level that unlocks it.
class PowerButton : public Component {
public:
    static inline RunStatic<std::vector<Ref<PowerButton>>> PuButtons;

    Ref<Image> _Icon;
    Ref<PowerDragHandler> _DragHandler;
    Ref<Object> _QuantityIcon, _LockBg, _LockIcon;
    Ref<Label> _QuantityText, _LockIconText;
    Ref<PowerUpArrow> _Arrow;

    const PowerUpData* Datas() const { return _PuDatas; }
    void SetDatas(const PowerUpData& datas);
    void UpdateDatas();
    void ForceDataUpdate() { UpdateDatas(); }
    void EnableArrow(bool on) { _Arrow->SetActive(on); }

    void OnCreate() override;
    void OnEnable() override { UpdateDatas(); }
    void OnDestroy() override { std::erase(*PuButtons, this); }

private:
    const PowerUpData* _PuDatas = nullptr;
};

/// The row of power-ups at the foot of the HUD; in the shop, a second one shows the stock.
class PowerBar : public Component {
public:
    Ref<Object> _PuContainer;
    Template<PowerButton> _PuButton;
    float _FadingSpeed = 1;
    Curve _FadingCurve{{0, 0}, {1, 1}};
    float _BannerMargin = 200;
    Ref<RectTransform> _RectTransform;
    Ref<CanvasGroup> _CanvasGroup;
    bool _IsShopBar = false;

    void Init();
    void Hide();
    Routine FadeOnBar();
    /// Lifts the bar above the publisher's banner ad, if there is one.
    void AdaptWithBanner();

    /// Throws for an id that has no button.
    PowerButton& GetButton(std::string_view powerId);
    /// Says whether any power-up is unlocked.
    bool SetupContainer();
    void ClearContainer();
    void UpdateAllButton();

    void OnCreate() override;

private:
    std::vector<Ref<PowerButton>> _PowerButtons;
};
