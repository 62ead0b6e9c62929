#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Mathf.h"

namespace Engine {

namespace {

// The first key later than `time`.
std::vector<Keyframe>::const_iterator FirstAfter(const std::vector<Keyframe>& keys, float time) {
    return std::upper_bound(keys.begin(), keys.end(), time,
                            [](float t, const Keyframe& key) { return t < key.time; });
}

bool HasKeyAt(const std::vector<Keyframe>& keys, float time) {
    return std::any_of(keys.begin(), keys.end(), [time](const Keyframe& key) { return key.time == time; });
}

// The Hermite segment from `from` to `to` at `time`, its tangents scaled by the key interval.
// An infinite tangent makes the segment a step that holds from's value.
float EvaluateSegment(const Keyframe& from, const Keyframe& to, float time) {
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) {
        return from.value;
    }
    const float interval = to.time - from.time;
    const float s = (time - from.time) / interval;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * from.value + h10 * interval * from.outTangent + h01 * to.value + h11 * interval * to.inTangent;
}

// Whether a time past the keyed range is repeated rather than held.
bool Repeats(WrapMode mode) { return mode == WrapMode::Loop || mode == WrapMode::PingPong; }

// `time` brought into [start, start + length] by repeating or bouncing.
float Wrap(WrapMode mode, float time, float start, float length) {
    const float offset = time - start;
    return start + (mode == WrapMode::Loop ? Mathf::Repeat(offset, length) : Mathf::PingPong(offset, length));
}

} // namespace

AnimationCurve::AnimationCurve(const std::vector<Keyframe>& keys) {
    for (const Keyframe& key : keys) {
        AddKey(key);
    }
}

AnimationCurve::AnimationCurve(const AnimationCurve& other)
    : preWrapMode(other.preWrapMode), postWrapMode(other.postWrapMode), keys(other.keys) {}

AnimationCurve::AnimationCurve(AnimationCurve&& other) noexcept
    : preWrapMode(other.preWrapMode), postWrapMode(other.postWrapMode), keys(std::move(other.keys)) {}

AnimationCurve& AnimationCurve::operator=(const AnimationCurve& other) {
    preWrapMode = other.preWrapMode;
    postWrapMode = other.postWrapMode;
    keys = other.keys;
    return *this;
}

AnimationCurve& AnimationCurve::operator=(AnimationCurve&& other) noexcept {
    preWrapMode = other.preWrapMode;
    postWrapMode = other.postWrapMode;
    keys = std::move(other.keys);
    return *this;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    }
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    }
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0.0f;
    }
    const Keyframe& first = keys.front();
    const Keyframe& last = keys.back();
    if (keys.size() == 1) {
        return first.value;
    }
    const float length = last.time - first.time;
    if (time < first.time) {
        if (!Repeats(preWrapMode)) {
            return first.value;
        }
        time = Wrap(preWrapMode, time, first.time, length);
    } else if (time > last.time) {
        if (!Repeats(postWrapMode)) {
            return last.value;
        }
        time = Wrap(postWrapMode, time, first.time, length);
    }
    if (std::isnan(time)) {
        return time;
    }
    const auto after = FirstAfter(keys, time);
    if (after == keys.end()) {
        return last.value;
    }
    return EvaluateSegment(*(after - 1), *after, time);
}

int AnimationCurve::AddKey(Keyframe key) {
    if (HasKeyAt(keys, key.time)) {
        return -1;
    }
    const auto at = keys.insert(FirstAfter(keys, key.time), key);
    return static_cast<int>(at - keys.begin());
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    CheckIndex(index);
    const auto position = keys.begin() + index;
    const Keyframe old = *position;
    keys.erase(position);
    if (HasKeyAt(keys, key.time)) {
        key.time = old.time;
    }
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index);
    keys.erase(keys.begin() + index);
}

void AnimationCurve::CheckIndex(int index) const {
    if (index < 0 || index >= Length()) {
        throw ArgumentError("The key index " + std::to_string(index) + " is out of range");
    }
}

} // namespace Engine
