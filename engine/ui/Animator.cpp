#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"

namespace Engine {

namespace {

struct PropertyName {
    std::string_view name;
    int property;
};

float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
template <class V>
float AxisValue(V v, int axis) { return Axis(v, axis); }

} // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::SetController(Ref<AnimatorController> value) {
    controller = value;
    controllerTakenUp = true;
    parameterValues.clear();
    parameterHashes.clear();
    layers.clear();
    if (const AnimatorController* c = controller.Get()) {
        for (const AnimatorParameter& parameter : c->parameters) {
            parameterHashes.push_back(StringToHash(parameter.name));
            parameterValues.push_back(parameter.type == AnimatorParameterType::Float ? parameter.defaultFloat
                                      : parameter.type == AnimatorParameterType::Bool && parameter.defaultBool ? 1.0f
                                                                                                                : 0.0f);
        }
        layers.resize(c->layers.size());
        for (std::size_t i = 0; i < layers.size(); ++i) {
            layers[i].weight = i == 0 ? 1.0f : c->layers[i].weight;
        }
        EnterDefaultStates();
    }
    Bind();
}

void Animator::Rebind() { Bind(); }

void Animator::EnterDefaultStates() {
    const AnimatorController& c = *controller.Get();
    for (std::size_t l = 0; l < layers.size(); ++l) {
        LayerRun& run = layers[l];
        run = LayerRun{{c.layers[l].defaultStateIndex, 0}, {}, 0, 0, run.weight, true};
        for (const AnimatorTransition& entry : c.layers[l].entryTransitions) {
            if (ConditionsHold(entry, run)) {
                run.current.state = entry.toState;
                ConsumeTriggers(entry);
                break;
            }
        }
    }
}

void Animator::Bind() {
    bindings.clear();
    curveBindings.clear();
    layerBindings.clear();
    writtenPose.clear();
    writtenPosed.clear();
    const AnimatorController* c = controller.Get();
    if (!c) {
        pose.clear();
        posed.clear();
        return;
    }
    static constexpr PropertyName Names[] = {
        {"position.x", 0}, {"position.y", 1}, {"position.z", 2}, {"scale.x", 3}, {"scale.y", 4}, {"scale.z", 5},
        {"rotation.x", 6}, {"rotation.y", 7}, {"rotation.z", 8}, {"alpha", 9}, {"color.r", 10}, {"color.g", 11},
        {"color.b", 12}, {"color.a", 13}, {"active", 14},
    };
    for (const AnimationClip& clip : c->clips) {
        std::vector<int>& indices = curveBindings.emplace_back();
        for (const ClipCurve& curve : clip.curves) {
            const auto* name = std::find_if(std::begin(Names), std::end(Names),
                                            [&](const PropertyName& n) { return n.name == curve.property; });
            Transform* target = curve.path.empty() ? &GetTransform() : GetTransform().Find(curve.path);
            const std::string where = "the animator on '" + GetGameObject().Name() + "', clip \"" + clip.name + "\": ";
            if (name == std::end(Names)) {
                Log::Warning(where + "\"" + curve.property + "\" is no property an animator moves");
                indices.push_back(-1);
                continue;
            }
            if (!target) {
                Log::Warning(where + "no object \"" + curve.path + "\" below it");
                indices.push_back(-1);
                continue;
            }
            const auto property = static_cast<Property>(name->property);
            Component* component = target;
            if (property == Property::Alpha) {
                if (auto* group = target->GetComponent<CanvasGroup>()) {
                    component = group;
                } else {
                    component = target->GetComponent<Graphic>();
                }
            } else if (property >= Property::ColorR && property <= Property::ColorA) {
                component = target->GetComponent<Graphic>();
            }
            if (!component) {
                Log::Warning(where + "'" + target->GetGameObject().Name() + "' has nothing with \"" + curve.property + "\"");
                indices.push_back(-1);
                continue;
            }
            const auto existing = std::find_if(bindings.begin(), bindings.end(), [&](const Binding& b) {
                return b.component.Get() == component && b.property == property;
            });
            if (existing != bindings.end()) {
                indices.push_back(static_cast<int>(existing - bindings.begin()));
                continue;
            }
            Binding binding{Ref<GameObject>(&target->GetGameObject()), Ref<Component>(component), property, 0};
            // The value the property has now is what the states that leave it alone give it.
            binding.defaultValue = Read(binding);
            indices.push_back(static_cast<int>(bindings.size()));
            bindings.push_back(binding);
        }
    }
    for (const AnimatorLayer& layer : c->layers) {
        std::vector<std::size_t>& moved = layerBindings.emplace_back();
        for (const AnimatorState& state : layer.states) {
            if (state.clipIndex < 0) {
                continue;
            }
            for (const int b : curveBindings[static_cast<std::size_t>(state.clipIndex)]) {
                if (b >= 0 && std::find(moved.begin(), moved.end(), static_cast<std::size_t>(b)) == moved.end()) {
                    moved.push_back(static_cast<std::size_t>(b));
                }
            }
        }
    }
    pose.assign(bindings.size(), 0.0f);
    posed.assign(bindings.size(), 0);
}

const AnimatorParameter* Animator::Parameter(int id, AnimatorParameterType type, int& index) const {
    const AnimatorController* c = controller.Get();
    const auto found = std::find(parameterHashes.begin(), parameterHashes.end(), id);
    if (!c || found == parameterHashes.end()) {
        Log::Warning("the animator on '" + GetGameObject().Name() + "' has no parameter with id " + std::to_string(id));
        return nullptr;
    }
    index = static_cast<int>(found - parameterHashes.begin());
    const AnimatorParameter& parameter = c->parameters[static_cast<std::size_t>(index)];
    if (parameter.type != type) {
        Log::Warning("the animator on '" + GetGameObject().Name() + "': \"" + parameter.name + "\" is a " + parameter.typeName);
        return nullptr;
    }
    return &parameter;
}

bool Animator::GetBool(int id) const {
    int index = -1;
    return Parameter(id, AnimatorParameterType::Bool, index) && parameterValues[static_cast<std::size_t>(index)] != 0;
}

void Animator::SetBool(int id, bool value) {
    TakeUpSceneController();
    int index = -1;
    if (Parameter(id, AnimatorParameterType::Bool, index)) {
        parameterValues[static_cast<std::size_t>(index)] = value ? 1.0f : 0.0f;
    }
}

float Animator::GetFloat(int id) const {
    int index = -1;
    return Parameter(id, AnimatorParameterType::Float, index) ? parameterValues[static_cast<std::size_t>(index)] : 0.0f;
}

void Animator::SetFloat(int id, float value) {
    TakeUpSceneController();
    int index = -1;
    if (Parameter(id, AnimatorParameterType::Float, index)) {
        parameterValues[static_cast<std::size_t>(index)] = value;
    }
}

void Animator::SetTrigger(int id) {
    TakeUpSceneController();
    int index = -1;
    if (Parameter(id, AnimatorParameterType::Trigger, index)) {
        parameterValues[static_cast<std::size_t>(index)] = 1.0f;
    }
}

void Animator::ResetTrigger(int id) {
    TakeUpSceneController();
    int index = -1;
    if (Parameter(id, AnimatorParameterType::Trigger, index)) {
        parameterValues[static_cast<std::size_t>(index)] = 0.0f;
    }
}

bool Animator::HasParameter(std::string_view name, AnimatorParameterType type) const {
    const AnimatorController* c = controller.Get();
    const int index = c ? c->FindParameter(name) : -1;
    return index >= 0 && c->parameters[static_cast<std::size_t>(index)].type == type;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const AnimatorController* c = controller.Get();
    int found = -1;
    if (c) {
        for (int l = layer < 0 ? 0 : layer; l < static_cast<int>(layers.size()) && found < 0; ++l) {
            found = c->FindState(l, state);
            if (found >= 0) {
                layer = l;
            } else if (layer >= 0) {
                break;
            }
        }
    }
    if (found < 0) {
        Log::Warning("the animator on '" + GetGameObject().Name() + "' has no state \"" + std::string(state) + "\"" +
                     (layer >= 0 ? " on layer " + std::to_string(layer) : ""));
        return;
    }
    LayerRun& run = layers[static_cast<std::size_t>(layer)];
    run.current = {found, normalizedTime * Length(layer, found)};
    run.previous = {};
    run.transitionElapsed = run.transitionDuration = 0;
    run.enteredThisFrame = true;
}

int Animator::GetLayerIndex(std::string_view name) const {
    if (const AnimatorController* c = controller.Get()) {
        for (std::size_t i = 0; i < c->layers.size(); ++i) {
            if (c->layers[i].name == name) {
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        throw ArgumentError("layer " + std::to_string(layer) + " is out of range");
    }
    return layers[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= LayerCount()) {
        throw ArgumentError("layer " + std::to_string(layer) + " is out of range");
    }
    if (layer > 0) {
        layers[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
    }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount() || !controller) {
        throw ArgumentError("layer " + std::to_string(layer) + " is out of range");
    }
    const LayerRun& run = layers[static_cast<std::size_t>(layer)];
    const AnimatorState& state = controller->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(run.current.state)];
    const float length = Length(layer, run.current.state);
    const bool loop = state.clipIndex >= 0 && controller->clips[static_cast<std::size_t>(state.clipIndex)].loop;
    return {state.name, StringToHash(state.name), run.current.time / length, length, loop};
}

bool Animator::IsInTransition(int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        throw ArgumentError("layer " + std::to_string(layer) + " is out of range");
    }
    return layers[static_cast<std::size_t>(layer)].previous.state >= 0;
}

float Animator::Length(int layer, int state) const {
    const AnimatorState& s = controller->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    return s.clipIndex < 0 ? 1.0f : controller->clips[static_cast<std::size_t>(s.clipIndex)].length;
}

bool Animator::ConditionsHold(const AnimatorTransition& transition, const LayerRun& run) const {
    if (transition.exitTime >= 0 && transition.fromState >= 0) {
        const int layer = static_cast<int>(&run - layers.data());
        if (run.current.time / Length(layer, run.current.state) < transition.exitTime) {
            return false;
        }
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        const float value = parameterValues[static_cast<std::size_t>(condition.parameterIndex)];
        bool holds = false;
        switch (condition.mode) {
        case AnimatorConditionMode::If: holds = value != 0; break;
        case AnimatorConditionMode::IfNot: holds = value == 0; break;
        case AnimatorConditionMode::Greater: holds = value > condition.threshold; break;
        case AnimatorConditionMode::Less: holds = value < condition.threshold; break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        const auto index = static_cast<std::size_t>(condition.parameterIndex);
        if (controller->parameters[index].type == AnimatorParameterType::Trigger) {
            parameterValues[index] = 0;
        }
    }
}

void Animator::AdvanceLayer(std::size_t layerIndex, float seconds) {
    const AnimatorLayer& layer = controller->layers[layerIndex];
    LayerRun& run = layers[layerIndex];
    const float speed = layer.states[static_cast<std::size_t>(run.current.state)].speed;
    if (!run.enteredThisFrame) {
        run.current.time += seconds * speed;
        if (run.previous.state >= 0) {
            run.previous.time += seconds * layer.states[static_cast<std::size_t>(run.previous.state)].speed;
            run.transitionElapsed += seconds;
            if (run.transitionElapsed >= run.transitionDuration) {
                run.previous = {};
            }
        }
    }
    run.enteredThisFrame = false;

    const AnimatorTransition* taken = nullptr;
    for (const AnimatorTransition& transition : layer.transitions) {
        const bool fromHere = transition.fromState == run.current.state;
        const bool fromAny = transition.fromState < 0 && (transition.canTransitionToSelf || transition.toState != run.current.state);
        if ((fromHere || fromAny) && ConditionsHold(transition, run)) {
            taken = &transition;
            break;
        }
    }
    if (!taken) {
        return;
    }
    ConsumeTriggers(*taken);
    if (taken->duration > 0) {
        run.previous = run.current;
        run.transitionElapsed = 0;
        run.transitionDuration = taken->duration;
    } else {
        run.previous = {};
    }
    run.current = {taken->toState, 0};
}

float Animator::StateValue(int layer, const StatePlay& play, std::size_t binding) const {
    const AnimatorState& state = controller->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(play.state)];
    if (state.clipIndex >= 0) {
        const auto clipIndex = static_cast<std::size_t>(state.clipIndex);
        const AnimationClip& clip = controller->clips[clipIndex];
        const std::vector<int>& curves = curveBindings[clipIndex];
        for (std::size_t i = 0; i < curves.size(); ++i) {
            if (curves[i] == static_cast<int>(binding)) {
                const float time = clip.loop ? std::fmod(play.time, clip.length) : std::min(play.time, clip.length);
                return clip.curves[i].curve.Evaluate(time);
            }
        }
    }
    return bindings[binding].defaultValue;
}

void Animator::Advance(float seconds) {
    if (!controller) {
        return;
    }
    for (std::size_t l = 0; l < layers.size(); ++l) {
        AdvanceLayer(l, seconds);
    }
    WritePose();
}

void Animator::WritePose() {
    std::fill(posed.begin(), posed.end(), 0);
    for (std::size_t l = 0; l < layers.size(); ++l) {
        const LayerRun& run = layers[l];
        const int layer = static_cast<int>(l);
        const float blend = run.previous.state >= 0 && run.transitionDuration > 0
                                ? std::clamp(run.transitionElapsed / run.transitionDuration, 0.0f, 1.0f)
                                : 1.0f;
        for (const std::size_t b : layerBindings[l]) {
            float value = StateValue(layer, run.current, b);
            if (blend < 1.0f) {
                value = Mathf::LerpUnclamped(StateValue(layer, run.previous, b), value, blend);
            }
            const float below = posed[b] ? pose[b] : bindings[b].defaultValue;
            pose[b] = l == 0 ? value : Mathf::LerpUnclamped(below, value, run.weight);
            posed[b] = 1;
        }
    }
    // With no change to the scene since the last write the properties still hold what it wrote:
    // the same pose needs no write, nor the reads that compare.
    if (SceneChanges::Count() == writtenAtChange && pose == writtenPose && posed == writtenPosed) {
        return;
    }
    for (std::size_t b = 0; b < bindings.size(); ++b) {
        if (posed[b]) {
            Write(bindings[b], pose[b]);
        }
    }
    writtenPose = pose;
    writtenPosed = posed;
    writtenAtChange = SceneChanges::Count();
}

float Animator::Read(const Binding& binding) {
    Component* component = binding.component.Get();
    if (!component) {
        return 0;
    }
    const auto axis = [&](Property first) { return static_cast<int>(binding.property) - static_cast<int>(first); };
    auto* transform = dynamic_cast<Transform*>(component);
    switch (binding.property) {
    case Property::PositionX:
    case Property::PositionY:
    case Property::PositionZ:
        if (auto* rect = dynamic_cast<RectTransform*>(transform); rect && binding.property != Property::PositionZ) {
            return AxisValue(rect->AnchoredPosition(), axis(Property::PositionX));
        }
        return AxisValue(transform->LocalPosition(), axis(Property::PositionX));
    case Property::ScaleX:
    case Property::ScaleY:
    case Property::ScaleZ: return AxisValue(transform->LocalScale(), axis(Property::ScaleX));
    case Property::RotationX:
    case Property::RotationY:
    case Property::RotationZ: return AxisValue(transform->LocalEulerAngles(), axis(Property::RotationX));
    case Property::Alpha:
        if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
            return group->Alpha();
        }
        return static_cast<Graphic*>(component)->GetColor().a;
    case Property::ColorR: return static_cast<Graphic*>(component)->GetColor().r;
    case Property::ColorG: return static_cast<Graphic*>(component)->GetColor().g;
    case Property::ColorB: return static_cast<Graphic*>(component)->GetColor().b;
    case Property::ColorA: return static_cast<Graphic*>(component)->GetColor().a;
    case Property::Active: return component->GetGameObject().ActiveSelf() ? 1.0f : 0.0f;
    }
    return 0;
}

void Animator::Write(const Binding& binding, float value) {
    Component* component = binding.component.Get();
    // Unchanged values are not set again: a still pose leaves layouts and meshes alone.
    if (!component || Read(binding) == value) {
        return;
    }
    const auto axis = [&](Property first) { return static_cast<int>(binding.property) - static_cast<int>(first); };
    auto* transform = dynamic_cast<Transform*>(component);
    auto setColor = [&](int channel) {
        auto* graphic = static_cast<Graphic*>(component);
        Color color = graphic->GetColor();
        (channel == 0 ? color.r : channel == 1 ? color.g : channel == 2 ? color.b : color.a) = value;
        graphic->SetColor(color);
    };
    switch (binding.property) {
    case Property::PositionX:
    case Property::PositionY:
    case Property::PositionZ:
        if (auto* rect = dynamic_cast<RectTransform*>(transform); rect && binding.property != Property::PositionZ) {
            Vector2 p = rect->AnchoredPosition();
            Axis(p, axis(Property::PositionX)) = value;
            rect->SetAnchoredPosition(p);
        } else {
            Vector3 p = transform->LocalPosition();
            Axis(p, axis(Property::PositionX)) = value;
            transform->SetLocalPosition(p);
        }
        break;
    case Property::ScaleX:
    case Property::ScaleY:
    case Property::ScaleZ: {
        Vector3 scale = transform->LocalScale();
        Axis(scale, axis(Property::ScaleX)) = value;
        transform->SetLocalScale(scale);
        break;
    }
    case Property::RotationX:
    case Property::RotationY:
    case Property::RotationZ: {
        Vector3 euler = transform->LocalEulerAngles();
        Axis(euler, axis(Property::RotationX)) = value;
        transform->SetLocalEulerAngles(euler);
        break;
    }
    case Property::Alpha:
        if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
            group->SetAlpha(value);
        } else {
            setColor(3);
        }
        break;
    case Property::ColorR: setColor(0); break;
    case Property::ColorG: setColor(1); break;
    case Property::ColorB: setColor(2); break;
    case Property::ColorA: setColor(3); break;
    case Property::Active: component->GetGameObject().SetActive(value >= 0.5f); break;
    }
}

void Animator::Awake() { TakeUpSceneController(); }

void Animator::TakeUpSceneController() {
    if (controller && !controllerTakenUp) {
        SetController(controller);
    }
}

void Animator::LateUpdate() {
    Advance(speed * (updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()));
}

} // namespace Engine
