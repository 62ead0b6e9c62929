/*
 * Turns a controller held as plain names into one that can be run by index, and tells the type
 * registry how its records map to JSON. Once the fields are filled, AfterRead calls Link, which
 * resolves the parameters, then the clips, then each layer's states and transitions, using the
 * Find methods both to look names up and to catch duplicates. The first fault throws an Exception
 * whose text names the place. The indexes hold only while the lists keep their order, so changing
 * a list calls for Link again.
 */
#include "engine/ui/AnimatorController.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/reflect/FieldReader.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

namespace {

// Link tests for this word before it looks up a state, so a state of the same name cannot be named
// as a transition's source.
constexpr std::string_view AnyState = "Any";

// Maps a word from the data to its enum value by exact, case-sensitive match. A miss throws with
// the accepted words in table order: "bool" as a parameter type ends in: "bool" is none of
// "Float", "Bool", "Trigger".
template <class E, std::size_t N>
E FindNamed(const std::string& text, const std::array<std::pair<const char*, E>, N>& names, const std::string& where) {
    for (const auto& [name, item] : names) {
        if (text == name) {
            return item;
        }
    }
    std::string expected;
    for (const auto& [name, item] : names) {
        expected += (expected.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    }
    throw Exception(where + ": \"" + text + "\" is none of " + expected);
}

constexpr std::array<std::pair<const char*, AnimatorParameterType>, 3> ParameterTypes = {
    {{"Float", AnimatorParameterType::Float}, {"Bool", AnimatorParameterType::Bool}, {"Trigger", AnimatorParameterType::Trigger}}};
constexpr std::array<std::pair<const char*, AnimatorConditionMode>, 4> ConditionModes = {
    {{"If", AnimatorConditionMode::If}, {"IfNot", AnimatorConditionMode::IfNot},
     {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less}}};

// [time, value] or [time, value, inTangent, outTangent].
void ReadKeyframe(FieldReader& reader, const JsonValue& json, Keyframe& key) {
    std::vector<float> numbers;
    reader.Read(json, numbers);
    if (numbers.size() != 2 && numbers.size() != 4) {
        reader.Fail("a key is [time, value] or [time, value, inTangent, outTangent]");
    }
    key = numbers.size() == 2 ? Keyframe(numbers[0], numbers[1]) : Keyframe(numbers[0], numbers[1], numbers[2], numbers[3]);
}

void WriteKeyframe(FieldWriter& writer, const Keyframe& key, JsonValue& out) {
    std::vector<float> numbers{key.time, key.value};
    // Tangents go out as a pair or not at all, because ReadKeyframe takes two or four numbers, not
    // three. An inTangent of 0 with an outTangent of 2 gives [time, value, 0, 2].
    if (key.inTangent != 0 || key.outTangent != 0) {
        numbers.insert(numbers.end(), {key.inTangent, key.outTangent});
    }
    writer.Write(numbers, out);
}

// Needs the parameters' types resolved already, which is why Link handles parameters before
// layers.
void LinkConditions(const AnimatorController& controller, AnimatorTransition& transition, const std::string& where) {
    for (AnimatorCondition& condition : transition.conditions) {
        condition.mode = FindNamed(condition.modeName, ConditionModes, where + ", the mode of a condition");
        condition.parameterIndex = controller.FindParameter(condition.parameter);
        if (condition.parameterIndex < 0) {
            throw Exception(where + ": no parameter \"" + condition.parameter + "\"");
        }
        const bool isFloat = controller.parameters[static_cast<std::size_t>(condition.parameterIndex)].type ==
                             AnimatorParameterType::Float;
        const bool wantsFloat = condition.mode == AnimatorConditionMode::Greater || condition.mode == AnimatorConditionMode::Less;
        // Greater and Less go with floats, If and IfNot with bools and triggers. Greater on a Bool
        // gives false against true and throws; If on a Trigger gives false on both sides and
        // passes.
        if (isFloat != wantsFloat) {
            throw Exception(where + ": the condition on \"" + condition.parameter + "\" does not suit its type");
        }
    }
}

} // namespace

// Returns the first match, which Link relies on to find duplicates.
int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindState(int layer, std::string_view name) const {
    // A layer out of range gives the same -1 as an unknown name, so callers have one failure value
    // to test.
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers.size()) {
        return -1;
    }
    const auto& states = layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindClip(std::string_view name) const {
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Every resolved field is assigned afresh, so it can run again after an edit. A throw leaves the
// names after the fault unresolved.
void AnimatorController::Link() {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        parameters[i].type = FindNamed(parameters[i].typeName, ParameterTypes, "the type of \"" + parameters[i].name + "\"");
        // A name is unique when its first match is the entry itself. If entries 1 and 3 share a
        // name, the search at 3 returns 1 and this throws.
        if (FindParameter(parameters[i].name) != static_cast<int>(i)) {
            throw Exception("the parameter \"" + parameters[i].name + "\" is declared twice");
        }
    }
    for (std::size_t i = 0; i < clips.size(); ++i) {
        AnimationClip& clip = clips[i];
        if (FindClip(clip.name) != static_cast<int>(i)) {
            throw Exception("the clip \"" + clip.name + "\" is declared twice");
        }
        // Written as a negation so that a NaN length is refused along with zero and negative ones.
        if (!(clip.length > 0)) {
            throw Exception("the clip \"" + clip.name + "\" has no length");
        }
        for (ClipCurve& curve : clip.curves) {
            // The curve is built from the keys as they are now; later changes to the keys do not
            // reach it until the next Link.
            curve.curve = AnimationCurve(curve.keys);
        }
    }
    if (layers.empty()) {
        throw Exception("the controller has no layers");
    }
    for (std::size_t l = 0; l < layers.size(); ++l) {
        AnimatorLayer& layer = layers[l];
        const int layerIndex = static_cast<int>(l);
        const std::string where = "layer \"" + layer.name + "\"";
        if (layer.states.empty()) {
            throw Exception(where + " has no states");
        }
        for (std::size_t s = 0; s < layer.states.size(); ++s) {
            AnimatorState& state = layer.states[s];
            if (FindState(layerIndex, state.name) != static_cast<int>(s)) {
                throw Exception(where + ": the state \"" + state.name + "\" is declared twice");
            }
            // Here -1 is a valid result meaning no clip, so the check below must also ask whether
            // a clip was named before it treats -1 as an error.
            state.clipIndex = state.clip.empty() ? -1 : FindClip(state.clip);
            if (!state.clip.empty() && state.clipIndex < 0) {
                throw Exception(where + ", state \"" + state.name + "\": no clip \"" + state.clip + "\"");
            }
        }
        // Index 0 exists, since a layer without states has already been refused.
        layer.defaultStateIndex = layer.defaultState.empty() ? 0 : FindState(layerIndex, layer.defaultState);
        if (layer.defaultStateIndex < 0) {
            throw Exception(where + ": no default state \"" + layer.defaultState + "\"");
        }
        // Shared by both transition lists; for entry transitions the source name is not looked up.
        auto linkTransitions = [&](std::vector<AnimatorTransition>& transitions, bool entry) {
            for (AnimatorTransition& transition : transitions) {
                const std::string at = where + ", transition \"" + transition.from + "\" to \"" + transition.to + "\"";
                transition.toState = FindState(layerIndex, transition.to);
                if (transition.toState < 0) {
                    throw Exception(at + ": no state \"" + transition.to + "\"");
                }
                if (entry || transition.from == AnyState) {
                    // The same -1 that marks a failed lookup means any source here, so the failure
                    // test stays inside the other branch.
                    transition.fromState = -1;
                } else {
                    transition.fromState = FindState(layerIndex, transition.from);
                    if (transition.fromState < 0) {
                        throw Exception(at + ": no state \"" + transition.from + "\"");
                    }
                }
                if (transition.duration < 0) {
                    throw Exception(at + ": a negative duration");
                }
                LinkConditions(*this, transition, at);
            }
        };
        linkTransitions(layer.transitions, false);
        linkTransitions(layer.entryTransitions, true);
    }
}

void AnimatorController::AfterRead(FieldReader& reader) {
    try {
        Link();
    } catch (const Exception& error) {
        // Only the engine's Exception is turned into a read failure; other exceptions, such as a
        // failed allocation, pass through.
        reader.Fail(error.what());
    }
}

void RegisterAnimatorControllerTypes(TypeRegistry& registry) {
    // A key is a bare array in JSON rather than an object with named fields, so it gets a
    // converter instead of a field list.
    registry.RegisterConverter<Keyframe>(&ReadKeyframe, &WriteKeyframe);
    // The JSON key "type" fills typeName, not the enum, which Link derives. The same holds for a
    // condition's "mode", and the resolved indexes are not registered at all, so data cannot set
    // them.
    registry.Register<AnimatorParameter>("Engine.AnimatorParameter")
        .Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::typeName)
        .Field("defaultFloat", &AnimatorParameter::defaultFloat)
        .Field("defaultBool", &AnimatorParameter::defaultBool);
    registry.Register<ClipCurve>("Engine.ClipCurve")
        .Field("path", &ClipCurve::path)
        .Field("property", &ClipCurve::property)
        .Field("keys", &ClipCurve::keys);
    registry.Register<AnimationClip>("Engine.AnimationClip")
        .Field("name", &AnimationClip::name)
        .Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("curves", &AnimationClip::curves);
    registry.Register<AnimatorCondition>("Engine.AnimatorCondition")
        .Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::modeName)
        .Field("threshold", &AnimatorCondition::threshold);
    // These strings are the keys that asset files use; renaming a member is harmless, but renaming
    // a string breaks existing data.
    registry.Register<AnimatorTransition>("Engine.AnimatorTransition")
        .Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("duration", &AnimatorTransition::duration)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
    registry.Register<AnimatorState>("Engine.AnimatorState")
        .Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed);
    registry.Register<AnimatorLayer>("Engine.AnimatorLayer")
        .Field("name", &AnimatorLayer::name)
        .Field("weight", &AnimatorLayer::weight)
        .Field("defaultState", &AnimatorLayer::defaultState)
        .Field("states", &AnimatorLayer::states)
        .Field("transitions", &AnimatorLayer::transitions)
        .Field("entryTransitions", &AnimatorLayer::entryTransitions);
    registry.Register<AnimatorController, DataAsset>("Engine.AnimatorController")
        .Field("parameters", &AnimatorController::parameters)
        .Field("clips", &AnimatorController::clips)
        .Field("layers", &AnimatorController::layers);
}

} // namespace Engine
