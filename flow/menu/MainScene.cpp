/*
 * Sets up a menu scene: it dresses the player's unit, records where the camera rests and starts
 * the camera from the last scene's settings. From then on the skin shop's events drive it: opening
 * and closing move the camera between two stored poses, and equipping an item dresses the unit
 * again.
 */
#include "flow/menu/MainScene.h"

#include "engine/render/Camera.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "match/board/Avatar.h"
#include "match/templates/Showpieces.h"
#include "meta/customization/CustomizationItem.h"
#include "meta/customization/CustomizationUi.h"
#include "modes/battle/BattleModeManager.h"
#include "services/settings/RemoteConfigLoader.h"
#include "world/progressmap/WorldMapManager.h"

void MainScene::OnStart() {
    const Ref<GameManager> manager = GameManager::Instance();
    if (!manager) return Scenes::Load("Main");

    RefreshAvatar();
    // The resting pose goes into an object of its own because the camera is about to move. Taken
    // after the last settings are applied, it would hold the wrong pose.
    originalCameraTarget =
        Object::Create("cameraAnchor").SetPosition(cam->object().position()).SetRotation(cam->object().rotation());

    // The camera glides here from wherever the last scene's camera stood.
    const CameraSettings last = manager->GetLastCameraSettings(*cam);
    // The old settings are read just before, since this call replaces them with this camera's.
    const CameraSettings now = manager->SetLastCameraSettings(*cam);
    last.SetToSetting(*cam);
    if (!RemoteConfigLoader::RemoteSettings().StoryMode) now.AnimateToSetting(cam);

    if (const Ref<CustomizationUi> skinShop = manager->gameUi->customizationUi()) {
        skinShop->OnOpenHandle.Add(this, [this] { FocusOnAvatar(true); });
        skinShop->OnCloseHandle.Add(this, [this] { FocusOnAvatar(false); });
        skinShop->OnNewItemEquipped.Add(this, &MainScene::RefreshAvatar);
    }
    if (!RemoteConfigLoader::RemoteSettings().StoryMode) BattleModeManager::Instance()->ProcessBattleModeAnimation();
}

void MainScene::RefreshAvatar() {
    avatar->SetVisual(BuildingTeam::BLUE, EquippedLook());
    for (const auto& item : avatar->object().GetAllInChildren<CustomizationItem>()) item->EnableShadows(false);
    avatar->ActivateMenuFakeShadow(true);
}

void MainScene::FocusOnAvatar(bool focus) {
    BattleModeManager::Instance()->SetArenaAside(focus);
    // Where a world map exists, it makes the move, and the two stored poses go unused.
    if (const Ref<WorldMapManager> map = WorldMapManager::Instance()) return map->CameraShopFocus(focus);

    const Object& target = focus ? *avatarCameraTarget : *originalCameraTarget;
    // The opening glide may still be under way, and would outlast this move.
    Tweens::Kill(cam->object());
    Tweens::Move(cam->object(), target.position(), 0.2f);
    Tweens::Rotate(cam->object(), target.eulerAngles(), 0.2f);
}
