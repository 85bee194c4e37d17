/*
 * Keeps the list of enabled renderers and turns them into draw list entries: meshes with their
 * world matrix, blob shadows as flat quads. Without a shared material, a stock one is submitted.
 */
#include "engine/render/Renderer.h"

#include "engine/Core.h"

ActiveList<Renderer>& Renderer::Active() {
    static RunStatic<ActiveList<Renderer>> active;
    return *active;
}

void Renderer::OnEnable() { Active().Add(*this, entry_); }

void Renderer::OnDisable() { Active().Remove(entry_); }

Material& Renderer::material() {
    // Clones again once another material has been assigned. The weak pointer recognises the last
    // clone without keeping a replaced one alive.
    if (!sharedMaterial || sharedMaterial != ownMaterial_.lock()) {
        sharedMaterial = (sharedMaterial ? sharedMaterial : Material::Shared("lit"))->Clone();
        ownMaterial_ = sharedMaterial;
    }
    return *sharedMaterial;
}

Bounds Renderer::bounds() const { return {object().position(), object().position()}; }

Bounds MeshRenderer::bounds() const {
    return mesh ? mesh->bounds().Transformed(object().worldMatrix()) : Renderer::bounds();
}

void MeshRenderer::Submit(DrawList& list) {
    list.AddMesh(mesh, sharedMaterial ? sharedMaterial : Material::Shared("lit"), object().worldMatrix(), tint, team,
                 castShadows);
}

void BlobShadow::Submit(DrawList& list) {
    Vec3 center = object().position();
    center.y = onGround ? height : center.y + height;
    // The first matrix column carries the object's x scale, so a radius of 0.5 at scale 2 reaches
    // 1.
    const float reach = radius * Length(Vec3(object().worldMatrix()[0]));
    list.AddQuad(sharedMaterial ? sharedMaterial : Material::Shared("blob"), center, Axis::Right * reach,
                 Axis::Forward * reach, Color::White.WithAlpha(opacity));
}
