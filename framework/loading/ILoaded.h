#pragma once
// ILoaded: a component that wants to hear that a loading operation has finished.

namespace Korvo::Loading {

class ILoaded {
public:
    virtual ~ILoaded() = default;

    // Every requested bundle and scene is loaded and the operation's custom steps have run.
    virtual void OnLoaded() = 0;
};

} // namespace Korvo::Loading
