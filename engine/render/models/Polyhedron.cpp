/*
 * Builds solids from flat faces and turns them into triangles with normals. Loft or AddFace fills
 * `points` and `faces`, welding corners that coincide, and FaceOutward settles which way the faces
 * look. Triangulate then splits the shared points into mesh vertices, one for each smooth patch
 * around a point, and ClipEars cuts the faces. The winding of a face decides its normal, so it has
 * to be right before Triangulate runs.
 */
#include "engine/render/models/Polyhedron.h"

#include <algorithm>

namespace {

/// The face's normal, twice as long as the face is large.
Vec3 AreaNormal(const std::vector<Vec3>& points, const std::vector<int>& face) {
    // Sums a fan of triangles from the first corner. In a concave face some of them are turned the
    // other way and subtract, so the total is still right.
    Vec3 sum(0), origin = points[face[0]];
    for (size_t i = 1; i + 1 < face.size(); i++)
        sum += glm::cross(points[face[i]] - origin, points[face[i + 1]] - origin);
    return sum;
}

/// Cuts a face, which may be concave, into triangles by clipping ears.
void ClipEars(std::vector<int> corners, Vec3 normal, Mesh& mesh) {
    // Positive if a, b, c turn anticlockwise seen from the side the normal points to. Only the
    // sign is used, so the normal need not have unit length.
    auto turn = [&](int a, int b, int c) {
        return glm::dot(glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]), normal);
    };
    size_t misses = 0;
    for (size_t at = 0; corners.size() >= 3;) {
        size_t count = corners.size();
        at %= count;
        int a = corners[(at + count - 1) % count], b = corners[at], c = corners[(at + 1) % count];
        // An ear is a corner that bends outward and whose triangle contains no other corner of the
        // outline.
        bool ear =
            turn(a, b, c) > 0 && std::ranges::none_of(corners, [&](int p) {
                return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
            });
        // An outline that crosses itself runs out of ears; it is cut anyway.
        if (ear || ++misses > count) {
            mesh.triangles.insert(mesh.triangles.end(), {a, b, c});
            // `at` stays put, because the next corner has moved into its place; the modulo above
            // covers removal at the end. Each cut takes one corner, so n corners give n - 2
            // triangles.
            corners.erase(corners.begin() + static_cast<ptrdiff_t>(at));
            misses = 0;
        } else {
            at++;
        }
    }
}

} // namespace

Polyhedron Polyhedron::Loft(const std::vector<Ring>& rings, bool capped) {
    Polyhedron shape;
    for (size_t r = 0; r + 1 < rings.size(); r++) {
        const Ring &lower = rings[r], &upper = rings[r + 1];
        // The rings are joined index by index, so `upper` needs at least as many corners as
        // `lower`. Where a ring has shrunk to a point, AddFace turns the four-sided faces into
        // triangles.
        for (size_t i = 0; i < lower.size(); i++) {
            size_t next = (i + 1) % lower.size();
            shape.AddFace({lower[i], lower[next], upper[next], upper[i]});
        }
    }
    if (capped) {
        // Reversed because the two ends look in opposite directions. FaceOutward can only turn all
        // faces together, so they must agree with each other here.
        shape.AddFace({rings.front().rbegin(), rings.front().rend()});
        shape.AddFace(rings.back());
    }
    shape.FaceOutward();
    return shape;
}

void Polyhedron::AddFace(const Ring& corners) {
    std::vector<int> face;
    for (Vec3 corner : corners) {
        // Compares squared distances: corners closer than 0.00001 become one point. Without this,
        // neighbouring faces would share no points and could not be shaded smoothly together.
        auto same = std::ranges::find_if(points, [&](Vec3 p) { return glm::dot(p - corner, p - corner) < 1e-10f; });
        int index = static_cast<int>(same - points.begin());
        if (same == points.end()) points.push_back(corner);
        if (std::ranges::find(face, index) == face.end()) face.push_back(index);
    }
    // The points stay in the list even when their face is dropped; Triangulate makes no vertices
    // for points without faces.
    if (face.size() >= 3 && glm::length(AreaNormal(points, face)) > 1e-9f) faces.push_back(std::move(face));
}

void Polyhedron::FaceOutward() {
    // Adds up six times the signed volume of the pyramids from the origin to each face. For a
    // closed shape the sum is negative exactly when the faces look inward, wherever the origin
    // lies.
    float volume = 0;
    for (const auto& face : faces) volume += glm::dot(points[face[0]], AreaNormal(points, face));
    if (volume < 0)
        for (auto& face : faces) std::ranges::reverse(face);
}

void Polyhedron::Triangulate(float creaseDegrees, Mesh& mesh) const {
    const float threshold = std::cos(glm::radians(creaseDegrees));
    std::vector<Vec3> normals;
    std::vector<std::vector<size_t>> facesAt(points.size());
    for (size_t f = 0; f < faces.size(); f++) {
        normals.push_back(AreaNormal(points, faces[f]));
        for (int point : faces[f]) facesAt[point].push_back(f);
    }

    // Around each corner, faces joined by gentle edges form a patch that shares one vertex.
    auto corners = faces;
    for (size_t point = 0; point < points.size(); point++) {
        std::vector<size_t>& waiting = facesAt[point];
        while (!waiting.empty()) {
            std::vector<size_t> patch{waiting.back()};
            waiting.pop_back();
            Vec3 sum(0);
            // The patch grows while it is walked, hence the index. Gentle steps chain: two faces
            // far apart in angle still share a vertex if others at this point lead from one to the
            // other.
            for (size_t i = 0; i < patch.size(); i++) {
                size_t f = patch[i];
                sum += normals[f];
                auto corner = std::ranges::find(faces[f], static_cast<int>(point)) - faces[f].begin();
                // This is the index of the vertex added after the loop, so nothing else may be
                // added to the mesh before then. `faces` keeps its point indices, which are still
                // needed for the search.
                corners[f][corner] = static_cast<int>(mesh.vertices.size());
                std::erase_if(waiting, [&](size_t other) {
                    bool gentle = glm::dot(glm::normalize(normals[f]), glm::normalize(normals[other])) >= threshold;
                    if (gentle) patch.push_back(other);
                    return gentle;
                });
            }
            mesh.vertices.push_back(points[point]);
            // Normals that cancel out leave no direction to normalize, so the first face's normal
            // stands in.
            mesh.normals.push_back(glm::normalize(glm::length(sum) > 1e-9f ? sum : normals[patch[0]]));
        }
    }
    for (size_t f = 0; f < faces.size(); f++) ClipEars(corners[f], normals[f], mesh);
}
