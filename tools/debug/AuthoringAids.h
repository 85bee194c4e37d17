#pragma once

#include "engine/Core.h"
#include "engine/ui/text/Font.h"

class LineRenderer;

/// Components to drop into a scene by hand while working on it.
namespace AuthoringAids {

/// Shows whether two lines cross on the ground, as the cutting gesture judges it: the first is blue if so, else green.
class Test : public Component {
public:
    Ref<LineRenderer> line1, line2;

    void OnUpdate() override;
};

/// Tries a font on every label below it, shown or not.
class FontReplacer : public Component {
public:
    Font font;

    void Apply() const;
};

} // namespace AuthoringAids
