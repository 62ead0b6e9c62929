/*
 * Moves a content rect inside a view rect from three sources: pointer drags, wheel steps, and a
 * per-frame glide or spring. The handlers and LateUpdate work out a wanted position, ask
 * CalculateOffset how far it would be out of bounds, and write the result through
 * SetContentPosition, which holds locked axes still. Bounds are measured afresh from the two rects
 * on each query, so what carries over between calls is the drag's start points, the velocity and
 * the previous frame's position. A drag must pass OnBeginDrag before OnDrag acts, and the velocity
 * LateUpdate measures during it becomes the glide after release.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

// Axis returns a reference so that the per-axis loops can assign through it; AxisOf takes a copy,
// which also accepts const values and temporaries such as Size().
float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content dragged `overStretching` past the edge of a view of `viewSize` goes: less and
// less, never a whole view.
float RubberDelta(float overStretching, float viewSize) {
    // The sign follows overStretching and the size stays below viewSize: 100 past the edge of a
    // view of 200 gives (1 - 1 / 1.275) * 200, about 43.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring from current towards target over about smoothTime seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
    // Keeps the division below finite when elasticity is 0; the spring then closes almost at once.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * deltaTime;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step passed the target, whichever side it came from: the output then lands on
    // the target and the speed drops to 0, so the spring does not swing back.
    if ((target - current > 0) == (output > target)) {
        output = target;
        speed = deltaTime > 0 ? (output - target) / deltaTime : 0;
    }
    return output;
}

} // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) {
        return v;
    }
    // Null when the object has a plain Transform; callers have to test for it.
    return dynamic_cast<RectTransform*>(&GetTransform());
}

bool ScrollRect::GetBounds(Bounds& view, Bounds& contentBounds) const {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    if (!v || !c) {
        return false;
    }
    const Rect viewRect = v->GetRect();
    view = {viewRect.Min(), viewRect.Max()};
    // The corners go through world space into the view's local space, so a scaled or rotated
    // content is measured by the upright box around it.
    const auto corners = c->GetWorldCorners();
    Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vector3& corner : corners) {
        const Vector3 p = v->InverseTransformPoint(corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    contentBounds = {low, high};
    // Content smaller than the view counts as the view's size, spread about its pivot.
    const Vector2 pivot = c->Pivot();
    // A view 100 wide with content 60 wide has an excess of 40: a pivot of 0.5 widens the content
    // by 20 on both sides, a pivot of 0 by 40 on the right only. The widened box then rests in
    // bounds at one position, set by the pivot.
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = AxisOf(view.Size(), axis) - AxisOf(contentBounds.Size(), axis);
        if (excess > 0) {
            Axis(contentBounds.min, axis) -= excess * AxisOf(pivot, axis);
            Axis(contentBounds.max, axis) += excess * (1 - AxisOf(pivot, axis));
        }
    }
    return true;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    Bounds view;
    Bounds bounds;
    if (movementType == MovementType::Unrestricted || !GetBounds(view, bounds)) {
        return offset;
    }
    const bool moves[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!moves[axis]) {
            continue;
        }
        // With a view of 0..100 and content of -20..130, a delta of 30 puts the low edge at 10, so
        // the offset is -10. The 0.001 slack keeps rounding errors from counting as out of bounds
        // and waking LateUpdate.
        const float low = AxisOf(bounds.min, axis) + AxisOf(delta, axis);
        const float high = AxisOf(bounds.max, axis) + AxisOf(delta, axis);
        if (low > AxisOf(view.min, axis) + 0.001f) {
            Axis(offset, axis) = AxisOf(view.min, axis) - low;
        } else if (high < AxisOf(view.max, axis) - 0.001f) {
            Axis(offset, axis) = AxisOf(view.max, axis) - high;
        }
    }
    return offset;
}

bool ScrollRect::LocalPoint(Vector2 screen, Vector2& local) const {
    RectTransform* v = View();
    if (!v) {
        return false;
    }
    const Vector3 p = v->InverseTransformPoint({screen.x, screen.y, 0});
    local = {p.x, p.y};
    return true;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) {
        return;
    }
    const Vector2 current = c->AnchoredPosition();
    if (!horizontal) {
        position.x = current.x;
    }
    if (!vertical) {
        position.y = current.y;
    }
    if (position != current) {
        c->SetAnchoredPosition(position);
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    // LocalPoint stands last because it writes pointerStart: a press refused by the earlier tests
    // leaves the stored start alone.
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !content || !LocalPoint(eventData.position, pointerStart)) {
        return;
    }
    velocity = {};
    contentStart = content->AnchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    Vector2 local;
    if (!dragging || eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !LocalPoint(eventData.position, local)) {
        return;
    }
    RectTransform* c = content.Get();
    if (!c) {
        return;
    }
    // Measured from the start of the drag, not from the last frame, so the rubber band's
    // shortening is not applied again on each event and the content returns with the pointer.
    Vector2 position = contentStart + (local - pointerStart);
    // CalculateOffset measures the content where it is now, so it needs the step from the current
    // position, not the position itself.
    const Vector2 offset = CalculateOffset(position - c->AnchoredPosition());
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        Bounds view;
        Bounds bounds;
        // The result can be ignored: an offset other than 0 comes only from a GetBounds that
        // succeeded, so view is filled wherever it is read.
        GetBounds(view, bounds);
        for (int axis = 0; axis < 2; ++axis) {
            if (AxisOf(offset, axis) != 0) {
                // The offset has put the content exactly on the edge; this gives part of the
                // overshoot back. For 100 too far in a view of 200, the offset is -100 and the
                // content ends about 43 past the edge.
                Axis(position, axis) -= RubberDelta(AxisOf(offset, axis), AxisOf(view.Size(), axis));
            }
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    // Tests no active state, so a drag also ends on an area that was disabled meanwhile.
    if (eventData.button == PointerButton::Left) {
        dragging = false;
    }
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* c = content.Get();
    if (!IsActiveAndEnabled() || !c) {
        return;
    }
    // The y sign is flipped: with a positive sensitivity, a positive wheel y lowers the content
    // and brings what is above it into view.
    Vector2 delta{eventData.scrollDelta.x, -eventData.scrollDelta.y};
    // A wheel scrolls whichever single axis the area moves along.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0;
    } else if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0;
    }
    Vector2 position = c->AnchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped) {
        position = position + CalculateOffset(position - c->AnchoredPosition());
    }
    // Lasts until the end of the next LateUpdate that has content, and makes the spring there
    // three times slower, so that it fights a turning wheel less.
    scrolling = true;
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) {
        return;
    }
    const float dt = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset({});
    // At rest and in bounds there is nothing to do. A dt of 0, as in a paused frame, is kept out
    // here and below, where it is a divisor.
    if (!dragging && dt > 0 && (offset != Vector2{} || velocity != Vector2{})) {
        Vector2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = Axis(velocity, axis);
            // The spring takes over the glide's speed, so content that runs past an edge slows and
            // returns without a jolt.
            if (movementType == MovementType::Elastic && AxisOf(offset, axis) != 0) {
                const float smoothTime = scrolling ? elasticity * 3 : elasticity;
                const float current = AxisOf(position, axis);
                Axis(position, axis) = SmoothDamp(current, current + AxisOf(offset, axis), speed, smoothTime, dt);
                if (std::abs(speed) < 1) {
                    speed = 0;
                }
            } else if (inertia) {
                // The power makes the decay independent of the frame rate: at 0.135, a speed of
                // 1000 falls to about 367 after half a second, in however many frames. Below 1
                // unit per second it is cut to 0, since the decay alone would not get there.
                speed *= std::pow(decelerationRate, dt);
                if (std::abs(speed) < 1) {
                    speed = 0;
                }
                Axis(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            position = position + CalculateOffset(position - c->AnchoredPosition());
        }
        SetContentPosition(position);
    }
    if (dragging && inertia && dt > 0) {
        const Vector2 measured = (c->AnchoredPosition() - previousPosition) / dt;
        // Blends the measured speed in by a share of dt * 10, about a sixth at 60 frames per
        // second, so one uneven frame before release does not decide the glide.
        velocity = Vector2::Lerp(velocity, measured, dt * 10);
    }
    previousPosition = c->AnchoredPosition();
    scrolling = false;
}

Vector2 ScrollRect::NormalizedPosition() {
    Bounds view;
    Bounds bounds;
    Vector2 result{};
    if (!GetBounds(view, bounds)) {
        return result;
    }
    for (int axis = 0; axis < 2; ++axis) {
        const float range = AxisOf(bounds.Size(), axis) - AxisOf(view.Size(), axis);
        if (range > 0) {
            // With a view of 0..100 and content of -50..250, the range is 200 and the result 0.25.
            // It is not clamped: content stretched past an edge reads below 0 or above 1.
            Axis(result, axis) = (AxisOf(view.min, axis) - AxisOf(bounds.min, axis)) / range;
        }
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    Bounds view;
    Bounds bounds;
    RectTransform* c = content.Get();
    if (!c || !GetBounds(view, bounds)) {
        return;
    }
    Vector2 position = c->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float range = AxisOf(bounds.Size(), axis) - AxisOf(view.Size(), axis);
        if (range > 0) {
            const float wanted = AxisOf(view.min, axis) - AxisOf(value, axis) * range;
            // Moves by the difference between the wanted and the current low edge, which leaves
            // the anchors and pivot out of the sum. For 0.25 in the example above, the wanted low
            // edge is -50.
            Axis(position, axis) += wanted - AxisOf(bounds.min, axis);
        }
    }
    SetContentPosition(position);
}

} // namespace Engine
