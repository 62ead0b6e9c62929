#pragma once
// IUnloaded: a component that wants to hear that a loading operation is starting.

namespace Korvo::Loading {

class IUnloaded {
public:
    virtual ~IUnloaded() = default;

    // A loading operation is about to unload what it no longer wants.
    virtual void OnUnload() = 0;
};

} // namespace Korvo::Loading
