#pragma once
// AdvertisingSystem: keeps the advertising service told what the player has agreed to: whether the
// player is over the age limit, allows personalised adverts, and allows data to leave their country.
// Each change is sent as privacy settings; any send makes the service be initialised again on the
// next frame (once, however many sends that frame made). No flow of the game shows an advert.
// Errors from the service are swallowed: the game runs on without it.

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "framework/core/Systems.h"
#include "game/services/AdvertisingCallbackHandler.h"

class AdvertisingSystem : public Korvo::Systems::System {
public:
    // The game's identifier in the advertising service, issued by it.
    static constexpr std::string_view GameId = "5417203";

    // Creates the callback receiver, sends the privacy mode and the three consents as false, then
    // initialises the service.
    void SetupSceneObjects() override;
    // Initialises the service again when a send asked for it and the receiver exists.
    void OnTick() override;
    // Destroys the callback receiver.
    void Cleanup() override;

    bool AreAdvertsAllowed() const { return true; }
    // Each sends its settings only when the answer changes.
    void SetUserConsentToPersonalisedAds(bool doesConsent);
    void SetUserIsOverAgeLimit(bool isOverAgeLimit);
    void SetUserConsentToSendingDataOutsideOfTheirCountry(bool doesConsent);

    bool userConsentsToPersonalisedAds = false;
    bool userConsentsToSendingDataOutsideOfTheirCountry = false;
    bool isUserOverAgeLimit = false;

    // Class-wide connection to the service.
    static inline Engine::Ref<AdvertisingCallbackHandler> handler;
    static inline bool needsReinitialisation = false;

private:
    // Sends one privacy setting and marks the re-initialisation; SendFlag sends "True" or "False".
    static void Send(const std::string& category, const std::string& key, const std::string& value);
    static void SendFlag(const std::string& category, const std::string& key, bool value);
    static void Initialise();
};
