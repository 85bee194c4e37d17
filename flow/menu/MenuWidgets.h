#pragma once

#include "engine/motion/Tween.h"
#include "foundation/screens/UIViewController.h"

class Label;
class RectTransform;

/// The game's logo on the menu, which makes room for a badge in battle mode.
class GameLogo : public Component {
public:
    Ref<Object> _battleModeImage;
    Ref<RectTransform> _transform;

    void StartBattleModeAnimation(bool battle);

    void OnCreate() override;
    void OnEnable() override;

private:
    Vec2 _startAnchoredPos;
    Tween _move;
};

/// A play button that tells the campaign from battles, where there are both.
class CampaignStartButton : public Component {
public:
    Ref<Object> _campaignIcon;

    void Init();
};

/// Keeps its object for the worldwide edition, the China edition, or both.
class ChineseActivator : public Component {
public:
    bool WwActive = true, CnActive = false;

    void OnStart() override;
};

/// Shows the player's level whenever it appears.
class LevelBadgeUI : public Component {
public:
    Ref<Label> levelText;

    void OnEnable() override;
};

/// The popup that introduces the piggy bank. All that it does is in its template.
class PiggyBankUnlockController : public UIViewController {};
