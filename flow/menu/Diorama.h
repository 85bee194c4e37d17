#pragma once

#include "engine/Core.h"

/// Brings up the menu over the plain menu scene, whose island wears the look of the current region.
class Diorama : public Component {
public:
    /// One for each region.
    std::vector<Template<>> islands;
    /// Holds the island and its clouds. It gives way when the menu loads a region's whole landscape.
    Ref<Object> scenery;

    void OnStart() override;
    void OnLateUpdate() override;

private:
    Ref<Object> island_;
    int shownRegion_ = -1;
};
