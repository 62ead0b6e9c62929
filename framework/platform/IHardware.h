#pragma once
// IHardware: the hardware facts other layers need without the platform system's module type.

#include <string>
#include <string_view>

namespace Korvo {

class IHardware {
public:
    virtual ~IHardware() = default;
    // The platform's identifier text ("android", "linux").
    virtual std::string_view PlatformGUID() const = 0;
    virtual bool IsOpeningURLsInBrowserSupported() const = 0;
    // Hands the address (web or "mailto:") to the system, which opens the matching application.
    virtual void OpenURLInBrowser(const std::string& url) = 0;

protected:
    IHardware() = default;
    IHardware(const IHardware&) = default;
    IHardware& operator=(const IHardware&) = default;
};

} // namespace Korvo
