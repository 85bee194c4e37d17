#include "engine/scene/Object.h"

#include "engine/scene/World.h"

Object::Object(std::string name, Object* parent) : name_(std::move(name)), parent_(parent) {
    if (!parent) return;
    layer_ = parent->layer_;
    activeInHierarchy_ = parent->activeInHierarchy_;
}

Object::~Object() {
    // One at a time, so that a destructor that looks around never meets a half-emptied list.
    const auto drain = [](auto& items) {
        while (!items.empty()) {
            const auto last = std::move(items.back());
            items.pop_back();
        }
    };
    drain(children_);
    drain(components_);
}

Object& Object::Create(std::string name) { return SceneRoot().Child(std::move(name)); }
Object& Object::Child(std::string name) {
    Object& child = *children_.emplace_back(new Object(std::move(name), this));
    child.siblingHint_ = children_.size() - 1;
    return child;
}

Object& Object::SetName(std::string name) {
    name_ = std::move(name);
    return *this;
}

Object& Object::SetLayer(int layer, bool withChildren) {
    layer_ = Clamp(layer, 0, 31);
    if (withChildren)
        for (const auto& child : children_) child->SetLayer(layer, true);
    return *this;
}

Object& Object::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivity();
    return *this;
}

// The whole subtree changes before any step runs, since a step may look at its children or change them again.
// A pooled crowd comes and goes from memory that has long gone cold, so the subtree is asked for before it is walked,
// and the steps a little ahead of running them, rather than waiting for each piece in turn.
void Object::RefreshActivity() {
    if ((activeSelf_ && parent_->activeInHierarchy_) == activeInHierarchy_) return;
    WarmSubtree();
    auto& affected = World::Current().scratch;
    const size_t begin = affected.size();
    SpreadActivity(affected);
    constexpr size_t Ahead = 4;
    for (size_t i = begin, end = affected.size(); i < end; ++i) {
        if (i + Ahead < end) __builtin_prefetch(affected[i + Ahead]);
        affected[i]->Settle();
    }
    affected.resize(begin);
}

// An object, its two lists and each of its components lie apart in memory, so a walk that waited for every piece would
// wait a dozen times for each object. Here a whole level of the subtree is asked for at once, then the next.
void Object::WarmSubtree() const {
    const auto ask = [](const void* item) {
        __builtin_prefetch(item);
        __builtin_prefetch(static_cast<const char*>(item) + 64);
    };
    auto& level = World::Current().warming;
    level.assign(1, this);
    for (size_t begin = 0; begin < level.size();) {
        const size_t end = level.size();
        for (size_t i = begin; i < end; ++i) {
            __builtin_prefetch(level[i]->children_.data());
            __builtin_prefetch(level[i]->components_.data());
        }
        for (size_t i = begin; i < end; ++i) {
            for (const auto& component : level[i]->components_) ask(component.get());
            for (const auto& child : level[i]->children_) {
                ask(child.get());
                level.push_back(child.get());
            }
        }
        begin = end;
    }
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && parent_->activeInHierarchy_;
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children_) child->SpreadActivity(affected);
}

void Object::BeginAdding() { World::Current().adopter = this; }

void Object::Adopt(std::unique_ptr<Component> owned, Steps steps) {
    Component& component = *components_.emplace_back(std::move(owned));
    World::Current().Enrol(component, steps);
    component.Settle();
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = parent_->children_.begin() + siblingIndex();
    auto self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

Object& Object::SetParent(Ref<Object> handle, bool keepWorldPose) {
    Object& parent = handle ? *handle : SceneRoot();
    if (&parent == parent_) return *this;
    if (parent.IsInside(*this)) throw std::logic_error("an object cannot be put inside itself");

    if (keepWorldPose) {
        const Vec3 scale = worldScale(), parentScale = parent.worldScale();
        localPosition_ = parent.InverseTransformPoint(position());
        localRotation_ = Inverse(parent.rotation()) * rotation();
        for (int axis = 0; axis < 3; ++axis)
            if (parentScale[axis] != 0) localScale_[axis] = scale[axis] / parentScale[axis];
    }
    parent.children_.push_back(Detach());
    parent_ = &parent;
    siblingHint_ = parent.children_.size() - 1;
    kept_ = false;
    Moved();
    RefreshActivity();
    return *this;
}

std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> handles;
    for (const auto& child : children_) handles.push_back(child.get());
    return handles;
}

Ref<Object> Object::Find(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (auto found = child->Find(name)) return found;
    }
    return {};
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

// A crowd at the top of the scene comes and goes all the time, so each remembers where it last stood. Siblings going
// before it only move it forward, and one put in front of it moves it back.
int Object::siblingIndex() const {
    const auto& siblings = parent_->children_;
    const size_t hint = std::min(siblingHint_, siblings.size() - 1);
    size_t index = hint;
    while (siblings[index].get() != this && index > 0) --index;
    if (siblings[index].get() != this)
        for (index = hint + 1; siblings[index].get() != this;) ++index;
    siblingHint_ = index;
    return int(index);
}

Object& Object::SetSiblingIndex(int index) {
    auto self = Detach();
    const int place = Clamp(index, 0, parent_->childCount());
    parent_->children_.insert(parent_->children_.begin() + place, std::move(self));
    siblingHint_ = size_t(place);
    return *this;
}

// All that lies below a stale object is stale too, so moving one again costs nothing.
void Object::Moved() {
    if (std::exchange(stale_, true)) return;
    for (const auto& component : components_) component->OnMoved();
    for (const auto& child : children_) child->Moved();
}

void Object::Recompute() const {
    worldMatrix_ = Compose(localPosition_, localRotation_, localScale_);
    worldRotation_ = localRotation_;
    if (parent_ && parent_->parent_) {
        worldMatrix_ = parent_->worldMatrix() * worldMatrix_;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    }
    stale_ = false;
    ++transformVersion_;
}

Object& Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) Moved();
    return *this;
}

Object& Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation_, rotation) != rotation) Moved();
    return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) Moved();
    return *this;
}

Object& Object::SetPosition(Vec3 position) { return SetLocalPosition(parent_->InverseTransformPoint(position)); }
Object& Object::SetRotation(Quat rotation) { return SetLocalRotation(Inverse(parent_->rotation()) * rotation); }

Vec3 Object::InverseTransformPoint(Vec3 world) const {
    if (!parent_) return world;
    const Vec3 local = Inverse(localRotation_) * (parent_->InverseTransformPoint(world) - localPosition_);
    return {Ratio(local.x, localScale_.x), Ratio(local.y, localScale_.y), Ratio(local.z, localScale_.z)};
}

Object& Object::Translate(Vec3 offset, Space space) {
    return SetPosition(position() + (space == Space::Self ? rotation() * offset : offset));
}

Object& Object::Rotate(Vec3 degrees, Space space) {
    if (space == Space::Self) return SetLocalRotation(glm::normalize(localRotation_ * Euler(degrees)));
    return SetRotation(glm::normalize(Euler(degrees) * rotation()));
}

Object& Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    return SetPosition(point + turn * (position() - point)).SetRotation(glm::normalize(turn * rotation()));
}

Object& Object::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - position());
    return direction == Vec3() ? *this : SetRotation(LookRotation(direction, up));
}

void Destroy(Ref<Object> object, float delay) {
    if (object) World::Current().Doom(*object, delay);
}

void DestroyChildren(const Object& parent) {
    for (const auto& child : parent.children()) Destroy(child);
}

void KeepAcrossScenes(Object& object) { object.SetParent(nullptr).kept_ = true; }

Object& SceneRoot() { return World::Current().root; }
