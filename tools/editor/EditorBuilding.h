#pragma once

#include "engine/ui/Sprite.h"
#include "match/levels/LevelLayout.h"
#include "tools/editor/EditorDraggable.h"

class Renderer;
class WorldLabel;
class WorldSprite;

/// A building in the editor. It holds its record of the level file, and announces every change to it.
class EditorBuilding : public EditorDraggable {
public:
    static constexpr int TypeCount = 4, TeamCount = 5;
    static inline RunStatic<Event<EditorBuilding&>> DestroyRequested;

    Event<BuildingType> BuildingTypeUpdated;
    Event<BuildingTeam> BuildingTeamUpdated;
    Event<int> BuildingStartScoreUpdated, BuildingMaxScoreUpdated, IdUpdated;
    Event<bool> IsFlyingUpdated, IsMysteryUpdated;
    /// What stands in the way of its connections.
    LayerMask standardLayerMask = 0, flyingLayerMask = 0;

    void Construct(const SerializableEditorBuilding& record);

    const SerializableEditorBuilding& Data() const { return _data; }
    int Id() const { return _data.id; }
    LayerMask ConnectionLayerMask() const { return _data.isFlying ? flyingLayerMask : standardLayerMask; }

    void SetId(int id);
    void SetTeam(BuildingTeam team) { BuildingTeamUpdated(_data.team = team); }
    void SetType(BuildingType type) { BuildingTypeUpdated(_data.type = type); }
    void SetStartScore(int score) { BuildingStartScoreUpdated(_data.startScore = score); }
    void SetMaxScore(int score) { BuildingMaxScoreUpdated(_data.maxScore = score); }
    void SetIsMystery(bool mystery) { IsMysteryUpdated(_data.isMystery = mystery); }
    void SetIsFlying(bool flying) { IsFlyingUpdated(_data.isFlying = flying); }

    /// With Shift held it becomes the next type, and with Alt the next team's.
    void OnPointerClick(const PointerData& event) override;
    void RequestDestroy() override { (*DestroyRequested)(*this); }

private:
    SerializableEditorBuilding _data;
};

/// Shows what an editable building's record says.
class EditorBuildingView : public Component {
public:
    Ref<EditorBuilding> building;
    Ref<WorldSprite> spriteRenderer;
    /// By type, and by team.
    std::vector<Sprite> buildingSprites;
    std::vector<Color> teamColors;
    Ref<WorldLabel> idText, startScoreText, maxScoreText;
    Ref<Renderer> flyingIcon, mysteryIcon;

    void OnEnable() override;
    void OnDisable() override;
};
