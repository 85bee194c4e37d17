#pragma once

#include "engine/Core.h"

class BaseScreenUi;
class Camera;
class RawImage;
class RenderTexture;

/// Draws the town into a texture of its own, which lies under the interface.
class TownRenderManager : public Component {
public:
    Ref<Camera> townMainCamera;
    Ref<RawImage> rtOverlayImage;
    /// Below 1, the town costs less to draw and the interface stays sharp.
    float _rtScale = 1;

    void EnableTownRender(bool enable);
    const std::shared_ptr<::RenderTexture>& RenderTexture() const { return _rt; }

    void OnCreate() override { CreateRT(); }
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    Vec2i WantedSize() const;
    void CreateRT();

    std::shared_ptr<::RenderTexture> _rt;
};

/// Swaps the town for the islet on which the player's unit stands, for as long as the skin shop is open.
class SkinShopStage : public Component {
public:
    Ref<Camera> stageCamera;
    Ref<TownRenderManager> town;
    /// The town's own interface.
    Ref<Object> townInterface;
    /// The buttons that turn and recentre the town's camera, which have nothing to do while the stage is up.
    std::vector<Ref<Object>> townCameraControls;

    void OnStart() override;

private:
    /// The stage is up while the skin shop is open, and while battle mode is chosen in the main menu: its arena stands
    /// there. Whatever the town asks of the player, such as placing a building, puts the menu away and so brings the
    /// town back.
    void Refresh();
    /// Keeps `open` (one of this stage's flags) as the screen is, and refreshes when it changes.
    void Follow(BaseScreenUi& screen, bool& open);
    void ShowStage(bool show, bool withTownInterface);

    bool _shopOpen = false, _menuOpen = false, _shown = false;
};
