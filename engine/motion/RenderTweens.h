#pragma once

#include <memory>
#include <string>

#include "engine/motion/Tween.h"

class Camera;
class Material;

namespace Tweens {

/// The target is the camera, not its object.
Tween FieldOfView(Ref<Camera> camera, float to, float seconds);

// A material lives outside the scene, so these take a target to live and die with, usually the material's renderer.
Tween MaterialFloat(const Owner& target, std::shared_ptr<Material> material, std::string property, float to,
                    float seconds);
Tween MaterialColor(const Owner& target, std::shared_ptr<Material> material, std::string property, Color to,
                    float seconds);

} // namespace Tweens
