/*
 * Switches the images of an answer button to match its type and its mark. Type and mark are set
 * independently, so a caller showing a result sets both.
 */
#include "game/ui/AnswerButton.h"

#include "engine/render/Image.h"
#include "game/ui/Palette.h"

namespace Zemlo::UI {

namespace {

// An image that is not assigned is skipped, so a button may lack some of its parts.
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
    if (Engine::Image* halo = glow.Get()) {
        halo->SetEnabled(newType == Type::Positive || newType == Type::Negative);
        // Neutral types also get the wrong colour here, but their glow has just been disabled, so
        // it does not show.
        halo->SetColor(newType == Type::Positive ? Palette::RightGlow : Palette::WrongGlow);
    }
}

void AnswerButton::SetMark(Mark newMark) {
    mark = newMark;
    Show(tick, newMark == Mark::Tick);
    Show(cross, newMark == Mark::Cross);
}

} // namespace Zemlo::UI
