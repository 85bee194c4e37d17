/*
 * Recolours a line each frame from a crossing test on the ground plane, and hands one font to a
 * whole subtree when Apply is called.
 */
#include "tools/debug/AuthoringAids.h"

#include "engine/effects/Ribbon.h"
#include "engine/ui/Label.h"
#include "engine/ui/WorldGraphics.h"
#include "match/input/LineHelper.h"

void AuthoringAids::Test::OnUpdate() {
    // Only the first two points count, and at() throws if a line has fewer.
    const std::vector<Vec3>&a = line1->positions, &b = line2->positions;
    const bool cross = LineHelper::FasterDoesIntersect(XZ(a.at(0)), XZ(a.at(1)), XZ(b.at(0)), XZ(b.at(1)));
    line1->SetColor(cross ? Color{0, 0, 1, 1} : Color{0, 1, 0, 1});
}

void AuthoringAids::FontReplacer::Apply() const {
    for (const auto& label : object().GetAllInChildren<Label>(true)) label->font = font;
    for (const auto& label : object().GetAllInChildren<WorldLabel>(true)) label->font = font;
}
