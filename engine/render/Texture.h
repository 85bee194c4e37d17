#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Gl.h"

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// `R8` has one channel, which a shader reads as red.
enum class TextureFormat { RGBA8, R8 };
/// `Trilinear` also makes mip maps: use it for anything drawn much smaller than it is.
enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Clamp, Repeat };

/// A picture with straight alpha, whose pixel (0, 0) and texture coordinate (0, 0) are at the lower left. Its pixels
/// live in memory and go to the GPU when it is next drawn, so it works without a window.
class Texture {
public:
    /// Starts out transparent black.
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA8);
    virtual ~Texture() = default;

    static TexturePtr Create(int width, int height, TextureFormat format = TextureFormat::RGBA8);
    /// A content file such as "sprites/coin.svg", shared between callers. An SVG is drawn `scale` times its own size.
    static TexturePtr Load(const std::string& path, float scale = 1);
    /// Decodes the bytes of a PNG or SVG; `name` goes into the error if they are neither.
    static TexturePtr Decode(std::string_view bytes, const std::string& name, float scale = 1);
    /// A texture whose pixels `paint` fills in just before it is first drawn.
    static TexturePtr Lazy(int width, int height, std::function<void(Texture&)> paint);
    /// Keeps no copy of its pixels: what `SetPixels` writes is held only until the next drawing, and the rest is
    /// undefined.
    static TexturePtr WriteOnly(int width, int height);
    static const TexturePtr& White();
    /// A white disc that fades to nothing at its rim.
    static const TexturePtr& SoftDisc();
    /// Smooth noise that tiles, a different one in each channel, with about eight blobs each way.
    static const TexturePtr& Noise();

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }

    /// Outside the picture, reading gives transparent black and writing does nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// Copies tightly packed rows, the lowest first, into a rectangle that lies within the picture.
    void SetPixels(int x, int y, int width, int height, std::span<const uint8_t> rows);
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    /// Gives transparent pixels the colour of their neighbours, so that filtering leaves no dark fringe.
    void BleedEdges();
    /// Throws if the file cannot be written.
    void SavePng(const std::string& path) const;

    /// Paints a lazy texture now. Only while drawing.
    void Prepare();
    /// Brings the GPU's copy up to date and binds it. Only while drawing.
    void Bind(int unit);

protected:
    struct GpuOnly {};
    Texture(int width, int height, GpuOnly);

    gl::Handle handle_{gl::Handle::Texture};

private:
    struct Patch {
        int x, y, width, height;
        std::vector<uint8_t> rows;
    };

    size_t channels() const { return format_ == TextureFormat::R8 ? 1 : 4; }
    void Touch(int firstRow, int endRow);

    int width_, height_;
    TextureFormat format_ = TextureFormat::RGBA8;
    std::vector<uint8_t> pixels_;
    std::vector<Patch> patches_;
    int firstDirtyRow_ = 0, endDirtyRow_ = 0;
    std::pair<FilterMode, WrapMode> sampling_;
    std::function<void(Texture&)> paint_;
};

/// A texture that a camera draws into, anti-aliased and with a depth buffer.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int samples = 4);
    static std::shared_ptr<RenderTexture> Create(int width, int height, int samples = 4);

    bool IsLike(const RenderTexture& other) const;

    /// Frees the GPU's memory until the texture is next used.
    void Release();

    // Only while drawing: scenes are drawn between `Begin` and `Resolve`, which leaves the finished picture bound so
    // that flat things can still be drawn over it.
    void Begin();
    void Resolve() { Resolve(*this); }
    /// Takes its picture from the scene that was drawn in a texture like it.
    void Resolve(const RenderTexture& source);
    /// Binds the finished picture, for flat drawing without a scene.
    void BeginFlat();
    /// Copies the finished picture from the GPU.
    TexturePtr Read();
    /// Stretches the finished picture over the window.
    void CopyToWindow(int width, int height);

private:
    void AllocatePicture();
    void AllocateScene();

    int samples_;
    gl::Handle scene_{gl::Handle::Framebuffer}, resolved_{gl::Handle::Framebuffer};
    gl::Handle color_{gl::Handle::Renderbuffer}, depth_{gl::Handle::Renderbuffer};
};
