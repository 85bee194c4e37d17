#pragma once

#include "engine/Core.h"

/// Turns taps on its object, and the object's contacts, into events that others can listen to.
class EventDispatcher : public Component {
public:
    Event<Object&> onMouseDown;
    Event<Object&, const Collision&> onCollisionEnter;
    Event<Object&, Collider&> onTriggerEnter;

    void OnMouseDown() override { onMouseDown(object()); }
    void OnCollisionEnter(const Collision& collision) override { onCollisionEnter(object(), collision); }
    void OnTriggerEnter(Collider& other) override { onTriggerEnter(object(), other); }
};
