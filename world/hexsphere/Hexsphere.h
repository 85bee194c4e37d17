#pragma once

#include <span>

#include "engine/Core.h"
#include "world/hexsphere/Geometry.h"

class Material;
class Mesh;
class NavigationManager;
class Tile;

enum class TileColliderType { Mesh, Sphere, Box };

/// Builds a planet of radius 1, covered in hexagons and twelve pentagons: a tile for each vertex of a subdivided
/// icosahedron, with its corners in the triangles that meet there.
class Hexsphere : public Component {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;
    using Triangles = std::span<const MeshTriangle* const>;

    /// The planets that have started and are still there.
    static inline RunStatic<std::vector<Ref<Hexsphere>>> planetInstances;
    static inline RunStatic<int> Planet_ID;
    /// The detail level of the latest build.
    static inline RunStatic<float> unitScale;

    int planetID = 0;
    bool generateOnPlay = false;
    /// One mesh on the planet's own object, and no tiles.
    bool GenerateAsSingleMesh = false;
    /// The tiles face inwards.
    bool Invert = false;
    Ref<NavigationManager> navManager;
    bool GenerateTileColliders = true;
    ::TileColliderType TileColliderType = ::TileColliderType::Mesh;
    /// From 0 (12 tiles) to 5 (10,242).
    int detailLevel = 0;
    /// By tile group.
    Materials GroupMaterials_Hex, GroupMaterials_Pent, GroupMaterials_HexExtruded, GroupMaterials_PentExtruded;
    float planetScale = 1;
    float worldRadius = 1;

    std::vector<Ref<Tile>> tiles;
    int TileCount = 0;
    bool tilesGenerated = false;

    void BuildPlanet();
    void deleteTiles();
    /// Gives every tile a random group. Group 2 cannot be walked on.
    void generateRandomRegions();
    void removeTileColliders();
    void setWorldScale(float scale);
    void DeleteAllPlacedObjects();

    static float SignedAngle(Vec3 a, Vec3 b, Vec3 planeNormal) { return ::SignedAngle(a, b, planeNormal); }

    void OnStart() override;
    void OnDestroy() override;

private:
    /// A vertex of the ball, with the triangles around it.
    struct Site {
        int vertex;
        std::vector<const MeshTriangle*> triangles;
    };

    std::vector<Site> FindSites(const std::vector<MeshTriangle>& triangles) const;
    void BuildTiles(const std::vector<Site>& sites);
    void BuildSingleMesh(const std::vector<Site>& sites);
    Ref<Tile> CreateTile(Triangles adjacentTriangles);
    void GenerateTileSubMesh(Triangles adjacentTriangles, Mesh& mesh) const;

    std::vector<Vec3> vectors;
    std::vector<int> indices;
};
