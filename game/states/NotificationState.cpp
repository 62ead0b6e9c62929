#include "game/states/NotificationState.h"

#include <utility>

namespace GameStates {

void NotificationState::OnOk() {
    // Taken out first: running it leaves the state, which forgets it.
    Action taken = std::exchange(okCallback, nullptr);
    if (taken) {
        taken();
    }
}

} // namespace GameStates
