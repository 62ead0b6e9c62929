#pragma once
// GridLayoutGroupAutoSizer: the grid of the four answer buttons. It sizes its parent's width to
// the canvas, then lays the buttons out in two columns (filled column by column) in a window
// wider than tall, and always for the globe, whose answers sit low over the Earth; in one column
// in a tall window. It also links the buttons' controller navigation to match, the last one
// leading down to whatever control lies below the grid. Whenever its rect's or the canvas's size
// changes it does both again, retrying each frame until both have succeeded.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Selectable.h"

namespace Zemlo::UI {

class GridLayoutGroupAutoSizer : public Engine::GridLayoutGroup {
public:
    // The narrowest the parent is made, in canvas units.
    static constexpr float MinParentWidth = 650.0f;

    bool isDirty = true;
    Engine::Ref<Engine::Canvas> parentCanvas;
    Engine::Ref<Engine::RectTransform> parentCanvasRT;
    Engine::Ref<Engine::RectTransform> parentContainer;
    // The selectables below the grid, in order; found on first use.
    std::vector<Engine::Ref<Engine::Selectable>> buttons;

    // Two columns: the canvas is wider than tall, or the globe is being played.
    bool IsWidescreen() const;
    // Sizes the parent and the cells; false while the canvas or a rect is missing.
    bool RefreshLayout();
    // Links the buttons' navigation; false while the buttons or the canvas's rect are missing.
    // Outside the in-game state it leaves them alone and succeeds.
    bool RefreshNavigation();

protected:
    void Update() override;

private:
    void FindParents();

    Engine::Vector2 lastSize{-1, -1};
    Engine::Vector2 lastCanvasSize{-1, -1};
};

} // namespace Zemlo::UI
