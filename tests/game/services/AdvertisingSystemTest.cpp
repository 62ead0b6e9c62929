// The advertising consent as the real local advertising service receives it: the settings sent at
// start-up, changes sent only when an answer changes, and one re-initialisation per frame.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/services/AdvertisingCallbackHandler.h"
#include "game/services/AdvertisingSystem.h"
#include "services/advertising/LocalAdvertisingService.h"
#include "tests/game/services/GameServicesFixture.h"

namespace Services {

void PrintTo(const PrivacySetting& setting, std::ostream* out) {
    *out << setting.category << "/" << setting.key << " = " << setting.value;
}

} // namespace Services

namespace {

using Services::PrivacySetting;

class AdvertisingSystemTest : public GameServicesFixture {
protected:
    AdvertisingSystemTest() {
        Boot();
        Step(2);
    }

    Services::LocalAdvertisingService& Service() {
        return dynamic_cast<Services::LocalAdvertisingService&>(Services().Advertising());
    }
};

TEST_F(AdvertisingSystemTest, StartUpSendsTheModeAndTheThreeConsentsAsFalseThenInitialisesOnce) {
    EXPECT_EQ(Service().PrivacySettings(), (std::vector<PrivacySetting>{{"privacy", "mode", "mixed"},
                                                                        {"user", "nonbehavioral", "True"},
                                                                        {"privacy", "consent", "False"},
                                                                        {"gdpr", "consent", "False"},
                                                                        {"pipl", "consent", "False"},
                                                                        {"privacy", "useroveragelimit", "False"}}));
    EXPECT_EQ(Service().InitialisationCount(), 1u);
    EXPECT_FALSE(Service().IsTestMode());

    Engine::GameObject* receiver = Engine::GameObject::Find(AdvertisingCallbackHandler::ObjectName);
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->GetScene(), Engine::SceneManager::PersistentScene());
    ASSERT_NE(AdvertisingSystem::handler.Get(), nullptr);
    EXPECT_TRUE(AdvertisingSystem::handler->areAdvertsInitialised);
}

TEST_F(AdvertisingSystemTest, SeveralChangesInOneFrameGiveOneReinitialisationOnTheNextFrame) {
    AdvertisingSystem& advertising = Get<AdvertisingSystem>();
    advertising.SetUserIsOverAgeLimit(true);
    advertising.SetUserConsentToPersonalisedAds(true);
    advertising.SetUserConsentToSendingDataOutsideOfTheirCountry(true);
    EXPECT_EQ(Service().InitialisationCount(), 1u);

    Step(3);
    EXPECT_EQ(Service().InitialisationCount(), 2u);
    EXPECT_EQ(Service().PrivacySettings(), (std::vector<PrivacySetting>{{"privacy", "mode", "mixed"},
                                                                        {"user", "nonbehavioral", "False"},
                                                                        {"privacy", "consent", "True"},
                                                                        {"gdpr", "consent", "True"},
                                                                        {"pipl", "consent", "True"},
                                                                        {"privacy", "useroveragelimit", "True"}}));
}

TEST_F(AdvertisingSystemTest, AnAnswerThatDoesNotChangeSendsNothing) {
    AdvertisingSystem& advertising = Get<AdvertisingSystem>();
    advertising.SetUserConsentToPersonalisedAds(false);
    advertising.SetUserConsentToSendingDataOutsideOfTheirCountry(false);
    Step(3);
    EXPECT_EQ(Service().InitialisationCount(), 1u);

    advertising.SetUserIsOverAgeLimit(true);
    Step(3);
    advertising.SetUserIsOverAgeLimit(true);
    Step(3);
    EXPECT_EQ(Service().InitialisationCount(), 2u);
}

} // namespace
