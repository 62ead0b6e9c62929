#pragma once
// Button: a selectable that is pressed by a left click or a submit, and then tells its click
// listeners (onClick, in the order they were added) and then calls the handlers the scene wired
// to it (onClickCalls, in list order). A submit also shows the pressed state for
// a moment (the colour block's fade duration) before the button returns to its state.

#include <vector>

#include "engine/core/Event.h"
#include "engine/reflect/HandlerCall.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<> onClick;
    // Read from the scene's "onClick" list.
    std::vector<HandlerCall> onClickCalls;

    // Presses the button when it is active and interactable: fires onClick.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void Update() override;

private:
    float submitPressLeft = 0; // real seconds the submit's pressed look still shows
};

} // namespace Engine
