#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

/// The sun and the sky. The defaults are the game's look: warm light from the upper left, cool fill and a faint rim.
struct Lighting {
    Color color{1, 0.87f, 0.52f, 1};
    float intensity = 1;
    /// Ambient light on surfaces that face up, and on those that face down.
    Color skyColor{0.6f, 0.655f, 0.8f, 1};
    Color groundColor{0.72f, 0.67f, 0.69f, 1};
    float rim = 0.16f;

    bool shadows = true;
    float shadowStrength = 0.85f;
    /// Shadows are worked out for what is in view up to this far from the camera.
    float shadowDistance = 120;
};

/// Sunlight along its object's forward axis. A camera uses the light enabled last among those that shine on one of its
/// layers; with none, it uses the default lighting without shadows.
class Light : public Component, public Lighting {
public:
    /// Euler angles of the usual sun, for a camera that looks along +z and down.
    static constexpr Vec3 SunAngles{52, 50, 0};

    /// Makes a child "Sun" that shines from the usual direction.
    static Ref<Light> AddSun(Object& parent);
    static Ref<Light> ShiningOn(LayerMask layers);

    LayerMask cullingMask = AllLayers;

    void OnEnable() override;
    void OnDisable() override;
};
