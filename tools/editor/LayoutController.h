#pragma once

#include "engine/physics/Physics.h"
#include "match/levels/LevelLayout.h"

class EditorBot;
class EditorBuilding;
class EditorDraggable;
class EditorObstacle;
class LineRenderer;

/// Owns the level that is being edited: makes an editable object of each entry, moves them all together, shows what
/// the selected building reaches, and writes them back into the record.
class LayoutController : public Component {
public:
    /// One for each enemy team.
    std::vector<Ref<EditorBot>> bots;
    Template<EditorBuilding> buildingPrefab;
    Template<EditorObstacle> obstaclePrefab;
    Template<LineRenderer> connectionRendererPrefab;
    int defaultStartScore = 10, defaultMaxScore = 65;
    bool isVariationPossible = false;

    /// Throws std::out_of_range where a list is too short.
    void Construct(LevelLayout layout);
    /// Writes the objects back into the record, and gives it.
    const LevelLayout& Save();

    Ref<EditorBuilding> GetEditorBuilding(int id) const;
    /// What is added becomes the selection.
    void AddBuilding(Vec3 position);
    void AddObstacle(Vec3 position);
    void AddObstacle(Vec3 position, Vec3 eulerAngles, Vec3 scale);
    /// Leaves the bots as they are.
    void ClearLevel();
    void ClearAndRandomize();

    /// Around the colliders and the controller's own position.
    Bounds GetLevelBounds() const;
    void Rotate(float degrees);
    void Center();
    void FlipHorizontal() { Flip(Axis::Right); }
    void FlipVertical() { Flip(Axis::Forward); }

    void DrawConnections(const EditorBuilding& building);
    void ClearConnections();

    void OnEnable() override;
    void OnDisable() override;
    /// Reads the keys and the mouse.
    void OnLateUpdate() override;

private:
    Ref<EditorBuilding> PlaceBuilding(const SerializableEditorBuilding& record, Vec3 position);
    Ref<EditorObstacle> PlaceObstacle(Vec3 position, Vec3 eulerAngles, Vec3 scale);
    void LoadBots();
    void RemoveBuilding(EditorBuilding& building);
    void RemoveObstacle(EditorObstacle& obstacle);
    void Renumber();
    void Deselect();
    void Flip(Vec3 axis);
    /// The buildings, and then the walls.
    std::vector<Ref<Object>> Pieces() const;
    bool TakesPart(BuildingTeam team) const;
    Ref<EditorBuilding> SelectedBuilding() const;

    /// As it was loaded or last saved.
    LevelLayout _layout;
    Ref<EditorDraggable> _selectedDraggable;
    /// In the order of their ids.
    std::vector<Ref<EditorBuilding>> _buildingDict;
    std::vector<Ref<EditorObstacle>> _editorObstacles;
    std::vector<Ref<LineRenderer>> _connectionRenderers;
    std::array<RaycastHit, 32> _results;
    /// The teams that had a bot when the level was opened.
    std::vector<BuildingTeam> loadedBots_;
};
