#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Guard.h"

/// A plain callback, such as the completion of a request.
using Action = std::function<void()>;

/// The list of handlers behind every Event, whatever its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;

    /// Removes all of an owner's handlers.
    void Remove(const Owner& owner) { RemoveMatching(owner, nullptr); }
    /// Removes the handler that was last added with this method.
    template <class Method>
    void Remove(const Owner& owner, Method method) {
        const MethodKey key = KeyOf(method);
        RemoveMatching(owner, &key);
    }
    void Clear();
    /// Whether anybody is listening.
    explicit operator bool() const;

protected:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;
    using Call = std::function<void(void* arguments)>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof method == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }
    void Append(const Owner& owner, MethodKey key, Call call);
    void Raise(void* arguments) const;

private:
    struct Handler;
    using Handlers = std::vector<std::shared_ptr<Handler>>;

    void RemoveMatching(const Owner& owner, const MethodKey* key);

    /// Replaced rather than changed, so that a raise can go on with the list it began with.
    std::shared_ptr<const Handlers> handlers_;
};

/// Tells any number of listeners, in the order they came. A handler goes when its owner does, and may leave out the
/// arguments. Handlers added during a raise wait for the next one; those removed during it are not called.
///
///     building.OnCaptured.Add(this, &LevelManager::OnBuildingCaptured);
///     registry.OnChanged.Add(this, [this] { Refresh(); });
///     OnChanged();
template <class... Args>
class Event : public EventBase {
public:
    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    void Add(const Owner& owner, Function function) {
        Append(owner, {}, Unpack(std::move(function)));
    }

    template <class Target, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(const Target& owner, Method method) {
        auto* target = &*owner;
        Append(target, KeyOf(method), Unpack(std::bind_front(method, target)));
    }

    void operator()(Args... args) const {
        std::tuple<Args&...> arguments(args...);
        Raise(&arguments);
    }

private:
    template <class Function>
    static Call Unpack(Function function) {
        return [function = std::move(function)]([[maybe_unused]] void* arguments) mutable {
            if constexpr (std::is_invocable_v<Function&, Args&...>)
                std::apply(function, *static_cast<std::tuple<Args&...>*>(arguments));
            else
                function();
        };
    }
};

/// A value that tells its subscribers what it is when they come, and again whenever it changes.
template <class T>
class Observable {
public:
    explicit Observable(T value = {}) : value_(std::move(value)) {}

    const T& value() const { return value_; }
    void Set(T value) {
        if (value == value_) return;
        value_ = value;
        changed_(value);
    }
    void Subscribe(const Owner& owner, std::function<void(const T&)> handler) {
        changed_.Add(owner, handler);
        Guarded(owner, [&] { handler(value_); });
    }
    void Unsubscribe(const Owner& owner) { changed_.Remove(owner); }

private:
    T value_;
    Event<const T&> changed_;
};
