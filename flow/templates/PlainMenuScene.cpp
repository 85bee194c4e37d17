/*
 * Builds the 3D scene of the plain menu: a castle, islands, drifting clouds, the avatar and the
 * camera. All but the camera hang under one root, which carries two components. Diorama holds the
 * scenery and a builder for each island, while MainScene holds the avatar, the camera and a second
 * viewpoint for it.
 */
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "flow/menu/Diorama.h"
#include "flow/menu/MainScene.h"
#include "flow/templates/FlowTemplates.h"
#include "match/board/Avatar.h"
#include "match/templates/MatchTemplates.h"
#include "match/templates/Showpieces.h"

namespace {

void AddCastle(Object& parent) {
    Object& castle = parent.Child("Castle").SetLocalPosition({0, 0, 1.7f});
    AddTower(castle, BuildingTeam::BLUE, BuildingType::REGULAR, 4).SetLocalScale(1.3f);
    AddTower(castle, BuildingTeam::BLUE, BuildingType::DEFENSE, 2, {-2.5f, 0, -0.3f}).SetLocalScale(0.9f);
    AddTower(castle, BuildingTeam::BLUE, BuildingType::ATTACK, 2, {2.5f, 0, -0.3f}).SetLocalScale(0.9f);
    AddModelChild(castle, "menu/diorama#rampart");
}

void AddClouds(Object& parent) {
    // Where each floats, and how large it is.
    constexpr Vec4 clouds[] = {{-6, -5, 0, 1.3f}, {6, -7, 1, 1.5f},   {-2, -13, 3, 1.6f},
                               {7, 0, 20, 1.3f},  {-9, -5, 14, 1.5f}, {8, -8, 14, 1.2f}};
    for (const Vec4& place : clouds) {
        const auto cloud = AddModelChild(parent, "menu/diorama#cloud", Vec3(place), 0, place.w);
        cloud->castShadows = false;
        // The fourth number of a place sets both scale and pace: a cloud of 1.6 takes 8 seconds to
        // drift 1.5 units, one of 1.2 takes 6. Larger clouds thus move more slowly, and the yoyo
        // brings each back to its start.
        Tweens::LocalMoveX(cloud->object(), place.x + 1.5f, 5 * place.w).Eased(Ease::InOutSine).Yoyo();
    }
}

} // namespace

void BuildPlainMenuScene() {
    Object& root = Object::Create("Diorama");
    Light::AddSun(root);
    AddCastle(root);

    const auto diorama = root.Add<Diorama>();
    diorama->scenery = root.Child("Scenery");
    // Registers a name and a builder for each island; the model is added when the builder is
    // called. The builder captures the name by value, because it is stored and may run after the
    // loop variable is gone.
    for (const std::string region : {"forest", "beach", "ice", "lava", "desert"})
        diorama->islands.emplace_back(region, [region](Object& island) { AddModel(island, "menu/diorama#" + region); });
    AddClouds(*diorama->scenery);

    const auto scene = root.Add<MainScene>();
    scene->avatar = Instantiate(AvatarTemplate(), root);
    // Stands between the castle and the camera, turned half round.
    scene->avatar->object().SetLocalPosition({0, 0, -2.3f}).SetLocalEulerAngles({0, 180, 0}).SetLocalScale(1.7f);

    scene->cam = Object::Create("Camera").SetPosition({0, 13, -26}).LookAt({0, 1.2f, 0}).Add<Camera>();
    scene->cam->fieldOfView = 42;
    scene->cam->backgroundColor = Color::Hex(0xD6F3FF);
    scene->cam->backgroundTop = Color::Hex(0x4FAEFF);
    // Leaves the lower half of the screen to the skin shop.
    scene->avatarCameraTarget =
        root.Child("avatarCameraTarget").SetPosition({0, 4.2f, -12.5f}).LookAt({0, -0.6f, -2.3f});
}
