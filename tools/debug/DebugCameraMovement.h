#pragma once

#include <map>

#include "engine/Core.h"

class Label;

/// Frees the match camera: one finger slides it, and two turn it and move it in and out.
class DebugCameraMovement : public Component {
public:
    enum class MoveState { NONE, SINGLE, DOUBLE };

    /// What the camera does under some number of fingers; here, nothing.
    class StateBase {
    public:
        /// Units, or degrees, for a move across the whole width of the screen.
        static constexpr float SENSITIVITY = 15;

        explicit StateBase(Ref<Object> camera) : transform(camera) {}
        virtual ~StateBase() = default;
        virtual void Start() {}
        virtual void Update() {}
        virtual void End() {}

    protected:
        Ref<Object> transform;
    };
    class SingleTouchState;
    class DoubleTouchState;

    void OnEnable() override;
    void OnUpdate() override;

private:
    std::map<MoveState, std::unique_ptr<StateBase>> states;
    MoveState currentState = MoveState::NONE;
};

/// The button that switches the free camera on and off.
class DebugCameraMovementToggle : public Component {
public:
    Ref<Label> text;

    void _OnCameraMovementPressed();

    void OnEnable() override { Refresh(); }
    /// Each match brings a new camera, which is not free.
    void OnUpdate() override { Refresh(); }

private:
    void Refresh();
};
