#include "game/ui/AnswerButton.h"

#include "engine/render/Image.h"

namespace Zemlo::UI {

namespace {

void Show(Engine::Ref<Engine::Image>& image, bool shown) {
    if (Engine::Image* found = image.Get()) {
        found->SetEnabled(shown);
    }
}

} // namespace

void AnswerButton::SetButtonType(ButtonType::ButtonBackgroundType newType) {
    using Type = ButtonType::ButtonBackgroundType;
    type = newType;
    if (ButtonType* labelType = buttonType.Get()) {
        labelType->UpdateLabel(newType);
    }
    Show(neutralBackground, newType == Type::NeutralGrey || newType == Type::NeutralYellow);
    Show(positiveBackground, newType == Type::Positive);
    Show(negativeBackground, newType == Type::Negative);
}

void AnswerButton::SetMark(Mark newMark) {
    mark = newMark;
    if (Engine::Image* image = tick.Get()) {
        const bool neutral = type == ButtonType::ButtonBackgroundType::NeutralGrey || type == ButtonType::ButtonBackgroundType::NeutralYellow;
        image->SetColor(neutral ? tickColourOnNeutral : Engine::Color::White());
    }
    Show(tick, newMark == Mark::Tick);
    Show(cross, newMark == Mark::Cross);
}

} // namespace Zemlo::UI
