/*
 * Fits the answer cells to the canvas and then wires controller navigation to the same
 * arrangement. Update compares the grid's and the canvas's sizes with the last ones seen and
 * raises isDirty on a difference; the flag falls only once RefreshLayout and then
 * RefreshNavigation have both returned true. Both ask IsWidescreen how to arrange the buttons, so
 * the links follow the cells. Other code can ask for a new pass by setting isDirty, as
 * InGameScreen_Buttons does when a question starts waiting for its answer.
 */
#include "game/ui/GridLayoutGroupAutoSizer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "game/states/InGameState.h"

namespace Zemlo::UI {

namespace {

struct GridSpacing {
    Engine::RectOffset padding;
    Engine::Vector2 spacing;
};

// Null unless the in-game state is the current one. IsGlobeBeingPlayed below instead asks the
// registered in-game state, whichever state is current, so the globe's layout holds while another
// state is on top.
const GameStates::InGameState* CurrentInGameState() {
    auto* states = Korvo::Systems::Get<Korvo::GameStateSystem>();
    return states != nullptr ? dynamic_cast<const GameStates::InGameState*>(states->CurrentGameState()) : nullptr;
}

bool IsGlobeBeingPlayed() {
    auto* states = Korvo::Systems::Get<Korvo::GameStateSystem>();
    return states != nullptr && states->GetState<GameStates::InGameState>().IsGlobeMode();
}

} // namespace

// Searches only while a reference is empty, so calling it each frame is cheap. Nested canvases are
// passed over on the way up, because the sizes must come from the root one.
void GridLayoutGroupAutoSizer::FindParents() {
    if (!parentCanvas) {
        for (Engine::Transform* at = GetTransform().Parent(); at != nullptr; at = at->Parent()) {
            if (auto* canvas = at->GetGameObject().GetComponent<Engine::Canvas>(); canvas != nullptr && canvas->IsRootCanvas()) {
                parentCanvas = canvas;
                parentCanvasRT = dynamic_cast<Engine::RectTransform*>(at);
                break;
            }
        }
    }
    if (!parentContainer) {
        parentContainer = dynamic_cast<Engine::RectTransform*>(GetTransform().Parent());
    }
}

bool GridLayoutGroupAutoSizer::IsWidescreen() const {
    const Engine::RectTransform* canvas = parentCanvasRT.Get();
    const bool wide = canvas != nullptr && canvas->GetRect().width > canvas->GetRect().height;
    return wide || IsGlobeBeingPlayed();
}

bool GridLayoutGroupAutoSizer::RefreshLayout() {
    FindParents();
    Engine::RectTransform* canvas = parentCanvasRT.Get();
    Engine::RectTransform* parent = parentContainer.Get();
    auto* own = dynamic_cast<Engine::RectTransform*>(&GetTransform());
    // Nothing has been changed yet at this point, so a failed pass can simply be repeated on a
    // later frame.
    if (parentCanvas.Get() == nullptr || canvas == nullptr || parent == nullptr || own == nullptr) {
        return false;
    }
    const Engine::Rect canvasRect = canvas->GetRect();
    // The tighter of the two shares wins, but never below the minimum. A 1920 by 1080 canvas gives
    // min(1536, 972) = 972; 1080 by 1920 gives min(864, 1728) = 864; 700 by 1200 gives 560, raised
    // to 650.
    const float parentWidth = std::max(MinParentWidth, std::min(0.8f * canvasRect.width, 0.9f * canvasRect.height));
    // The parent is anchored at one point across, so its width is its size.
    parent->SetSizeDelta({parentWidth, parent->SizeDelta().y});

    const bool wide = IsWidescreen();
    GridSpacing grid;
    if (wide && IsGlobeBeingPlayed()) {
        grid = {{8, 8, 260, 0}, {0, 0}};
    } else if (wide) {
        grid = {{46, 46, 20, 20}, {0, 20}};
    } else {
        grid = {{20, 20, 26, 26}, {0, 2}};
    }
    SetPadding(grid.padding);
    SetSpacing(grid.spacing);
    own->GetWorldCorners(); // brings the rect in line with the parent's new width
    const Engine::Rect rect = own->GetRect();
    // Counting at least one child keeps the divisions below from dividing by zero in an empty
    // grid.
    const float n = static_cast<float>(std::max(GetTransform().ChildCount(), 1));
    const float h = grid.padding.Horizontal();
    const float v = grid.padding.Vertical();
    if (wide) {
        SetStartAxis(Axis::Vertical);
        SetConstraint(Constraint::FixedRowCount);
        // Half the children per column: four buttons make two rows, so 0 and 1 fill the left
        // column and 2 and 3 the right. RefreshNavigation relies on this order.
        SetConstraintCount(static_cast<int>(std::max(1.0f, n * 0.5f)));
        SetCellSize({(rect.width - h) * 0.5f - grid.spacing.x, (rect.height - v - grid.spacing.y * (n - 1)) / (n * 0.5f)});
    } else {
        SetStartAxis(Axis::Horizontal);
        SetConstraint(Constraint::FixedColumnCount);
        SetConstraintCount(1);
        SetCellSize({rect.width - 2 * h, (rect.height - v - grid.spacing.y * (n - 1)) / n});
    }
    return true;
}

bool GridLayoutGroupAutoSizer::RefreshNavigation() {
    // Success here lets Update clear isDirty, so the links stay unset until something marks the
    // grid dirty again during play.
    if (CurrentInGameState() == nullptr) {
        return true;
    }
    if (buttons.empty()) {
        for (Engine::Selectable* found : GetGameObject().GetComponentsInChildren<Engine::Selectable>(true)) {
            buttons.emplace_back(found);
        }
    }
    FindParents();
    if (buttons.empty() || parentCanvasRT.Get() == nullptr) {
        return false;
    }
    std::vector<Engine::Selectable*> live;
    for (const Engine::Ref<Engine::Selectable>& button : buttons) {
        // One missing button ends the pass before a link is written, so the set is never half
        // linked.
        if (button.Get() == nullptr) {
            return false;
        }
        live.push_back(button.Get());
    }
    // What lies below the last button, found the automatic way.
    Engine::Selectable* last = live.back();
    // The last button may still hold explicit links from an earlier pass, so it gets default
    // navigation before the search.
    Engine::Navigation automatic;
    last->SetNavigation(automatic);
    Engine::Selectable* below = last->FindSelectableOnDown();
    // A hit inside the grid is dropped; otherwise the block after the loop would overwrite that
    // button's own links.
    if (below != nullptr && std::find(live.begin(), live.end(), below) != live.end()) {
        below = nullptr;
    }

    const bool wide = IsWidescreen();
    const int count = static_cast<int>(live.size());
    for (int i = 0; i < count; ++i) {
        Engine::Navigation navigation;
        navigation.mode = Engine::NavigationMode::Explicit;
        if (wide) {
            // With four buttons: 0 leads down to 1 and right to 2; 1 leads up to 0, right to 3 and
            // down out of the grid; 2 leads down to 3 and left to 0; 3 leads up to 2, left to 1
            // and down out of the grid.
            if (i % 2 == 0) {
                navigation.selectOnDown = i + 1 < count ? live[i + 1] : nullptr;
            } else {
                navigation.selectOnUp = live[i - 1];
                navigation.selectOnDown = below;
            }
            if (i < 2) {
                navigation.selectOnRight = i + 2 < count ? live[i + 2] : nullptr;
            } else {
                navigation.selectOnLeft = live[i - 2];
            }
        } else {
            navigation.selectOnUp = i > 0 ? live[i - 1] : nullptr;
            navigation.selectOnDown = i + 1 < count ? live[i + 1] : below;
        }
        live[i]->SetNavigation(navigation);
    }
    if (below != nullptr) {
        // Starts from a copy of the control's navigation, so links it already holds in other
        // directions are kept.
        Engine::Navigation navigation = below->GetNavigation();
        navigation.mode = Engine::NavigationMode::Explicit;
        navigation.selectOnUp = last;
        below->SetNavigation(navigation);
    }
    return true;
}

void GridLayoutGroupAutoSizer::Update() {
    FindParents();
    auto* own = dynamic_cast<Engine::RectTransform*>(&GetTransform());
    if (own != nullptr) {
        const Engine::Vector2 size{own->GetRect().width, own->GetRect().height};
        const Engine::RectTransform* canvas = parentCanvasRT.Get();
        const Engine::Vector2 canvasSize = canvas != nullptr ? Engine::Vector2{canvas->GetRect().width, canvas->GetRect().height} : Engine::Vector2{};
        // The remembered sizes start at -1, so the first frame counts as a change.
        if (size.x != lastSize.x || size.y != lastSize.y || canvasSize.x != lastCanvasSize.x || canvasSize.y != lastCanvasSize.y) {
            lastSize = size;
            lastCanvasSize = canvasSize;
            isDirty = true;
        }
    }
    if (isDirty && RefreshLayout() && RefreshNavigation()) {
        isDirty = false;
    }
}

} // namespace Zemlo::UI
