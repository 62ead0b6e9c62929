#pragma once
// IAdvertisingService: the platform's advertising service, of which the game uses only the
// privacy settings and the initialisation. It never shows an advert.

#include <functional>
#include <string>

namespace Services {

class IAdvertisingService {
public:
    // Called on the main thread, on a later frame than Initialise: success, or failure with a reason.
    using InitialisedCallback = std::function<void(bool success, const std::string& message)>;

    virtual ~IAdvertisingService() = default;

    // Stores one privacy setting: `key` = `value` in `category` (e.g. "gdpr", "consent", "True").
    // A setting replaces the one of the same category and key; the settings outlive the run.
    virtual void SetPrivacySetting(const std::string& category, const std::string& key, const std::string& value) = 0;
    // Starts (or restarts, applying the settings stored since) the service for the game's
    // identifier in it (seven decimal digits; anything else fails).
    virtual void Initialise(const std::string& gameId, bool testMode, InitialisedCallback callback) = 0;
};

} // namespace Services
