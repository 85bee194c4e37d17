#pragma once

#include "engine/render/Renderer.h"

/// Draws a model whose "team" and "team2" slots take the "_Color" and "_DarkColor" of its material. All teams share the
/// stock lit material when it comes to drawing, so one model is one draw call whoever owns its copies.
class TeamRenderer : public MeshRenderer {
public:
    /// From this far away, a unit is too small for its details to show.
    static constexpr float CrowdDistance = 28;

    /// Drawn in place of `mesh` beyond `farDistance` times the object's scale.
    MeshPtr farMesh;
    float farDistance = 0;

    void Submit(DrawList& list) override;
};

/// As `AddModel`, with team renderers. With a `farDistance`, the model's coarse form is drawn from there on.
Ref<MeshRenderer> AddTeamModel(Object& object, const std::string& name, float farDistance = 0);
