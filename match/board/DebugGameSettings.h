#pragma once

#include "engine/core/RunStatic.h"

/// Switches for recording footage, set by the debug options.
struct DebugGameSettings {
    /// The scale of every unit, when above 0.
    static inline RunStatic<float> AvatarSizeOverride{-1};
    static inline RunStatic<bool> GreenScreen;
};
