/*
 * Stages the menu's battle scene around the player's unit. The constructor makes the arena and the
 * opponent once and leaves both switched off; after that, entering and leaving only move the
 * player's unit in and out and toggle the rest. The opponent gets a new random look on every
 * entry.
 */
#include "modes/battle/BattleModeAvatarAnimation.h"

#include "match/board/Avatar.h"
#include "meta/customization/CustomizationItem.h"
#include "meta/customization/CustomizationManager.h"

namespace {
// The two places mirror each other across the middle, each about 0.85 from it along a diagonal.
constexpr Vec3 PlayerPlace{-0.6010409f, 0.17f, 0.6010407f}, OpponentPlace{0.6010408f, 0.17f, -0.6010408f};
constexpr Vec3 Middle{0, 0.14f, 0};
} // namespace

BattleModeAvatarAnimation::BattleModeAvatarAnimation(Ref<Avatar> player, const Template<>& arena,
                                                     const Template<Avatar>& opponent)
    : _playerAvatar(player),
      _playerBasePos(player->object().position()),
      _customizationManager(CustomizationManager::Instance()) {
    const Object& unit = player->object();
    _arena = Instantiate(arena, *unit.parent());
    _arena->SetPosition(_playerBasePos).SetEulerAngles(Vec3(0)).SetLocalScale(unit.localScale()).SetActive(false);
    _enemyAvatar = Instantiate(opponent, *_arena);
    _enemyAvatar->SetActive(false);
}

void BattleModeAvatarAnimation::ProcessBattleModeAnimation(bool battle) { battle ? Enter() : Leave(); }

void BattleModeAvatarAnimation::Enter() {
    _arena->SetActive(true);
    PlaceInArena(*_playerAvatar, PlayerPlace);
    // Comes after PlaceInArena, which sets the rotation outright and would wipe out this extra
    // turn.
    _playerAvatar->object().Rotate({0, 15, 0});

    const CustomizationManager& skins = *_customizationManager;
    const AvatarCustomizaion look{skins.HeadCustomization->GetRandomSkin(), skins.BodyCustomization->GetRandomSkin(),
                                  skins.SwordCustomization->GetRandomSkin(),
                                  skins.ShieldCustomization->GetRandomSkin()};
    _enemyAvatar->SetActive(true);
    _enemyAvatar->ActivateMenuFakeShadow(true);
    // The upper bound is exclusive, so the team's number is 2, 3 or 4.
    _enemyAvatar->SetVisual(BuildingTeam(Random::Range(2, 5)), look);
    for (const auto& item : _enemyAvatar->object().GetAllInChildren<CustomizationItem>()) item->EnableShadows(false);
    PlaceInArena(*_enemyAvatar, OpponentPlace);

    // A menu scene may keep its unit on a layer that only one camera sees.
    _arena->SetLayer(_playerAvatar->object().layer(), true);
}

void BattleModeAvatarAnimation::PlaceInArena(Avatar& unit, Vec3 place) {
    // The parent has to be set first, since place and rotation are meant relative to the arena.
    // The unit faces the middle, and thus its rival.
    unit.object().SetParent(_arena).SetLocalPosition(place).SetLocalRotation(LookRotation(Middle - place));
    unit.SetModeAttack(true);
}

void BattleModeAvatarAnimation::Leave() {
    // Moves the unit out before the arena is switched off, as it would otherwise vanish with it.
    _playerAvatar->object().SetParent(_arena->parent()).SetPosition(_playerBasePos).SetEulerAngles({0, 180, 0});
    _playerAvatar->SetModeAttack(false);
    _enemyAvatar->ActivateMenuFakeShadow(false);
    _enemyAvatar->SetActive(false);
    _arena->SetActive(false);
}
