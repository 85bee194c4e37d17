#pragma once

#include "engine/Core.h"

class Painter;
class RectTransform;

/// The root of a tree of interface objects. It covers the screen, scaled so that the reference size always fits: a
/// taller or wider screen gets more canvas. A canvas inside another only lifts its objects to its own sorting order.
class Canvas : public Component {
public:
    /// Higher orders are drawn later and pressed first; within a canvas, so are later objects.
    int sortingOrder = 0;
    Vec2 referenceSize{1080, 1920};

    bool isRoot() const;
    /// Screen pixels to a canvas unit.
    float scaleFactor() const;
    /// Sizes a root canvas to the screen; the engine does so every frame.
    void Fit();
    static void FitAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ActiveList<Canvas>::Entry entry_;
};

/// Fades everything below it, and switches its controls off or lets presses through.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Hides whatever is below it outside its rectangle, from the eye and from presses.
class RectMask : public Component {};

/// Something that fills a rectangle on a canvas. By itself it is invisible, and only catches presses.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    /// Whether a press here stops here.
    bool raycastTarget = true;
    /// A small control can be pressed over at least this many units each way.
    float minTouchSize = 0;

    RectTransform& rectTransform() const;
    void SetAlpha(float alpha) { color.a = alpha; }
    bool Covers(Vec2 screen) const;

    /// Paints in the object's own space.
    virtual void Paint(Painter&) {}
};

/// A graphic as the canvases show it now.
struct ShownGraphic {
    Graphic* graphic;
    float alpha;
    Rect clip;
    float canvasScale;
    bool blocksRaycasts;
};

/// Every enabled graphic on every canvas, from back to front. Use it before anything else runs.
std::vector<ShownGraphic> ShownGraphics();
