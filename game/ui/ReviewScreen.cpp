/*
 * Fills the review list each time the screen starts to appear and scrolls it by stick or key. The
 * cards come from ReviewState's questions through makeRow, and BuildRows stacks them inside the
 * scrolled column. That column's vertical position is the one record of how far the list is
 * scrolled, shared with the ScrollRect. The two buttons hand over to ReviewState.
 */
#include "game/ui/ReviewScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/InputActionMap.h"
#include "framework/core/GameStateSystem.h"
#include "framework/input/KorvoEventSystem.h"
#include "game/states/ReviewState.h"
#include "game/ui/LayoutKit.h"
#include "game/ui/ScreenInput.h"

namespace Zemlo::UI {

namespace {

// A stick or key held further than this along the vertical scrolls.
constexpr float HeldThreshold = 0.5f;

} // namespace

void ReviewScreen::Start() {
    ListenToClicks(*this, {{backButton.Get(), &ReviewScreen::BackButtonPressed}, {practiseButton.Get(), &ReviewScreen::PractiseButtonPressed}},
                   true);
}

// The list of buttons and handlers has to match the one in Start, so that what was attached there
// is detached here.
void ReviewScreen::OnDestroy() {
    Screen::OnDestroy();
    ListenToClicks(*this, {{backButton.Get(), &ReviewScreen::BackButtonPressed}, {practiseButton.Get(), &ReviewScreen::PractiseButtonPressed}},
                   false);
}

void ReviewScreen::OnScreenVisibilityStateDidChange(VisibilityState visibilityState) {
    ZemloScreen::OnScreenVisibilityStateDidChange(visibilityState);
    // The cards are made before the screen is fully in view, and afresh at each showing, since the
    // questions may differ.
    if (visibilityState == VisibilityState::AnimatingIn) {
        BuildRows();
    }
}

void ReviewScreen::BuildRows() {
    Engine::RectTransform* content = list.Get();
    Korvo::GameStateSystem* states = GetGameStateSystem();
    if (content == nullptr || states == nullptr || !makeRow) {
        return;
    }
    for (int i = 0; i < content->ChildCount(); ++i) {
        Engine::GameObject& old = content->GetChild(i).GetGameObject();
        // Destroyed at the end of the frame; inactive, it is neither drawn nor counted until then.
        old.SetActive(false);
        Engine::GameObject::Destroy(&old);
    }
    float top = 0.0f;
    for (const MissedQuestion& missed : states->GetState<GameStates::ReviewState>().questions) {
        Engine::GameObject& row = makeRow(*content, missed);
        Engine::RectTransform& rect = RectOf(row);
        // The height makeRow worked out is read before the anchors, pivot and size are rewritten.
        const float height = rect.SizeDelta().y;
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, height});
        // Cards of 218 and 172 would start at 0 and at 218 plus one spacing below the column's
        // top.
        rect.SetAnchoredPosition({0, -top});
        top += height + RowSpacing;
    }
    // The gap after the last card is taken off again. Without questions that would give a negative
    // height, hence the lower limit of 0.
    content->SetSizeDelta({content->SizeDelta().x, std::max(0.0f, top - RowSpacing)});
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
    if (Engine::ScrollRect* area = scrollArea.Get()) {
        // Speed left from an earlier drag would otherwise carry the new list away from its top.
        area->SetVelocity({0, 0});
    }
}

void ReviewScreen::OnScreenUpdate() {
    Engine::RectTransform* content = list.Get();
    Engine::ScrollRect* area = scrollArea.Get();
    const float direction = HeldVerticalDirection();
    if (content == nullptr || area == nullptr || direction == 0.0f || !IsScreenInputAllowed()) {
        return;
    }
    const Engine::RectTransform* view = area->viewport.Get();
    const float viewHeight = view != nullptr ? view->GetRect().height : 0.0f;
    // The range is the part of the column that does not fit: 1000 units of cards in a view of 600
    // leave 400, and a list that fits cannot move.
    const float range = std::max(0.0f, content->GetRect().height - viewHeight);
    // Up is a positive direction and lowers the offset, towards the first card. Unscaled time
    // keeps the speed independent of the game's time scale.
    const float offset = std::clamp(content->AnchoredPosition().y - direction * KeyScrollSpeed * Engine::Time::UnscaledDeltaTime(), 0.0f, range);
    content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
    area->SetVelocity({0, 0});
}

// Gives 1 for up, -1 for down and 0 for neither, from the first event system held past the
// threshold. The result carries no strength, so the scrolling speed is constant.
float ReviewScreen::HeldVerticalDirection() {
    for (Korvo::Input::KorvoEventSystem* eventSystem : Korvo::Input::KorvoEventSystem::AllEventSystems()) {
        Engine::InputActionMap* map = eventSystem->ActionMap();
        const Engine::InputAction* navigate = map != nullptr && eventSystem->sendNavigationEvents ? map->FindAction("Navigate") : nullptr;
        if (navigate == nullptr) {
            continue;
        }
        const float y = navigate->ReadVector2().y;
        if (std::abs(y) > HeldThreshold) {
            return y > 0 ? 1.0f : -1.0f;
        }
    }
    return 0.0f;
}

std::size_t ReviewScreen::RowCount() const {
    std::size_t count = 0;
    while (Row(count) != nullptr) {
        ++count;
    }
    return count;
}

// The index counts active children alone, because cards replaced in this frame are still children
// until it ends. An inactive one fails the first test, so seen does not advance for it.
Engine::GameObject* ReviewScreen::Row(std::size_t index) const {
    const Engine::RectTransform* content = list.Get();
    const int count = content != nullptr ? content->ChildCount() : 0;
    std::size_t seen = 0;
    for (int i = 0; i < count; ++i) {
        Engine::GameObject& row = content->GetChild(i).GetGameObject();
        if (row.ActiveSelf() && seen++ == index) {
            return &row;
        }
    }
    return nullptr;
}

// 0 at the top of the list, growing as it scrolls down.
float ReviewScreen::ScrollOffset() const {
    const Engine::RectTransform* content = list.Get();
    return content != nullptr ? content->AnchoredPosition().y : 0.0f;
}

// Does nothing when no state is returned, so a click while input is barred has no effect.
void ReviewScreen::BackButtonPressed() {
    if (auto* review = CurrentStateIfInputAllowed<GameStates::ReviewState>(*this)) {
        review->GoBackToPreviousState();
    }
}

void ReviewScreen::PractiseButtonPressed() {
    if (auto* review = CurrentStateIfInputAllowed<GameStates::ReviewState>(*this)) {
        review->PractiseThese();
    }
}

} // namespace Zemlo::UI
