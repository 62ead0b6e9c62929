#pragma once
// ButtonMotion: how a button moves with its state (docs/ART.md, "Components" and "Motion"). The
// object's children but its "Shadow" (the face and everything on it, taken when the object
// wakes) go down `drop` units while the
// selectable on the object shows pressed, in the frame of the press, and up `lift` units while it
// is highlighted or selected; a release eases back over ReleaseSeconds, a highlight over
// HighlightSeconds (ease-out). The pointer's target stays where it is (a HitArea on the object),
// so a lifted card does not slide out from under the pointer.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"

namespace Zemlo::UI {

class ButtonMotion : public Engine::Behaviour {
public:
    static constexpr float ReleaseSeconds = 0.08f;
    static constexpr float HighlightSeconds = 0.1f;

    float lift = 0;
    float drop = 3;

    // How far the moved parts sit above their place now (negative: below).
    float Offset() const { return offset; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    float TargetOffset() const;

    std::vector<Engine::Ref<Engine::RectTransform>> moved;
    float offset = 0;
    float from = 0;
    float to = 0;
    float elapsed = 0;
    float duration = 0;
    // SceneChanges' and Selectable's state counts when the motion last looked: while neither has
    // moved and no motion is under way, the selectable's state is the one already followed.
    std::uint64_t lookedAtScene = 0;
    std::uint64_t lookedAtState = 0;
};

} // namespace Zemlo::UI
