#pragma once
// AnimationCurve: a float-valued curve over time, made of keyframes and interpolated between
// them by cubic Hermite segments. Outside its keys the curve continues as its wrap modes say.

#include <mutex>
#include <vector>

namespace Engine {

// How a curve continues before its first key or after its last one. Default, Once, Clamp and
// ClampForever hold the end key's value; Loop repeats the keyed range; PingPong repeats it
// forwards and backwards in turn.
enum class WrapMode { Default, Once, Clamp = Once, Loop, PingPong, ClampForever };

// One key of a curve: its value at `time`, with the slopes arriving at it (inTangent) and
// leaving it (outTangent) in value per second.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value) : time(time), value(value) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

    constexpr bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // A curve with these keys in time order; a key at a time already taken is dropped.
    explicit AnimationCurve(const std::vector<Keyframe>& keys);
    // Copies and moves take the keys and wrap modes; every curve has its own mutex.
    AnimationCurve(const AnimationCurve& other);
    AnimationCurve(AnimationCurve&& other) noexcept;
    AnimationCurve& operator=(const AnimationCurve& other);
    AnimationCurve& operator=(AnimationCurve&& other) noexcept;
    ~AnimationCurve() = default;

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd); a single key when
    // the times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The value held from timeStart to timeEnd.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // An S-curve from (timeStart, valueStart) to (timeEnd, valueEnd), flat at both ends; a
    // single key when the times are equal.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // The value at `time`: 0 for an empty curve, the key's value for a single key; otherwise NaN
    // for a NaN time (or an infinite one that a repeating wrap mode cannot bring into range).
    float Evaluate(float time) const;

    // Inserts the key in time order and returns its index; -1 (and no change) when a key
    // already has that time.
    int AddKey(Keyframe key);
    // Replaces the key at `index` and returns its new index. When another key has key.time the
    // replacement keeps the old key's time. An index out of range is an argument error.
    int MoveKey(int index, Keyframe key);
    // An index out of range is an argument error.
    void RemoveKey(int index);

    // The keys in time order.
    const std::vector<Keyframe>& Keys() const { return keys; }
    // The number of keys.
    int Length() const { return static_cast<int>(keys.size()); }

    // The mutex callers hold to evaluate this curve from several threads one at a time.
    std::mutex& Mutex() const { return mutex; }

    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

private:
    void CheckIndex(int index) const;

    std::vector<Keyframe> keys;
    mutable std::mutex mutex;
};

} // namespace Engine
