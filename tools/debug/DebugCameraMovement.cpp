/*
 * Lets fingers fly the match camera, with one state object for each number of fingers. OnUpdate
 * picks the state from the touch count, restarts it when the fingers change and then updates it.
 * The states remember the last finger positions and move the camera by the difference, so Start
 * must run before Update. The toggle adds the component to the camera on first use and switches it
 * on and off after that.
 */
#include "tools/debug/DebugCameraMovement.h"

#include "engine/ui/Label.h"
#include "match/LevelManager.h"
#include "match/board/GameCamera.h"

namespace {
/// In widths of the screen.
Vec2 Finger(size_t index) { return Input::Touches().at(index).position / float(Screen::Width()); }

// Null means either that there is no match or that its camera has no such component yet.
Ref<DebugCameraMovement> FreeCamera() {
    const auto referee = LevelManager::Instance();
    return referee ? referee->gameCamera->Get<DebugCameraMovement>() : nullptr;
}
} // namespace

class DebugCameraMovement::SingleTouchState : public StateBase {
public:
    using StateBase::StateBase;

    void Start() override { lastCoordinate = Finger(0); }
    void Update() override {
        const Vec2 currentCoordinate = Finger(0);
        // Last minus current moves the camera against the finger, so the scene seems to follow it.
        transform->Translate({(lastCoordinate - currentCoordinate) * SENSITIVITY, 0});
        lastCoordinate = currentCoordinate;
    }

private:
    Vec2 lastCoordinate;
};

class DebugCameraMovement::DoubleTouchState : public StateBase {
public:
    using StateBase::StateBase;

    void Start() override { lastDistance = Spread(), lastMid = Middle(); }
    void Update() override {
        const float currentDistance = Spread();
        const Vec2 currentMid = Middle(), turn = (lastMid - currentMid) * SENSITIVITY;
        transform->Translate(Axis::Forward * (currentDistance - lastDistance) * SENSITIVITY);
        // Turning around the camera's own position changes its direction but not its place.
        transform->RotateAround(transform->position(), Axis::Up, -turn.x);
        transform->RotateAround(transform->position(), Axis::Right, turn.y);
        lastDistance = currentDistance, lastMid = currentMid;
    }

private:
    static float Spread() { return Distance(Finger(0), Finger(1)); }
    static Vec2 Middle() { return (Finger(0) + Finger(1)) / 2.f; }

    float lastDistance = 0;
    Vec2 lastMid;
};

void DebugCameraMovement::OnEnable() {
    // Enabling starts afresh from NONE, so no old finger position survives a pause.
    currentState = MoveState::NONE;
    states[MoveState::NONE] = std::make_unique<StateBase>(object());
    states[MoveState::SINGLE] = std::make_unique<SingleTouchState>(object());
    states[MoveState::DOUBLE] = std::make_unique<DoubleTouchState>(object());
}

void DebugCameraMovement::OnUpdate() {
    const int fingers = Input::TouchCount();
    // Three or more fingers count as none, so the camera rests.
    const MoveState state = fingers == 1 ? MoveState::SINGLE : fingers == 2 ? MoveState::DOUBLE : MoveState::NONE;
    // One finger may take over from another between two frames.
    const bool newFinger = std::ranges::count(Input::Touches(), Touch::Phase::Began, &Touch::phase) > 0;
    // A restart takes the new positions as the base, so the update below moves nothing in that
    // frame and the camera does not jump.
    if (state != currentState || newFinger) {
        states.at(currentState)->End();
        states.at(currentState = state)->Start();
    }
    states.at(currentState)->Update();
}

void DebugCameraMovementToggle::_OnCameraMovementPressed() {
    if (const auto movement = FreeCamera())
        movement->SetEnabled(!movement->enabled());
    else if (const auto referee = LevelManager::Instance())
        referee->gameCamera->object().Add<DebugCameraMovement>();
    else
        Log::Warning("Camera movement: there is no match to act on");
    Refresh();
}

void DebugCameraMovementToggle::Refresh() {
    const auto movement = FreeCamera();
    text->text = std::string("CAMERA MOVEMENT\n") + (movement && movement->enabled() ? "on" : "off");
}
