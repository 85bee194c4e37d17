#pragma once

#include "engine/Core.h"
#include "engine/ui/Sprite.h"

class WorldSprite;

enum class PointerStatus { TILE, SELECTED, BUSY, BUILD_OK, BUILD_INVALID, TARGETED };
enum class PointerMode { NORMAL, TARGETING, BUILDING };

/// Two spinning marks on a planet: the pointer, which follows what is hovered, and the selector, which stays on what
/// was picked.
class Pointer : public Component {
public:
    /// The one created last.
    static inline RunStatic<Ref<Pointer>> instance;

    Ref<Object> planetTransform;
    PointerStatus status = PointerStatus::TILE;
    PointerMode mode = PointerMode::NORMAL;
    Ref<Object> ptr, selector;
    Ref<WorldSprite> ptrRenderer, selectorRenderer;
    Sprite defaultPointer, selectedPointer, busyPointer, buildValidPtr, buildInvalidPtr, targetedPtr;
    /// Degrees a second.
    float spinSpeed = 25;
    Ref<Object> selectedObj;

    /// Lying on the planet.
    void setPointer(PointerStatus newStatus, Vec3 target);
    void setPointer(PointerStatus newStatus, Vec3 target, Vec3 normal);
    void setPointer(PointerStatus newStatus, const Object& on) { setPointer(newStatus, on.position(), on.up()); }
    /// Each call scales the pointer again.
    void setPointer(PointerStatus newStatus, Vec3 target, Vec3 relativeTo, float scaleFactor);
    void unsetPointer();

    void setSelected(PointerStatus newStatus, Vec3 target);
    /// The selector then moves with the object.
    void setSelected(PointerStatus newStatus, Vec3 target, Object& selected);
    void Deselect();

    /// Keeps the pointer's look, whatever it is pointed at, until the mode is cleared.
    void setMode(PointerStatus newStatus);
    void clearMode() { modeSet = false; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    void SetStatus(PointerStatus newStatus);

    std::vector<Sprite> pointers;
    bool showing = false, selecting = false, modeSet = false;
};
