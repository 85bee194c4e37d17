#pragma once

#include "engine/Core.h"

class RectTransform;

/// Keeps its rectangle on the part of the screen that no notch or system bar covers.
class UISafeArea : public Component {
public:
    Ref<RectTransform> rectT;
    Rect LastSafeArea;

protected:
    void OnCreate() override;
    void OnUpdate() override { Refresh(); }

private:
    void Refresh();
};
