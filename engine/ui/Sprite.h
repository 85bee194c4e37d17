#pragma once

#include <memory>
#include <string>

#include "engine/Core.h"

class Texture;

/// A picture, as a cheap value that loads nothing until it is measured or drawn. The empty sprite is plain white.
class Sprite {
public:
    Sprite() = default;
    /// "icons/coin" is content/sprites/icons/coin.svg; an empty name gives the empty sprite.
    Sprite(std::string name) : name_(std::move(name)) {}
    Sprite(const char* name) : name_(name) {}
    /// A model's icon, a render texture, or any other texture.
    template <class T>
    Sprite(std::shared_ptr<T> texture) : texture_(std::move(texture)) {}
    /// A PNG anywhere on disk, such as a flag from the system's collection.
    static Sprite FromFile(std::string path);

    static bool Exists(const std::string& name);

    explicit operator bool() const { return texture_ || !name_.empty(); }
    bool operator==(const Sprite&) const = default;

    const std::string& name() const { return name_; }
    /// Its own size, in canvas units.
    Vec2 size() const;
    /// The left, top, right and bottom edges that slicing does not stretch: an SVG's `data-slice` attribute.
    Vec4 border() const;
    /// The SVG's source; empty for any other sprite.
    const std::string& svg() const;
    /// Empty for an SVG, which is drawn afresh for each size it is shown at.
    std::shared_ptr<Texture> texture() const;

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    bool isFile_ = false;
};
