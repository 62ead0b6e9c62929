#pragma once
// Canvas: the root of a piece of screen-space UI, drawn over the cameras' 3-D view. A root
// canvas (one with no canvas above it) covers the screen: every frame its
// RectTransform is set to the screen's size divided by the scale factor (from a CanvasScaler on
// the same object, 1 without one) and scaled back up, so that its children lay out in canvas
// units. Canvases draw in order of their sorting order (ties in scene and hierarchy order), each
// drawing its graphics in hierarchy order. A nested canvas is drawn in its place among its
// parent's graphics, unless it overrides sorting: then it is drawn on its own, sorted with the
// root canvases by its own sorting order. A disabled canvas hides everything below it. Needs a
// RectTransform (GameObject::CreateUI).

#include "engine/core/Behaviour.h"
#include "engine/core/SceneChanges.h"

namespace Engine {

namespace Detail {
class CanvasBuilder;
}

class Canvas : public Behaviour {
public:
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { SceneChanges::Set(sortingOrder, value); }
    // For a nested canvas: whether it is drawn on its own by its sorting order.
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { SceneChanges::Set(overrideSorting, value); }

    // Canvas units to pixels at the last frame drawn: the root canvas's scale factor (1 before).
    float ScaleFactor() const { return scaleFactor; }
    // Whether no canvas lies above this one.
    bool IsRootCanvas() const;

protected:
    // Checks that the object has a RectTransform (an invalid-operation error otherwise).
    void Awake() override;

private:
    friend class Detail::CanvasBuilder;

    int sortingOrder = 0;
    bool overrideSorting = false;
    float scaleFactor = 1.0f;
};

} // namespace Engine
