#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Gl.h"

class Texture;

/// Draws frames. Nothing else in the game needs a GL context.
namespace Graphics {

/// Draws every camera into a picture of the screen's size, and then the overlays.
DrawStats Draw();
/// Waits until the last picture is finished.
void Finish();
/// Shows the last picture drawn in the window.
void Present(Vec2i windowSize);
/// The last picture drawn.
std::shared_ptr<Texture> Capture();
/// Writes the last picture drawn; throws if it cannot.
void SavePng(const std::string& path);

/// Adds flat drawing over the cameras for the rest of this run, in rising `order`. The viewport is the whole screen and
/// there is no depth buffer.
void AddOverlay(int order, std::function<void()> draw);

} // namespace Graphics
