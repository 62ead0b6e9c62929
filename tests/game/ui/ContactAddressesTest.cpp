/*
 * Checks that ContactAddresses::Parse fills its address fields from JSON text, and that unusable
 * text raises an Engine::Exception carrying the file name passed beside it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Exceptions.h"
#include "game/ui/ContactAddresses.h"

namespace {

using Zemlo::UI::ContactAddresses;

TEST(ContactAddressesTest, ReadsEachAddressAndLeavesAbsentOnesEmpty) {
    const ContactAddresses all = ContactAddresses::Parse(
        R"({"website": "zemlo.example", "supportEmail": "help@zemlo.example", "businessEmail": "biz@zemlo.example"})", "all.json");
    EXPECT_EQ(all.website, "zemlo.example");
    EXPECT_EQ(all.supportEmail, "help@zemlo.example");
    EXPECT_EQ(all.businessEmail, "biz@zemlo.example");
    const ContactAddresses some = ContactAddresses::Parse(R"({"supportEmail": "help@zemlo.example"})", "some.json");
    EXPECT_EQ(some.website, "");
    EXPECT_EQ(some.supportEmail, "help@zemlo.example");
    EXPECT_EQ(some.businessEmail, "");
}

TEST(ContactAddressesTest, BadFilesAreRefusedNamingTheFile) {
    // From no JSON at all, through an array at the root, to values that aren't strings: an
    // explicit null is refused, while an absent key just reads as empty.
    for (const char* bad : {"", "not json", "[\"a\"]", R"({"website": 7})", R"({"supportEmail": null})"}) {
        SCOPED_TRACE(bad);
        try {
            ContactAddresses::Parse(bad, "Configuration/Contact.json");
            // Reached only when Parse didn't throw; it records a failure without leaving the loop,
            // so later cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const Engine::Exception& error) {
            EXPECT_NE(std::string(error.what()).find("Configuration/Contact.json"), std::string::npos) << error.what();
        }
    }
}

} // namespace
