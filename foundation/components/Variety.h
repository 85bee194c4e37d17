#pragma once

#include "engine/scene/Component.h"

class Animator;
class Mesh;
class MeshRenderer;

/// Gives an animator a pace of its own, so that a crowd does not move in step.
class RandomAnimationSpeed : public Component {
public:
    Ref<Animator> _animator;
    Vec2 minMaxSpeed{0.85f, 1.25f};
    /// The shortest and the longest wait before the change.
    Vec2 initDelay;

    void OnStart() override;
};

/// Shows one of several meshes, chosen anew each time it is enabled.
class RandomMeshPicker : public Component {
public:
    Ref<MeshRenderer> filter;
    std::vector<std::shared_ptr<Mesh>> meshes;

    void OnEnable() override;
};
