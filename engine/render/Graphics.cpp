/*
 * Draws a frame by running the cameras in order, gathering a DrawList for each and handing it to
 * the shared painter. The cameras without a target share one screen texture, which is resolved
 * before the overlays draw on top. Present and Capture read that same texture, so they show the
 * last Draw unless the screen size has changed since.
 */
#include "engine/render/Graphics.h"

#include "engine/Core.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/Texture.h"

namespace {

constexpr int ShadowMapSize = 1024;
constexpr Color EmptyScreen = Color::Hex(0x26304D);

struct State {
    ScenePainter painter{ShadowMapSize};
    std::shared_ptr<RenderTexture> screen;
    // Runs in rising order; equal orders keep the order they were added in. Entries stay for later
    // frames.
    std::multimap<int, std::function<void()>> overlays;
};
RunStatic<State> state;

// Makes the texture on first use and again when the screen size changes, which loses the earlier
// picture.
RenderTexture& ScreenTexture() {
    Window::EnsureContext();
    auto& screen = state->screen;
    if (!screen || screen->width() != Screen::Width() || screen->height() != Screen::Height())
        screen = RenderTexture::Create(Screen::Width(), Screen::Height());
    return *screen;
}

// Starts from a shadowless default sun, which a light shining on the camera's layers replaces. The
// background stays empty for DepthOnly, and Draw relies on that.
SceneSettings SettingsOf(const Camera& camera) {
    SceneSettings settings{.lighting = {.shadows = false},
                           .sunDirection = Euler(Light::SunAngles) * Axis::Forward,
                           .time = static_cast<float>(Time::UnscaledNow()),
                           .backgroundTop = camera.backgroundTop,
                           .frontToBack = camera.opaqueSortMode == OpaqueSortMode::FrontToBack};
    if (camera.clear == CameraClear::Color) settings.background = camera.backgroundColor;
    if (auto light = Light::ShiningOn(camera.cullingMask)) {
        settings.lighting = *light;
        settings.sunDirection = light->object().forward();
    }
    return settings;
}

DrawList Gather(const Camera& camera) {
    DrawList list(camera.viewpoint());
    Renderer::Active().ForEach([&](Renderer& renderer) {
        if (!(camera.cullingMask & MaskOf(renderer.object().layer()))) return;
        // Must come before Submit, as items copy the sort values when they are added.
        list.SortAt(renderer.object().position(), renderer.sortingOrder);
        Guarded(&renderer, [&] { renderer.Submit(list); });
    });
    return list;
}

} // namespace

DrawStats Graphics::Draw() {
    RenderTexture& screen = ScreenTexture();
    gl::Stats() = {};
    // A clip left over from earlier drawing would also limit the clears.
    gl::NoScissor();

    bool screenPainted = false;
    for (const auto& camera : Camera::All()) {
        SceneSettings settings = SettingsOf(*camera);
        const auto target = camera->targetTexture;
        // The exchange runs only for cameras without a target, and yields false just once. So the
        // first screen camera gets EmptyScreen if it has no background, while later ones keep what
        // is already drawn.
        if (!target && !std::exchange(screenPainted, true) && !settings.background) settings.background = EmptyScreen;
        // Anti-aliasing buffers are large and slow to make, so the screen lends its own while it has no use for them.
        const bool onScreen = !target || (!screenPainted && settings.background && target->IsLike(screen));
        RenderTexture& canvas = onScreen ? screen : *target;
        state->painter.Paint(Gather(*camera), settings, canvas);
        if (target) target->Resolve(canvas);
    }
    if (screenPainted) {
        // Overlays come after this, so they draw on the finished picture.
        screen.Resolve();
    } else {
        screen.BeginFlat();
        gl::Clear(EmptyScreen);
    }

    for (const auto& [order, draw] : state->overlays) {
        Guarded({}, draw);
        // Keeps one overlay's clip from cutting off the next.
        gl::NoScissor();
    }
    return gl::Stats();
}

void Graphics::Finish() { gl::Finish(); }

void Graphics::Present(Vec2i windowSize) { ScreenTexture().CopyToWindow(windowSize.x, windowSize.y); }

TexturePtr Graphics::Capture() {
    TexturePtr picture = ScreenTexture().Read();
    // The screen has nothing behind it, whatever blending left in its alpha channel.
    std::vector<uint8_t> pixels = picture->pixels();
    // Pixels are four bytes each, so alpha sits at 3, 7, 11 and so on.
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
    picture->SetPixels(0, 0, picture->width(), picture->height(), pixels);
    return picture;
}

void Graphics::SavePng(const std::string& path) { Capture()->SavePng(path); }

void Graphics::AddOverlay(int order, std::function<void()> draw) { state->overlays.emplace(order, std::move(draw)); }
