#pragma once
// NotificationState: the reusable one-button notice shown after a failure. A caller fetches a
// subclass, gives it the OK action (Setup, or okCallback directly) and changes to it; leaving the
// state forgets the action.

#include <functional>
#include <utility>

#include "framework/core/GameState.h"

namespace GameStates {

class NotificationState : public Korvo::GameState {
public:
    using Action = std::function<void()>;

    Action okCallback;

    void Setup(Action onOk) { okCallback = std::move(onOk); }
    // Runs the action once (it usually changes state, which forgets it); without one, nothing.
    void OnOk();

    void OnStateDisabled() override { okCallback = nullptr; }
};

} // namespace GameStates
