#pragma once

#include "engine/Core.h"

class Light;

/// The root of a landscape. It gives up its shadows on a device that cannot keep up with them.
class RegionObject : public Component {
public:
    Ref<Object> Lights;
    float timeToRemoveShadows = 5;
    bool doFPSCheck = true;

    void OnStart() override;
    void OnUpdate() override;

private:
    void RemoveShadows();

    std::vector<Ref<Light>> lights;
    /// Smoothed over the last few frames.
    float deltaTime = 0;
    float lowFpsTimer = 0;
};
