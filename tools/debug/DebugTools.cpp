/*
 * Builds and destroys the tester's bar and panel on request, stops and restarts game time, and
 * draws a smoothed frame time. Both views go through one helper, for which an empty reference
 * means that the view is not up.
 */
#include "tools/debug/DebugTools.h"

namespace {
/// Slow motion counts as paused.
bool IsRunning() { return Time::Scale() > 0.1f; }
} // namespace

// The reference is emptied as its object is destroyed, so the next showing builds a new one; a
// view that is already up is kept.
void DebugTools::Show(Ref<Object>& view, const Template<>& source, bool shown) {
    if (!shown)
        Destroy(std::exchange(view, {}));
    else if (!view)
        view = Instantiate(source, object());
}

void DebugTools::OnUpdate() {
    if (Input::KeyDown("F1")) ShowBar(!bar_);
    if (Input::KeyDown("F2")) _OnDebugPanelPressed();
}

void DebugPauseGame::_OnPausePressed() {
    // A press during slow motion, at a scale of 0.1 or less, brings back full speed instead of
    // stopping.
    Time::SetScale(IsRunning() ? 0 : 1);
    Refresh();
}

void DebugPauseGame::Refresh() { text->text = IsRunning() ? "PAUSE" : "UNPAUSE"; }

void Kestrow::FPSDisplayer::OnCreate() {
    RectTransform& rect = RectTransform::Of(object());
    rect.Stretch();
    rect.SetAnchors({-0.02f, 0.02f}, {0.98f, 0.04f});
    m_Style = object().Add<Label>();
    m_Style->wrap = m_Style->shrinkToFit = false;
    m_Style->lineSpacing = 1;
    m_Style->outline = 0.1f;
}

void Kestrow::FPSDisplayer::OnUpdate() {
    // Goes a tenth of the way to the newest frame time, so one slow frame barely shows: from 16
    // ms, a frame of 36 ms gives 18 ms. Unscaled time keeps this working while the game is paused.
    m_DeltaTime += (Time::UnscaledDelta() - m_DeltaTime) * 0.1f;
    m_Style->text = Format("{0:0.0} ms ({1:0.} fps)", m_DeltaTime * 1000, Ratio(1, m_DeltaTime));
    m_Style->alignment = textAnchor;
    m_Style->color = color;
    // The text is 2% of the screen's height, 21 pixels at 1080; dividing by the canvas scale
    // cancels the enlargement that the canvas applies.
    const int pixels = Screen::Height() * 2 / 100;
    m_Style->fontSize = float(pixels) / object().GetInParents<Canvas>()->scaleFactor();
}
