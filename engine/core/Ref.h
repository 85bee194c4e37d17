#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

/// The base of anything that a Ref can point to, and so of anything that can own handlers, timers and tweens.
class Tracked {
public:
    Tracked();
    /// A copy is another thing: handles to the original do not follow it.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    /// What the log calls it.
    virtual std::string DebugName() const;

private:
    template <class>
    friend class Ref;
    uint32_t* generation_;
};

/// "ZrkTown::Building" for that class, or just "Building" without `qualified`.
std::string TypeName(const std::type_info& type, bool qualified = false);

[[noreturn]] void ThrowEmptyRef();

/// A handle that reads as empty once its target is gone. Following an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (!target) return;
        slot_ = static_cast<const Tracked*>(target)->generation_;
        generation_ = *slot_;
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(static_cast<T*>(&target)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target_(other.get()), slot_(other.slot_), generation_(other.generation_) {}

    /// Null when empty. The pointer must not be kept.
    T* get() const { return target_ && *slot_ == generation_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const {
        if (!*this) ThrowEmptyRef();
        return *target_;
    }
    T* operator->() const { return &**this; }
    /// Asks the memory for what `get` will read, and for the first `bytes` of the target, so that a walk through many
    /// handles need not wait for each.
    void Prefetch(size_t bytes = 1) const {
        if (!target_) return;
        __builtin_prefetch(slot_);
        const auto* first = reinterpret_cast<const char*>(target_);
        for (size_t line = 0; line < bytes; line += 64) __builtin_prefetch(first + line);
    }

    /// Empty unless the target is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(const T* other) const { return get() == other; }

private:
    template <class>
    friend class Ref;
    friend std::hash<Ref>;

    T* target_ = nullptr;
    const uint32_t* slot_ = nullptr;
    uint32_t generation_ = 0;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

template <class T>
struct std::hash<Ref<T>> {
    size_t operator()(const Ref<T>& ref) const { return std::hash<T*>()(ref.target_); }
};

/// Whoever a handler, a timer or a tween belongs to; made from a pointer, a reference or a handle.
using Owner = Ref<const Tracked>;
