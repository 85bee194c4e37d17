#pragma once

#include "engine/Core.h"

namespace ZrkAudio {

/// A component of which there is one at a time: a newcomer destroys the object of the one before it.
template <class T>
class Singleton : public Component {
public:
    bool dontDestroyOnLoad = false;

    static Ref<T> Instance() {
        if (!*_instance) *_instance = FindInScene<T>();
        if (!*_instance) Log::Error("Singleton {0} does not exist", TypeName(typeid(T), true));
        return *_instance;
    }

    void OnCreate() override {
        if (*_instance && _instance->get() != this) {
            // The newcomer is found by the next look-up, once the old one has gone.
            Destroy((*_instance)->object());
            return;
        }
        if (dontDestroyOnLoad) KeepAcrossScenes(object());
        *_instance = static_cast<T*>(this);
    }

private:
    static inline RunStatic<Ref<T>> _instance;
};

} // namespace ZrkAudio
