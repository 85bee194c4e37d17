/*
 * Paints a sprite or texture over its rectangle, choosing between a swept sector, a plain cut
 * picture and a sliced one by the fill and the border.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/Painter.h"

void Image::Paint(Painter& painter) {
    const Sprite& shown = overrideSprite ? overrideSprite : sprite;
    const float amount = std::min(fillAmount, 1.f);
    // Written this way round, the test also stops a NaN.
    if (!(amount > 0)) return;
    Rect area = rectTransform().rect();
    if (preserveAspect && shown) area = FitInside(area, shown.size());
    if (amount < 1 && fillMethod == FillMethod::Radial) return painter.Sector(shown, area, amount, fillReversed, color);

    const int axis = fillMethod == FillMethod::Vertical;
    // The uncovered part in shares of the area: 0.25 across, reversed, spans 0.75 to 1.
    const auto part = [&](float share) {
        Vec2 low(0), high(1);
        (fillReversed ? low : high)[axis] = fillReversed ? 1 - share : share;
        return Rect::FromCorners(low, high);
    };
    if (shown.border() == Vec4(0)) return painter.Picture(shown, area, color, part(amount));

    // A bar never gets shorter than it is thick, where its round ends would have to shrink.
    const float stub = std::min(1.f, area.size()[1 - axis] / std::max(area.size()[axis], 1.f));
    // For a bar 200 by 20 the stub is 0.1, so a fill of 0.5 draws 0.55 of it, 110 units.
    painter.Sliced(shown, Within(area, part(glm::mix(stub, 1.f, amount))), borderScale, color);
}

void RawImage::Paint(Painter& painter) {
    if (texture) painter.Quad({texture, uvRect}, rectTransform().rect(), color);
}
