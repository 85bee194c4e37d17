#pragma once

#include "engine/Core.h"

/// A control that a press at the centre of its area would reach now.
struct ReachableControl {
    std::string name, text;
    Rect area;
    bool enabled;
};

/// A label with something to say, on screen now.
struct ShownText {
    std::string text;
    bool overflows;
    int missingGlyphs;
    /// Some of its letters, as far as nothing clips them, stand outside the screen's safe area.
    bool leavesSafeArea;
};

/// Both run from back to front.
std::vector<ReachableControl> ReachableControls();
std::vector<ShownText> ShownTexts();
