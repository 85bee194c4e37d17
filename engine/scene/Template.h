#pragma once

#include <functional>

#include "engine/scene/Object.h"

/// Holds back the creation steps of new components while it lives, so that their fields can be wired first.
class BuildScope {
public:
    explicit BuildScope(Object& built);
    BuildScope(const BuildScope&) = delete;
    ~BuildScope();
};

/// A recipe for an object: its name, and a function that fills a new object and returns its main component.
///
///     Ref<Coin> BuildCoin(Object& root);
///     Template<Coin> coin{"Coin", BuildCoin};
///
/// A `Template<>` stands for the object itself, and takes a function that returns anything or nothing. The pool tells
/// templates apart by name.
template <class T = Object>
class Template {
public:
    Template() = default;
    template <class Function>
    Template(std::string name, Function build) : name_(std::move(name)) {
        if constexpr (std::same_as<T, Object>)
            build_ = [build](Object& root) { return build(root), Ref<Object>(root); };
        else
            build_ = std::move(build);
    }
    template <class U>
        requires(std::same_as<T, Object> || std::convertible_to<U*, T*>)
    Template(const Template<U>& other) {
        if (other) *this = Template(other.name(), [other](Object& root) { return other.Fill(root); });
    }

    const std::string& name() const { return name_; }
    explicit operator bool() const { return bool(build_); }
    Ref<T> Fill(Object& root) const { return build_(root); }

private:
    std::string name_;
    std::function<Ref<T>(Object&)> build_;
};

template <class T>
Template(std::string, Ref<T> (*)(Object&)) -> Template<T>;

/// Builds an object under a parent (or at the top of the scene), lets `prepare` have its say, and then wakes it.
template <class T, std::invocable<T&> Prepare>
Ref<T> Instantiate(const Template<T>& source, Ref<Object> parent, Prepare&& prepare) {
    if (!source) throw std::logic_error("the template is empty");
    Object& root = (parent ? *parent : SceneRoot()).Child(source.name());
    const BuildScope scope(root);
    try {
        Ref<T> made = source.Fill(root);
        prepare(*made);
        return made;
    } catch (...) {
        Destroy(root.SetActive(false));
        throw;
    }
}

template <class T>
Ref<T> Instantiate(const Template<T>& source, Ref<Object> parent = {}) {
    return Instantiate(source, parent, [](T&) {});
}

inline Object& ObjectOf(Object& object) { return object; }
inline Object& ObjectOf(const Component& component) { return component.object(); }

/// At a place in the world.
template <class T>
Ref<T> Instantiate(const Template<T>& source, Vec3 position, Quat rotation = {}, Ref<Object> parent = {}) {
    return Instantiate(source, parent, [&](T& made) { ObjectOf(made).SetPosition(position).SetRotation(rotation); });
}
