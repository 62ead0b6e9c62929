#pragma once
// MirroredInRightToLeft: lays a control out as its language reads. In a right-to-left display
// language its rect stands mirrored about its parent's vertical centre line (anchors, pivot and
// horizontal position), so a control built for the top-left corner sits in the top-right one, and
// the `icon` inside it is flipped, so an arrow drawn towards the left points right: both stay
// at the start side (docs/ART.md: the back arrow points to the start side). Left-to-right
// languages get the layout it was built with. A WindowShapeLayout beside it is mirrored with it,
// so the control stays mirrored in both window shapes. It looks at the language each time it is
// enabled and each time its screen starts animating in.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "framework/ui/IScreenVisibilityChangeListener.h"

namespace Zemlo::UI {

class MirroredInRightToLeft : public Engine::Behaviour, public Korvo::UI::IScreenVisibilityChangeListener {
public:
    Engine::Ref<Engine::Transform> icon;

    bool IsMirrored() const { return mirrored; }
    // Mirrors the layout when `value` differs from how it stands.
    void SetMirrored(bool value);

    void OnScreenVisibilityDidChange(Korvo::UI::VisibilityState visibility) override;

protected:
    void OnEnable() override;

private:
    void FollowLanguage();

    bool mirrored = false;
};

} // namespace Zemlo::UI
