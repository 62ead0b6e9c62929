#pragma once
// AnswerButton: the faces of one answer: the light neutral face while the question waits, the
// green face of a right answer or the red face of a wrong one, exactly one shown at a time, and
// the tick or cross mark at the end side that goes with them.

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/ui/ButtonType.h"

namespace Engine {
class GameObject;
class Image;
} // namespace Engine

namespace Zemlo::UI {

class AnswerButton : public Engine::Behaviour {
public:
    enum class Mark { None, Tick, Cross };

    Engine::Ref<ButtonType> buttonType;
    Engine::Ref<Engine::Image> neutralBackground;
    Engine::Ref<Engine::Image> positiveBackground;
    Engine::Ref<Engine::Image> negativeBackground;
    Engine::Ref<Engine::Image> tick;
    Engine::Ref<Engine::Image> cross;
    // The marks are white on the green and red faces; a tick on the light neutral face (the right
    // answer the player missed) takes this colour.
    Engine::Color tickColourOnNeutral = Engine::Color::Black();

    // Gives the label the family's colour and shows that family's face alone: the neutral one for
    // both neutral families.
    void SetButtonType(ButtonType::ButtonBackgroundType type);
    ButtonType::ButtonBackgroundType GetButtonType() const { return type; }
    void SetMark(Mark mark);
    Mark GetMark() const { return mark; }

private:
    ButtonType::ButtonBackgroundType type = ButtonType::ButtonBackgroundType::NeutralYellow;
    Mark mark = Mark::None;
};

} // namespace Zemlo::UI
