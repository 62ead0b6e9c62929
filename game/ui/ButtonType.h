#pragma once
// ButtonType: the families an answer button can take and the colour its label reads in on each.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace Engine {
class TextLabel;
}

namespace Zemlo::UI {

class ButtonType : public Engine::Behaviour {
public:
    enum class ButtonBackgroundType : std::int32_t { Positive = 0, Negative = 1, NeutralGrey = 2, NeutralYellow = 3 };
    enum class ButtonSize : std::int32_t { Large = 0, Small = 1 };

    // The label tinted for the family.
    Engine::Ref<Engine::TextLabel> label;

    // White on the green and red faces, a dimmed grey on grey, black on the light neutral face.
    static Engine::Color LabelColour(ButtonBackgroundType type);
    void UpdateLabel(ButtonBackgroundType type);
};

} // namespace Zemlo::UI
