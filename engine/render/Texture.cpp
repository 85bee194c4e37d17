/*
 * Keeps pictures in memory as rows of bytes, the lowest first, and copies them to the GPU when
 * they are bound. Writing marks a range of rows as dirty, or queues a patch if the texture keeps
 * no pixels. Bind first runs a waiting painter, then uploads what has changed and sets up mip maps
 * and sampling. Loaded pictures and the built-in ones are made once and shared.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <cstring>
#include <glm/gtc/noise.hpp>

#include "engine/Core.h"
#include "engine/render/Mesh.h"

namespace {

constexpr int MaxSide = 8192;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
SurfacePtr Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

SurfacePtr DecodeSurface(std::string_view bytes, float scale) {
    auto open = [bytes] { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); };
    SurfacePtr surface = Own(IMG_Load_RW(open(), 1));
    // Anything without the PNG signature is taken for an SVG. The first decoding supplies its
    // natural width, and the second draws it at the scaled one: 40 wide at 2.5 becomes 100.
    if (surface && scale != 1 && !bytes.starts_with("\x89PNG")) {
        SDL_RWops* stream = open();
        // A height of 0 lets SDL_image keep the proportions. This call does not close its stream,
        // unlike the first load, so that is done below.
        surface = Own(IMG_LoadSizedSVG_RW(stream, std::clamp(static_cast<int>(surface->w * scale), 1, MaxSide), 0));
        SDL_RWclose(stream);
    }
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any processor, as the pixel
    // store expects.
    return Own(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

} // namespace

// Clamps both sides to 1..MaxSide and leaves the pixels empty, which is how other methods
// recognise a texture without a copy in memory.
Texture::Texture(int width, int height, GpuOnly)
    : width_(std::clamp(width, 1, MaxSide)), height_(std::clamp(height, 1, MaxSide)) {}

Texture::Texture(int width, int height, TextureFormat format) : Texture(width, height, GpuOnly{}) {
    // Must be set before channels() is read, or an R8 texture would get four bytes a pixel.
    format_ = format;
    pixels_.resize(channels() * width_ * height_);
}

TexturePtr Texture::Create(int width, int height, TextureFormat format) {
    return std::make_shared<Texture>(width, height, format);
}

TexturePtr Texture::Load(const std::string& path, float scale) {
    static std::map<std::pair<std::string, float>, TexturePtr> loaded;
    // The entry exists before decoding, so if that throws, a null stays behind and the next call
    // tries again.
    TexturePtr& texture = loaded[{path, scale}];
    if (!texture) texture = Decode(Content::Text(path), path, scale);
    return texture;
}

TexturePtr Texture::Decode(std::string_view bytes, const std::string& name, float scale) {
    SurfacePtr surface = DecodeSurface(bytes, scale);
    if (!surface || surface->w > MaxSide || surface->h > MaxSide) throw ContentError(name, "not a usable picture");
    TexturePtr texture = Create(surface->w, surface->h);
    texture->name = name;
    texture->filterMode = FilterMode::Trilinear;
    for (int y = 0; y < surface->h; y++) {
        auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        // SDL's first row is the top one, so in a picture 10 high row 0 goes to y 9. Rows are
        // copied singly because the pitch may be wider than the pixels.
        texture->SetPixels(0, surface->h - 1 - y, surface->w, 1, {row, size_t{4} * surface->w});
    }
    texture->BleedEdges();
    return texture;
}

TexturePtr Texture::Lazy(int width, int height, std::function<void(Texture&)> paint) {
    TexturePtr texture = Create(width, height);
    texture->paint_ = std::move(paint);
    return texture;
}

// Uses new because make_shared cannot reach the protected constructor.
TexturePtr Texture::WriteOnly(int width, int height) { return TexturePtr(new Texture(width, height, GpuOnly{})); }

const TexturePtr& Texture::White() {
    static const TexturePtr white = [] {
        TexturePtr texture = Create(1, 1);
        texture->SetPixel(0, 0, {1, 1, 1, 1});
        return texture;
    }();
    return white;
}

const TexturePtr& Texture::SoftDisc() {
    static const TexturePtr disc = [] {
        constexpr int size = 64;
        TexturePtr texture = Create(size, size);
        for (int y = 0; y < size; y++) {
            for (int x = 0; x < size; x++) {
                // Measures from pixel centres, -0.984 to 0.984 across. Pixels on the outer edge
                // thus lie beyond 0.98 and are fully transparent, so clamped sampling adds no
                // halo.
                float distance = glm::length((Vec2(x, y) + 0.5f) * (2.f / size) - 1.f);
                texture->SetPixel(x, y, {1, 1, 1, 1 - glm::smoothstep(0.3f, 0.98f, distance)});
            }
        }
        return texture;
    }();
    return disc;
}

const TexturePtr& Texture::Noise() {
    static const TexturePtr noise = [] {
        constexpr int size = 128;
        TexturePtr texture = Create(size, size);
        texture->wrapMode = WrapMode::Repeat;
        for (int y = 0; y < size; y++) {
            for (int x = 0; x < size; x++) {
                // Each pixel is 1/16 of a noise cell, so 128 pixels span 8 cells. That equals the
                // period given to perlin, which makes the edges meet.
                Vec2 at = Vec2(x, y) * (8.f / size);
                auto layer = [at](float shift) { return 0.5f + 0.7f * glm::perlin(at + shift, Vec2(8)); };
                texture->SetPixel(x, y, {layer(0), layer(2.3f), layer(4.6f), layer(6.9f)});
            }
        }
        return texture;
    }();
    return noise;
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return {0, 0, 0, 0};
    const uint8_t* pixel = &pixels_[channels() * (y * width_ + x)];
    if (format_ == TextureFormat::R8) return {pixel[0] / 255.f, pixel[0] / 255.f, pixel[0] / 255.f, 1};
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Texture::SetPixel(int x, int y, Color color) {
    Color32 packed = color;
    const uint8_t bytes[] = {packed.r, packed.g, packed.b, packed.a};
    // For R8, one byte per pixel is taken, so only red is stored.
    SetPixels(x, y, 1, 1, bytes);
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const uint8_t> rows) {
    // Subtracting instead of adding x and width keeps huge sizes from overflowing. A rectangle
    // that sticks out is ignored as a whole, not clipped.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || width > width_ - x || height > height_ - y) return;
    size_t rowSize = channels() * width;
    if (rows.size() < rowSize * height) return;
    // With no pixels in memory, the rows are copied into a patch that waits for the next Bind.
    if (pixels_.empty()) return patches_.push_back({x, y, width, height, {rows.begin(), rows.end()}});
    for (int row = 0; row < height; row++)
        std::memcpy(&pixels_[channels() * ((y + row) * width_ + x)], &rows[rowSize * row], rowSize);
    Touch(y, y + height);
}

void Texture::Touch(int firstRow, int endRow) {
    // An end of 0 means clean, so the old first row is then ignored. Touching rows 2 and 10 marks
    // everything from 2 to 10.
    firstDirtyRow_ = endDirtyRow_ == 0 ? firstRow : std::min(firstDirtyRow_, firstRow);
    endDirtyRow_ = std::max(endDirtyRow_, endRow);
}

void Texture::BleedEdges() {
    if (format_ != TextureFormat::RGBA8 || pixels_.empty()) return;
    // Each sweep carries the last colour seen across the gaps of its lines; mip maps reach too far for a narrow rim.
    std::vector<uint8_t> distance(pixels_.size() / 4);
    // Counts steps to the nearest visible pixel: 0 for any alpha above zero, and 255 for not
    // reached yet.
    for (size_t i = 0; i < distance.size(); i++) distance[i] = pixels_[4 * i + 3] ? 0 : 255;
    auto spread = [&](int from, int to) {
        // Takes a colour only over a shorter way. In a row of red, three gaps and green, the
        // forward sweep makes all gaps red, and the backward one turns just the last green.
        // Colours stop after 254 steps, so the byte cannot overflow.
        if (distance[from] + 1 >= distance[to]) return;
        distance[to] = static_cast<uint8_t>(distance[from] + 1);
        // Copies three bytes, so alpha stays at zero and the pixel remains invisible.
        std::memcpy(&pixels_[size_t{4} * to], &pixels_[size_t{4} * from], 3);
    };
    const int count = width_ * height_;
    for (int row = 0; row < count; row += width_) {
        for (int i = row + 1; i < row + width_; i++) spread(i - 1, i);
        for (int i = row + width_ - 1; i > row; i--) spread(i, i - 1);
    }
    // Runs after the rows, so that lines with no visible pixel take colours already spread
    // sideways in the lines above and below.
    for (int i = width_; i < count; i++) spread(i - width_, i);
    for (int i = count - 1; i >= width_; i--) spread(i, i - width_);
    Touch(0, height_);
}

void Texture::SavePng(const std::string& path) const {
    SurfacePtr surface = Own(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32));
    // A surface that could not be made skips the loop and ends in the exception below.
    for (int y = 0; surface && y < height_; y++) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + (height_ - 1 - y) * surface->pitch;
        for (int x = 0; x < width_; x++) {
            Color32 color = GetPixel(x, y);
            std::memcpy(row + 4 * x, &color, 4);
        }
    }
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path, SDL_GetError()));
}

void Texture::Prepare() {
    if (!paint_) return;
    gl::StateGuard guard;
    // The painter is cleared before it runs, so binding this texture from inside it does not start
    // it again, and one that fails is not repeated.
    Guarded({}, [this] { std::exchange(paint_, nullptr)(*this); });
}

void Texture::Bind(int unit) {
    Prepare();
    bool fresh = handle_.Create();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, handle_.id());

    bool single = format_ == TextureFormat::R8;
    GLenum layout = single ? GL_RED : GL_RGBA;
    bool changed = fresh || endDirtyRow_ > 0;
    // Rows are tightly packed. With the default alignment of 4, an R8 row of 5 bytes would be read
    // as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (fresh) {
        // Uploads all the pixels, which covers any dirty rows too. Without pixels it just reserves
        // storage, which patches and framebuffers need.
        glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, width_, height_, 0, layout, GL_UNSIGNED_BYTE,
                     pixels_.empty() ? nullptr : pixels_.data());
    } else if (changed) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstDirtyRow_, width_, endDirtyRow_ - firstDirtyRow_, layout,
                        GL_UNSIGNED_BYTE, &pixels_[channels() * width_ * firstDirtyRow_]);
    }
    endDirtyRow_ = 0;
    for (const auto& [x, y, width, height, rows] : std::exchange(patches_, {}))
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, layout, GL_UNSIGNED_BYTE, rows.data());

    // A new texture always gets past this, even if its modes equal the initial sampling_, so its
    // parameters are set at least once.
    if (!changed && sampling_ == std::pair(filterMode, wrapMode)) return;
    sampling_ = {filterMode, wrapMode};
    bool mipMaps = filterMode == FilterMode::Trilinear;
    GLint filter = filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint wrap = wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    if (mipMaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipMaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    // Magnifying has no mip maps to choose from, so trilinear falls back to plain linear here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}
