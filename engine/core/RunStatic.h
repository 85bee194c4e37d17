#pragma once

#include <utility>

/// What the engine needs of a RunStatic to end its life.
class RunSlot {
public:
    /// Destroys every value, newest first.
    static void ClearAll();

protected:
    constexpr RunSlot() = default;
    ~RunSlot() = default;
    void Enlist();

private:
    virtual void Clear() = 0;
};

/// A "static" variable that belongs to the running engine: made on first use and gone when the engine stops, so that
/// the game can quit and launch again in one process.
///
///     static inline RunStatic<float> GameSpeed{1};      // used as *GameSpeed
///     static inline RunStatic<Event<int>> OnScored;     // OnScored->Add(...), raised as (*OnScored)(3)
template <class T>
class RunStatic final : RunSlot {
public:
    constexpr RunStatic() = default;
    explicit RunStatic(const T& initial) : initial_(new T(initial)), copy_([](const T& from) { return new T(from); }) {}
    RunStatic(const RunStatic&) = delete;
    ~RunStatic() {
        delete value_;
        delete initial_;
    }

    T& operator*() { return value_ ? *value_ : Make(); }
    T* operator->() { return &**this; }

private:
    T& Make() {
        value_ = copy_ ? copy_(*initial_) : new T();
        Enlist();
        return *value_;
    }
    void Clear() override { delete std::exchange(value_, nullptr); }

    T* value_ = nullptr;
    const T* initial_ = nullptr;
    T* (*copy_)(const T&) = nullptr;
};
