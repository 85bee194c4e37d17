/*
 * Builds tweens for a camera's field of view and for a material's named values, each from a getter
 * and a setter handed to To. The lambdas capture by value because they run in later frames.
 */
#include "engine/motion/RenderTweens.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace Tweens {

Tween FieldOfView(Ref<Camera> camera, float to, float seconds) {
    return To(
        camera, [camera] { return camera->fieldOfView; }, [camera](float value) { camera->fieldOfView = value; }, to,
        seconds);
}

Tween MaterialFloat(const Owner& target, MaterialPtr material, std::string property, float to, float seconds) {
    // The captured pointer also keeps the material alive while the tween's state exists.
    return To(
        target, [=] { return material->GetFloat(property); }, [=](float value) { material->SetFloat(property, value); },
        to, seconds);
}

Tween MaterialColor(const Owner& target, MaterialPtr material, std::string property, Color to, float seconds) {
    return To(
        target, [=] { return material->GetColor(property); }, [=](Color value) { material->SetColor(property, value); },
        to, seconds);
}

} // namespace Tweens
