/*
 * Renders the town's camera into a texture shown by an interface image, and switches between that
 * view and a separate stage. SkinShopStage keeps flags for the shop and the menu from their open
 * and close events, and each change ends in Refresh, which decides what is shown. ShowStage then
 * applies the choice to both cameras, the overlay and the controls.
 */
#include "town/view/TownRenderManager.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"

// A screen of 1920 by 1080 at a scale of 0.5 gives 960 by 540. The lower bound of 1 keeps a tiny
// or empty screen from asking for a texture without pixels.
Vec2i TownRenderManager::WantedSize() const { return glm::max(Vec2i(Vec2(Screen::Size()) * _rtScale), 1); }

void TownRenderManager::CreateRT() {
    if (_rt) _rt->Release();
    _rt = ::RenderTexture::Create(WantedSize().x, WantedSize().y);
    // Camera and image both have to be given the new texture, or they would go on using the
    // released one.
    townMainCamera->targetTexture = _rt;
    rtOverlayImage->texture = _rt;
}

void TownRenderManager::OnLateUpdate() {
    // Compares sizes rather than waiting for an event, so a change of `_rtScale` takes effect too.
    if (WantedSize() != Vec2i(_rt->width(), _rt->height())) CreateRT();
}

void TownRenderManager::OnDestroy() { _rt->Release(); }

void TownRenderManager::EnableTownRender(bool enable) {
    townMainCamera->SetEnabled(enable);
    // Climbs to the root above the camera, so the whole hierarchy is switched, not just the
    // camera's object.
    Ref<Object> top = townMainCamera->object();
    while (top->parent()) top = top->parent();
    top->SetActive(enable);
}

void SkinShopStage::OnStart() {
    const Ref<GameManager> hub = GameManager::Instance();
    if (!hub) return;
    if (const Ref<BaseScreenUi> skinShop = hub->gameUi->customizationUi()) Follow(*skinShop, _shopOpen);
    if (const Ref<BaseScreenUi> menu = hub->gameUi->mainMenuUi()) {
        // The menu may have opened before this subscribes, so its flag starts from what is on
        // screen.
        _menuOpen = menu->IsVisible();
        Follow(*menu, _menuOpen);
    }
    GameManager::EventOnGameModeChanged->Add(this, [this](EGameMode) { Refresh(); });
    Refresh();
}

// The handlers hold `open` by reference, so it must be a member that lives as long as this stage.
void SkinShopStage::Follow(BaseScreenUi& screen, bool& open) {
    screen.OnOpenHandle.Add(this, [this, &open] {
        open = true;
        Refresh();
    });
    screen.OnCloseHandle.Add(this, [this, &open] {
        open = false;
        Refresh();
    });
}

void SkinShopStage::Refresh() {
    const Ref<GameManager> hub = GameManager::Instance();
    const bool arena = _menuOpen && hub && hub->GameMode() == EGameMode::BATTLE;
    // `_shown` lets the stage come down once when both reasons have gone. After that, or if it was
    // never up, the town's objects are left alone.
    if (_shopOpen || arena || _shown) ShowStage(_shopOpen || arena, !_shopOpen);
}

void SkinShopStage::ShowStage(bool show, bool withTownInterface) {
    _shown = show;
    stageCamera->SetEnabled(show);
    town->EnableTownRender(!show);
    town->rtOverlayImage->SetEnabled(!show);
    // The town's notices and offers stay over the arena; the skin shop has the screen to itself.
    townInterface->SetActive(!show || withTownInterface);
    for (const Ref<Object>& control : townCameraControls)
        if (control) control->SetActive(!show);
}
