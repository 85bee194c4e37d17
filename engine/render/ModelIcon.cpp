/*
 * Paints pictures of models into textures, at the moment a texture is first needed. Icon makes a
 * lazy texture whose callback runs Paint, which frames the model with Frame, lists its parts,
 * draws them into a render target and copies the corrected pixels back. Icons asked for by name
 * are kept and shared under a key made of the name and the view; those made from a mesh are new at
 * every call.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Core.h"
#include "engine/render/Model.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/Texture.h"

namespace {

constexpr int ShadowMapSize = 512;
/// The share of the picture that the model spans.
constexpr float Fill = 0.94f;

/// Icons have a painter of their own, since one may be needed in the middle of a scene.
struct Studio {
    ScenePainter painter{ShadowMapSize};
};
RunStatic<Studio> studio;

// Turns the vertices into the camera's axes and fits a square view around them. With an extent of
// 1 and no zoom, `half` is 1 / 0.94, about 1.06, which leaves a narrow margin; a zoom of 2 halves
// it and crops. The lower limit of 1e-3 keeps the projection valid for an empty mesh.
Viewpoint Frame(const Mesh& mesh, const IconView& view) {
    const Quat turn = Euler(view.pitch, -view.yaw, 0);
    Bounds seen;
    for (size_t i = 0; i < mesh.vertices.size(); i++) {
        const Vec3 point = Inverse(turn) * mesh.vertices[i];
        // The first point replaces the default box, which might otherwise stretch the picture to
        // somewhere the model is not.
        if (i == 0) seen = {point, point};
        seen.Include(point);
    }
    const float half = std::max({seen.extents().x, seen.extents().y, 1e-3f}) / (Fill * view.zoom);
    // The camera stands 1 before the nearest point, and the far plane leaves 1 behind the last: a
    // model 3 deep lies between 1 and 4 of a range of 5.
    return {.position = turn * Vec3(Vec2(seen.center()), seen.min.z - 1),
            .right = turn * Axis::Right,
            .up = turn * Axis::Up,
            .forward = turn * Axis::Forward,
            .projection = glm::orthoLH_NO(-half, half, -half, half, 0.f, seen.size().z + 2),
            .orthographic = true};
}

void AddPart(DrawList& list, const Model::Part& part, const Mat4& parent, const TeamColors& team) {
    // The parent's matrix goes on the left, so a part moves within its parent's space, as its
    // object would in a scene.
    const Mat4 transform = parent * Compose(part.position, part.rotation, part.scale);
    const bool plain = part.material.empty();
    list.AddMesh(part.mesh, Material::Shared(plain ? "lit" : part.material), transform, Color::White, team, plain);
    for (const auto& inner : part.parts) AddPart(list, inner, transform, team);
}

void Paint(Texture& icon, const Model& model, const IconView& view) {
    DrawList list(Frame(*model.mesh, view));
    AddPart(list, model.root, Mat4(1), view.team);

    // The sun stands over the viewer's left shoulder, whichever side the model is seen from.
    const Vec3 sunDirection = Euler(48, 40 - view.yaw, 0) * Axis::Forward;
    RenderTexture target(icon.width(), icon.height());
    studio->painter.Paint(
        list, {.lighting = {.shadowStrength = 0.6f}, .sunDirection = sunDirection, .background = Color::Clear}, target);
    target.Resolve();

    // Smoothed edges come back darkened by the empty ground.
    std::vector<uint8_t> pixels = target.Read()->pixels();
    // Divides the colour by the alpha: 100 at alpha 128 becomes 100 * 255 / 128 = 199. Alpha 0 is
    // left out, as it would divide by zero, and 255 needs no change.
    for (size_t at = 0; at < pixels.size(); at += 4)
        if (const int alpha = pixels[at + 3]; alpha > 0 && alpha < 255)
            for (size_t channel = at; channel < at + 3; channel++)
                pixels[channel] = static_cast<uint8_t>(std::min(pixels[channel] * 255 / alpha, 255));
    icon.SetPixels(0, 0, icon.width(), icon.height(), pixels);
    icon.BleedEdges();
}

TexturePtr LazyIcon(const IconView& view, std::function<void(Texture&)> paint) {
    TexturePtr icon = Texture::Lazy(view.size, view.size, std::move(paint));
    icon->filterMode = FilterMode::Trilinear;
    return icon;
}

} // namespace

TexturePtr Model::Icon(const std::string& name, const IconView& view) {
    static std::map<std::string, TexturePtr> icons;
    // The key lists every field of IconView. A field added there has to be added here too, or
    // views that differ in it would share one picture.
    TexturePtr& icon = icons[fmt::format("{} {} {} {} {} {} {}", name, view.size, view.yaw, view.pitch, view.zoom,
                                         view.team.light.ToString(), view.team.dark.ToString())];
    if (!icon) {
        if (!Exists(name)) Load(name); // Throws now, where the mistake is, rather than when the icon is first shown.
        // Captures copies, because the painting happens after this call has returned.
        icon = LazyIcon(view, [name, view](Texture& texture) { Paint(texture, Load(name), view); });
        icon->name = name;
    }
    return icon;
}

TexturePtr Model::Icon(MeshPtr mesh, const IconView& view) {
    // The captured pointer keeps the mesh alive until it is painted. A null mesh leaves the
    // texture unpainted.
    return LazyIcon(view, [mesh, view](Texture& texture) {
        if (mesh) Paint(texture, {.mesh = mesh, .root = {.mesh = mesh}}, view);
    });
}
