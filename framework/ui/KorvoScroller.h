#pragma once
// KorvoScroller: a left/right value picker (a language, a difficulty). Its two arrow buttons call
// DoScrollLeft and DoScrollRight, as do left and right moves while it is highlighted; the value
// shown alternates between two labels so that the outgoing and incoming texts can animate on
// the animator's layer 2 ("ScrollLeft0/1", "ScrollRight0/1"). The owner fills the label for an
// index through onLabelNeedsUpdate. The controller highlight never rests on the arrows.

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "framework/ui/IScreenUpdateListener.h"
#include "framework/ui/IScreenVisibilityChangeListener.h"

namespace Korvo::UI {

class KorvoButton;
class LabelHelper;
class Screen;

class KorvoScroller : public Engine::Selectable, public IScreenUpdateListener, public IScreenVisibilityChangeListener {
public:
    std::int32_t startIndex = 0;
    bool rememberStartIndexAcrossScreens = false;
    std::int32_t numOfContents = 0;
    Engine::Ref<KorvoButton> prevButton;
    Engine::Ref<KorvoButton> nextButton;
    Engine::Ref<LabelHelper> firstLabel;
    Engine::Ref<LabelHelper> secondLabel;

    // (index, label to fill for it).
    Engine::Event<int, LabelHelper*> onLabelNeedsUpdate;

    int CurrentIndex() const { return currentIndex; }
    // secondLabel for an odd index, else firstLabel.
    LabelHelper* CurrentLabel() const;

    void DoScrollLeft();
    void DoScrollRight();

    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnMove(Engine::AxisEventData& eventData) override;
    void OnScreenUpdate() override;
    void OnScreenVisibilityDidChange(VisibilityState visibility) override;

protected:
    void Awake() override;
    void DoStateTransition(Engine::SelectionState state, bool instant) override;

private:
    bool IsGated() const;
    void PlayScroll(const char* oddState, const char* evenState, float normalizedTime);

    int currentIndex = 0;
    Engine::Ref<Screen> parentScreen;
};

} // namespace Korvo::UI
