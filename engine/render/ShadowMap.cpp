/*
 * Fits an orthographic view from the sun around the shadows that can reach the camera's view, and
 * draws the casters' depth into a texture. Update culls the casters, Fit chooses the matrix and
 * Allocate makes the texture on first use. Draw then runs if the texture is new, or if the matrix
 * or the list of poses differs from the last drawing. Bind and lookup serve the shaders that
 * sample the map afterwards.
 */
#include "engine/render/ShadowMap.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <map>

namespace {

/// Texels left empty around the map, so that everything beyond its edge reads as lit.
constexpr int Border = 3;
/// Shadows are looked for this far below the lowest thing that casts one.
constexpr float FloorMargin = 2;
/// Lone meshes up to this size, such as a planet's tiles, share one draw call.
constexpr size_t MaxMergedVertices = 32;

// Inside out, so that the first thing included sets both corners.
const Bounds Nothing{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};

float Floor(const std::vector<DrawList::Caster>& casters) {
    // Starting at 0 keeps the floor at -2 or lower: casters that reach down to 3 give -2, and to
    // -5 give -7.
    float lowest = 0;
    for (const auto& caster : casters) lowest = std::min(lowest, caster.bounds.min.y);
    return lowest - FloorMargin;
}

/// The box that a caster and its shadow lie in.
Bounds Swept(const Bounds& bounds, Vec3 sunDirection, float floor) {
    // How far the shadow of the box's top travels to the floor. From a top at 4 to a floor at -2
    // with direction (0.6, -0.8, 0) it is (4.5, -6, 0). The 0.25 limits the stretch under a low
    // sun and avoids dividing by zero at the horizon.
    Vec3 reach = sunDirection * ((bounds.max.y - floor) / std::max(-sunDirection.y, 0.25f));
    return {bounds.min + glm::min(reach, Vec3(0)), bounds.max + glm::max(reach, Vec3(0))};
}

/// The corners of the view, cut off at `distance`, or at the floor if the camera sees nothing else.
std::vector<Vec3> ViewCorners(const Viewpoint& viewpoint, float distance, float floor) {
    std::vector<Vec3> starts, atDistance, onFloor;
    for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        // Dividing by the projection's scale gives the corner's sideways offset. In an
        // orthographic view it moves the start of the ray; in a perspective view it tilts the
        // direction, as the offset at one unit of depth.
        Vec3 aside = viewpoint.right * (corner.x / viewpoint.projection[0][0]) +
                     viewpoint.up * (corner.y / viewpoint.projection[1][1]);
        Vec3 start = viewpoint.position + (viewpoint.orthographic ? aside : Vec3(0));
        Vec3 direction = viewpoint.forward + (viewpoint.orthographic ? Vec3(0) : aside);
        starts.push_back(start);
        atDistance.push_back(start + direction * distance);
        // From a height of 10 to a floor at -2 with a direction whose y is -0.5, the ray is cut at
        // 24 times the direction.
        if (start.y > floor && atDistance.back().y < floor)
            onFloor.push_back(start + direction * ((floor - start.y) / direction.y));
    }
    // One corner that misses the floor within the distance means the view reaches beyond it, so
    // all four then end at the distance.
    const auto& ends = onFloor.size() == 4 ? onFloor : atDistance;
    starts.insert(starts.end(), ends.begin(), ends.end());
    return starts;
}

} // namespace

bool ShadowMap::Update(const DrawList& list, Vec3 sunDirection, float distance) {
    const Viewpoint& viewpoint = list.viewpoint();
    Frustum frustum(viewpoint.projection * viewpoint.view());
    float floor = Floor(list.casters());
    Casters casters;
    std::vector<std::pair<uint64_t, Mat4>> poses;
    for (const auto& caster : list.casters()) {
        // Tests the caster together with its shadow, since something outside the view can still
        // cast a shadow into it.
        if (!frustum.Touches(Swept(caster.bounds, sunDirection, floor))) continue;
        casters.push_back(&caster);
        poses.emplace_back(caster.mesh->version(), caster.transform);
    }
    if (casters.empty() || !Fit(casters, ViewCorners(viewpoint, distance, floor), sunDirection)) return false;

    // Allocate comes first so that it runs on each pass here, before anything is drawn. The poses
    // hold mesh versions as well as transforms, so an edited mesh also counts as a change.
    if (Allocate() || matrix_ != drawnMatrix_ || poses != drawn_) Draw(casters);
    drawnMatrix_ = matrix_;
    drawn_ = std::move(poses);
    return true;
}

bool ShadowMap::Fit(const Casters& casters, const std::vector<Vec3>& viewCorners, Vec3 sunDirection) {
    Viewpoint sun{.forward = sunDirection};
    // With the sun almost straight up or down, the y axis would be nearly parallel to it and the
    // cross product close to zero, so z is used instead.
    sun.right =
        glm::normalize(glm::cross(std::abs(sunDirection.y) < 0.99f ? Vec3(0, 1, 0) : Vec3(0, 0, 1), sunDirection));
    sun.up = glm::cross(sun.forward, sun.right);
    const Mat4 toSun = sun.view();

    Bounds cast = Nothing, seen = Nothing;
    for (const auto* caster : casters) cast.Include(caster->bounds.Transformed(toSun));
    for (Vec3 corner : viewCorners) seen.Include(toSun * Vec4(corner, 1));
    Vec2 low = glm::max(cast.min, seen.min), high = glm::min(cast.max, seen.max);
    // Written as a negation so that a NaN also counts as no overlap.
    if (!(low.x < high.x && low.y < high.y)) return false;

    // The size moves in coarse steps and the centre in whole texels, so that shadows do not crawl as things move.
    float needed = std::max(high.x - low.x, high.y - low.y) * (1 + 4 * Border * texel());
    // Rounds up to the next third of a power of two. For 10, log2 is 3.32, three times that is
    // 9.97, which becomes 10, and the side is 2^(10/3), about 10.08.
    float side = std::exp2(std::ceil(std::log2(needed) * 3) / 3);
    worldTexel_ = side * texel();
    Vec2 center = glm::round((low + high) * 0.5f / worldTexel_) * worldTexel_;
    float half = side / 2;
    // Depth spans all the casters, not just the overlap, so that none between the sun and the view
    // is cut off. Whole units keep the matrix steady: 2.3 to 7.6 becomes 1 to 9.
    matrix_ = glm::orthoLH_NO(center.x - half, center.x + half, center.y - half, center.y + half,
                              std::floor(cast.min.z) - 1, std::ceil(cast.max.z) + 1) *
              toSun;
    return true;
}

// Maps -1..1 to 0..1 on each axis by halving and then adding 0.5.
Mat4 ShadowMap::lookup() const { return glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * matrix_; }

bool ShadowMap::Allocate() {
    if (!texture_.Create()) return false;
    glActiveTexture(GL_TEXTURE0 + gl::ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, texture_.id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, size_, size_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling now returns the result of a depth test, and the linear filter can blend
    // neighbouring results. Without comparison, linear filters would leave a depth texture
    // incomplete in OpenGL ES 3.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    framebuffer_.Create();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_.id(), 0);
    drawn_.clear();
    return true;
}

void ShadowMap::Bind() {
    glActiveTexture(GL_TEXTURE0 + gl::ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, texture_.id());
}

void ShadowMap::Draw(const Casters& casters) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glViewport(0, 0, size_, size_);
    gl::Clear(std::nullopt);
    // Set after the clear, which a scissor would also confine; the border must be wiped too and
    // then stay empty.
    gl::Scissor(Border, Border, size_ - 2 * Border, size_ - 2 * Border);
    gl::Program& program = gl::Program::Get("shadow");
    program.Use();
    program.Set("uToSun", matrix_);

    std::map<std::pair<const Mesh*, bool>, std::vector<MeshInstance>> copies;
    // Must outlive the drawing loop, because copies holds its address.
    Mesh small;
    for (const auto* caster : casters) {
        if (caster->mesh->vertices.size() <= MaxMergedVertices) {
            small.Append(*caster->mesh, caster->transform);
        } else {
            copies[{caster->mesh.get(), Mirrors(caster->transform)}].emplace_back(caster->transform);
        }
    }
    // An identity, since Append was already given each small mesh's transform.
    copies[{&small, false}].emplace_back(Mat4(1));
    for (const auto& [key, instances] : copies) {
        const auto& [mesh, mirrored] = key;
        gl::Apply({.cull = mirrored ? Cull::Front : Cull::Back});
        mesh->geometry().DrawInstances(0, mesh->indices().size(), std::as_bytes(std::span(instances)));
    }
    gl::NoScissor();
}
