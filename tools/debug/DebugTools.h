#pragma once

#include "engine/ui/Ui.h"

/// Keeps its object out of the release build.
class DebugObject : public Component {
public:
    void OnStart() override {
        if (!Application::IsDevelopmentBuild()) Destroy(object());
    }
};

/// The tester's layer over every scene: a few buttons and the frame time, which F1 shows and hides, and the panel of
/// debug options, which F2 opens too.
class DebugTools : public Component {
public:
    Template<> barTemplate, panelTemplate;

    void ShowBar(bool shown) { Show(bar_, barTemplate, shown); }
    void _OnDebugPanelPressed() { Show(panel_, panelTemplate, !panel_); }

    void OnUpdate() override;

private:
    /// Each is built afresh, and so shows the values of the moment.
    void Show(Ref<Object>& view, const Template<>& source, bool shown);

    Ref<Object> bar_, panel_;
};

/// Stops and starts game time.
class DebugPauseGame : public Component {
public:
    Ref<Label> text;

    void _OnPausePressed();

    void OnEnable() override { Refresh(); }
    /// The game sets the time scale too.
    void OnUpdate() override { Refresh(); }

private:
    void Refresh();
};

namespace Kestrow {

/// Shows the smoothed frame time along the bottom of the screen.
class FPSDisplayer : public Component {
public:
    Anchor textAnchor = Anchor::BottomRight;
    Color color = Color::White;

    void OnCreate() override;
    void OnUpdate() override;

private:
    float m_DeltaTime = 0;
    Ref<Label> m_Style;
};

} // namespace Kestrow
