#pragma once
// Behaviour: a component with an enabled flag, per-frame hooks, routines and delayed calls.
//
// Lifecycle (each hook is called at most as listed; an exception from a hook is logged and the
// engine goes on):
//   Awake       once, when the game object first becomes active in the hierarchy (for objects
//               built by a scene builder: after the whole scene exists)
//   OnEnable    each time the behaviour becomes enabled while its object is active in the hierarchy
//   Start       once, before the first Update, in the frame after the behaviour was first enabled
//               (or the same frame, when enabled before that frame's Update step)
//   Update      every frame while enabled and active
//   LateUpdate  every frame after routines, while enabled and active
//   OnDisable   each time it stops being enabled and active (disabled, object deactivated,
//               or destroyed)
//   OnDestroy   once, when it is destroyed, if Awake ran
// Deactivating the game object (or destroying it) stops the behaviour's routines; disabling
// only the behaviour does not. Delayed calls die with the behaviour.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"

namespace Engine {

class Behaviour : public Component {
public:
    Behaviour() = default;
    ~Behaviour() override;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, and its game object active in the hierarchy.
    bool IsActiveAndEnabled() const { return isLive; }

    // Runs `routine` on this behaviour at once up to its first wait (see Routine.h). The
    // object must be active in the hierarchy: otherwise an invalid-operation error.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Calls the registered handler `method` of this behaviour's type after `delay` seconds of
    // game time (and then every `repeatRate` seconds for InvokeRepeating). A method that is
    // not registered on the type is an argument error.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Component;
    friend class Runtime;

    // Hook runners used by the engine; they keep the flags and report exceptions.
    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunDestroy();
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();

    bool enabled = true;
    bool isAwake = false;
    bool isLive = false;      // OnEnable ran and OnDisable has not
    bool isStarted = false;
    bool isDestroyed = false; // OnDestroy ran
    std::size_t updateSlot = SIZE_MAX;
};

} // namespace Engine
