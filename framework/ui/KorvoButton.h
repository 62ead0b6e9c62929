#pragma once
// KorvoButton: the game's button. Every handler first passes the input gate: its screen allows
// input (Screen::IsScreenInputAllowed) and it is interactable. On top of the engine's button it
// refuses a second submit within MinTimeBetweenSubmissions, leaves nothing highlighted after a
// tap (a pointer press clears the selection and unbinds the UI event systems' devices, so the
// next direction press brings the controller highlight back), can keep submitting while held,
// and mirrors its highlighted look into its animator's "Highlighted" bool.

#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/ui/Button.h"
#include "framework/ui/IScreenUpdateListener.h"

namespace Engine {
class GameObject;
}

namespace Korvo::UI {

class Screen;

class KorvoButton : public Engine::Button, public IScreenUpdateListener {
public:
    static constexpr float MinTimeBetweenSubmissions = 0.2f; // seconds of unscaled time

    // Keep submitting while the pointer is held on it.
    bool willSubmitContinuouslyWhenHeld = false;
    // Unscaled time of the last accepted submission.
    float lastClickTime = -MinTimeBetweenSubmissions;

    Screen* ParentScreen() const { return parentScreen.Get(); }

    // Sets the "Highlighted" bool of the animator on `object`, when it has one with that bool.
    static void SetAnimatorHighlighted(const Engine::GameObject& object, bool value);
    // A selectable with no navigation gets explicit navigation without neighbours.
    static void UseExplicitNavigationIfNone(Engine::Selectable& selectable);
    // A refused selection: every UI event system not busy selecting that has `object` selected
    // selects nothing.
    static void DropSelection(const Engine::GameObject& object);

    // Submits when the action reports performed.
    void OnSubmit(const Engine::InputAction::CallbackContext& context);
    void OnSubmit(Engine::BaseEventData& eventData) override;
    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnScreenUpdate() override;

protected:
    void Awake() override;
    void DoStateTransition(Engine::SelectionState state, bool instant) override;

private:
    // The screen accepts input and the button is interactable.
    bool IsGated() const;

    Engine::Ref<Screen> parentScreen;
    bool isPointerHovering = false;
    bool isPointerHeldDown = false;
    bool wasPointerHeldDownLastFrame = false;
};

} // namespace Korvo::UI
