#pragma once

#include "engine/Core.h"

/// The base of a manager that a scene holds one of: `class LevelManager : public SceneSingleton<LevelManager>`. Like
/// the scene itself, it is for the main thread.
template <class T>
class SceneSingleton : public Component {
public:
    /// Looked up on first use, and again once that one is gone. Empty in a scene without one: none is ever created.
    static Ref<T> Instance() {
        if (*instance_) return *instance_;

        const std::vector<Ref<T>> found = FindAllInScene<T>();
        if (found.size() > 1)
            Log::Warning("There is more than one manager of this type in this scene : {}", TypeName(typeid(T)));
        return *instance_ = found.empty() ? Ref<T>() : found.front();
    }

    static void SetActive(bool active) {
        if (const Ref<T> instance = Instance()) instance->object().SetActive(active);
    }

    void OnDestroy() override { OnDestroySpecific(); }

protected:
    virtual void OnDestroySpecific() {}

private:
    static inline RunStatic<Ref<T>> instance_;
};
