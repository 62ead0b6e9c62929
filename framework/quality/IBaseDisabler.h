#pragma once
// IBaseDisabler: a component that switches scene content on or off by the current quality
// settings; registered with the QualitySystem.

namespace Korvo::Quality {

class IBaseDisabler {
public:
    virtual ~IBaseDisabler() = default;
    // Called once, when the component is registered.
    virtual void OnQualityRegistered() = 0;
    // Called whenever settings become current, and at registration when some already are.
    virtual void OnQualityChanged() = 0;

protected:
    IBaseDisabler() = default;
    IBaseDisabler(const IBaseDisabler&) = default;
    IBaseDisabler& operator=(const IBaseDisabler&) = default;
};

} // namespace Korvo::Quality
