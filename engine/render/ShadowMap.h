#pragma once

#include <vector>

#include "engine/render/DrawList.h"

/// The scene's depth as the sun sees it, fitted around the shadows that can fall into view. It is drawn again only when
/// one of them has changed.
class ShadowMap {
public:
    explicit ShadowMap(int size) : size_(size) {}

    /// Says whether there are any shadows. Leaves another framebuffer bound.
    bool Update(const DrawList& list, Vec3 sunDirection, float distance);
    void Bind();

    /// From the world to the map's texture coordinates and depth.
    Mat4 lookup() const;
    /// The width of a texel: in the map, and in the world.
    float texel() const { return 1.f / static_cast<float>(size_); }
    float worldTexel() const { return worldTexel_; }

private:
    using Casters = std::vector<const DrawList::Caster*>;

    bool Fit(const Casters& casters, const std::vector<Vec3>& viewCorners, Vec3 sunDirection);
    bool Allocate();
    void Draw(const Casters& casters);

    int size_;
    Mat4 matrix_{1};
    float worldTexel_ = 0;
    Mat4 drawnMatrix_{0};
    std::vector<std::pair<uint64_t, Mat4>> drawn_;
    gl::Handle texture_{gl::Handle::Texture}, framebuffer_{gl::Handle::Framebuffer};
};
