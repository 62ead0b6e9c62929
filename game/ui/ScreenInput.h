#pragma once
// The guard of every screen handler: a handler acts only while its screen accepts input and the
// current game state is (or derives from) the screen's own state.

#include <cstddef>
#include <utility>

#include "framework/core/GameStateSystem.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/KorvoButton.h"
#include "framework/ui/Screen.h"

namespace Zemlo::UI {

// The current game state as `State` when `screen` accepts input and that state is a `State`;
// null otherwise.
template <class State>
State* CurrentStateIfInputAllowed(const Korvo::UI::Screen& screen) {
    Korvo::GameStateSystem* states = screen.GetGameStateSystem();
    if (states == nullptr || !screen.IsScreenInputAllowed()) {
        return nullptr;
    }
    return dynamic_cast<State*>(states->CurrentGameState());
}

// Adds each handler to its button's clicks (or, with `listen` false, removes it); a button that is
// not there is skipped.
template <class ScreenType, std::size_t Count>
void ListenToClicks(ScreenType& screen, const std::pair<Korvo::UI::KorvoButton*, void (ScreenType::*)()> (&buttons)[Count],
                    bool listen) {
    for (const auto& [button, handler] : buttons) {
        if (button == nullptr) {
            continue;
        }
        if (listen) {
            button->onClick.Add(&screen, handler);
        } else {
            button->onClick.Remove(&screen, handler);
        }
    }
}

// The same for toggles' value changes.
template <class ScreenType, std::size_t Count>
void ListenToValueChanges(ScreenType& screen, const std::pair<Engine::Toggle*, void (ScreenType::*)(bool)> (&toggles)[Count],
                          bool listen) {
    for (const auto& [toggle, handler] : toggles) {
        if (toggle == nullptr) {
            continue;
        }
        if (listen) {
            toggle->onValueChanged.Add(&screen, handler);
        } else {
            toggle->onValueChanged.Remove(&screen, handler);
        }
    }
}

} // namespace Zemlo::UI
