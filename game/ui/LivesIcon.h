#pragma once
// LivesIcon: one heart of the footer's lives. It remembers whether it should show and tells its
// animator ("isVisible") whenever its object is active, again each time it is enabled.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Animator;
}

namespace Zemlo::UI {

class LivesIcon : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Animator> animator;

    void SetIsVisible(bool flag);
    bool GetIsVisible() const { return isVisible; }

protected:
    void OnEnable() override;

private:
    void Apply();

    bool isVisible = true;
};

} // namespace Zemlo::UI
