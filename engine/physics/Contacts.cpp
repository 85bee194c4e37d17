#include <algorithm>

#include "engine/physics/ColliderGrid.h"
#include "engine/physics/Physics.h"

namespace {

/// Slower than this, a body comes to rest on a surface rather than bounce.
constexpr float LeastBounceSpeed = 1;

/// Two colliders that touch.
struct Pair {
    std::pair<uint64_t, uint64_t> orders;
    Ref<Collider> first, second;
    bool trigger;
    ShapeContact contact;
};

/// The pairs of this step and of the one before, each sorted by `orders`.
struct Touching {
    std::vector<Pair> now, before;
};
RunStatic<Touching> touching;

Rigidbody* MovingBody(Collider& collider) {
    Rigidbody* body = collider.object().Get<Rigidbody>().get();
    return body && body->enabled() && body->InverseMass() > 0 ? body : nullptr;
}

void FindPairs(std::vector<Pair>& pairs) {
    auto& grid = ColliderGrid::Current();
    auto search = [&](const ColliderGrid::Entry& entry) {
        Collider& own = *entry.collider;
        for (const auto* other : grid.Near(own.shape(), own.contactMask)) {
            if (&other->collider->object() == &own.object()) continue;
            // Whether a trigger is touched is for the trigger's own mask to say.
            if (other->collider->isTrigger && !own.isTrigger) continue;
            const auto& [first, second] =
                entry.order < other->order ? std::tie(entry, *other) : std::tie(*other, entry);
            if (const auto contact = FindContact(first.shape, second.shape))
                pairs.push_back(
                    {{first.order, second.order}, first.collider, second.collider, own.isTrigger, *contact});
        }
    };
    const bool anyBodies = Rigidbody::AnyEnabled();
    // Most colliders, such as a crowd's, look for nothing, but each must be read to know it: a few at a time.
    const auto& entries = grid.entries();
    constexpr size_t Ahead = 8;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i + Ahead < entries.size()) __builtin_prefetch(entries[i + Ahead].collider);
        const auto& entry = entries[i];
        if (entry.collider && entry.collider->contactMask != 0 &&
            (entry.collider->isTrigger || (anyBodies && MovingBody(*entry.collider))))
            search(entry);
    }

    std::ranges::sort(pairs, {}, &Pair::orders);
    pairs.erase(std::ranges::unique(pairs, {}, &Pair::orders).begin(), pairs.end());
}

/// Pushes two solids apart and stops them closing in; returns how the first was moving as seen from the second.
Vec3 Separate(const Pair& pair) {
    Rigidbody* const bodies[] = {MovingBody(*pair.first), MovingBody(*pair.second)};
    Vec3 relative{0};
    float inverseMass = 0, bounciness = 0;
    for (int i = 0; i < 2; ++i) {
        if (!bodies[i]) continue;
        relative += i == 0 ? bodies[i]->velocity : -bodies[i]->velocity;
        inverseMass += bodies[i]->InverseMass();
        bounciness = std::max(bounciness, bodies[i]->bounciness);
    }

    const float closing = std::max(0.f, -glm::dot(relative, pair.contact.normal));
    for (int i = 0; i < 2; ++i) {
        if (!bodies[i]) continue;
        const Vec3 share =
            (i == 0 ? pair.contact.normal : -pair.contact.normal) * (bodies[i]->InverseMass() / inverseMass);
        bodies[i]->velocity += share * closing * (closing > LeastBounceSpeed ? 1 + bounciness : 1);
        bodies[i]->object().SetPosition(bodies[i]->object().position() + share * std::max(0.f, pair.contact.depth));
    }
    return relative;
}

bool IsLive(const Ref<Collider>& collider) { return collider && collider->isLive(); }

/// By index, since a handler may add components.
void TellAll(Object& object, auto tell) {
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component& component = *object.components()[i];
        if (component.isLive()) Guarded(component, [&] { tell(component); });
    }
}

void TellTrigger(const Pair& pair, void (Component::*hook)(Collider&)) {
    auto tell = [hook](const Ref<Collider>& own, const Ref<Collider>& other) {
        if (own && other) TellAll(own->object(), [&](Component& component) { (component.*hook)(*other); });
    };
    tell(pair.first, pair.second);
    tell(pair.second, pair.first);
}

void TellCollision(const Pair& pair, Vec3 relativeVelocity) {
    auto tell = [](const Ref<Collider>& own, const Collision& collision) {
        if (own) TellAll(own->object(), [&](Component& component) { component.OnCollisionEnter(collision); });
    };
    tell(pair.first, {pair.second, pair.contact.point, pair.contact.normal, -relativeVelocity});
    tell(pair.second, {pair.first, pair.contact.point, -pair.contact.normal, relativeVelocity});
}

} // namespace

void Physics::Step(float seconds) {
    Rigidbody::MoveAll(seconds);

    auto& [now, before] = *touching;
    std::swap(now, before);
    now.clear();
    FindPairs(now);

    for (const Pair& pair : before)
        if (pair.trigger && !std::ranges::binary_search(now, pair.orders, {}, &Pair::orders))
            TellTrigger(pair, &Component::OnTriggerExit);

    for (Pair& pair : now) {
        const bool begins = !std::ranges::binary_search(before, pair.orders, {}, &Pair::orders);
        // An earlier handler may have switched one off: a coin that two units reach at once is collected once.
        if (!IsLive(pair.first) || !IsLive(pair.second)) {
            // A contact that was never announced gets no exit either.
            if (begins) pair.first = nullptr;
            continue;
        }
        if (pair.trigger) {
            TellTrigger(pair, begins ? &Component::OnTriggerEnter : &Component::OnTriggerStay);
        } else {
            const Vec3 relativeVelocity = Separate(pair);
            if (begins) TellCollision(pair, relativeVelocity);
        }
    }
}
