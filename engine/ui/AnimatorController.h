#pragma once
// AnimatorController: the state machine an Animator runs, as a data asset (JSON, type
// "Engine.AnimatorController"): parameters, clips, and layers of states joined by transitions.
//
//   { "type": "Engine.AnimatorController",
//     "parameters": [ { "name": "isVisible", "type": "Bool" } ],
//     "clips": [ { "name": "Show", "length": 0.3, "curves": [
//                  { "path": "", "property": "alpha", "keys": [[0, 0], [0.3, 1]] } ] } ],
//     "layers": [ { "name": "Base", "defaultState": "Hidden",
//                   "states": [ { "name": "Hidden", "clip": "Hidden" }, { "name": "Show", "clip": "Show" } ],
//                   "transitions": [ { "from": "Hidden", "to": "Show",
//                                      "conditions": [ { "parameter": "isVisible", "mode": "If" } ] } ] } ] }
//
// Parameter types: "Bool", "Float", "Trigger" (a bool that the transition it fires clears).
// Condition modes: "If", "IfNot" (bools and triggers), "Greater", "Less" (floats, against
// "threshold"). A transition fires when all its conditions hold and, with "exitTime" set, once
// its source state's normalised time has reached it; it blends over "duration" seconds. "from"
// names a state of the layer, or is "Any" for a transition from any state (which does not
// re-enter its own target unless "canTransitionToSelf"). A layer enters its first entry
// transition whose conditions hold, else its default state (its first state when unnamed).
// Layers after the first override the ones before by their weight, for the properties they move.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/ui/AnimationClip.h"

namespace Engine {

enum class AnimatorParameterType { Float, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less };

struct AnimatorParameter {
    std::string name;
    std::string typeName = "Bool";
    AnimatorParameterType type = AnimatorParameterType::Bool; // resolved from typeName
    float defaultFloat = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    std::string parameter;
    std::string modeName = "If";
    AnimatorConditionMode mode = AnimatorConditionMode::If; // resolved from modeName
    float threshold = 0;
    int parameterIndex = -1; // resolved when read
};

struct AnimatorTransition {
    std::string from; // a state's name, "Any", or empty in a layer's entry transitions
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float duration = 0;   // seconds
    float exitTime = -1;  // normalised time of the source state; negative: none
    bool canTransitionToSelf = false;
    int fromState = -1;   // resolved: -1 for any state
    int toState = -1;
};

struct AnimatorState {
    std::string name;
    std::string clip; // empty: a state that moves nothing and lasts one second
    float speed = 1.0f;
    int clipIndex = -1; // resolved
};

struct AnimatorLayer {
    std::string name;
    float weight = 1.0f;
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimatorTransition> entryTransitions;
    int defaultStateIndex = 0; // resolved
};

class AnimatorController final : public DataAsset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorLayer> layers;

    // Resolves every name to its index and builds the clips' curves; call it once the fields are
    // set (reading from JSON does). An unknown state, clip or parameter, a condition that does
    // not suit its parameter's type, a duplicate name, a layer without states or a clip of no
    // length raises an Exception saying which.
    void Link();
    // Link, with a fault reported through reader.Fail.
    void AfterRead(FieldReader& reader) override;

    // The index of the parameter, state of `layer`, or clip called `name`; -1 when there is none.
    int FindParameter(std::string_view name) const;
    int FindState(int layer, std::string_view name) const;
    int FindClip(std::string_view name) const;
};

class TypeRegistry;

// Registers the controller and its records (the engine's registration list calls this).
void RegisterAnimatorControllerTypes(TypeRegistry& registry);

} // namespace Engine
