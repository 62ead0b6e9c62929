#pragma once
// IScreenVisibilityChangeListener: a component below a screen that wants to hear each change of
// the screen's visibility, in the frame the screen makes it.

#include "framework/ui/VisibilityState.h"

namespace Korvo::UI {

class IScreenVisibilityChangeListener {
public:
    virtual ~IScreenVisibilityChangeListener() = default;

    virtual void OnScreenVisibilityDidChange(VisibilityState visibility) = 0;
};

} // namespace Korvo::UI
