#include "game/services/AdvertisingSystem.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/platform/PlatformServices.h"
#include "framework/platform/PlatformSystem.h"

namespace {

Services::IAdvertisingService& Service() {
    Korvo::PlatformSystem* platform = Korvo::Systems::Get<Korvo::PlatformSystem>();
    if (platform == nullptr) {
        throw Engine::InvalidOperationError("the platform system is not running");
    }
    return platform->GetPlatformServices().Advertising();
}

} // namespace

void AdvertisingSystem::SetupSceneObjects() {
    try {
        Engine::GameObject& object =
            Engine::GameObject::Create(AdvertisingCallbackHandler::ObjectName, Engine::SceneManager::PersistentScene());
        handler = &object.AddComponent<AdvertisingCallbackHandler>();
        Send("privacy", "mode", "mixed");
        SendFlag("user", "nonbehavioral", !userConsentsToPersonalisedAds);
        SendFlag("privacy", "consent", userConsentsToPersonalisedAds);
        SendFlag("gdpr", "consent", userConsentsToPersonalisedAds);
        SendFlag("pipl", "consent", userConsentsToSendingDataOutsideOfTheirCountry);
        SendFlag("privacy", "useroveragelimit", isUserOverAgeLimit);
        Initialise();
        needsReinitialisation = false;
    } catch (...) {
    }
}

void AdvertisingSystem::OnTick() {
    if (!needsReinitialisation || !handler) {
        return;
    }
    try {
        Initialise();
        needsReinitialisation = false;
    } catch (...) {
    }
}

void AdvertisingSystem::Cleanup() {
    if (AdvertisingCallbackHandler* receiver = handler.Get()) {
        Engine::Object::Destroy(&receiver->GetGameObject());
    }
    handler = nullptr;
}

void AdvertisingSystem::SetUserConsentToPersonalisedAds(bool doesConsent) {
    if (doesConsent == userConsentsToPersonalisedAds) {
        return;
    }
    userConsentsToPersonalisedAds = doesConsent;
    SendFlag("user", "nonbehavioral", !doesConsent);
    SendFlag("privacy", "consent", doesConsent);
    SendFlag("gdpr", "consent", doesConsent);
}

void AdvertisingSystem::SetUserIsOverAgeLimit(bool isOverAgeLimit) {
    if (isOverAgeLimit == isUserOverAgeLimit) {
        return;
    }
    isUserOverAgeLimit = isOverAgeLimit;
    SendFlag("privacy", "useroveragelimit", isOverAgeLimit);
}

void AdvertisingSystem::SetUserConsentToSendingDataOutsideOfTheirCountry(bool doesConsent) {
    if (doesConsent == userConsentsToSendingDataOutsideOfTheirCountry) {
        return;
    }
    userConsentsToSendingDataOutsideOfTheirCountry = doesConsent;
    SendFlag("pipl", "consent", doesConsent);
}

void AdvertisingSystem::Send(const std::string& category, const std::string& key, const std::string& value) {
    needsReinitialisation = true;
    try {
        Service().SetPrivacySetting(category, key, value);
    } catch (...) {
    }
}

void AdvertisingSystem::SendFlag(const std::string& category, const std::string& key, bool value) {
    Send(category, key, std::string(value ? "True" : "False"));
}

void AdvertisingSystem::Initialise() {
    Engine::Ref<AdvertisingCallbackHandler> receiver = handler;
    Service().Initialise(std::string(GameId), false, [receiver](bool success, const std::string& message) {
        if (AdvertisingCallbackHandler* live = receiver.Get()) {
            if (success) {
                live->OnInitializationComplete();
            } else {
                live->OnInitializationFailed(message);
            }
        }
    });
}
