#pragma once
// ScrollRectPaging: snaps a horizontally scrolled list of equal pages to the nearest whole page
// whenever it is not being dragged. While it settles the scroll area's elasticity is made
// infinite, so the scroll area's own spring does not fight it; a drag gets the authored
// elasticity back. OnBeginDrag and OnEndDrag are wired to the scroll area's drag events.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/IScreenUpdateListener.h"

namespace Korvo::UI {

class ScrollRectPaging : public Engine::Behaviour, public IScreenUpdateListener {
public:
    Engine::Ref<Engine::ScrollRect> scrollRect;
    std::int32_t numOfPages = 1;
    float autoScrollSpeed = 15;

    void OnBeginDrag();
    void OnEndDrag();
    // Moves the content one frame's share of the way to its nearest page.
    void ScrollToNearestPage();
    // The page whose middle the viewport's middle is over, for the content at anchored x `x`.
    int NearestPage(float x) const;
    void OnScreenUpdate() override { ScrollToNearestPage(); }

protected:
    void Awake() override;

private:
    float PageWidth() const;
    float ViewportWidth() const;

    bool isScrollInProgress = false;
    Engine::Ref<Engine::RectTransform> contentRect;
    float defaultElasticity = 0;
};

} // namespace Korvo::UI
