/*
 * Wires the screen root to its panels: a new panel gets its canvas order and a pointer back to the
 * root. At startup it asks for the two purchase panels and registers those that implement
 * IPurchaseDelegate.
 */
#include "flow/GameUi.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/publisher/Pelloq.h"

void GameUi::OnStart() {
    // The two listen for the whole run, so that no purchase goes unheard.
    for (const Ref<BaseScreenUi>& store : std::initializer_list<Ref<BaseScreenUi>>{shopUi(), notEnoughCurrencyUi()})
        if (auto* listener = dynamic_cast<IPurchaseDelegate*>(store.get())) Pelloq::RegisterPurchaseDelegate(listener);
}

void GameUi::Adopt(const Ref<BaseScreenUi>& panel, int sortingOrder) {
    panel->object().GetOrAdd<Canvas>()->sortingOrder = sortingOrder;
    for (const Ref<BaseScreenUi>& each : panel->object().GetAllInChildren<BaseScreenUi>(true)) each->gameUi = this;
}

void GameUi::Show(std::initializer_list<Ref<BaseScreenUi>> panels, bool visible, bool fade, float duration) {
    // Empty entries are skipped, so callers can pass a panel that could not be created.
    for (const Ref<BaseScreenUi>& panel : panels)
        if (panel) panel->Show(visible, fade, duration);
}

void GameUi::ToggleInputBlocker(bool on) { canvasRect->SetActive(on); }

Vec2 GameUi::WorldToCanvas(Vec3 world) const {
    // A viewport point runs from 0 to 1 on each axis, so taking off 0.5 moves the origin to the
    // middle. On a canvas 1000 wide, a viewport x of 0.75 becomes 0.25 * 1000 = 250.
    return (Vec2(cam->WorldToViewportPoint(world)) - 0.5f) * canvasRect->size();
}
