#pragma once
// Systems: the registry of game-wide systems, one instance of every concrete System class,
// created at start-up and kept until the application quits.
//
// Start-up runs in three steps driven by the engine's start-up sequence:
//   OnStart          discovery, priority sort, Setup then OnUnpaused on every system
//   OnPreSceneLoad   the driver object "Systems" (kept across scene loads) and the per-frame
//                    tick, hooked just before components' Update; SetupSceneObjects on every system
//   (the game's EntryPoint runs after the first scene has loaded)
// At quit, systems are paused and cleaned up in reverse tick order.
//
// Discovery takes the creatable types derived from System in the type registry's order: the
// framework registers its list before the game, each in declaration order. The sort keeps that
// order among equal priorities.

#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"

namespace Korvo {

// The driver component on the "Systems" object: host of every system's routines.
class Handler : public Engine::Behaviour {};

class Systems {
public:
    // Abstract: only its subclasses are discovered.
    class System {
    public:
        System() = default;
        virtual ~System() = 0;
        System(const System&) = delete;
        System& operator=(const System&) = delete;

        // Higher ticks first.
        virtual int Priority() const { return 0; }
        virtual bool AutomaticallyCreateOnBoot() const { return true; }
        // Other systems exist and may be fetched; no scene is loaded yet.
        virtual void Setup() {}
        // Creates the system's own scene objects.
        virtual void SetupSceneObjects() {}
        // Releases everything at quit.
        virtual void Cleanup() {}
        virtual void OnPaused() {}
        virtual void OnUnpaused() {}
        // Per-frame work. The base clears shouldTick, so a system that does not override it is
        // ticked exactly once.
        virtual void OnTick() { shouldTick = false; }

        bool IsPaused() const { return isPaused; }
        bool ShouldTick() const { return shouldTick; }
        // Stops ticking (OnPaused once, however often it is called).
        void PauseTick();
        // Resumes ticking (OnUnpaused once, only when paused).
        void UnpauseTick();

        // Runs a routine on the registry's driver component, which lives as long as the
        // registry. Before the pre-scene-load step this is an invalid-operation error.
        Engine::RoutineId StartRoutine(Engine::Routine routine);
        void StopRoutine(Engine::RoutineId id);

    protected:
        bool shouldTick = true;
        bool isPaused = false;

    private:
        friend class Systems;
    };

    struct SystemReference {
        std::type_index Type;
        std::unique_ptr<Korvo::Systems::System> System;
    };

    // The system whose class is exactly `type`, or null.
    static System* Get(std::type_index type);
    template <class T>
    static T* Get() {
        return static_cast<T*>(Get(typeid(T)));
    }

    // Creates and registers a system of exactly T at run time, after all others. Null when one
    // is registered already or it can't be created. SetupSceneObjects is not called.
    template <class T>
    static T* CreateSystem() {
        static_assert(std::is_base_of_v<System, T>, "CreateSystem takes a System type");
        if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
            return nullptr;
        } else {
            if (Get(typeid(T))) {
                return nullptr;
            }
            std::unique_ptr<T> instance;
            try {
                instance = std::make_unique<T>();
            } catch (...) {
                return nullptr;
            }
            T* raw = instance.get();
            return AddAtRunTime(typeid(T), std::move(instance)) ? raw : nullptr;
        }
    }

    // Pauses, cleans up and removes the system of exactly T, if there is one.
    template <class T>
    static void DestroySystem() {
        DestroySystem(typeid(T));
    }
    static void DestroySystem(std::type_index type);

    // The engine's start-up points and the per-frame tick; each start-up step runs once.
    static void OnStart();
    static void OnPreSceneLoad();
    static void OnTick();
    // On the quitting notice: pause and clean up every system in reverse order.
    static void Cleanup();

    // The systems in tick order.
    static const std::vector<SystemReference>& All();
    // The driver component, or null before the pre-scene-load step and after cleanup.
    static Handler* GetHandler();

    // Forgets every system, the driver and the step flags without calling any hook, for test
    // fixtures that start a fresh registry.
    static void ResetForTests();

private:
    static bool AddAtRunTime(std::type_index type, std::unique_ptr<System> instance);
    static void Setup();
};

} // namespace Korvo
