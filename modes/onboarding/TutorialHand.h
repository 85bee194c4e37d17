#pragma once

#include "engine/scene/Component.h"

class WorldSprite;

/// The hand that shows a gesture: it appears at its start, glides through its offsets, fades, and begins again.
class TutorialHand : public Component {
public:
    /// Offsets from the starting point.
    std::vector<Vec3> to{{}, {}};
    /// Units a second.
    float moveSpeed = 0.5f;
    /// Whether its points are in its parent's space.
    bool localPosition = false;
    Ref<WorldSprite> sr;

    void Go() { Begin(0); }
    void Restart();
    void SetSpeed(float speed, bool restart);
    void SetStartingPosition(Vec3 point, bool restart);
    void SetHandTargetPosition(std::vector<Vec3> offsets, bool restart);

    Vec3 Position() const { return localPosition ? object().localPosition() : object().position(); }
    void SetPosition(Vec3 point) { localPosition ? object().SetLocalPosition(point) : object().SetPosition(point); }

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Begin(float delay);
    void FadeTo(float alpha);

    int goingIndex = 0;
    Vec3 startingPos, target;
    bool canMove = false;
};
