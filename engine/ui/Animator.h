#pragma once
// Animator: runs an AnimatorController on its object. Each frame (in LateUpdate, after the
// behaviours' updates have set its parameters) it advances every layer's current state on the
// game clock or, with updateMode UnscaledTime, the real one; takes at most one transition per
// layer whose conditions hold; and writes the blended values of the states' clips to the
// properties they move. A property no state of a layer moves keeps whatever it has.
//
// A state entered this frame (by a transition or Play) starts at time 0 and first advances in the
// next frame, so a state with a clip of length L reports normalised time 1 in the frame in which
// L seconds have passed since the frame it was entered. During a transition the current state is
// the one being entered; the one being left only fades out.
//
// Disabling the animator freezes it: its states, times and parameters stay until it is enabled.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/AnimatorController.h"

namespace Engine {

class Component;
class TypeRegistry;
class GameObject;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    std::string_view name; // valid while the controller is
    int nameHash = 0;
    float normalizedTime = 0; // time in the state / its clip's length; goes past 1 when it ends
    float length = 0;         // seconds
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    // The id of a parameter or state name (32-bit FNV-1a), for the calls by id.
    static int StringToHash(std::string_view name);

    // Runs `value` from its default states and parameter values, bound to this object's
    // hierarchy as it is now (a curve whose path names no object is skipped with a warning).
    // Null stops the animator. The controller must be linked (see AnimatorController::Link).
    void SetController(Ref<AnimatorController> value);
    const AnimatorController* GetController() const { return controller.Get(); }
    // Binds the curves again, after the hierarchy below the animator changed.
    void Rebind();

    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // Multiplies the clock's step in LateUpdate: 2 plays everything in half the time.
    float speed = 1;

    // Parameters by name or id. An unknown parameter, or one of another type, is logged as a
    // warning and ignored (reads give false or 0).
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    // Whether the controller has a parameter of that name and type (no warning either way).
    bool HasParameter(std::string_view name, AnimatorParameterType type) const;

    // Makes `state` the current state of `layer` (-1: the first layer that has it) at
    // `normalizedTime`, ending any transition; the pose follows at the next evaluation. An
    // unknown state or layer is logged as a warning.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);

    int LayerCount() const { return static_cast<int>(layers.size()); }
    // -1 when there is none.
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    // The first layer's weight is always 1; an index out of range is an argument error.
    void SetLayerWeight(int layer, float weight);
    // The current state of `layer`; an index out of range is an argument error.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // One evaluation: advance by `seconds`, take transitions, write the pose. LateUpdate calls
    // it with the frame's step of the chosen clock.
    void Advance(float seconds);

protected:
    // Takes up a controller that scene data set before the object woke (TakeUpSceneController).
    void Awake() override;
    void LateUpdate() override;

private:
    friend void RegisterEngineTypes(TypeRegistry& registry);

    enum class Property : std::uint8_t {
        PositionX, PositionY, PositionZ, ScaleX, ScaleY, ScaleZ, RotationX, RotationY, RotationZ,
        Alpha, ColorR, ColorG, ColorB, ColorA, Active,
    };
    struct Binding {
        Ref<GameObject> object;
        Ref<Component> component; // what the property lives on
        Property property;
        float defaultValue;
    };
    struct StatePlay {
        int state = -1;
        float time = 0; // seconds in the state
    };
    struct LayerRun {
        StatePlay current;
        StatePlay previous;       // fading out during a transition; state -1 otherwise
        float transitionElapsed = 0;
        float transitionDuration = 0;
        float weight = 1;
        bool enteredThisFrame = true;
    };

    const AnimatorParameter* Parameter(int id, AnimatorParameterType type, int& index) const;
    void Bind();
    void EnterDefaultStates();
    void AdvanceLayer(std::size_t layerIndex, float seconds);
    bool ConditionsHold(const AnimatorTransition& transition, const LayerRun& run) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    float Length(int layer, int state) const;
    // The value state `play` of `layer` gives binding b (its default when the clip leaves it).
    float StateValue(int layer, const StatePlay& play, std::size_t binding) const;
    void WritePose();
    static float Read(const Binding& binding);
    static void Write(const Binding& binding, float value);

    // Takes up the controller scene data set, once: on waking, or when a component that woke
    // first sets a parameter.
    void TakeUpSceneController();

    Ref<AnimatorController> controller;
    bool controllerTakenUp = false; // by SetController
    std::vector<float> parameterValues;
    std::vector<int> parameterHashes;
    std::vector<LayerRun> layers;
    std::vector<Binding> bindings;
    // For each clip, the binding of each of its curves (-1: skipped).
    std::vector<std::vector<int>> curveBindings;
    // For each layer, the bindings some clip of its states moves.
    std::vector<std::vector<std::size_t>> layerBindings;
    std::vector<float> pose;     // one value a binding
    std::vector<char> posed;     // whether some layer wrote the binding this evaluation
    // The pose written last, and SceneChanges' count just after.
    std::vector<float> writtenPose;
    std::vector<char> writtenPosed;
    std::uint64_t writtenAtChange = 0;
};

} // namespace Engine
