#pragma once
// AnimationClip: named curves over time that move properties of an animator's object and its
// descendants, with a length and a loop flag. Part of an AnimatorController.
//
// A curve names its target by `path` (child names from the animator's object joined with "/";
// empty for the object itself) and `property`, one of:
//   "position.x|y|z"  the anchored position of a RectTransform (x, y), else the local position
//   "scale.x|y|z"     the local scale
//   "rotation.x|y|z"  the local Euler angles in degrees
//   "alpha"           the target's CanvasGroup alpha, or its Graphic's colour alpha without a group
//   "color.r|g|b|a"   the colour of the target's Graphic
//   "active"          the target's active flag (on at values of 0.5 and above)
// Keys are [time, value] (flat tangents) or [time, value, inTangent, outTangent].

#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"

namespace Engine {

struct ClipCurve {
    std::string path;
    std::string property;
    std::vector<Keyframe> keys;
    AnimationCurve curve; // built from keys when the controller is read
};

struct AnimationClip {
    std::string name;
    float length = 1.0f; // seconds; a clip's curves are read at times 0 to length
    bool loop = false;
    std::vector<ClipCurve> curves;
};

} // namespace Engine
