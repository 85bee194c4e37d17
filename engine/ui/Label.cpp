/*
 * Measuring and painting use separate caches, so asking for PreferredSize does not displace the
 * fitted layout that Paint draws.
 */
#include "engine/ui/Label.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/Painter.h"

const TextLayout& Label::layout() const { return fitted_.Get(text, *this, rectTransform().size()); }

Vec2 Label::PreferredSize(float width) const {
    return preferred_.Get(text, *this, {width, TextLayout::Unbounded}).size;
}

void Label::Paint(Painter& painter) { painter.Text(layout(), *this, rectTransform().rect().min(), color); }
