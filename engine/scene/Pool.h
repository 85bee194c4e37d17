#pragma once

#include "engine/scene/Template.h"

/// Lends out objects that come and go too often to be built each time. Spare ones go with the scene.
namespace Pool {
/// For Spawn: a spare object of that template, inactive and in the template's own pose.
Ref<Object> TakeSpare(const std::string& name, Ref<Object> parent);
/// For Spawn: makes a new object one that can be given back.
void Enrol(Object& object, const std::string& name);

/// An active object of the template, which `prepare` may place before it wakes.
template <class T, std::invocable<T&> Prepare>
Ref<T> Spawn(const Template<T>& source, Ref<Object> parent, Prepare&& prepare) {
    const Ref<Object> spare = TakeSpare(source.name(), parent);
    if (!spare)
        return Instantiate(source, parent, [&](T& made) { Enrol(ObjectOf(made), source.name()), prepare(made); });

    Ref<T> reused;
    if constexpr (std::same_as<T, Object>)
        reused = spare;
    else
        reused = spare->Get<T>();
    prepare(*reused);
    spare->SetActive(true);
    return reused;
}

template <class T>
Ref<T> Spawn(const Template<T>& source, Ref<Object> parent = {}) {
    return Spawn(source, parent, [](T&) {});
}

template <class T>
Ref<T> Spawn(const Template<T>& source, Vec3 position, Quat rotation = {}, Ref<Object> parent = {}) {
    return Spawn(source, parent, [&](T& made) { ObjectOf(made).SetPosition(position).SetRotation(rotation); });
}

/// Takes an object back, now or after that much game time. Giving one back twice is harmless, and one that did not
/// come from the pool is destroyed.
void Despawn(Ref<Object> object, float delay = 0);

/// For the engine.
void ReturnDue();
} // namespace Pool
