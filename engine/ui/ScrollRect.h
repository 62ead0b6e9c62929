#pragma once
// ScrollRect: a scroll area. Its content (a RectTransform, usually a child of the viewport) is
// dragged with the pointer and moved by the scroll wheel inside the viewport (its own rect when no
// viewport is set), horizontally, vertically or both. Out of bounds it is held back (Clamped), let
// go with a rubber band and pulled back over about `elasticity` seconds (Elastic), or left
// alone (Unrestricted); let go with inertia, it glides on at its velocity, which decays by
// decelerationRate each second. It moves on real time, in LateUpdate.
//
// Pointer positions are screen pixels from the bottom-left, which is also the world space of
// screen-space canvases.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f; // the share of the velocity left after one second
    float scrollSensitivity = 1.0f;  // content units per wheel line

    // Content units per second.
    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value) { velocity = value; }
    bool IsDragging() const { return dragging; }

    // Where the content lies in its scroll range, per axis: 0 at the left (bottom), 1 at the
    // right (top); 0 for an axis whose content is no larger than the viewport.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 value);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return max - min; }
    };

    RectTransform* View() const;
    // Both rects in the viewport's local space; the content's widened to the view where it is smaller.
    bool GetBounds(Bounds& view, Bounds& contentBounds) const;
    // How far the content must move to be in bounds after moving by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    bool LocalPoint(Vector2 screen, Vector2& local) const;
    void SetContentPosition(Vector2 position);

    Vector2 velocity{};
    Vector2 pointerStart{};
    Vector2 contentStart{};
    Vector2 previousPosition{};
    bool dragging = false;
    bool scrolling = false;
};

} // namespace Engine
