#pragma once

#include <span>
#include <vector>

#include "engine/Core.h"
#include "engine/render/Renderer.h"

/// `Flat` lies face up like a road; `View` turns its face to the camera.
enum class RibbonAlignment { Flat, View };

/// What lines and trails share: a band of triangles through points. The texture's x runs along it, from the first
/// point, and its y across. Without a material it is drawn in plain colour.
class Ribbon : public Renderer {
public:
    float width = 0.2f;
    /// The width at the last point, as a share of `width`.
    float endWidthScale = 1;
    /// At the first and the last point.
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
    RibbonAlignment alignment = RibbonAlignment::Flat;
    bool roundCaps = false;
    /// The world length of one repeat of the texture; 0 stretches it once over the whole ribbon.
    float textureLength = 0;
    /// World units a second by which a repeating texture flows toward the last point.
    float flowSpeed = 0;

    void SetColor(Color color) { startColor = endColor = color; }

protected:
    /// `along`, from 0 to 1, picks the width and colour.
    struct Point {
        Vec3 position;
        float along;
    };

    void Draw(DrawList& list, std::span<const Point> points, bool closed);
    Bounds BoundsOf(std::span<const Point> points) const;

private:
    void AddCap(Vertex left, Vertex right, Vec3 outward);

    std::vector<Point> distinct_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
};

/// A ribbon through the points that it is given.
class LineRenderer : public Ribbon {
public:
    std::vector<Vec3> positions;
    /// Otherwise the positions are in the object's space. The width is in world units either way.
    bool useWorldSpace = true;
    /// Joins the last point to the first. A line that ends where it began is joined anyway.
    bool loop = false;

    Bounds bounds() const override { return BoundsOf(WorldPoints()); }
    void Submit(DrawList& list) override;

private:
    std::vector<Point> WorldPoints() const;
};

/// A ribbon along the way that its object has lately moved, starting at the object.
class TrailRenderer : public Ribbon {
public:
    TrailRenderer() {
        endWidthScale = 0;
        roundCaps = true;
    }

    /// Seconds until a point of the trail is gone.
    float time = 0.3f;
    float minVertexDistance = 0.1f;
    bool emitting = true;

    /// Call after moving the object somewhere that the trail should not follow.
    void Clear() { marks_.clear(); }
    int positionCount() const { return int(marks_.size()); }

    Bounds bounds() const override { return BoundsOf(WorldPoints()); }
    void Submit(DrawList& list) override { Draw(list, WorldPoints(), false); }

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct Mark {
        Vec3 position;
        float age;
    };

    std::vector<Point> WorldPoints() const;

    /// Oldest first.
    std::vector<Mark> marks_;
};
