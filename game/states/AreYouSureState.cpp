#include "game/states/AreYouSureState.h"

#include <utility>

namespace GameStates {

namespace {
// Takes the action out before running it: running it leaves the state, which forgets it.
void RunOnce(AreYouSureState::Action& action) {
    AreYouSureState::Action taken = std::exchange(action, nullptr);
    if (taken) {
        taken();
    }
}
} // namespace

void AreYouSureState::Setup(Action onOk, Action onCancel, bool okSelectedByDefault) {
    okCallback = std::move(onOk);
    cancelCallback = std::move(onCancel);
    isOkSelectedByDefault = okSelectedByDefault;
}

void AreYouSureState::OnOk() {
    RunOnce(okCallback);
}

void AreYouSureState::OnCancel() {
    RunOnce(cancelCallback);
}

void AreYouSureState::OnStateDisabled() {
    okCallback = nullptr;
    cancelCallback = nullptr;
}

} // namespace GameStates
