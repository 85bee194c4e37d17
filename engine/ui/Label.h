#pragma once

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/text/TextLayout.h"

/// Shows a text in its rectangle, wrapped and shrunk to fit. Set `text` and any field of the style at will.
/// RichText.h lists the tags.
class Label : public Graphic, public TextStyle {
public:
    Label() { raycastTarget = false; }

    std::string text;

    const TextLayout& layout() const;
    bool overflows() const { return layout().overflows; }
    int missingGlyphs() const { return layout().missingGlyphs; }
    /// The room the text takes at full size, when wrapped at `width`.
    Vec2 PreferredSize(float width = TextLayout::Unbounded) const;

    void Paint(Painter& painter) override;

private:
    mutable CachedTextLayout fitted_, preferred_;
};
