#pragma once

#include "engine/Core.h"
#include "match/board/BuildingTeam.h"

class Building;
class GameUi;
class LevelManager;
class LineRenderer;
class TrailRenderer;

/// Turns the player's finger into moves: a drag from one of their buildings connects it, any other drag cuts.
class Cursor : public Component {
public:
    /// What is at a point of the screen.
    struct Pick {
        Ref<Building> building;
        Vec3 ground;
    };

    BuildingTeam team = BuildingTeam::BLUE;

    // Wired by the template, each on an object of its own. The markers keep their heights.
    Ref<Object> fromCircle, toCircle;
    /// Runs from circle to circle in world space. Its material's colour says whether the connection would be made.
    Ref<LineRenderer> fromToLine;
    Ref<TrailRenderer> cutTrail;

    void Init(LevelManager& referee, GameUi& ui);
    void UnsubFromInput();
    void OnInputDown();
    void OnInputUp();
    Pick PickAt(Vec2 screen) const;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Pick InputCheck() const { return PickAt(Input::PointerPosition()); }
    /// Takes the gesture to where the pointer is.
    void Follow();
    void Aim(const Pick& pick);
    void Cut(Vec3 ground);
    void AttemptCutSegments(Vec3 from, Vec3 to);
    void ShowMarkers(bool on);

    Ref<GameUi> gameUi;
    Ref<LevelManager> levelManager;
    bool updateInput = false, canInput = false;
    /// Without `fromBuilding` the gesture is a cut.
    Ref<Building> fromBuilding, toBuilding;
    Vec3 lastCursorPos;
    Color canColor, cantColor{0.8f, 0.2f, 0.2f, 1};
};
