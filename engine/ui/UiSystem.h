#pragma once

/// The engine's calls into the interface toolkit.
namespace Ui {

/// Once a run: has the canvases drawn over the cameras.
void Install();
/// Hands this frame's presses, drags, wheel turns and typing to the controls.
void RouteInput();
/// After the late steps.
void LayOut();

} // namespace Ui
