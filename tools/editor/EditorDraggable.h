#pragma once

#include "engine/ui/Pointer.h"

/// Something on the editor's ground that a press selects, a drag moves, and a click with X held deletes.
class EditorDraggable : public Component, public PressHandler, public DragHandler {
public:
    /// Carries the new selection, which may be empty.
    static inline RunStatic<Event<Ref<EditorDraggable>>> DraggableSelected;
    /// The step that positions are rounded to; 0 leaves them free.
    static inline RunStatic<float> SnapValue;
    /// The ground that can be built on.
    static constexpr Bounds _bounds{{-12, -12, -9}, {12, 12, 15}};

    /// Whether a drag turns it while Alt is held, and stretches it while Shift is.
    bool canRotate = false, canScale = false;
    /// Degrees for each unit that the pointer travels along x.
    float _rotationSpeed = 10;

    static bool IsWithinBounds(Vec3 point) { return _bounds.Contains(point); }
    static Vec3 Snap(Vec3 point);
    /// The point of the ground under a point of the screen.
    static Vec3 GroundPoint(Vec2 screen = Input::PointerPosition());
    static Vec3 GetWorldPosition(const PointerData& event) { return WithY(event.worldPosition, 0); }

    bool IsDragging() const { return _isDragging; }
    void Select(bool selected) { (*DraggableSelected)(selected ? this : nullptr); }

    void OnPointerUp(const PointerData& event) override;
    void OnPointerDown(const PointerData& event) override;
    void OnBeginDrag(const PointerData& event) override;
    void OnPointerClick(const PointerData&) override;
    virtual void RequestDestroy() {}

    void OnLateUpdate() override;

private:
    void Follow(Vec3 pointer);

    bool _isDragging = false;
    Vec3 _dragOffset, _lastDragPosition;
};

/// A wall in the editor.
class EditorObstacle : public EditorDraggable {
public:
    static inline RunStatic<Event<EditorObstacle&>> DestroyRequested;
    static constexpr Vec3 DefaultScale{4, 1, 0.8f};

    void Construct(Vec3 scale);
    void SetAngles(Vec3 degrees);
    /// Its Euler angles. Until it is turned they are the very numbers it was given, so that saving changes no file.
    Vec3 Angles() const;

    void RequestDestroy() override { (*DestroyRequested)(*this); }

private:
    Vec3 givenAngles_;
};

/// Rounds away the dust that turning and mirroring leave on numbers that people will read in a file.
Vec3 Tidy(Vec3 value);
