/*
 * Maps a button's background family to a label colour and puts that colour on the label, when one
 * is set.
 */
#include "game/ui/ButtonType.h"

#include "engine/render/TextLabel.h"

namespace Zemlo::UI {

Engine::Color ButtonType::LabelColour(ButtonBackgroundType type) {
    switch (type) {
    case ButtonBackgroundType::Positive:
    case ButtonBackgroundType::Negative:
        return {1, 1, 1, 1};
    case ButtonBackgroundType::NeutralGrey:
        return {0.85f, 0.85f, 0.85f, 0.85f};
    // Leaves the switch for the black below, which a value outside the enum also gets.
    case ButtonBackgroundType::NeutralYellow:
        break;
    }
    return {0, 0, 0, 1};
}

void ButtonType::UpdateLabel(ButtonBackgroundType type) {
    if (Engine::TextLabel* text = label.Get()) {
        text->SetColor(LabelColour(type));
    }
}

} // namespace Zemlo::UI
