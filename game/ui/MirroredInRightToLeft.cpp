/*
 * Mirrors a control's rect, its WindowShapeLayout positions and its icon to suit the language's
 * reading direction. Enabling and the start of the screen's animation both go through
 * FollowLanguage to SetMirrored, whose flag records how the layout stands now.
 */
#include "game/ui/MirroredInRightToLeft.h"

#include "engine/core/GameObject.h"
#include "framework/language/Localisation.h"
#include "game/ui/WindowShapeLayout.h"

namespace Zemlo::UI {

void MirroredInRightToLeft::OnEnable() { FollowLanguage(); }

void MirroredInRightToLeft::OnScreenVisibilityDidChange(Korvo::UI::VisibilityState visibility) {
    if (visibility == Korvo::UI::VisibilityState::AnimatingIn) {
        FollowLanguage();
    }
}

void MirroredInRightToLeft::FollowLanguage() {
    using Korvo::Language::Localisation;
    SetMirrored(Localisation::IsLanguageRightToLeftReadingOrder(Localisation::CurrentSystemLanguage()));
}

void MirroredInRightToLeft::SetMirrored(bool value) {
    // The steps below flip whatever values they find, so a second run for the same direction would
    // undo the mirroring.
    if (value == mirrored) {
        return;
    }
    mirrored = value;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&GetTransform())) {
        const Engine::Vector2 min = rect->AnchorMin();
        const Engine::Vector2 max = rect->AnchorMax();
        // The old maximum gives the new minimum, which keeps the pair in order: anchors 0 to 0.25
        // become 0.75 to 1.
        rect->SetAnchorMin({1 - max.x, min.y});
        rect->SetAnchorMax({1 - min.x, max.y});
        rect->SetPivot({1 - rect->Pivot().x, rect->Pivot().y});
        const Engine::Vector2 position = rect->AnchoredPosition();
        rect->SetAnchoredPosition({-position.x, position.y});
    }
    if (auto* shapes = GetGameObject().GetComponent<WindowShapeLayout>()) {
        shapes->wide.position.x = -shapes->wide.position.x;
        shapes->tall.position.x = -shapes->tall.position.x;
    }
    if (Engine::Transform* flipped = icon.Get()) {
        Engine::Vector3 scale = flipped->LocalScale();
        scale.x = -scale.x;
        flipped->SetLocalScale(scale);
    }
}

} // namespace Zemlo::UI
