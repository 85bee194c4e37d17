#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// A set of layers, one bit each.
using LayerMask = uint32_t;
inline constexpr LayerMask AllLayers = ~0u;
constexpr LayerMask MaskOf(auto... layers) { return ((1u << int(layers)) | ...); }

enum class Space { Self, World };

/// A thing in the scene: a name, a place in the hierarchy, a transform and components. Keep a Ref to one, never a
/// pointer. Setters return the object, so that a template can say `root.Child("Roof").SetLocalScale(2).Add<Roof>()`.
class Object final : public Tracked {
public:
    /// A new object at the top of the scene.
    static Object& Create(std::string name);
    /// A new last child, on this object's layer.
    Object& Child(std::string name);
    ~Object() override;

    const std::string& name() const { return name_; }
    Object& SetName(std::string name);
    std::string DebugName() const override { return name_; }
    /// From 0 to 31; cameras and physics queries pick layers by mask.
    int layer() const { return layer_; }
    Object& SetLayer(int layer, bool withChildren = false);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    Object& SetActive(bool active);
    /// Whether Destroy has been called on it.
    bool isDoomed() const { return doomed_; }

    // Components. Those found may be of a derived class or implement T, and may be inactive.

    template <class T, class... Args>
    Ref<T> Add(Args&&... args);
    template <class T>
    Ref<T> Get() const {
        return Cast<T>();
    }
    template <class T>
    Ref<T> GetOrAdd() {
        return Cast<T>() ? Get<T>() : Add<T>();
    }
    /// As Get, for an interface that no Ref can point to.
    template <class T>
    T* Cast() const;
    /// These three include the object itself.
    template <class T>
    Ref<T> GetInParents() const;
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Hierarchy.

    Ref<Object> parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    /// An empty parent is the top of the scene.
    Object& SetParent(Ref<Object> parent, bool keepWorldPose = true);
    int childCount() const { return int(children_.size()); }
    Object& child(int index) const { return *children_.at(size_t(index)); }
    /// A copy, which stays good while children come and go.
    std::vector<Ref<Object>> children() const;
    /// The first descendant of that name, at any depth.
    Ref<Object> Find(std::string_view name) const;
    /// True for the object itself too.
    bool IsInside(const Object& ancestor) const;
    int siblingIndex() const;
    Object& SetSiblingIndex(int index);
    Object& SetAsLastSibling() { return SetSiblingIndex(parent_->childCount()); }

    // Transform.

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEulerAngles() const { return EulerAngles(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    Object& SetLocalPosition(Vec3 position);
    Object& SetLocalRotation(Quat rotation);
    Object& SetLocalEulerAngles(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
    Object& SetLocalScale(Vec3 scale);
    Object& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    Vec3 position() const { return parent_ && parent_->parent_ ? Vec3(worldMatrix()[3]) : localPosition_; }
    Quat rotation() const { return Refresh(), worldRotation_; }
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    /// The product of the scales down to here, which is exact unless a stretched parent has a turned child.
    Vec3 worldScale() const { return parent_ ? parent_->worldScale() * localScale_ : localScale_; }
    Object& SetPosition(Vec3 position);
    Object& SetRotation(Quat rotation);
    Object& SetEulerAngles(Vec3 degrees) { return SetRotation(Euler(degrees)); }

    Vec3 forward() const { return rotation() * Axis::Forward; }
    Vec3 right() const { return rotation() * Axis::Right; }
    Vec3 up() const { return rotation() * Axis::Up; }
    Object& Translate(Vec3 offset, Space space = Space::Self);
    Object& Rotate(Vec3 degrees, Space space = Space::Self);
    Object& RotateAround(Vec3 point, Vec3 axis, float degrees);
    Object& LookAt(Vec3 point, Vec3 up = Axis::Up);

    const Mat4& worldMatrix() const { return Refresh(), worldMatrix_; }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(worldMatrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Changes whenever the world matrix may have.
    uint32_t transformVersion() const { return Refresh(), transformVersion_; }

private:
    friend class World;
    friend void KeepAcrossScenes(Object&);

    /// The per-frame steps that a component class overrides; it is only called for those.
    struct Steps {
        bool fixed, update, late;
    };

    Object(std::string name, Object* parent);
    void BeginAdding();
    void Adopt(std::unique_ptr<Component> component, Steps steps);
    std::unique_ptr<Object> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void WarmSubtree() const;
    void Moved();
    void Refresh() const {
        if (stale_) Recompute();
    }
    void Recompute() const;
    template <class T>
    void Collect(std::vector<Ref<T>>& found, bool includeInactive) const;

    std::string name_;
    Object* parent_;
    std::vector<std::unique_ptr<Object>> children_;
    /// Where it stood among its siblings when last looked up.
    mutable size_t siblingHint_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true, activeInHierarchy_ = true, kept_ = false, doomed_ = false;

    Vec3 localPosition_, localScale_{1};
    Quat localRotation_;
    mutable bool stale_ = true;
    mutable uint32_t transformVersion_ = 0;
    mutable Quat worldRotation_;
    mutable Mat4 worldMatrix_;
};

/// Destroys the object and all below it at the end of the frame, or of the first frame that much game time later.
/// An empty handle is fine.
void Destroy(Ref<Object> object, float delay = 0);
void DestroyChildren(const Object& parent);
/// Lets an object at the top of the scene survive scene loads.
void KeepAcrossScenes(Object& object);

/// The hidden parent of the objects at the top of the scene.
Object& SceneRoot();

/// The first component of that kind on an active object.
template <class T>
Ref<T> FindInScene(bool includeInactive = false) {
    return SceneRoot().GetInChildren<T>(includeInactive);
}

template <class T>
std::vector<Ref<T>> FindAllInScene(bool includeInactive = false) {
    return SceneRoot().GetAllInChildren<T>(includeInactive);
}

template <class T, class... Args>
Ref<T> Object::Add(Args&&... args) {
    // An override has another type than the base's step, or is not public, or both.
    using Inherited = void (Component::*)();
    constexpr Steps steps{!requires {{&T::OnFixedUpdate} -> std::same_as<Inherited>;
}
, !requires {
    { &T::OnUpdate } -> std::same_as<Inherited>;
}, !requires {
    { &T::OnLateUpdate } -> std::same_as<Inherited>;
}
}
;
BeginAdding();
T* component = new T(std::forward<Args>(args)...);
Adopt(std::unique_ptr<Component>(component), steps);
return component;
}

template <class T>
T* Object::Cast() const {
    for (const auto& component : components_)
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
}

template <class T>
Ref<T> Object::GetInParents() const {
    for (const Object* object = this; object; object = object->parent_)
        if (T* found = object->Cast<T>()) return found;
    return {};
}

template <class T>
Ref<T> Object::GetInChildren(bool includeInactive) const {
    if (T* found = Cast<T>()) return found;
    for (const auto& child : children_)
        if (includeInactive || child->activeSelf_)
            if (auto found = child->GetInChildren<T>(includeInactive)) return found;
    return {};
}

template <class T>
std::vector<Ref<T>> Object::GetAllInChildren(bool includeInactive) const {
    std::vector<Ref<T>> found;
    Collect(found, includeInactive);
    return found;
}

template <class T>
void Object::Collect(std::vector<Ref<T>>& found, bool includeInactive) const {
    for (const auto& component : components_)
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    for (const auto& child : children_)
        if (includeInactive || child->activeSelf_) child->Collect(found, includeInactive);
}

template <class T>
Ref<T> Component::Get() const {
    return object_->Get<T>();
}
