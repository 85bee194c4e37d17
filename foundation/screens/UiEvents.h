#pragma once

#include "engine/core/Event.h"
#include "engine/core/RunStatic.h"

/// What panels and views tell the layers above them.
struct UiEvents {
    /// A panel or view of that name was shown. The game reports it as "ui_open".
    static inline RunStatic<Event<const std::string&>> OnOpened;
};
