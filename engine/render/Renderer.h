#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

/// A component that cameras draw while it is enabled. A subclass overrides `Submit`; if it also overrides `OnEnable` or
/// `OnDisable`, it calls these.
class Renderer : public Component {
public:
    /// Shared with whoever else was given it. Without one, a mesh is drawn with the stock lit material.
    MaterialPtr sharedMaterial;
    /// Among see-through things of one queue, a higher order is drawn later, whatever its distance.
    int sortingOrder = 0;

    /// This renderer's own copy of its material, made on first use. It costs a draw call of its own.
    Material& material();

    /// The box around what is drawn, in world space.
    virtual Bounds bounds() const;
    /// Adds what is to be drawn. Called once for each camera that sees this layer, and only in frames that are drawn,
    /// so it must not change anything that the game reads.
    virtual void Submit(DrawList& list) = 0;

    void OnEnable() override;
    void OnDisable() override;

    static ActiveList<Renderer>& Active();

private:
    ActiveList<Renderer>::Entry entry_;
    std::weak_ptr<Material> ownMaterial_;
};

/// Draws a mesh where its object is. Renderers that share mesh and material cost one draw call between them, whatever
/// their tints and team colours.
class MeshRenderer : public Renderer {
public:
    MeshPtr mesh;
    Color tint{1, 1, 1, 1};
    TeamColors team;
    /// Crowds and flat ground are much cheaper without.
    bool castShadows = true;

    Bounds bounds() const override;
    void Submit(DrawList& list) override;
};

/// A soft dark spot on the ground under its object: the cheap shadow of a crowd. All of them are one draw call.
class BlobShadow : public Renderer {
public:
    float radius = 0.5f;
    float opacity = 0.35f;
    /// The spot lies this far above the object, or at this world height if `onGround`.
    float height = 0.02f;
    bool onGround = false;

    void Submit(DrawList& list) override;
};
