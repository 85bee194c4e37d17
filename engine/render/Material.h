#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Gl.h"

class Material;
class Texture;
using MaterialPtr = std::shared_ptr<Material>;

/// Lower queues are drawn first. From `Transparent` on, things are drawn from far to near.
namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Opaque = 2000;
/// Flat things that lie on the ground, under everything else that is see-through.
constexpr int Decal = 2500;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
} // namespace RenderQueue

/// A shader from `content/shaders` with values for its uniforms. Whatever shares a material and a mesh is drawn in one
/// call, so share materials, and vary colour with a renderer's tint.
///
/// The stock shaders know "_Color", "_MainTex" and "_MainTex_ST" (tiling x, y, offset x, y); "lit" also adds
/// "_Emission". A property that was never set is zero, or a white texture.
class Material {
public:
    explicit Material(std::string shader);

    static MaterialPtr Create(std::string shader, Blend blend = Blend::Opaque);
    /// Sunlit and shadowed; see-through if the colour is.
    static MaterialPtr Lit(Color color = {1, 1, 1, 1}, std::shared_ptr<Texture> texture = nullptr);
    /// Plain colour times texture times vertex colour, blended and two-sided.
    static MaterialPtr Unlit(Color color = {1, 1, 1, 1}, std::shared_ptr<Texture> texture = nullptr);
    /// As `Unlit`, but adding light.
    static MaterialPtr Additive(Color color = {1, 1, 1, 1}, std::shared_ptr<Texture> texture = nullptr);
    /// Rippling water for any level surface: "_Color", "_DeepColor", "_FoamColor", "_WaveSize" and "_WaveSpeed".
    static MaterialPtr Water(Color shallow, Color deep);
    /// The running game's one copy of a stock material: "lit", "glass" (lit and blended), "unlit", "additive", "blob",
    /// "water" or "lava". Any other name gives an opaque material of that shader.
    static const MaterialPtr& Shared(const std::string& name);

    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

    std::string name;
    std::string shader;
    RenderState state;
    int queue = RenderQueue::Opaque;
    /// Tiny meshes are moved into the world on the CPU and drawn together. Turn off if the shader needs object space.
    bool mergesSmallMeshes = true;

    /// Sets the blend mode along with the depth writing and queue that go with it.
    void SetBlend(Blend blend);

    Color color() const { return GetColor("_Color"); }
    void SetColor(Color color) { SetColor("_Color", color); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    bool HasProperty(std::string_view property) const;
    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    Vec4 GetVector(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetFloat(std::string_view property, float value) { SetVector(property, {value, 0, 0, 0}); }
    void SetVector(std::string_view property, Vec4 value);
    void SetColor(std::string_view property, Color color);
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);

    /// Makes this the material of the next draw calls. Only while drawing.
    gl::Program& Apply(bool shadows = false) const;

private:
    std::map<std::string, Vec4, std::less<>> values_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};
