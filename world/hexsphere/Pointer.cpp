/*
 * Places and spins two marks on a planet, both of which take their look from one sprite table
 * indexed by PointerStatus. OnCreate fills that table, so it has to run before a sprite is chosen.
 * The setPointer overloads work out a normal and hand over to the one that takes it, while the
 * selector keeps its own flag and parent until Deselect takes them back.
 */
#include "world/hexsphere/Pointer.h"

#include "engine/ui/WorldGraphics.h"

void Pointer::OnCreate() {
    *instance = this;
    // The order has to match PointerStatus, whose values are the indices: BUILD_OK is 3 and finds
    // buildValidPtr.
    pointers = {defaultPointer, selectedPointer, busyPointer, buildValidPtr, buildInvalidPtr, targetedPtr};
}

void Pointer::OnUpdate() {
    const Vec3 spin(0, Time::Delta() * spinSpeed, 0);
    if (showing) ptr->Rotate(spin);
    if (selecting) selector->Rotate(spin);
}

void Pointer::SetStatus(PointerStatus newStatus) {
    status = newStatus;
    ptrRenderer->sprite = pointers.at(size_t(status));
}

void Pointer::setPointer(PointerStatus newStatus, Vec3 target, Vec3 normal) {
    ptrRenderer->SetEnabled(true);
    ptr->SetPosition(target).SetRotation(FromToRotation(Axis::Up, normal));
    showing = true;
    // With a mode set the pointer still moves and turns, but keeps its sprite and status.
    if (!modeSet) SetStatus(newStatus);
}

void Pointer::setPointer(PointerStatus newStatus, Vec3 target) {
    // Without a planet the pointer keeps the up direction it already has.
    setPointer(newStatus, target, planetTransform ? target - planetTransform->position() : ptr->up());
}

void Pointer::setPointer(PointerStatus newStatus, Vec3 target, Vec3 relativeTo, float scaleFactor) {
    setPointer(newStatus, target, target - relativeTo);
    ptr->SetLocalScale(ptr->localScale() * scaleFactor);
}

void Pointer::unsetPointer() {
    showing = false;
    ptrRenderer->SetEnabled(false);
}

void Pointer::setSelected(PointerStatus newStatus, Vec3 target) {
    selectorRenderer->sprite = pointers.at(size_t(newStatus));
    selectorRenderer->SetEnabled(true);
    selector->SetPosition(target).SetRotation(FromToRotation(Axis::Up, target));
    selecting = true;
}

void Pointer::setSelected(PointerStatus newStatus, Vec3 target, Object& selected) {
    setSelected(newStatus, target);
    selector->SetParent(selected);
    selectedObj = selected;
}

void Pointer::Deselect() {
    if (!std::exchange(selecting, false)) return;
    selectorRenderer->SetEnabled(false);
    // Taken back from the selected object, so that it no longer moves with it.
    selector->SetParent(object()).SetLocalScale(1);
    selectedObj = nullptr;
}

void Pointer::setMode(PointerStatus newStatus) {
    modeSet = true;
    SetStatus(newStatus);
}
