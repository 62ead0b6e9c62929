#pragma once
// ComponentParent: a component that owns one ComponentChild of each class it lists and forwards
// its lifecycle to them, so that one object can carry several switchable behaviours.
//
// Forwarding walks the children in ChildTypes order and passes the parent:
//   Awake          OnParentCreated      (children allocated first if absent)
//   Start          OnParentFirstFrame
//   OnEnable       OnParentActivated
//   OnDisable      OnParentDeactivated
//   Update         OnFrame              (enabled children only)
//   LateUpdate     OnLateFrame          (enabled children only)
//   OnDestroy      OnParentDestroyed, then the children are destroyed
//   quitting       OnApplicationQuit    (while the parent is awake and not destroyed)
//   OnLoaded       OnLoaded             (children allocated first if absent)
//   OnUnload       OnUnload
// Apart from the two allocating hooks, a parent whose children are absent forwards nothing.
// A subclass overriding one of these hooks calls this class's version. A child's hook must not
// allocate or destroy the children.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/loading/IComponentHost.h"
#include "framework/loading/ILoaded.h"
#include "framework/loading/IUnloaded.h"
#include "framework/util/ComponentChild.h"

namespace Korvo {

class ComponentParent : public Engine::Behaviour,
                        public Loading::ILoaded,
                        public Loading::IUnloaded,
                        public Loading::IComponentHost {
public:
    // A child class: its identity and its parameterless construction.
    class ChildType {
    public:
        template <class T>
        static ChildType Of() {
            static_assert(std::is_base_of_v<ComponentChild, T>, "a child type derives from ComponentChild");
            static_assert(std::is_default_constructible_v<T>, "a child type has a parameterless constructor");
            return ChildType(typeid(T), [] { return std::unique_ptr<ComponentChild>(std::make_unique<T>()); });
        }

        std::type_index Type() const { return type; }
        std::unique_ptr<ComponentChild> Create() const { return factory(); }

    private:
        ChildType(std::type_index type, std::function<std::unique_ptr<ComponentChild>()> factory)
            : type(type), factory(std::move(factory)) {}

        std::type_index type;
        std::function<std::unique_ptr<ComponentChild>()> factory;
    };

    // The child classes this parent owns, in forwarding order; a class listed twice is an
    // argument error when the children are allocated.
    virtual std::vector<ChildType> ChildTypes() const = 0;

    // Replaces any children with one new, enabled instance of each class in ChildTypes.
    void AllocateChildren();
    // Destroys the children; until AllocateChildren runs again the parent has none.
    void DestroyChildren();

    // The child whose class is exactly T, or null. This and the other accessors below allocate
    // the children first if they are absent.
    template <class T>
    T* GetChild() {
        static_assert(std::is_base_of_v<ComponentChild, T>, "GetChild takes a ComponentChild type");
        return static_cast<T*>(FindChild(typeid(T)));
    }
    // Every child, in ChildTypes order.
    std::vector<ComponentChild*> GetChildren();

    // The flag of exactly that class; a class without a flag is a key-not-found error.
    bool IsChildEnabled(std::type_index type);
    template <class T>
    bool IsChildEnabled() {
        return IsChildEnabled(typeid(T));
    }
    // Sets the flag of exactly that class.
    void SetChildEnabled(std::type_index type, bool isEnabled);
    template <class T>
    void SetChildEnabled(bool isEnabled) {
        SetChildEnabled(typeid(T), isEnabled);
    }

    void OnLoaded() override;
    void OnUnload() override;

    void Invoke(std::string_view methodName, float time) override;
    void InvokeRepeating(std::string_view methodName, float time, float repeatRate) override;
    bool IsInvoking(std::string_view methodName) const override;
    bool IsInvoking() const override;
    Engine::RoutineId StartRoutine(Engine::Routine routine) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct ChildEntry {
        std::type_index type;
        std::unique_ptr<ComponentChild> child;
    };
    struct FlagEntry {
        std::type_index type;
        bool isEnabled;
    };

    void AllocateIfAbsent();
    ComponentChild* FindChild(std::type_index type);
    FlagEntry* FindFlag(std::type_index type);
    // Calls `hook` on every child (only the enabled ones with `enabledOnly`), if there are children.
    void Forward(void (ComponentChild::*hook)(ComponentParent&), bool enabledOnly = false);
    void OnApplicationQuitting();

    std::optional<std::vector<ChildEntry>> children;
    std::optional<std::vector<FlagEntry>> isChildEnabled;
};

} // namespace Korvo
