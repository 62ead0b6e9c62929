#pragma once
// CanvasGroup: fades and blocks a whole subtree of UI. Its alpha multiplies the alpha of every
// graphic on its object and below, and nested groups multiply together. With blocksRaycasts off
// pointer hit tests pass through the subtree's graphics; interactable is read by selectables.
// A disabled group has no effect.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneChanges.h"

namespace Engine {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    float Alpha() const { return alpha; }
    // Clamped to [0, 1].
    void SetAlpha(float value);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { SceneChanges::Set(interactable, value); }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { SceneChanges::Set(blocksRaycasts, value); }

    // The product of the alphas of the enabled groups on `object` and its ancestors.
    static float AlphaInHierarchy(const GameObject& object);
    // Whether every enabled group on `object` and its ancestors blocks raycasts.
    static bool BlocksRaycastsInHierarchy(const GameObject& object);

private:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

} // namespace Engine
