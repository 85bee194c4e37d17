/*
 * Keeps the badge counts in one map and shows each badge from it; a new count reaches a badge only
 * at its next Refresh.
 */
#include "flow/menu/Peeps.h"

#include "engine/motion/Tween.h"

namespace {
RunStatic<std::map<std::string, int>> peepMap;
}

void PeepManager::SetPeepCount(const std::string& id, int count) { (*peepMap)[id] = count; }

int PeepManager::GetPeepCount(const std::string& id) {
    const auto found = peepMap->find(id);
    return found == peepMap->end() ? 0 : found->second;
}

void PeepUi::Refresh() {
    Tweens::Kill(peepImage);
    const bool shown = PeepManager::HasPeep(peepId);
    // A bounce may have been stopped halfway, so the badge first returns to its origin.
    peepImage->SetLocalPosition({}).SetActive(shown);
    if (shown) Tweens::LocalMove(peepImage, peepJumpTransform->localPosition(), 0.4f).Yoyo();
}

void PeepUi::OnEnable() {
    if (autoRefreshOnEnable) Refresh();
}
