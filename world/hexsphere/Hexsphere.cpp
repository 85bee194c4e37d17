/*
 * Turns a subdivided icosahedron into a planet, with one object per tile or as a single mesh.
 * BuildPlanet clears the old state, makes the ball, groups its triangles by the vertex they share
 * and passes these sites on; Outline then makes each site a polygon with its corners in the
 * triangles' centres. Sites point into BuildPlanet's local triangle list, so they are valid only
 * while that list lives and does not grow.
 */
#include "world/hexsphere/Hexsphere.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "world/hexsphere/NavigationManager.h"
#include "world/hexsphere/Tile.h"

namespace {
/// Where a tile lies on the planet, and its corners in clockwise order as seen from there.
struct Outline {
    Outline(Hexsphere::Triangles triangles, bool inverted) {
        for (const MeshTriangle* triangle : triangles) middle += corners.emplace_back(triangle->GetIncenter());
        middle /= float(corners.size());
        // The tile's y axis points away from the planet's centre, or towards it when inverted.
        // That lays the outline along the XZ plane, in which ClockwiseComparer sorts.
        rotation = LookRotation(corners.front() - middle, inverted ? -middle : middle);
        for (Vec3& corner : corners) corner = Inverse(rotation) * (corner - middle);
        std::ranges::sort(corners, ClockwiseComparer());
    }

    Vec3 middle;
    Quat rotation;
    std::vector<Vec3> corners;
};

MeshPtr FlatMesh(std::vector<Vec3> corners) {
    auto mesh = Mesh::Create();
    const int count = int(corners.size());
    mesh->vertices = std::move(corners);
    for (int i = count - 1; i >= 0; --i) {
        // The corners run clockwise, so the angle falls from one to the next. With 6 corners the
        // first gets 390 degrees and the last 90, which is (0.5, 1) in the texture.
        const float angle = 2 * Pi * i / count + Pi / 2;
        mesh->uv.push_back(Vec2(std::cos(angle), std::sin(angle)) / 2.f + 0.5f);
    }
    AppendFan(mesh->triangles, 0, count);
    mesh->RecalculateNormals();
    return mesh;
}

void AddCollider(Object& tile, const MeshPtr& mesh, TileColliderType type) {
    const Bounds& bounds = mesh->bounds();
    switch (type) {
    case TileColliderType::Mesh: return tile.Add<MeshCollider>()->SetMesh(mesh);
    case TileColliderType::Sphere: return tile.Add<SphereCollider>()->SetSphere(bounds.center(), bounds.extents().z);
    case TileColliderType::Box: return tile.Add<BoxCollider>()->SetBox(bounds.center(), bounds.size());
    }
}
} // namespace

void Hexsphere::OnStart() {
    planetID = (*Planet_ID)++;
    planetInstances->push_back(this);
    if (generateOnPlay && !tilesGenerated) BuildPlanet();
    // Tiles that were there before the start did not pass through BuildTiles just now, so the
    // navigation gets them here.
    if (navManager) navManager->setWorldTiles(tiles);
}

void Hexsphere::OnDestroy() { std::erase(*planetInstances, this); }

// Everything is worked out in the planet's own space, so it may stand and be turned in any way meanwhile.
void Hexsphere::BuildPlanet() {
    deleteTiles();
    detailLevel = Clamp(detailLevel, 0, 5);
    *unitScale = float(detailLevel);

    Geometry::Icosahedron(vectors, indices);
    for (int level = 0; level < detailLevel; ++level) Geometry::Subdivide(vectors, indices, true);
    // Splitting leaves the midpoints inside the ball; pushing every vertex out to length 1 makes
    // it round.
    for (Vec3& vertex : vectors) vertex = Normalized(vertex);

    std::vector<MeshTriangle> triangles;
    for (int i = 0; i < std::ssize(indices); i += 3)
        triangles.push_back(
            {{i, i + 1, i + 2}, {vectors[indices[i]], vectors[indices[i + 1]], vectors[indices[i + 2]]}});

    const std::vector<Site> sites = FindSites(triangles);
    GenerateAsSingleMesh ? BuildSingleMesh(sites) : BuildTiles(sites);
}

std::vector<Hexsphere::Site> Hexsphere::FindSites(const std::vector<MeshTriangle>& triangles) const {
    std::vector<Site> sites;
    std::vector<int> siteOfVertex(vectors.size(), -1);
    for (const MeshTriangle& triangle : triangles) {
        for (int place : triangle.Indices) {
            int& site = siteOfVertex[indices[place]];
            // Sites are numbered in the order in which the index list first names their vertices;
            // at detail level 0 that begins 4, 0, 5, 3. The tiles are created in this order, so
            // changing it would change which tile a saved id means.
            if (site < 0) site = int(sites.size()), sites.push_back({indices[place], {}});
            sites[site].triangles.push_back(&triangle);
        }
    }
    return sites;
}

void Hexsphere::BuildTiles(const std::vector<Site>& sites) {
    // Saves know the territory by tile ids, so every build has to hand out the same ones.
    *Tile::ID = 0;
    std::vector<Ref<Tile>> tileOfVertex(vectors.size());
    for (const Site& site : sites) tileOfVertex[site.vertex] = tiles.emplace_back(CreateTile(site.triangles));

    // The links need a second pass, since a neighbour's tile may come later in the list.
    for (const Site& site : sites) {
        auto& neighbours = tileOfVertex[site.vertex]->neighborTiles;
        for (const MeshTriangle* triangle : site.triangles) {
            for (int place : triangle->Indices) {
                const Ref<Tile>& other = tileOfVertex[indices[place]];
                // Each neighbour lies on an edge shared by two triangles and so turns up twice:
                // the 6 triangles around a hexagon name 12 corners for 6 neighbours.
                if (indices[place] != site.vertex && std::ranges::count(neighbours, other) == 0)
                    neighbours.push_back(other);
            }
        }
    }

    tilesGenerated = true;
    TileCount = int(tiles.size());
    if (navManager) navManager->setWorldTiles(tiles);
}

Ref<Tile> Hexsphere::CreateTile(Triangles adjacentTriangles) {
    Outline outline(adjacentTriangles, Invert);
    // Position and rotation put back what Outline took out of the corners, so the tile's local
    // mesh lands in its place on the planet.
    Object& object = this->object().Child("Tile").SetLocalPosition(outline.middle).SetLocalRotation(outline.rotation);
    const MeshPtr mesh = object.Add<MeshRenderer>()->mesh = FlatMesh(std::move(outline.corners));

    auto tile = object.Add<Tile>();
    tile->isHexagon = true;
    if (GenerateTileColliders) AddCollider(object, mesh, TileColliderType);
    tile->parentPlanet = this;
    tile->IsInverted = Invert;
    tile->Initialize();
    tile->SetGroupID(0);
    return tile;
}

void Hexsphere::BuildSingleMesh(const std::vector<Site>& sites) {
    auto renderer = object().GetOrAdd<MeshRenderer>();
    if (!renderer->sharedMaterial && !GroupMaterials_Hex.empty()) renderer->sharedMaterial = GroupMaterials_Hex[0];
    renderer->mesh = Mesh::Create();
    for (const Site& site : sites) GenerateTileSubMesh(site.triangles, *renderer->mesh);
}

void Hexsphere::GenerateTileSubMesh(Triangles adjacentTriangles, Mesh& mesh) const {
    const Outline outline(adjacentTriangles, Invert);
    // The fan starts at the current vertex count, so it has to be added before the corners are.
    AppendFan(mesh.triangles, int(mesh.vertices.size()), int(outline.corners.size()));
    for (Vec3 corner : outline.corners) {
        mesh.vertices.push_back(outline.middle + outline.rotation * corner);
        mesh.normals.push_back(Normalized(outline.middle));
    }
}

void Hexsphere::deleteTiles() {
    // Tiles may have been destroyed elsewhere, so empty references are skipped.
    for (const auto& tile : std::exchange(tiles, {}))
        if (tile) Destroy(tile->object().SetActive(false));
    // Icosahedron appends to these lists, so leftovers would end up in the next ball.
    indices.clear();
    vectors.clear();
    tilesGenerated = false;
    TileCount = 0;
}

void Hexsphere::generateRandomRegions() {
    for (const auto& tile : tiles) {
        tile->SetGroupID(Random::Range(0, int(GroupMaterials_Hex.size())));
        // Set both ways, so a tile that leaves group 2 can be walked on again.
        tile->navigable = tile->GroupID != 2;
    }
}

void Hexsphere::removeTileColliders() {
    for (const auto& tile : tiles)
        if (const auto collider = tile->Get<Collider>()) DestroyComponent(*collider);
}

void Hexsphere::setWorldScale(float scale) {
    object().SetLocalScale(scale);
    // The ball is built with radius 1, so its scale is also its radius.
    planetScale = worldRadius = scale;
}

void Hexsphere::DeleteAllPlacedObjects() {
    for (const auto& tile : tiles) tile->DeletePlacedObjects();
}
