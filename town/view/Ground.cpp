/*
 * Sizes the town's square plate and the border pieces on its edges, at once or step by step
 * through a tween, and redraws the outline and labels for the next radius. Both ways of resizing
 * go through SetSide, so plate and border stay together throughout a growth.
 */
#include "town/view/Ground.h"

#include "engine/effects/Ribbon.h"
#include "engine/motion/Tween.h"
#include "engine/ui/WorldGraphics.h"

void Ground::SetRadius(float radius, bool animated) {
    _currentRadius = radius;
    const float side = 2 * radius + padding;
    // An earlier growth has to stop first, or its remaining steps would overwrite the new side. A
    // radius of 5 with the default padding of 2 gives a side of 12.
    Tweens::Kill(this);
    if (!animated) return SetSide(side);
    Tweens::Value(this, ground->localScale().x, side, duration, [this](float now) {
        SetSide(now);
    }).Eased(animationCurve);
}

void Ground::SetSide(float side) {
    // Reads only the sign of a piece's position, so repeated calls do not add up. A piece at
    // exactly 0 goes to the positive side.
    const auto edge = [side](float from) { return from < 0 ? -side / 2 : side / 2; };
    ground->SetLocalScale({side, 1, side});
    for (const Ref<Object>& piece : sidesX)
        piece->SetLocalScale({side, 1, 1}).SetLocalPosition({edge(piece->localPosition().x), 0, 0});
    for (const Ref<Object>& piece : sidesZ)
        piece->SetLocalScale({side, 1, 1}).SetLocalPosition({0, 0, edge(piece->localPosition().z)});
    for (const Ref<Object>& piece : corners)
        piece->SetLocalPosition({edge(piece->localPosition().x), 0, edge(piece->localPosition().z)});
}

void NextRadiusController::Refresh(bool isMaxLevel, int level, int radius) {
    if (isMaxLevel) return SetActive(false);

    const float x = float(radius + 1);
    // The first corner comes again at the end to close the square.
    lineRenderer->positions = {{-x, -x, 0}, {x, -x, 0}, {x, x, 0}, {-x, x, 0}, {-x, -x, 0}};
    const Vec3 middles[] = {{0, -x, 0}, {x, 0, 0}, {0, x, 0}, {-x, 0, 0}};
    for (size_t i = 0; i < textRoots.size(); ++i) textRoots[i]->SetLocalPosition(middles[i]);
    for (const Ref<WorldLabel>& label : levelTexts) label->text = Format("Level up {0}", level + 1);
}
