#pragma once

#include "engine/Core.h"

class Camera;

/// Where the buildings of a level may stand: their centres lie within this far of the origin, in x and in z.
inline constexpr Vec2 BoardExtent{6, 9};

/// Places the match camera so that the whole board, with a full-grown tower at every corner, fits between the HUD and
/// the power bar on this screen, and again whenever the screen changes shape.
class BoardFraming : public Component {
public:
    static constexpr float Pitch = 52;

    /// The share of the screen that the HUD and the power bar leave free.
    static Rect FreeViewport();

    void OnCreate() override { Fit(); }
    void OnUpdate() override;

private:
    void Fit();

    Rect fittedArea_;
    Vec2 fittedSize_;
};
