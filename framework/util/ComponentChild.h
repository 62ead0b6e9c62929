#pragma once
// ComponentChild: a plain behaviour object owned by a ComponentParent, which forwards its own
// lifecycle to it (see ComponentParent.h). Every hook receives the owning parent and does
// nothing by default.

#include "engine/core/Ref.h"

namespace Korvo {

class ComponentParent;

class ComponentChild {
public:
    ComponentChild() = default;
    virtual ~ComponentChild() = default;
    ComponentChild(const ComponentChild&) = delete;
    ComponentChild& operator=(const ComponentChild&) = delete;

    // The owning parent, or null before one is set or once it is destroyed.
    ComponentParent* Parent() const { return parent.Get(); }
    void SetParent(ComponentParent* value);

    // The parent's flag for this child's exact class; without a parent, an invalid-operation error.
    bool IsEnabled() const;
    void SetEnabled(bool isEnabled);

    virtual void OnParentCreated(ComponentParent&) {}
    virtual void OnParentFirstFrame(ComponentParent&) {}
    virtual void OnParentActivated(ComponentParent&) {}
    virtual void OnParentDeactivated(ComponentParent&) {}
    // Per-frame work; only while this child is enabled.
    virtual void OnFrame(ComponentParent&) {}
    // Per-physics-step work; the engine has no physics step, so nothing calls it yet.
    virtual void OnPhysicsStep(ComponentParent&) {}
    // Late per-frame work; only while this child is enabled.
    virtual void OnLateFrame(ComponentParent&) {}
    virtual void OnParentDestroyed(ComponentParent&) {}
    virtual void OnApplicationQuit(ComponentParent&) {}
    // Authoring-tool drawing; the parent never calls it.
    virtual void OnDrawGuides(ComponentParent&) {}
    virtual void OnLoaded(ComponentParent&) {}
    virtual void OnUnload(ComponentParent&) {}

private:
    ComponentParent& RequireParent() const;

    Engine::Ref<ComponentParent> parent;
};

} // namespace Korvo
