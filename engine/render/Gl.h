#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

class Texture;

/// How a drawn colour meets what is already there. Colours and textures hold straight alpha.
enum class Blend { Opaque, Alpha, Additive, Premultiplied, Multiply };
/// Which faces are left out. A front face runs clockwise on the screen.
enum class Cull { Back, Front, Off };

inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

/// The fixed-function switches of one draw call.
struct RenderState {
    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    bool depthTest = true;
    bool depthWrite = true;
};

/// What one frame cost.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// A thin layer over OpenGL ES 3.0 for the engine's own drawing code. Its objects may be made and destroyed at any
/// time, but their other functions may be called only while a frame is being drawn.
namespace gl {

/// Owns one GL object. It reads as 0 once the context that made it is gone, so that its owner makes it again.
class Handle {
public:
    enum Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit Handle(Kind kind) : kind_(kind) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Release(); }

    unsigned id() const;
    /// Makes the object if there is none, and says whether it did.
    bool Create();
    void Release();

private:
    Kind kind_;
    unsigned id_ = 0;
    unsigned context_ = 0;
};

/// The program in `content/shaders/NAME.glsl`. The file is compiled twice, with VERTEX and with FRAGMENT defined, and
/// may `#include "other.glsl"`. A uniform that the program lacks is ignored.
class Program {
public:
    /// Compiles on first use, with `defines` put before the file. A bad shader is logged once and then draws nothing.
    static Program& Get(std::string_view name, std::string_view defines = "");

    Program(std::string name, std::string defines) : name_(std::move(name)), defines_(std::move(defines)) {}

    void Use();
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, Vec2 value) { Set(uniform, Vec4(value, 0, 0)); }
    /// Fills a float, vec2, vec3 or vec4 from the leading components.
    void Set(std::string_view uniform, Vec4 value);
    void Set(std::string_view uniform, const Mat4& value);
    /// Uploads the texture if need be and binds it to the sampler.
    void Set(std::string_view sampler, ::Texture& texture);
    /// Zeroes every uniform and whitens every sampler, so that nothing leaks from one material to the next.
    void Reset();

private:
    struct Uniform {
        int location = -1;
        unsigned type = 0;
        int unit = 0;
    };

    void Link();
    const Uniform* Find(std::string_view uniform) const;

    std::string name_, defines_;
    Handle handle_{Handle::Program};
    bool linked_ = false;
    std::map<std::string, Uniform, std::less<>> uniforms_;
};

/// One vertex or instance attribute. Locations are given out in order, from 0, vertex attributes first.
struct Attribute {
    enum Type { Floats, Bytes }; // Bytes reach the shader as 0..1.
    int count;
    size_t offset;
    Type type = Floats;
};

/// The attributes of one record of a buffer.
struct Layout {
    size_t stride = 0;
    std::vector<Attribute> attributes;
};

/// Indexed triangles in GPU buffers, with an optional second buffer of per-instance records.
class Geometry {
public:
    explicit Geometry(Layout vertex, Layout instance = {})
        : vertex_(std::move(vertex)), instance_(std::move(instance)) {}

    bool uploaded() const { return array_.id() != 0; }
    template <class V>
    void Upload(const std::vector<V>& vertices, std::span<const uint32_t> indices) {
        Upload(std::as_bytes(std::span(vertices)), indices);
    }
    void Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices);
    void Draw(size_t firstIndex, size_t indexCount);
    void DrawInstances(size_t firstIndex, size_t indexCount, std::span<const std::byte> instances);

private:
    Layout vertex_, instance_;
    Handle array_{Handle::VertexArray}, vertices_{Handle::Buffer}, indices_{Handle::Buffer}, instances_{Handle::Buffer};
};

void Apply(const RenderState& state);
/// Clips drawing to a rectangle of pixels, measured from the lower left.
void Scissor(int x, int y, int width, int height);
void NoScissor();
/// Wipes the depth buffer and, if given a colour, the picture.
void Clear(std::optional<Color> color);
/// Waits until everything has been drawn.
void Finish();
/// Call when the context is destroyed: every `Handle` becomes empty.
void ForgetContext();

/// Counts every `Geometry` draw since the frame began.
DrawStats& Stats();

/// Puts back the bindings and switches that it found, so that a texture can be painted in the middle of other drawing.
class StateGuard {
public:
    StateGuard();
    StateGuard(const StateGuard&) = delete;
    StateGuard& operator=(const StateGuard&) = delete;
    ~StateGuard();

private:
    int framebuffer_ = 0, program_ = 0, uniformBuffer_ = 0, viewport_[4] = {}, scissorBox_[4] = {};
    std::vector<int> textures_;
    bool scissor_ = false;
    RenderState state_;
};

/// The binding point of the `Frame` uniform block, and the texture unit kept for the shadow map.
constexpr int FrameBinding = 0;
constexpr int ShadowUnit = 7;

} // namespace gl
