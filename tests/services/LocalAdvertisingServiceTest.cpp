/*
 * Tests the local advertising service on two sides: privacy settings, which are kept in a folder
 * across instances, and initialisation, whose answers are queued until Pump delivers them.
 * Persistence is checked by destroying one service and opening another over the same folder. The
 * Initialise helper joins request and pump into one step, while the callback test calls the two
 * separately to observe their order.
 */
#include "services/advertising/LocalAdvertisingService.h"

#include "tests/services/ServiceTest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Services::LocalAdvertisingService;
using Services::PrivacySetting;

class LocalAdvertisingServiceTest : public ServicesTests::ServiceTest {
protected:
    struct Outcome {
        bool success = false;
        std::string message;
    };

    // Initialises `service` and pumps once for the answer; none when no callback came.
    static std::optional<Outcome> Initialise(LocalAdvertisingService& service, const std::string& gameId,
                                             bool testMode = false) {
        std::optional<Outcome> outcome;
        // The callback writes to a local by reference, which works because Pump runs before this
        // function returns. An outcome left empty tells a missing callback from a failed
        // initialisation.
        service.Initialise(gameId, testMode,
                           [&](bool success, const std::string& message) { outcome = Outcome{success, message}; });
        service.Pump();
        return outcome;
    }
};

TEST_F(LocalAdvertisingServiceTest, SettingsAreReplacedByCategoryAndKeyAndOutliveTheService) {
    // A setting that is set again keeps its first position and takes the last value:
    // user/nonbehavioral goes from True to False but stays second. The two consent entries share a
    // key and remain separate because their categories differ.
    const std::vector<PrivacySetting> expected = {
        {"privacy", "mode", "mixed"},
        {"user", "nonbehavioral", "False"},
        {"privacy", "consent", "True"},
        {"gdpr", "consent", "False"},
    };
    {
        LocalAdvertisingService service(directory);
        EXPECT_TRUE(service.IsPersistent());
        service.SetPrivacySetting("privacy", "mode", "mixed");
        service.SetPrivacySetting("user", "nonbehavioral", "True");
        service.SetPrivacySetting("privacy", "consent", "False");
        service.SetPrivacySetting("gdpr", "consent", "False");
        service.SetPrivacySetting("user", "nonbehavioral", "False");
        service.SetPrivacySetting("privacy", "consent", "True");
        EXPECT_EQ(service.PrivacySettings(), expected);
    }
    // Reads the settings back from the folder, as the first service is gone by now.
    LocalAdvertisingService reopened(directory);
    EXPECT_EQ(reopened.PrivacySettings(), expected);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(LocalAdvertisingServiceTest, SettingsSetJustBeforeTheServiceCloses) {
    // The settings are stored on the service's worker; closing must not drop those still waiting.
    std::vector<PrivacySetting> expected;
    {
        LocalAdvertisingService service(directory);
        for (int i = 0; i < 20; ++i) {
            expected.push_back({"category", "key " + std::to_string(i), "False"});
            // Each key is first stored as True and then replaced by False below, so a write
            // dropped at closing would show up as a leftover True.
            service.SetPrivacySetting("category", "key " + std::to_string(i), "True");
        }
        for (const PrivacySetting& setting : expected) {
            service.SetPrivacySetting(setting.category, setting.key, setting.value);
        }
    }
    LocalAdvertisingService reopened(directory);
    EXPECT_EQ(reopened.PrivacySettings(), expected);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(LocalAdvertisingServiceTest, GameIdMustBeSevenAsciiDigits) {
    LocalAdvertisingService service(directory);
    // Several entries are seven characters long, so that a length check alone would let them
    // through: a letter, a space, a sign or a dot among digits. The Arabic-Indic digits are seven
    // characters but fourteen bytes in UTF-8. The last entry holds a zero byte, and its literal is
    // split because the digits after it would otherwise be read as part of the octal escape.
    const std::vector<std::string> refused = {
        "", "123456", "12345678", "12345a7", " 123456", "123456 ", "-123456", "+123456", "12.4567",
        "\u0661\u0662\u0663\u0664\u0665\u0666\u0667", // Arabic-Indic digits
        std::string("123\0" "567", 7),
    };
    for (const std::string& gameId : refused) {
        SCOPED_TRACE("game id \"" + gameId + "\"");
        const auto outcome = Initialise(service, gameId);
        ASSERT_TRUE(outcome);
        EXPECT_FALSE(outcome->success);
        EXPECT_NE(outcome->message.find("seven decimal digits"), std::string::npos) << outcome->message;
    }
    // Refused ids get an answer but do not count as initialisations.
    EXPECT_EQ(service.InitialisationCount(), 0u);

    for (const std::string gameId : {"1234567", "0000000"}) {
        SCOPED_TRACE("game id \"" + gameId + "\"");
        // Only the second id asks for test mode, so the check after the loop shows that the latest
        // initialisation decides it.
        const auto outcome = Initialise(service, gameId, gameId == "0000000");
        ASSERT_TRUE(outcome);
        EXPECT_TRUE(outcome->success);
        EXPECT_TRUE(outcome->message.empty());
    }
    EXPECT_EQ(service.InitialisationCount(), 2u);
    EXPECT_TRUE(service.IsTestMode());
}

TEST_F(LocalAdvertisingServiceTest, CallbacksComeOnlyFromPumpAndThoseQueuedByThemFromTheNextOne) {
    LocalAdvertisingService service(directory);
    std::vector<std::string> answers;
    service.Initialise("1234567", false, [&](bool success, const std::string&) {
        answers.push_back(success ? "first" : "first failed");
        // Queued while Pump is delivering, so it must wait for the next call; otherwise a callback
        // that always asks again could keep one Pump running forever.
        service.Initialise("7654321", false, [&](bool, const std::string&) { answers.push_back("from the callback"); });
    });
    service.Initialise("bad", false, [&](bool success, const std::string&) {
        answers.push_back(success ? "second succeeded" : "second");
    });
    // Even the bad id, which could be refused at once, is not answered inside Initialise.
    EXPECT_TRUE(answers.empty());
    service.Pump();
    EXPECT_EQ(answers, (std::vector<std::string>{"first", "second"}));
    service.Pump();
    EXPECT_EQ(answers, (std::vector<std::string>{"first", "second", "from the callback"}));
}

TEST_F(LocalAdvertisingServiceTest, UnusableFolderKeepsTheSettingsForTheRunOnly) {
    const auto blocker = directory / "not-a-folder";
    std::ofstream(blocker) << "file";
    LocalAdvertisingService service(blocker);
    EXPECT_FALSE(service.IsPersistent());
    // The failure to store is reported once, and the service goes on working from memory.
    EXPECT_EQ(LogLines().size(), 1u);
    service.SetPrivacySetting("pipl", "consent", "True");
    EXPECT_EQ(service.PrivacySettings(), (std::vector<PrivacySetting>{{"pipl", "consent", "True"}}));
    EXPECT_EQ(Initialise(service, "1234567")->success, true);
}

} // namespace
