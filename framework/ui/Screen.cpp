/*
 * Runs the life of a UI screen through NotVisible, AnimatingIn, Visible and AnimatingOut. Game
 * state changes and script forcing only request a new decision; Update takes it, lets the animator
 * carry the screen to the end of its transition, and then reports the change to the buttons, the
 * hooks and the listeners gathered by Awake. Awake must therefore run first. All awake screens
 * share one list, through which a screen finds out whether another of higher priority holds the
 * input.
 */
#include "framework/ui/Screen.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Animator.h"
#include "framework/core/GameState.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/platform/Display.h"
#include "framework/ui/IScreenUpdateListener.h"
#include "framework/ui/IScreenVisibilityChangeListener.h"

namespace Korvo::UI {

// Zero means not computed yet; UpdateAnimation fills it on first use, for all screens.
int Screen::IsVisibleHash = 0;

namespace {

// A local static is built on the first call, so the list exists whichever code asks for it first.
std::vector<Screen*>& AllScreensList() {
    static std::vector<Screen*> screens;
    return screens;
}

} // namespace

Screen::Screen() = default;

Screen::~Screen() {
    // A screen destroyed without ever waking (its object never active) is still listed.
    auto& all = AllScreensList();
    // Does nothing for a screen that OnDestroy has already taken off the list.
    std::erase(all, this);
}

const std::vector<Screen*>& Screen::GetAllScreens() { return AllScreensList(); }

bool Screen::IsScreenInputAllowed() const {
    return Visibility == VisibilityState::Visible && GetHasHighestPriorityOfAllVisibleScreens();
}

// Only a strictly higher priority blocks, so two screens of priority 5 both keep their input. The
// other screen must be enabled, contain at least one selectable, and be shown or animating in; one
// that is animating out no longer counts.
bool Screen::GetHasHighestPriorityOfAllVisibleScreens() const {
    for (const Screen* other : AllScreensList()) {
        if (other == this) {
            continue;
        }
        const bool shown = other->Visibility == VisibilityState::AnimatingIn || other->Visibility == VisibilityState::Visible;
        if (shown && other->IsEnabled() && other->priority > priority && !other->childButtons.empty()) {
            return false;
        }
    }
    return true;
}

void Screen::SortTransformHierarchyByScreenPriority(Engine::Transform& container) {
    std::vector<Screen*> screens = container.GetGameObject().GetComponentsInChildren<Screen>(true);
    // Ascending and stable: priorities 3, 1, 3 get the order 1, 3, 3, and the two equal screens
    // keep their relative order.
    std::stable_sort(screens.begin(), screens.end(), [](const Screen* a, const Screen* b) { return a->priority < b->priority; });
    for (std::size_t i = 0; i < screens.size(); ++i) {
        screens[i]->GetTransform().SetSiblingIndex(static_cast<int>(i));
    }
}

void Screen::ResetButtonState(Engine::Selectable* button) {
    if (!button) {
        throw Engine::ArgumentNullError("button cannot be null");
    }
    const bool wasEnabled = button->IsEnabled();
    const bool wasInteractable = button->InteractableSelf();
    // Passing through both false and true gives each flag at least one real change whatever its
    // starting value, so the button's reactions to a change run. The saved values are put back at
    // the end.
    button->SetEnabled(false);
    button->SetEnabled(true);
    button->SetInteractable(false);
    button->SetInteractable(true);
    button->SetEnabled(wasEnabled);
    button->SetInteractable(wasInteractable);
}

// The next Update decides the visibility even if no game state change follows, so a screen loaded
// during one of its own states still appears.
void Screen::OnLoaded() {
    visibilityStateUpdateIsRequired = true;
    OnScreenLoaded();
}

void Screen::OnUnload() { OnScreenUnloaded(); }

void Screen::Awake() {
    auto& all = AllScreensList();
    // Keeps the screen from being listed twice.
    if (std::find(all.begin(), all.end(), this) == all.end()) {
        all.push_back(this);
    }

    Engine::GameObject& object = GetGameObject();
    canvas = object.GetComponent<Engine::Canvas>();
    canvasGroup = object.GetComponent<Engine::CanvasGroup>();
    animator = object.GetComponent<Engine::Animator>();
    gameStateSystem = Systems::Get<GameStateSystem>();
    rectTransform = dynamic_cast<Engine::RectTransform*>(&GetTransform());

    childButtons.clear();
    for (Engine::Selectable* button : object.GetComponentsInChildren<Engine::Selectable>()) {
        childButtons.emplace_back(button);
    }
    // The listeners are stored as component references and cast again at each use; an empty
    // reference casts to null and is skipped.
    updateListeners.clear();
    visibilityChangeListeners.clear();
    for (Engine::Component* component : object.GetComponentsInChildren<Engine::Component>()) {
        if (dynamic_cast<IScreenUpdateListener*>(component)) {
            updateListeners.emplace_back(component);
        }
        if (dynamic_cast<IScreenVisibilityChangeListener*>(component)) {
            visibilityChangeListeners.emplace_back(component);
        }
    }
    nestedAnimators.clear();
    nestedAnimatorsDefaultState.clear();
    for (Engine::Animator* nested : object.GetComponentsInChildren<Engine::Animator>()) {
        // The screen's own animator is left out because UpdateAnimation switches it. The two lists
        // stay parallel: entry i of one belongs to entry i of the other.
        if (nested != animator.Get()) {
            nestedAnimators.emplace_back(nested);
            nestedAnimatorsDefaultState.push_back(nested->IsEnabled());
        }
    }
    gameStateTypesToShowIn.clear();
    const Engine::TypeRegistry& types = Engine::Runtime::Current().Types();
    const Engine::TypeInfo* gameStateBase = types.Find<GameState>();
    for (const std::string& name : gameStatesToShowIn) {
        const Engine::TypeInfo* type = types.Find(name);
        // A name that is unknown, or whose type is not a GameState, is dropped without an error.
        if (type && gameStateBase && type->IsOrDerivesFrom(*gameStateBase)) {
            gameStateTypesToShowIn.push_back(type);
        }
    }

    // Needs childButtons filled. The original flags are saved here and given back when the screen
    // becomes Visible.
    MakeAllButtonsNonInteractable();

    if (canvas) {
        canvas->SetEnabled(false);
    }
    if (animator) {
        animator->SetEnabled(false);
    }
    if (canvasGroup) {
        // These must be read before the first UpdateAnimation, which overwrites all three; read
        // later, the alpha could be the 0 of a hidden screen.
        canvasGroupDefaultInteractable = canvasGroup->Interactable();
        canvasGroupDefaultBlocksRaycasts = canvasGroup->BlocksRaycasts();
        canvasGroupDefaultAlpha = canvasGroup->Alpha();
        canvasGroup->SetEnabled(false);
    }
    if (gameStateSystem) {
        // The handler captures this screen, so OnDestroy has to remove it.
        gameStateSubscription = gameStateSystem->onGameStateDidChange.Add([this](GameState* state) { OnGameStateDidChange(state); });
    }
}

void Screen::OnDestroy() {
    // The subscription is removed only if the system now registered is the one it was made with.
    if (gameStateSystem && Systems::Get<GameStateSystem>() == gameStateSystem) {
        gameStateSystem->onGameStateDidChange.Remove(gameStateSubscription);
    }
    std::erase(AllScreensList(), this);
    StopFollowingEventSystems();
    // Listeners are told NotVisible whatever the state was, so that a LabelHelper, for one, drops
    // its event subscriptions.
    Visibility = VisibilityState::NotVisible;
    OnScreenVisibilityStateDidChange(Visibility);
    for (const auto& listener : visibilityChangeListeners) {
        if (auto* l = dynamic_cast<IScreenVisibilityChangeListener*>(listener.Get())) {
            l->OnScreenVisibilityDidChange(Visibility);
        }
    }
}

// A frame either decides the visibility or advances the animation. A typical show takes one frame
// to go from NotVisible to AnimatingIn, the next to enable the animator and set "isVisible", and a
// later one, once the clip has ended, to reach Visible.
void Screen::Update() {
    visibilityStateLastFrame = Visibility;
    const bool forced = visibilityCondition == VisibilityCondition::ScriptControlsVisibility && GetIsCurrentlyForcedVisible();
    // Both edges count, so the end of forcing leads to a new decision just as its start does.
    visibilityStateUpdateIsRequired |= forced != wasForcedVisibleLastFrame;
    if (visibilityStateUpdateIsRequired) {
        UpdateVisibilityState(forced);
    } else {
        UpdateAnimation();
    }
    wasForcedVisibleLastFrame = forced;

    // The screen handles its own buttons before the hook and the listeners run, so on Visible
    // these find the interactable flags already given back.
    if (Visibility != visibilityStateLastFrame) {
        OnVisibilityStateChanged();
        OnScreenVisibilityStateDidChange(Visibility);
        for (const auto& listener : visibilityChangeListeners) {
            if (auto* l = dynamic_cast<IScreenVisibilityChangeListener*>(listener.Get())) {
                l->OnScreenVisibilityDidChange(Visibility);
            }
        }
    }
    // Also runs in the frame that reached Visible, after the change was reported.
    if (Visibility == VisibilityState::Visible) {
        OnScreenUpdate();
        for (const auto& listener : updateListeners) {
            if (auto* l = dynamic_cast<IScreenUpdateListener*>(listener.Get())) {
                l->OnScreenUpdate();
            }
        }
    }
    if (autoScaleToSafeArea && Visibility != VisibilityState::NotVisible) {
        FitToSafeArea();
    }
}

// Any other condition leaves shouldShow false. A transition can turn round halfway, from
// AnimatingOut to AnimatingIn or back, and a screen already heading the right way is left as it
// is.
void Screen::UpdateVisibilityState(bool forced) {
    bool shouldShow = false;
    if (visibilityCondition == VisibilityCondition::VisibleInCertainGameStates) {
        shouldShow = gameStateSystem && IsGameStateToShowIn(gameStateSystem->CurrentGameState());
    } else if (visibilityCondition == VisibilityCondition::ScriptControlsVisibility) {
        shouldShow = forced;
    }
    if ((Visibility == VisibilityState::NotVisible || Visibility == VisibilityState::AnimatingOut) && shouldShow) {
        Visibility = VisibilityState::AnimatingIn;
    } else if ((Visibility == VisibilityState::Visible || Visibility == VisibilityState::AnimatingIn) && !shouldShow) {
        Visibility = VisibilityState::AnimatingOut;
    }
    visibilityStateUpdateIsRequired = false;
}

bool Screen::IsGameStateToShowIn(const GameState* state) const {
    if (!state) {
        return false;
    }
    // The lookup uses the object's actual type, so a state derived from a listed one also shows
    // the screen.
    const Engine::TypeInfo* type = Engine::Runtime::Current().Types().Find(typeid(*state));
    if (!type) {
        return false;
    }
    const std::vector<const Engine::TypeInfo*> types = GetGameStatesToShowIn();
    return std::any_of(types.begin(), types.end(), [type](const Engine::TypeInfo* listed) {
        return listed && type->IsOrDerivesFrom(*listed);
    });
}

void Screen::UpdateAnimation() {
    const bool animating = Visibility == VisibilityState::AnimatingIn || Visibility == VisibilityState::AnimatingOut;
    if (animator) {
        animator->SetEnabled(animating);
    }
    if (canvas) {
        canvas->SetEnabled(Visibility != VisibilityState::NotVisible);
    }
    if (canvasGroup) {
        const bool visible = Visibility == VisibilityState::Visible;
        canvasGroup->SetEnabled(Visibility != VisibilityState::NotVisible);
        // A group that was not interactable at Awake stays so even while the screen is visible;
        // the same goes for blocking raycasts.
        canvasGroup->SetInteractable(canvasGroupDefaultInteractable && visible);
        canvasGroup->SetBlocksRaycasts(canvasGroupDefaultBlocksRaycasts && visible);
        // In the Visible and AnimatingOut states the alpha is not touched here.
        if (Visibility == VisibilityState::AnimatingIn) {
            canvasGroup->SetAlpha(canvasGroupDefaultAlpha);
        } else if (Visibility == VisibilityState::NotVisible) {
            canvasGroup->SetAlpha(0);
        }
    }
    // The animator is enabled above only while animating, so settled screens leave here.
    if (!animator || !animator->IsEnabled()) {
        return;
    }
    if (IsVisibleHash == 0) {
        IsVisibleHash = Engine::Animator::StringToHash("isVisible");
    }
    const bool wanted = Visibility == VisibilityState::AnimatingIn;
    if (animator->GetBool(IsVisibleHash) != wanted) {
        animator->SetBool(IsVisibleHash, wanted);
        // The state info may still describe the previous clip, whose time can already be 1 or
        // more; checking it in this frame could end the new transition at once.
        return;
    }
    // A normalised time of 1 means the clip on layer 0 has played through once.
    if (animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f) {
        if (Visibility == VisibilityState::AnimatingOut) {
            Visibility = VisibilityState::NotVisible;
        } else if (Visibility == VisibilityState::AnimatingIn) {
            Visibility = VisibilityState::Visible;
        }
    }
}

void Screen::OnVisibilityStateChanged() {
    switch (Visibility) {
    case VisibilityState::NotVisible:
        for (const auto& nested : nestedAnimators) {
            if (nested) {
                nested->SetEnabled(false);
            }
        }
        break;
    case VisibilityState::AnimatingIn:
        for (std::size_t i = 0; i < nestedAnimators.size(); ++i) {
            if (nestedAnimators[i]) {
                // Restores the state found at Awake, so a nested animator that was disabled then
                // stays disabled.
                nestedAnimators[i]->SetEnabled(nestedAnimatorsDefaultState[i]);
            }
        }
        break;
    case VisibilityState::Visible:
        timeLastBecameVisible = Engine::Time::UnscaledTime();
        for (const auto& [button, interactable] : buttonIsInteractableCache) {
            if (button) {
                button->SetInteractable(interactable);
            }
        }
        // Given back: the next hide saves the flags as they are then.
        buttonIsInteractableCache.clear();
        SelectFirstButtonsAndFollowEventSystems();
        break;
    case VisibilityState::AnimatingOut:
        RememberSelectionsAndStopFollowing();
        // Runs before the resets, so ResetButtonState reads false and puts false back, and the
        // buttons end non-interactable.
        MakeAllButtonsNonInteractable();
        for (const auto& button : childButtons) {
            if (button) {
                ResetButtonState(button.Get());
            }
        }
        break;
    }
}

void Screen::MakeAllButtonsNonInteractable() {
    // Flags still saved were never given back (the screen left while animating in): the
    // buttons' flags now are the ones this made false, so the saved ones stay.
    const bool saved = !buttonIsInteractableCache.empty();
    // Whether flags were saved is settled before the loop, because the loop fills the cache:
    // tested inside, it would skip every button after the first. With flags true and false, both
    // are stored and both buttons end up false.
    for (const auto& button : childButtons) {
        if (button) {
            if (!saved) {
                buttonIsInteractableCache.emplace_back(button, button->InteractableSelf());
            }
            button->SetInteractable(false);
        }
    }
}

void Screen::FitToSafeArea() {
    const Display& display = Display::Main();
    const Engine::Rect safeArea = display.SafeArea();
    // The flag makes the first fit happen even if the area equals the initial value of
    // lastSafeArea.
    if (hasAppliedSafeArea && safeArea == lastSafeArea) {
        return;
    }
    const auto width = static_cast<float>(display.currentResolution.width);
    const auto height = static_cast<float>(display.currentResolution.height);
    if (!rectTransform || width <= 0 || height <= 0) {
        return; // no screen size reported yet: nothing to fit to
    }
    // Anchors are fractions of the screen. On 2000 by 1000, a safe area at x 100, y 0, 1800 wide
    // and 1000 high gives a minimum of (0.05, 0) and a maximum of (0.95, 1).
    rectTransform->SetAnchorMin({safeArea.x / width, safeArea.y / height});
    rectTransform->SetAnchorMax({(safeArea.x + safeArea.width) / width, (safeArea.y + safeArea.height) / height});
    // Recorded only after a successful fit, so a frame without a screen size is tried again.
    lastSafeArea = safeArea;
    hasAppliedSafeArea = true;
}

// Only requests a decision; the next Update reads the current state itself, so several changes
// before it lead to one decision.
void Screen::OnGameStateDidChange(GameState* state) {
    (void)state;
    if (visibilityCondition == VisibilityCondition::VisibleInCertainGameStates) {
        visibilityStateUpdateIsRequired = true;
    }
}

} // namespace Korvo::UI
