#pragma once
// Screen: the root component of one piece of user interface, on the root object of its canvas.
// No code orders a screen to show: once a frame it decides for itself, from the current game
// state (VisibleInCertainGameStates) or from its subclass (ScriptControlsVisibility), and
// animates in and out through the "isVisible" bool of its own animator.
//
// Life cycle: NotVisible -> AnimatingIn -> Visible -> AnimatingOut -> NotVisible. A screen
// animating in that should hide reverses into AnimatingOut, and one animating out that should
// show reverses into AnimatingIn. Visible is reached only when the show animation has played to
// its end, NotVisible only when the hide animation has (or on destruction).
//
// Per frame (Update): decide when a decision is due, otherwise take one animation step; then,
// on a change, the state-change actions, OnScreenVisibilityStateDidChange and the visibility
// listeners; while Visible, OnScreenUpdate and the update listeners; then the safe-area fit.
//
// Buttons below a screen are interactable only while it is Visible: their authored flags are
// cached when it starts hiding (and when it is created) and put back when it is shown.
// Subclasses that override Awake, OnDestroy or Update call the base first.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputDevice.h"
#include "engine/ui/Selectable.h"
#include "framework/loading/ILoaded.h"
#include "framework/loading/IUnloaded.h"
#include "framework/ui/VisibilityState.h"

namespace Engine {
class Animator;
class InputActionAsset;
class Canvas;
class CanvasGroup;
class Component;
class Transform;
class TypeInfo;
} // namespace Engine

namespace Korvo {
class GameState;
class GameStateSystem;
namespace Input {
class KorvoEventSystem;
}
} // namespace Korvo

namespace Korvo::UI {

class Screen : public Engine::Behaviour, public Loading::ILoaded, public Loading::IUnloaded {
public:
    using VisibilityState = Korvo::UI::VisibilityState;

    enum class VisibilityCondition : std::int32_t {
        VisibleInCertainGameStates = 0,
        ScriptControlsVisibility = 1,
    };

    ~Screen() override;

    // Every live screen, in creation order.
    static const std::vector<Screen*>& GetAllScreens();

    VisibilityState GetVisibilityState() const { return Visibility; }
    // Visible, and no other shown screen with buttons has a higher priority.
    bool IsScreenInputAllowed() const;
    // False when another enabled screen that is AnimatingIn or Visible, has at least one child
    // button and a strictly greater priority exists.
    bool GetHasHighestPriorityOfAllVisibleScreens() const;

    GameStateSystem* GetGameStateSystem() const { return gameStateSystem; }
    // Unscaled time at which the screen last became Visible.
    float TimeLastBecameVisible() const { return timeLastBecameVisible; }
    const std::vector<Engine::Ref<Engine::Selectable>>& ChildButtons() const { return childButtons; }
    const std::vector<Engine::Ref<Engine::Animator>>& NestedAnimators() const { return nestedAnimators; }

    virtual Engine::Selectable* GetFirstSelectedButton() const { return firstSelectedButton.Get(); }

    // Gives every screen below `container` its drawing order among its siblings by ascending
    // priority (stable), so higher priorities draw on top.
    static void SortTransformHierarchyByScreenPriority(Engine::Transform& container);

    // Drops the highlighted or pressed look left over from the last interaction. A null button
    // is an argument-null error "button cannot be null".
    static void ResetButtonState(Engine::Selectable* button);

    void OnLoaded() override;
    void OnUnload() override;

    // Configured in the scene.
    VisibilityCondition visibilityCondition = VisibilityCondition::VisibleInCertainGameStates;
    std::vector<std::string> gameStatesToShowIn; // full type names, "GameStates.TitleState"
    Engine::Ref<Engine::Selectable> firstSelectedButton;
    bool rememberButtonSelectionAcrossScreens = false;
    std::vector<Engine::Ref<Engine::Selectable>> buttonsToExcludeFromBeingRemembered;
    std::int32_t priority = 0;
    bool autoScaleToSafeArea = true;

protected:
    Screen();

    // The game-state types this screen shows in; by default those named by gameStatesToShowIn.
    virtual std::vector<const Engine::TypeInfo*> GetGameStatesToShowIn() const { return gameStateTypesToShowIn; }
    virtual void OnScreenLoaded() {}
    virtual void OnScreenVisibilityStateDidChange(VisibilityState visibilityState) { (void)visibilityState; }
    // Every frame while Visible.
    virtual void OnScreenUpdate() {}
    virtual void OnScreenUnloaded() {}
    // Consulted only under ScriptControlsVisibility.
    virtual bool GetIsCurrentlyForcedVisible() const { return false; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:

    void UpdateVisibilityState(bool forced);
    bool IsGameStateToShowIn(const GameState* state) const;
    void UpdateAnimation();
    void OnVisibilityStateChanged();
    void MakeAllButtonsNonInteractable();
    void FitToSafeArea();
    void OnGameStateDidChange(GameState* state);

    // Controller focus (ScreenFocus.cpp).
    void SelectFirstButtonsAndFollowEventSystems();
    void RememberSelectionsAndStopFollowing();
    void StopFollowingEventSystems();
    void SelectFirstSelectedButton(Input::KorvoEventSystem& eventSystem);
    void OnEventSystemDeviceChanged(Input::KorvoEventSystem& eventSystem, const Engine::InputDevicePtr& inputDevice,
                                    const Engine::InputDevicePtr& previousInputDevice);
    void OnNavigateAction(const Engine::InputAction::CallbackContext& context);
    bool IsChildButton(const Engine::Selectable* selectable) const;

    struct FollowedEventSystem {
        Engine::Ref<Input::KorvoEventSystem> eventSystem;
        Engine::EventToken deviceChanged;
        Engine::InputAction* navigate = nullptr; // lives as long as the map's asset, kept below
        std::shared_ptr<Engine::InputActionAsset> navigateAsset;
        Engine::EventToken navigatePerformed;
    };

    std::vector<const Engine::TypeInfo*> gameStateTypesToShowIn;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    bool canvasGroupDefaultInteractable = true;
    bool canvasGroupDefaultBlocksRaycasts = true;
    float canvasGroupDefaultAlpha = 1;
    Engine::Ref<Engine::Animator> animator;
    GameStateSystem* gameStateSystem = nullptr;
    Engine::EventToken gameStateSubscription;
    Engine::Ref<Engine::RectTransform> rectTransform;
    VisibilityState Visibility = VisibilityState::NotVisible;
    VisibilityState visibilityStateLastFrame = VisibilityState::NotVisible;
    static int IsVisibleHash;
    float timeLastBecameVisible = 0;
    bool visibilityStateUpdateIsRequired = true;
    bool wasForcedVisibleLastFrame = false;
    std::vector<Engine::Ref<Engine::Animator>> nestedAnimators;
    std::vector<bool> nestedAnimatorsDefaultState;
    std::vector<Engine::Ref<Engine::Selectable>> childButtons;
    std::vector<Engine::Ref<Engine::Component>> updateListeners;
    std::vector<Engine::Ref<Engine::Component>> visibilityChangeListeners;
    // By the event system's instance id: one remembered highlight per local player.
    std::map<int, Engine::Ref<Engine::Selectable>> lastSelectedButton;
    std::vector<FollowedEventSystem> followedEventSystems;
    Engine::Rect lastSafeArea;
    bool hasAppliedSafeArea = false;
    std::vector<std::pair<Engine::Ref<Engine::Selectable>, bool>> buttonIsInteractableCache;
};

} // namespace Korvo::UI
