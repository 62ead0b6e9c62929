#include "framework/ui/ScrollRectPaging.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Korvo::UI {

void ScrollRectPaging::Awake() {
    if (Engine::ScrollRect* area = scrollRect.Get()) {
        defaultElasticity = area->elasticity;
        contentRect = area->content;
    }
}

void ScrollRectPaging::OnBeginDrag() {
    if (Engine::ScrollRect* area = scrollRect.Get()) {
        area->elasticity = defaultElasticity;
    }
    isScrollInProgress = true;
}

void ScrollRectPaging::OnEndDrag() {
    if (Engine::ScrollRect* area = scrollRect.Get()) {
        area->elasticity = std::numeric_limits<float>::max();
    }
    isScrollInProgress = false;
}

float ScrollRectPaging::PageWidth() const {
    const Engine::RectTransform* content = contentRect.Get();
    return content && numOfPages > 0 ? content->GetRect().width / static_cast<float>(numOfPages) : 0;
}

float ScrollRectPaging::ViewportWidth() const {
    const Engine::ScrollRect* area = scrollRect.Get();
    if (!area) {
        return 0;
    }
    if (const Engine::RectTransform* viewport = area->viewport.Get()) {
        return viewport->GetRect().width;
    }
    const auto* own = dynamic_cast<const Engine::RectTransform*>(&area->GetTransform());
    return own ? own->GetRect().width : 0;
}

int ScrollRectPaging::NearestPage(float x) const {
    const Engine::RectTransform* content = contentRect.Get();
    if (!content || numOfPages <= 0) {
        return 0;
    }
    const float width = content->GetRect().width;
    const float page = PageWidth();
    const float viewport = ViewportWidth();
    const float offset = (viewport - page) * 0.5f;
    if (x > 0) {
        return 0;
    }
    if (width < -x) {
        return numOfPages - 1;
    }
    const float middle = viewport * 0.5f - x;
    for (int f = 0; f < numOfPages; ++f) {
        const float start = page * static_cast<float>(f) - offset;
        if (start < middle && middle < start + page) {
            return f;
        }
    }
    return 0;
}

void ScrollRectPaging::ScrollToNearestPage() {
    Engine::ScrollRect* area = scrollRect.Get();
    Engine::RectTransform* content = contentRect.Get();
    if (isScrollInProgress || !area || !content) {
        return;
    }
    const Engine::Vector2 position = content->AnchoredPosition();
    const float offset = (ViewportWidth() - PageWidth()) * 0.5f;
    const float target = offset - PageWidth() * static_cast<float>(NearestPage(position.x));
    const float step = std::clamp(Engine::Time::DeltaTime() * autoScrollSpeed, 0.0f, 1.0f);
    content->SetAnchoredPosition({position.x + (target - position.x) * step, position.y});
    const float damping = std::clamp(Engine::Time::DeltaTime() * autoScrollSpeed * 5, 0.0f, 1.0f);
    area->SetVelocity(area->Velocity() * (1 - damping));
    area->elasticity = std::numeric_limits<float>::max();
}

} // namespace Korvo::UI
