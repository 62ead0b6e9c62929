#pragma once
// WindowShapeLayout: gives its RectTransform one size and anchored position in a window wider
// than tall and another in a tall one, following the root canvas as the window changes shape.

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

namespace Zemlo::UI {

class WindowShapeLayout : public Engine::Behaviour {
public:
    struct Shape {
        Engine::Vector2 size;
        Engine::Vector2 position;
    };

    Shape wide;
    Shape tall;

    // Whether the wide shape is applied; false before the first frame.
    bool IsWide() const { return appliedWide == 1; }

protected:
    void Update() override;

private:
    int appliedWide = -1; // -1 before the first frame
};

} // namespace Zemlo::UI
