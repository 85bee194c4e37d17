/*
 * Builds materials as a shader name, a render state and two maps of uniform values, then hands
 * them to GL when something is drawn. The factories build on one another: Additive starts from
 * Unlit, and the stock lava from Water. Floats and colours are stored as Vec4, so one map and one
 * loop in Apply serve them both. Shared makes a stock material at its first request and returns
 * that same one afterwards, so changing it changes whatever uses it.
 */
#include "engine/render/Material.h"

#include "engine/Core.h"
#include "engine/render/Texture.h"

namespace {

struct SharedMaterials {
    std::map<std::string, MaterialPtr> byName;
};

MaterialPtr Painted(std::string shader, Blend blend, Color color, TexturePtr texture) {
    MaterialPtr material = Material::Create(std::move(shader), blend);
    material->SetColor(color);
    material->SetMainTexture(std::move(texture));
    return material;
}

MaterialPtr MakeStock(const std::string& name) {
    if (name == "glass") return Material::Create("lit", Blend::Alpha);
    if (name == "unlit") return Material::Unlit();
    if (name == "additive") return Material::Additive();
    if (name == "water") return Material::Water({0.33f, 0.8f, 0.96f, 1}, {0.2f, 0.66f, 0.92f, 1});
    if (name == "lava") {
        // Starts from Water and replaces foam colour and wave speed; "_WaveSize" stays at the 1
        // that Water sets.
        MaterialPtr lava = Material::Water({1, 0.47f, 0.1f, 1}, {0.9f, 0.22f, 0.08f, 1});
        lava->SetColor("_FoamColor", {1, 0.85f, 0.3f, 0.9f});
        lava->SetFloat("_WaveSpeed", 0.35f);
        lava->SetFloat("_Glow", 1);
        return lava;
    }
    if (name == "blob") {
        MaterialPtr blob = Material::Unlit({0.1f, 0.14f, 0.3f, 1}, Texture::SoftDisc());
        // Has to follow Unlit, whose SetBlend call puts the material in the Transparent queue.
        blob->queue = RenderQueue::Decal;
        return blob;
    }
    return Material::Create(name);
}

} // namespace

// `name` is declared before `shader`, so it is copied from the argument before the argument is
// moved away.
Material::Material(std::string shaderName) : name(shaderName), shader(std::move(shaderName)) {
    SetVector("_Color", Vec4(1));
    SetVector("_MainTex_ST", {1, 1, 0, 0});
}

MaterialPtr Material::Create(std::string shader, Blend blend) {
    auto material = std::make_shared<Material>(std::move(shader));
    material->SetBlend(blend);
    return material;
}

MaterialPtr Material::Lit(Color color, TexturePtr texture) {
    return Painted("lit", color.a < 1 ? Blend::Alpha : Blend::Opaque, color, std::move(texture));
}

MaterialPtr Material::Unlit(Color color, TexturePtr texture) {
    // Blended even at alpha 1, so an unlit material writes no depth and is queued with the
    // transparent things.
    MaterialPtr material = Painted("unlit", Blend::Alpha, color, std::move(texture));
    material->state.cull = Cull::Off;
    return material;
}

MaterialPtr Material::Additive(Color color, TexturePtr texture) {
    MaterialPtr material = Unlit(color, std::move(texture));
    // Changes the blend mode alone in effect: the queue and depth writing match those of Alpha,
    // and culling stays off.
    material->SetBlend(Blend::Additive);
    return material;
}

MaterialPtr Material::Water(Color shallow, Color deep) {
    MaterialPtr material = Painted("water", shallow.a < 1 ? Blend::Alpha : Blend::Opaque, shallow, Texture::Noise());
    material->SetColor("_DeepColor", deep);
    material->SetColor("_FoamColor", {1, 1, 1, 0.4f});
    material->SetFloat("_WaveSize", 1);
    material->SetFloat("_WaveSpeed", 1);
    return material;
}

const MaterialPtr& Material::Shared(const std::string& name) {
    static RunStatic<SharedMaterials> shared;
    // A new name gets a null entry here, which is filled below. Map nodes do not move, so the
    // returned reference outlasts later additions.
    MaterialPtr& material = shared->byName[name];
    if (!material) material = MakeStock(name);
    return material;
}

// Overwrites `queue` and `depthWrite`, so set a queue or depth setting of your own after this
// call, not before.
void Material::SetBlend(Blend blend) {
    state.blend = blend;
    state.depthWrite = blend == Blend::Opaque;
    queue = blend == Blend::Opaque ? RenderQueue::Opaque : RenderQueue::Transparent;
}

// A texture that was set to null still counts as present, although GetTexture returns null for it
// just as for an unknown name.
bool Material::HasProperty(std::string_view property) const {
    return values_.contains(property) || textures_.contains(property);
}

Vec4 Material::GetVector(std::string_view property) const {
    auto found = values_.find(property);
    return found == values_.end() ? Vec4(0) : found->second;
}

Color Material::GetColor(std::string_view property) const {
    Vec4 value = GetVector(property);
    return {value.x, value.y, value.z, value.w};
}

TexturePtr Material::GetTexture(std::string_view property) const {
    auto found = textures_.find(property);
    return found == textures_.end() ? nullptr : found->second;
}

void Material::SetVector(std::string_view property, Vec4 value) { values_[std::string(property)] = value; }

void Material::SetColor(std::string_view property, Color color) { SetVector(property, ToVec4(color)); }

void Material::SetTexture(std::string_view property, TexturePtr texture) {
    textures_[std::string(property)] = std::move(texture);
}

gl::Program& Material::Apply(bool shadows) const {
    // Painting an icon may use this very program, so it has to happen before the uniforms are set.
    for (const auto& [property, texture] : textures_)
        if (texture) texture->Prepare();

    // A software renderer pays for a look-up in every pixel even behind a branch, so unused ones are compiled out.
    const std::string defines =
        std::string(shadows ? "#define SHADOWS\n" : "") + (GetTexture("_MainTex") ? "#define TEXTURED\n" : "");
    // The two defines are independent, so one shader can be asked for in up to four variants.
    gl::Program& program = gl::Program::Get(shader, defines);
    program.Use();
    program.Reset();
    for (const auto& [property, value] : values_) program.Set(property, value);
    for (const auto& [property, texture] : textures_)
        if (texture) program.Set(property, *texture);
    gl::Apply(state);
    return program;
}
