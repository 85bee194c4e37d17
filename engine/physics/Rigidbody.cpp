/*
 * Steps the enabled bodies: velocity changes first, and the new velocity then moves the position.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Physics.h"

namespace {
RunStatic<ActiveList<Rigidbody>> bodies;
}

void Rigidbody::OnEnable() { bodies->Add(*this, entry_); }

void Rigidbody::OnDisable() { bodies->Remove(entry_); }

void Rigidbody::MoveAll(float seconds) {
    bodies->ForEach([seconds](Rigidbody& body) {
        // Emptied before the kinematic check, so pushes on a kinematic body never pile up.
        const Vec3 force = std::exchange(body.force_, Vec3(0));
        if (body.isKinematic) return;
        body.velocity += (force * body.InverseMass() + (body.useGravity ? Physics::Gravity : Vec3(0))) * seconds;
        // Drag 60 over 0.02 s gives 1 - 1.2; the floor stops the body instead of reversing it.
        body.velocity *= std::max(0.f, 1 - body.drag * seconds);
        body.object().SetPosition(body.object().position() + body.velocity * seconds);
    });
}

bool Rigidbody::AnyEnabled() { return bodies->size() > 0; }
