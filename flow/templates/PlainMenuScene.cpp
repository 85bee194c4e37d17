#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "flow/menu/Diorama.h"
#include "flow/menu/MainScene.h"
#include "flow/templates/FlowTemplates.h"

void BuildPlainMenuScene() {
    Object& root = Object::Create("Diorama");
    Light::AddSun(root);
    root.Add<Diorama>();

    const auto scene = root.Add<MainScene>();
    scene->cam = Object::Create("Camera").SetPosition({0, 13, -26}).LookAt({0, 1.6f, 0}).Add<Camera>();
    scene->cam->fieldOfView = 40;
    scene->avatarCameraTarget =
        root.Child("avatarCameraTarget").SetPosition({0, 3.4f, -12.5f}).LookAt({0, -0.3f, -2.6f});
}
