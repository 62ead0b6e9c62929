#pragma once
// AnswerButton: the faces of one answer: the light neutral face while the question waits, the
// green face of a right answer or the red face of a wrong one, exactly one shown at a time with
// the glow of its colour around the coloured ones, and the white tick or cross mark at the end
// side that goes with them.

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
    // Behind the faces: the right glow around the positive face, the wrong glow around the negative one.
    Engine::Ref<Engine::Image> glow;
    Engine::Ref<Engine::Image> tick;
    Engine::Ref<Engine::Image> cross;

    // Gives the label the family's colour and shows that family's face alone (the neutral one for
    // both neutral families) and its glow.
    void SetButtonType(ButtonType::ButtonBackgroundType type);
    ButtonType::ButtonBackgroundType GetButtonType() const { return type; }
    void SetMark(Mark mark);
    Mark GetMark() const { return mark; }

private:
    ButtonType::ButtonBackgroundType type = ButtonType::ButtonBackgroundType::NeutralYellow;
    Mark mark = Mark::None;
};

} // namespace Zemlo::UI
