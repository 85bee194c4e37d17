/*
 * Handles one tile of a planet: its place, its group and material, the objects on it, and its mesh
 * as it is raised. Raising a flat tile for the first time turns its mesh into a prism and switches
 * it to the materials for extruded tiles; later calls just shift the upper vertices. Group
 * searches walk the neighbour links, and colour changes go through the renderer while TileMaterial
 * keeps the look to return to. Initialize has to come first, because it finds the renderer that
 * nearly all of this relies on.
 */
#include "world/hexsphere/Tile.h"

#include <unordered_set>

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "world/hexsphere/Hexsphere.h"
#include "world/hexsphere/NavigationManager.h"

namespace {
// A prism's texture has its top face above, and its walls side by side below.
constexpr Vec2 HexagonTop[] = {{0.293f, 0.798f}, {0.397f, 0.977f}, {0.604f, 0.977f},
                               {0.707f, 0.798f}, {0.604f, 0.619f}, {0.397f, 0.619f}};
constexpr Vec2 PentagonTop[] = {{0.389f, 0.97f}, {0.611f, 0.97f}, {0.68f, 0.758f}, {0.5f, 0.627f}, {0.32f, 0.758f}};
constexpr float WallTop = 0.6f;
} // namespace

void Tile::Initialize() {
    tileRenderer = Get<MeshRenderer>();
    id = (*ID)++;
}

Vec3 Tile::center() const { return tileRenderer->bounds().center(); }

Vec3 Tile::FaceCenter() const {
    // The height is a share of the planet's scale: 0.1 on a planet of scale 10 lies one unit along
    // the tile's up, or one unit below if the tile is inverted.
    return object().position() +
           object().up() * (IsInverted ? -ExtrudedHeight : ExtrudedHeight) * parentPlanet->planetScale;
}

Vec2 Tile::GetCoordinates() const {
    if (!parentPlanet) return {};
    const Object& planet = parentPlanet->object();
    const Vec3 outward = object().position() - planet.position();
    // The angle from the planet's up runs from 0 to 180, so the latitude is 90 at the upper pole,
    // 0 on the equator and -90 at the lower pole.
    return {90 - Angle(outward, planet.up()),
            Hexsphere::SignedAngle(ProjectOnPlane(outward, planet.up()), planet.forward(), planet.up())};
}

std::vector<Ref<Tile>> Tile::Flood(const std::function<bool(const Tile&)>& enters) {
    std::vector<Ref<Tile>> visited;
    std::unordered_set<const Tile*> seen;
    // An explicit stack instead of recursion, so a large group cannot exhaust the call stack. The
    // starting tile is not put to the test itself.
    for (std::vector<Tile*> stack{this}; !stack.empty();) {
        Tile* tile = stack.back();
        stack.pop_back();
        // A tile can be pushed by several neighbours before it is popped; just the first pop
        // counts.
        if (!seen.insert(tile).second) continue;
        visited.push_back(tile);
        for (const auto& neighbour : tile->neighborTiles)
            if (enters(*neighbour)) stack.push_back(neighbour.get());
    }
    return visited;
}

std::vector<Ref<Tile>> Tile::GetConnectedGroup() {
    return Flood([this](const Tile& tile) { return tile.GroupID == GroupID; });
}

void Tile::SetGroupID(int group) {
    GroupID = group;
    const Hexsphere& planet = *parentPlanet;
    const auto& materials = isHexagon
                                ? (hasBeenExtruded ? planet.GroupMaterials_HexExtruded : planet.GroupMaterials_Hex)
                                : (hasBeenExtruded ? planet.GroupMaterials_PentExtruded : planet.GroupMaterials_Pent);
    // A group without a material leaves the old one in place, though GroupID has changed. A
    // negative group becomes a huge size_t and fails the test as well.
    if (size_t(group) < materials.size()) SetMaterial(materials[group]);

    // A renderer copies a shared material before changing it, so these need no copies of their own yet.
    for (const auto& placed : PlacedObjects)
        if (const auto renderer = placed ? placed->Get<MeshRenderer>() : nullptr)
            renderer->sharedMaterial = TileMaterial;
}

void Tile::SetMaterial(MaterialPtr material) { tileRenderer->sharedMaterial = TileMaterial = std::move(material); }

void Tile::SetColor(Color color) { tileRenderer->material().SetColor(color); }

void Tile::SetHighlight(bool on) {
    // Starting again from TileMaterial keeps repeated highlights from adding up, and drops a
    // colour given by SetColor.
    tileRenderer->sharedMaterial = TileMaterial;
    if (on) SetColor(HilightColor + tileRenderer->material().color());
}

void Tile::placeObject(Object& placed) {
    placed.SetPosition(FaceCenter()).SetRotation(FromToRotation(Axis::Up, object().up()));
    placed.SetParent(object()).Translate({0, 0.22f, 0});
    PlacedObjects.push_back(placed);
}

void Tile::DeleteLastPlacedObject() {
    if (PlacedObjects.empty()) return;
    // The object may already be gone; its entry is removed all the same, which lets
    // DeletePlacedObjects come to an end.
    if (const auto& last = PlacedObjects.back()) Destroy(last->SetActive(false));
    PlacedObjects.pop_back();
}

void Tile::DeletePlacedObjects() {
    while (!PlacedObjects.empty()) DeleteLastPlacedObject();
}

// The top face comes first; then four vertices for each wall, the two at its foot before the two at its top.
void Tile::MakePrism(Mesh& mesh) const {
    // Sorted round the centre, so that corners next to each other in the list share an edge.
    std::ranges::sort(mesh.vertices, ClockwiseComparer{object().InverseTransformPoint(center())});
    // A copy, since the loop below adds to mesh.vertices and may move its storage.
    const std::vector<Vec3> corners = mesh.vertices;
    const int count = int(corners.size());
    const Vec2* top = count == 6 ? HexagonTop : PentagonTop;
    mesh.uv.assign(top, top + count);

    for (int edge = 0; edge < count; ++edge) {
        const int wall = int(mesh.vertices.size());
        const Vec3 from = corners[edge], to = corners[(edge + 1) % count];
        // The walls share the texture's width from right to left: on a hexagon the first runs from
        // 1 to 5/6, the last from 1/6 to 0.
        const float u = float(count - edge) / count, nextU = float(count - edge - 1) / count;
        mesh.vertices.insert(mesh.vertices.end(), {from, to, from, to});
        mesh.uv.insert(mesh.uv.end(), {{u, 0}, {nextU, 0}, {u, WallTop}, {nextU, WallTop}});
        // Indices count from the wall's first vertex, which on a hexagon is 6 for the first wall
        // and 10 for the second.
        mesh.triangles.insert(mesh.triangles.end(), {wall, wall + 1, wall + 2, wall + 1, wall + 3, wall + 2});
    }
}

void Tile::Extrude(float heightDelta) {
    ExtrudedHeight += heightDelta;
    Mesh& mesh = *tileRenderer->mesh;
    const bool first = !std::exchange(hasBeenExtruded, true);
    if (first) MakePrism(mesh);

    const Vec3 core = parentPlanet->object().position();
    // A prism has n top vertices and 4n wall vertices, 5n together, so a hexagon's 30 give back 6.
    const size_t count = mesh.vertices.size() / 5;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        // The foot of each wall stays where it is. On a hexagon 6 and 7 are skipped, and 8 and 9
        // move with the top.
        if (i >= count && (i - count) % 4 < 2) continue;
        const Vec3 point = object().TransformPoint(mesh.vertices[i]);
        // Each vertex moves along its own ray from the planet's core, not along the tile's up, so
        // the top widens as it rises.
        mesh.vertices[i] =
            object().InverseTransformPoint(point + Normalized(point - core) * heightDelta * parentPlanet->planetScale);
    }

    if (first) mesh.RecalculateNormals();
    mesh.MarkChanged();
    if (const auto collider = Get<MeshCollider>()) collider->SetMesh(tileRenderer->mesh);
    // Has to follow the change of hasBeenExtruded, which makes SetGroupID choose from the extruded
    // materials.
    if (first) SetGroupID(GroupID);
}

void Tile::SaveMeshData() {
    Vertices = tileRenderer->mesh->vertices;
    Triangles = tileRenderer->mesh->triangles;
    UVs = tileRenderer->mesh->uv;
}

void Tile::RestoreMesh() {
    if (tileRenderer->mesh) return;
    const MeshPtr mesh = tileRenderer->mesh = Mesh::Create();
    mesh->vertices = Vertices;
    mesh->triangles = Triangles;
    mesh->uv = UVs;
    mesh->RecalculateNormals();
}

void Tile::pathfindingDrawDemo() {
    if (!*selectedTile) *selectedTile = this;
    TilePath path;
    // The first call ends here, having just stored this tile. If no route is found the stored tile
    // stays, and another goal can be tried.
    if (*selectedTile == this || !parentPlanet->navManager->findPath(**selectedTile, *this, path)) return;
    parentPlanet->navManager->drawPath(path);
    *selectedTile = nullptr;
}
