/*
 * Loads pictures on first use and keeps them, SVGs by name and files by path. An SVG is held as
 * source text, with the size and slicing borders read from its root element; a file is held as a
 * decoded texture. A sprite's accessors choose between these two stores and a texture it was
 * given.
 */
#include "engine/ui/Sprite.h"

#include <map>
#include <sstream>

#include "engine/render/Texture.h"

namespace {

struct SvgInfo {
    std::string source;
    Vec2 size{1};
    Vec4 border{0};
};

std::string PathOf(const std::string& name) { return "sprites/" + name + ".svg"; }

/// The numbers in an attribute of the root element; zeros where there are none.
Vec4 Numbers(const std::string& svg, const std::string& attribute) {
    Vec4 numbers(0);
    const size_t root = svg.find("<svg"), at = svg.find(attribute + "=", root);
    // An attribute that is missing, or found only past the root tag, fails this test and leaves
    // zeros.
    if (at < svg.find('>', root)) {
        // Skips the equals sign and the opening quote. Reading stops at the closing quote, so a
        // width of "64" gives 64, 0, 0, 0.
        std::istringstream stream(svg.substr(at + attribute.size() + 2, 64));
        stream >> numbers.x >> numbers.y >> numbers.z >> numbers.w;
    }
    return numbers;
}

/// A missing picture is reported once in a run and then shows as nothing, so that the rest of its screen still works.
struct Loaded {
    std::map<std::string, SvgInfo> svgs;
    std::map<std::string, TexturePtr> files;
};
RunStatic<Loaded> loaded;

const SvgInfo& Svg(const std::string& name) {
    // The entry goes in before loading, so a failed load leaves the defaults in place and is not
    // tried again.
    auto [known, isNew] = loaded->svgs.try_emplace(name);
    SvgInfo& info = known->second;
    if (isNew) {
        Guarded({}, [&] {
            std::string source = Content::Text(PathOf(name));
            const Vec4 view = Numbers(source, "viewBox");
            // The leading space keeps names such as stroke-width from matching.
            const Vec2 stated(Numbers(source, " width").x, Numbers(source, " height").x);
            // Both measures must be stated, or the view box decides: "0 0 64 32" gives 64 by 32.
            const Vec2 size = stated.x > 0 && stated.y > 0 ? stated : Vec2(view.z, view.w);
            info = {source, glm::max(size, 1.f), Numbers(source, "data-slice")};
        });
    }
    return info;
}

const TexturePtr& File(const std::string& path) {
    auto [known, isNew] = loaded->files.try_emplace(path);
    TexturePtr& texture = known->second;
    if (isNew) {
        // Stands in if reading or decoding fails, so that callers still get a texture.
        texture = Texture::Create(1, 1);
        Guarded({}, [&] {
            texture = Texture::Decode(Files::Read(path).value_or(""), path);
            texture->filterMode = FilterMode::Trilinear;
        });
    }
    return texture;
}

} // namespace

Sprite Sprite::FromFile(std::string path) {
    Sprite sprite(std::move(path));
    sprite.isFile_ = true;
    return sprite;
}

bool Sprite::Exists(const std::string& name) { return Content::Exists(PathOf(name)); }

Vec2 Sprite::size() const {
    if (const TexturePtr pixels = texture()) return Vec2(pixels->width(), pixels->height());
    return name_.empty() ? Vec2(1) : Svg(name_).size;
}

Vec4 Sprite::border() const { return isFile_ || name_.empty() ? Vec4(0) : Svg(name_).border; }

const std::string& Sprite::svg() const {
    // Static, because a reference to it is returned.
    static const std::string none;
    return isFile_ || name_.empty() ? none : Svg(name_).source;
}

TexturePtr Sprite::texture() const { return isFile_ ? File(name_) : texture_; }
