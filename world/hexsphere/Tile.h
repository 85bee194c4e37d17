#pragma once

#include "engine/Core.h"

class Hexsphere;
class Material;
class Mesh;
class MeshRenderer;

/// One hexagon or pentagon of a planet: flat, or raised into a prism. Its group picks its material.
class Tile : public Component {
public:
    /// The id of the next tile.
    static inline RunStatic<int> ID;
    static inline RunStatic<Event<Tile&>> OnTileClickedAction;

    Ref<Hexsphere> parentPlanet;
    std::vector<Ref<Tile>> neighborTiles;
    bool navigable = true;
    /// What it costs a route to enter it.
    int pathCost = 1;
    int GroupID = 0;
    float ExtrudedHeight = 0;
    bool isHexagon = false, IsInverted = false;
    std::vector<Ref<Object>> PlacedObjects;
    std::shared_ptr<Material> TileMaterial;
    Color HilightColor{0.2f, 0.2f, 0.2f, 0.5f};

    void Initialize();
    int getID() const { return id; }

    /// The middle of what is drawn.
    Vec3 center() const;
    Vec3 centerRenderer() const { return center(); }
    /// Where things stand on it.
    Vec3 FaceCenter() const;
    /// Latitude and longitude, in degrees.
    Vec2 GetCoordinates() const;
    /// The tiles of its group that can be reached without leaving it, itself first.
    std::vector<Ref<Tile>> GetConnectedGroup();
    /// Depth first, from this tile over the neighbours that `enters` accepts.
    std::vector<Ref<Tile>> Flood(const std::function<bool(const Tile&)>& enters);

    void SetGroupID(int group);
    void SetMaterial(std::shared_ptr<Material> material);
    void SetColor(Color color);
    void SetHighlight(bool on);

    void placeObject(Object& placed);
    void DeleteLastPlacedObject();
    void DeletePlacedObjects();

    /// Heights are shares of the planet's radius.
    void Extrude(float heightDelta);
    void SetExtrusionHeight(float height) { Extrude(height - ExtrudedHeight); }
    void SaveMeshData();
    /// Only for a tile that has lost its mesh.
    void RestoreMesh();

    /// Call it on one tile and then on another to have the route between them drawn.
    void pathfindingDrawDemo();

    void OnMouseDown() override { (*OnTileClickedAction)(*this); }

private:
    void MakePrism(Mesh& mesh) const;

    static inline RunStatic<Ref<Tile>> selectedTile;

    int id = 0;
    Ref<MeshRenderer> tileRenderer;
    bool hasBeenExtruded = false;
    std::vector<Vec3> Vertices;
    std::vector<Vec2> UVs;
    std::vector<int> Triangles;
};
