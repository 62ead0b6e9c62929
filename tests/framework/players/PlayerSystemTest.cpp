// The player system over the platform's sign-in module: one signed-in account (the operating
// system's user), guests allowed.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "framework/language/Localisation.h"
#include "framework/platform/OsUserName.h"
#include "framework/players/Player.h"
#include "framework/players/PlayerSystem.h"
#include "tests/framework/players/PlayersTestFixture.h"

namespace PlayersTests {
namespace {

using Korvo::Language::Language;
using Korvo::Players::PlatformAccountId;
using Korvo::Players::Player;
using Korvo::Players::PlayerProperties;
using Korvo::Players::PlayerSystem;

// Records the player system's events in order, with the list's size when each fired.
class EventLog {
public:
    explicit EventLog(PlayerSystem& players) : players(players) {
        players.onPrimaryPlayerChanged.Add([this](std::shared_ptr<Player> next, std::shared_ptr<Player> previous) {
            primaryChanges.push_back({next, previous});
            lines.push_back("primary changed with " + std::to_string(this->players.LocalPlayers().size()) + " listed");
        });
        players.onLocalPlayersChanged.Add(
            [this] { lines.push_back("local players changed with " + std::to_string(this->players.LocalPlayers().size()) + " listed"); });
    }

    struct PrimaryChange {
        std::shared_ptr<Player> next;
        std::shared_ptr<Player> previous;
    };

    PlayerSystem& players;
    std::vector<std::string> lines;
    std::vector<PrimaryChange> primaryChanges;
};

using PlayerSystemTest = PlayersFixture;

TEST_F(PlayerSystemTest, TheFirstPlayerTakesTheSignedInAccountAndBecomesPrimaryBeforeJoiningTheList) {
    PlayerSystem& players = StartPlayers();
    EventLog log(players);

    const std::shared_ptr<Player> player = players.AddNewPlayer();

    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->platformAccountId, PlatformAccountId(Korvo::OsUserName()));
    EXPECT_EQ(player->localPlayerIndex, 0);
    EXPECT_EQ(player->guestIndex, 0);
    EXPECT_EQ(players.PrimaryPlayer(), player);
    EXPECT_EQ(players.LocalPlayers(), std::vector<std::shared_ptr<Player>>{player});
    EXPECT_EQ(log.lines, (std::vector<std::string>{"primary changed with 0 listed", "local players changed with 1 listed"}));
    ASSERT_EQ(log.primaryChanges.size(), 1u);
    EXPECT_EQ(log.primaryChanges[0].next, player);
    EXPECT_EQ(log.primaryChanges[0].previous, nullptr);
    EXPECT_EQ(player->properties->DisplayName(), "Player") << "one player shows the name alone";
}

TEST_F(PlayerSystemTest, ASecondPlayerOnTheOneAccountIsAGuestAndNamesShowPositions) {
    PlayerSystem& players = StartPlayers();
    const std::shared_ptr<Player> first = players.AddNewPlayer();
    EventLog log(players);

    const std::shared_ptr<Player> second = players.AddNewPlayer();

    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->platformAccountId, first->platformAccountId);
    EXPECT_EQ(second->localPlayerIndex, 1);
    EXPECT_EQ(second->guestIndex, 1);
    EXPECT_EQ(players.PrimaryPlayer(), first) << "the first player stays primary";
    EXPECT_EQ(log.lines, std::vector<std::string>{"local players changed with 2 listed"});
    EXPECT_EQ(first->properties->DisplayName(), "Player (1)");
    EXPECT_EQ(second->properties->DisplayName(), "Player (2)");
}

TEST_F(PlayerSystemTest, PlayersOfAnAccountAreFoundInListOrderWithGuestIndicesPerAccount) {
    PlayerSystem& players = StartPlayers();
    const std::shared_ptr<Player> ada = players.AddNewPlayer("ada");
    const std::shared_ptr<Player> grace = players.AddNewPlayer("grace");
    const std::shared_ptr<Player> adaGuest = players.AddNewPlayer("ada");

    EXPECT_EQ(players.FindPlayersWithPlatformAccountId("ada"), (std::vector<std::shared_ptr<Player>>{ada, adaGuest}));
    EXPECT_EQ(players.FindPlayersWithPlatformAccountId("grace"), std::vector<std::shared_ptr<Player>>{grace});
    EXPECT_TRUE(players.FindPlayersWithPlatformAccountId("nobody").empty());
    EXPECT_EQ((std::vector<int>{ada->guestIndex, grace->guestIndex, adaGuest->guestIndex}), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ((std::vector<int>{ada->localPlayerIndex, grace->localPlayerIndex, adaGuest->localPlayerIndex}),
              (std::vector<int>{0, 1, 2}));
}

TEST_F(PlayerSystemTest, AnEmptyAccountIsAnArgumentErrorAndAddsNobody) {
    PlayerSystem& players = StartPlayers();
    EventLog log(players);
    try {
        players.AddNewPlayer(PlatformAccountId::Empty);
        ADD_FAILURE() << "no error";
    } catch (const Engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "platformAccountId is invalid");
    }
    EXPECT_TRUE(players.LocalPlayers().empty());
    EXPECT_EQ(players.PrimaryPlayer(), nullptr);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PlayerSystemTest, ThePrimaryPlayerChangesOnlyForAPlayerThatDiffersByValue) {
    PlayerSystem& players = StartPlayers();
    const std::shared_ptr<Player> first = players.AddNewPlayer("ada");
    EventLog log(players);
    const auto twin = std::make_shared<Player>("ada", 0, 0);
    const auto other = std::make_shared<Player>("grace", 0, 0);

    players.SetPrimaryPlayer(twin);
    EXPECT_EQ(players.PrimaryPlayer(), first) << "SetPrimaryPlayer with an equal player does not store it";

    players.PrimaryPlayer(twin);
    EXPECT_EQ(players.PrimaryPlayer(), twin) << "the property stores an equal player";
    EXPECT_TRUE(log.primaryChanges.empty()) << "but announces nothing";

    players.SetPrimaryPlayer(other);
    EXPECT_EQ(players.PrimaryPlayer(), other);
    ASSERT_EQ(log.primaryChanges.size(), 1u);
    EXPECT_EQ(log.primaryChanges[0].next, other);
    EXPECT_EQ(log.primaryChanges[0].previous, twin);
}

TEST_F(PlayerSystemTest, DestroyingAListedPlayerRemovesItClearsThePrimaryAndAnnouncesBoth) {
    PlayerSystem& players = StartPlayers();
    const std::shared_ptr<Player> first = players.AddNewPlayer("ada");
    const std::shared_ptr<Player> second = players.AddNewPlayer("grace");
    EventLog log(players);

    players.DestroyPlayer(std::make_shared<Player>("ada", 0, 0));

    EXPECT_EQ(players.LocalPlayers(), std::vector<std::shared_ptr<Player>>{second}) << "removed by value";
    EXPECT_EQ(players.PrimaryPlayer(), nullptr);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"primary changed with 1 listed", "local players changed with 1 listed"}));
    ASSERT_EQ(log.primaryChanges.size(), 1u);
    EXPECT_EQ(log.primaryChanges[0].next, nullptr);
    EXPECT_EQ(log.primaryChanges[0].previous, first);
}

TEST_F(PlayerSystemTest, DestroyingAnUnlistedPlayerStillClearsAnEqualPrimaryButAnnouncesNoListChange) {
    PlayerSystem& players = StartPlayers();
    const std::shared_ptr<Player> listed = players.AddNewPlayer("ada");
    const auto outsider = std::make_shared<Player>("grace", 5, 0);
    players.PrimaryPlayer(outsider);
    EventLog log(players);

    players.DestroyPlayer(std::make_shared<Player>("grace", 5, 0));

    EXPECT_EQ(players.LocalPlayers(), std::vector<std::shared_ptr<Player>>{listed});
    EXPECT_EQ(players.PrimaryPlayer(), nullptr);
    EXPECT_EQ(log.lines, std::vector<std::string>{"primary changed with 1 listed"});

    EXPECT_THROW(players.DestroyPlayer(nullptr), Engine::ArgumentNullError);
}

TEST_F(PlayerSystemTest, WritingTheSameDisplayNameTwiceAnnouncesOnce) {
    PlayerSystem& players = StartPlayers();
    const std::shared_ptr<Player> player = players.AddNewPlayer();
    std::vector<std::string> events;
    player->properties->onPlayerPropertiesChanged.Add([&] { events.emplace_back("player"); });
    const Engine::EventToken any = PlayerProperties::OnAnyPlayerPropertiesChanged.Add([&] { events.emplace_back("any"); });

    player->properties->SetDisplayName("Ada");
    player->properties->SetDisplayName("Ada");
    EXPECT_EQ(events, (std::vector<std::string>{"player", "any"}));
    player->properties->SetDisplayName("Grace");
    EXPECT_EQ(events, (std::vector<std::string>{"player", "any", "player", "any"}));
    EXPECT_EQ(player->properties->DisplayName(), "Grace");

    PlayerProperties::OnAnyPlayerPropertiesChanged.Remove(any);
}

TEST(PlayerPlaceholderNameTest, EachLanguageHasItsPlaceholder) {
    struct Case {
        Language language;
        const char* name;
    };
    using enum Language;
    for (const Case& c : {
             Case{None, "Player"},          Case{EnglishGB, "Player"},        Case{EnglishUS, "Player"},
             Case{EnglishAU, "Player"},     Case{FrenchFR, "Joueur"},         Case{FrenchCA, "Joueur"},
             Case{Italian, "Giocatore"},    Case{German, "Spieler"},          Case{SpanishSP, "Jugador"},
             Case{SpanishLatin, "Jugador"}, Case{PortugueseBR, "Jogador"},    Case{PortuguesePT, "Jogador"},
             Case{Japanese, "プレイヤー"},  Case{ChineseSimplified, "玩家"},  Case{ChineseTraditional, "玩家"},
             Case{Korean, "플레이어"},      Case{Arabic, "لاعب"},             Case{Russian, "Игрок"},
             Case{Turkish, "Oyuncu"},       Case{Dutch, "Speler"},            Case{Hindi, "प्लेयर"},
             Case{Filipino, "Player"},      Case{NumOfLanguages, "Player"},
         }) {
        EXPECT_EQ(PlayerProperties::GetLocalisedPlaceholderPlayerName(c.language), c.name)
            << static_cast<int>(c.language);
    }
}

// A content root with a translation table supporting EnglishGB and German.
class PlaceholderLanguageTest : public PlayersFixture {
protected:
    PlaceholderLanguageTest() : previousRoot(Engine::Application::ContentRoot()) {
        const std::filesystem::path tables = folder / "content" / "Resources" / "LocalisationData";
        std::filesystem::create_directories(tables);
        std::ofstream(tables / "LocalisationData.json")
            << R"({"supportedLanguages": ["EnglishGB", "German"], "useSimilarDialectsAsPrimaryFallback": true, )"
               R"("fallbackLanguage": "EnglishGB", "languageFiles": {}})";
        Engine::Application::SetContentRoot(folder / "content");
        Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = [] { return Language::German; };
    }
    ~PlaceholderLanguageTest() override { Engine::Application::SetContentRoot(previousRoot); }

private:
    std::filesystem::path previousRoot;
};

TEST_F(PlaceholderLanguageTest, ANewPlayerIsNamedInTheDisplayLanguageOnlyWhileLocalisationIsEnabled) {
    PlayerSystem& players = StartPlayers();

    Korvo::Language::Localisation::IsEnabled = true;
    ASSERT_EQ(Korvo::Language::Localisation::CurrentSystemLanguage(), Language::German);
    const std::shared_ptr<Player> german = players.AddNewPlayer("ada");
    EXPECT_EQ(german->properties->DisplayName(), "Spieler") << "the platform's empty name keeps the placeholder";

    Korvo::Language::Localisation::IsEnabled = false;
    players.DestroyPlayer(german);
    const std::shared_ptr<Player> english = players.AddNewPlayer("ada");
    EXPECT_EQ(english->properties->DisplayName(), "Player");
}

TEST(PlayerEqualityTest, PlayersAreEqualByAccountAndIndicesAndNullOnlyEqualsNull) {
    const Player player("ada", 1, 2);
    const Player same("ada", 1, 2);
    EXPECT_TRUE(player.Equals(&same));
    EXPECT_TRUE(player == same);
    EXPECT_EQ(player.GetHashCode(), same.GetHashCode());
    EXPECT_FALSE(player.Equals(nullptr));

    std::vector<std::unique_ptr<Player>> others;
    others.push_back(std::make_unique<Player>("grace", 1, 2));
    others.push_back(std::make_unique<Player>("ada", 0, 2));
    others.push_back(std::make_unique<Player>("ada", 1, 0));
    for (const std::unique_ptr<Player>& other : others) {
        EXPECT_FALSE(player.Equals(other.get()))
            << other->platformAccountId.id << " " << int{other->localPlayerIndex} << " " << int{other->guestIndex};
        EXPECT_TRUE(player != *other);
    }

    EXPECT_TRUE(Player::AreEqual(nullptr, nullptr));
    EXPECT_FALSE(Player::AreEqual(nullptr, &player));
    EXPECT_FALSE(Player::AreEqual(&player, nullptr));
    EXPECT_TRUE(Player::AreEqual(&player, &same));
}

TEST(PlatformAccountIdTest, TheIdentifierIsItsTextAndTheEmptyOneIsInvalid) {
    EXPECT_FALSE(PlatformAccountId::Empty.IsValid());
    EXPECT_EQ(PlatformAccountId::Empty.ToString(), "");
    EXPECT_EQ(PlatformAccountId{}, PlatformAccountId::Empty);

    const PlatformAccountId ada = std::string("ada");
    const std::string text = ada;
    EXPECT_TRUE(ada.IsValid());
    EXPECT_EQ(text, "ada");
    EXPECT_EQ(ada, PlatformAccountId("ada"));
    EXPECT_NE(ada, PlatformAccountId("Ada")) << "compared letter for letter";
}

} // namespace
} // namespace PlayersTests
