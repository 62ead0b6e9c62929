#pragma once
// AreYouSureState: the reusable yes/no confirmation. A caller fetches a subclass (named after
// its question), gives it both actions with Setup and changes to it; the screen shows the
// subclass's keys and calls OnOk or OnCancel. Leaving the state forgets both actions, so every
// use sets them up again.

#include <functional>

#include "framework/core/GameState.h"
#include "framework/language/LocalisationKey.h"

namespace GameStates {

class AreYouSureState : public Korvo::GameState {
public:
    using Action = std::function<void()>;

    // Which button a controller player finds highlighted first; shared by every confirmation
    // and overwritten by every Setup.
    static inline bool isOkSelectedByDefault = false;

    Action okCallback;
    Action cancelCallback;

    virtual Korvo::Language::LocalisationKey titleKey() const = 0;
    virtual Korvo::Language::LocalisationKey okKey() const = 0;
    virtual Korvo::Language::LocalisationKey cancelKey() const = 0;

    void Setup(Action onOk, Action onCancel, bool okSelectedByDefault);
    // Each runs its action once (the action usually changes state, which forgets both); without
    // an action nothing happens.
    void OnOk();
    void OnCancel();

    void OnStateDisabled() override;
};

} // namespace GameStates
