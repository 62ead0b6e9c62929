// The modules of services this platform offers in part or not at all: sign-in, player info,
// title data, rich presence and invitations.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "framework/platform/Invites.h"
#include "framework/platform/OsUserName.h"
#include "framework/platform/PlayerInfo.h"
#include "framework/platform/RichPresence.h"
#include "framework/platform/SignIn.h"
#include "framework/platform/TitleData.h"

namespace PlatformTests {
namespace {

TEST(ServiceModulesTest, ServicesThisPlatformDoesNotOfferReportThemselvesUnsupported) {
    const Korvo::TitleData titleData;
    const Korvo::RichPresence richPresence;
    const Korvo::Invites invites;
    const Korvo::PlayerInfo playerInfo;
    const std::vector<std::pair<const char*, bool>> answers = {
        {"IsTitleDataSupported", titleData.IsTitleDataSupported()},
        {"IsRichPresenceSupported", richPresence.IsRichPresenceSupported()},
        {"IsSendingRemoteGameInvitesSupported", invites.IsSendingRemoteGameInvitesSupported()},
        {"IsReceivingRemoteGameInvitesSupported", invites.IsReceivingRemoteGameInvitesSupported()},
        {"AreDisplayIconsSupported", playerInfo.AreDisplayIconsSupported()},
        {"IsShowingPlatformInfoUISupported", playerInfo.IsShowingPlatformInfoUISupported()},
    };
    for (const auto& [name, answer] : answers) {
        EXPECT_FALSE(answer) << name;
    }
}

TEST(ServiceModulesTest, MembersOfUnofferedServicesRaiseNotImplemented) {
    Korvo::TitleData titleData;
    Korvo::RichPresence richPresence;
    Korvo::Invites invites;
    Korvo::PlayerInfo playerInfo;
    Korvo::SignIn signIn;
    const std::vector<std::pair<const char*, std::function<void()>>> members = {
        {"FetchTitleData", [&] { titleData.FetchTitleData([](std::vector<std::uint8_t>) {}); }},
        {"UpdateRichPresence", [&] { richPresence.UpdateRichPresence(Korvo::RichPresenceState::Joinable, "In a quiz"); }},
        {"StartRemoteGameInviteFlow", [&] { invites.StartRemoteGameInviteFlow(); }},
        {"GetPlatformAccountIdOfJoiningPlayer", [&] { invites.GetPlatformAccountIdOfJoiningPlayer(); }},
        {"GetDisplayNameOfJoiningPlayer", [&] { invites.GetDisplayNameOfJoiningPlayer(); }},
        {"CurrentRemoteInviteState", [&] { invites.CurrentRemoteInviteState(); }},
        {"SetRemoteInviteState", [&] { invites.SetRemoteInviteState(Korvo::RemoteInviteState::JoiningInvite); }},
        {"ConnectToPendingRemoteSessionOnPlatform", [&] { invites.ConnectToPendingRemoteSessionOnPlatform(); }},
        {"JoinRemoteSession", [&] { invites.JoinRemoteSession(); }},
        {"ShowPlatformInfoUI", [&] { playerInfo.ShowPlatformInfoUI("someone"); }},
        {"GetDisplayIcon", [&] { playerInfo.GetDisplayIcon("someone", nullptr); }},
        {"RequestUserToSignInToPlatformAccount", [&] { signIn.RequestUserToSignInToPlatformAccount([](std::string) {}, [] {}); }},
    };
    for (const auto& [name, member] : members) {
        try {
            member();
            ADD_FAILURE() << name << " returned";
        } catch (const Engine::NotImplementedError& error) {
            EXPECT_STREQ(error.what(), "The method or operation is not implemented.") << name;
        }
    }
}

TEST(ServiceModulesTest, TheOneSignedInAccountIsTheOperatingSystemUser) {
    const Korvo::SignIn signIn;
    EXPECT_EQ(signIn.MaxNumOfLocalPlayers(), 1);
    EXPECT_TRUE(signIn.AreGuestPlayersAllowed());

    std::vector<std::string> first = signIn.GetAllSignedInPlatformAccountIds();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FALSE(first[0].empty());
    EXPECT_EQ(first[0], Korvo::OsUserName());
    first[0] = "changed by the caller";
    first.push_back("another");
    EXPECT_EQ(signIn.GetAllSignedInPlatformAccountIds(), std::vector<std::string>{Korvo::OsUserName()})
        << "every call returns a new array";
}

TEST(ServiceModulesTest, UserNameIsTheFullNameThenTheLoginNameThenTheUserVariable) {
    struct Case {
        const char* gecos;
        const char* loginName;
        const char* userVariable;
        const char* expected;
    };
    for (const Case& c : {
             Case{"Ada Lovelace,Room 12,555-1234,", "ada", "someone", "Ada Lovelace"},
             Case{"Ada Lovelace", "ada", "", "Ada Lovelace"},
             Case{",Room 12,,", "ada", "someone", "ada"},
             Case{"", "ada", "someone", "ada"},
             Case{"", "", "someone", "someone"},
             Case{"", "", "", ""},
         }) {
        EXPECT_EQ(Korvo::OsUserNameFrom(c.gecos, c.loginName, c.userVariable), c.expected)
            << "\"" << c.gecos << "\" \"" << c.loginName << "\" \"" << c.userVariable << "\"";
    }
}

TEST(ServiceModulesTest, DisplayNameIsEmptyForAModuleThatIsNotSetUp) {
    const Korvo::PlayerInfo playerInfo;
    std::vector<std::pair<std::string, std::string>> answers;
    playerInfo.GetPlatformDisplayName("ada", [&](std::string name, std::string id) { answers.emplace_back(name, id); });
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, std::string>>{{"", "ada"}})) << "called back before returning";
}

} // namespace
} // namespace PlatformTests
