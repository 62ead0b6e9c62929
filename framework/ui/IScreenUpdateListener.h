#pragma once
// IScreenUpdateListener: a component below a screen that wants the screen's per-frame update,
// which runs only while the screen is fully shown.

namespace Korvo::UI {

class IScreenUpdateListener {
public:
    virtual ~IScreenUpdateListener() = default;

    virtual void OnScreenUpdate() = 0;
};

} // namespace Korvo::UI
