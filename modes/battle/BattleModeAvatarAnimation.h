#pragma once

#include "engine/Core.h"

class Avatar;
class CustomizationManager;

/// The menu's arena, in which the player's unit squares up to an opponent while battle mode is selected. It is laid out
/// around the place where that unit stands, at the unit's scale.
class BattleModeAvatarAnimation {
public:
    BattleModeAvatarAnimation(Ref<Avatar> player, const Template<>& arena, const Template<Avatar>& opponent);

    /// False once its menu scene is gone.
    bool IsInScene() const { return _arena && _playerAvatar; }
    void ProcessBattleModeAnimation(bool battle);

private:
    void Enter();
    void Leave();
    void PlaceInArena(Avatar& unit, Vec3 place);

    Ref<Avatar> _playerAvatar, _enemyAvatar;
    Ref<Object> _arena;
    Vec3 _playerBasePos;
    Ref<CustomizationManager> _customizationManager;
};
