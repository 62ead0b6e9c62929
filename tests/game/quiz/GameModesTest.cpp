/*
 * Checks the quiz's game modes in two ways: that a GUID string yields the right mode class with
 * its fixed data, and that the questions a mode asks come from its own table. One list of expected
 * modes drives the fixed checks. For the questions, table rows are turned into AskedRow values,
 * the mode is set up, and ExpectQuestionsOf compares QuestionManager's current question with those
 * rows again and again. The order matters: a table has to be added before Setup, and Setup has to
 * run before a question is read. QuestionManager is reached through static calls, so the question
 * under test is shared state and not part of the mode object.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "framework/language/Language.h"
#include "framework/language/LocalisationData.h"
#include "game/quiz/CapitalCities.h"
#include "game/quiz/ChinaRegionDataLibrary.h"
#include "game/quiz/Countries.h"
#include "game/quiz/CountryDataLibrary.h"
#include "game/quiz/Currency.h"
#include "game/quiz/Flags.h"
#include "game/quiz/FranceRegionDataLibrary.h"
#include "game/quiz/GameMode.h"
#include "game/quiz/GermanyRegionDataLibrary.h"
#include "game/quiz/Globe.h"
#include "game/quiz/GlobeCountryFilter.h"
#include "game/quiz/IndiaRegionDataLibrary.h"
#include "game/quiz/ItalyRegionDataLibrary.h"
#include "game/quiz/Landmarks.h"
#include "game/quiz/LandmarksDataLibrary.h"
#include "game/quiz/People.h"
#include "game/quiz/PeopleDataLibrary.h"
#include "game/quiz/QuestionManager.h"
#include "game/quiz/RegionsChina.h"
#include "game/services/SavedGameModeGUIDs.h"
#include "game/quiz/RegionsFrance.h"
#include "game/quiz/RegionsGermany.h"
#include "game/quiz/RegionsIndia.h"
#include "game/quiz/RegionsItaly.h"
#include "game/quiz/RegionsRussia.h"
#include "game/quiz/RegionsSwitzerland.h"
#include "game/quiz/RegionsUK.h"
#include "game/quiz/RegionsUSA.h"
#include "game/quiz/RussiaRegionDataLibrary.h"
#include "game/quiz/SwitzerlandRegionDataLibrary.h"
#include "game/quiz/UKRegionDataLibrary.h"
#include "game/quiz/USARegionDataLibrary.h"
#include "tests/game/quiz/QuizTestFixture.h"

namespace {

// The sprite sheet expected for modes that show an icon beside each answer. It has the same name
// as a mode class, and unqualified lookup in this namespace finds the constant first, so the class
// has to be written GameModes::Flags here.
constexpr const char* Flags = "CountryFlagsSmall";

// Which identifier a mode has for a leaderboard or achievement role.
enum class Id { None, Own, Shared };

// One expected mode. Adding a mode means adding a row here and also adjusting the totals that the
// tests below write out as numbers.
struct ModeCase {
    std::string guid;
    // Compared with the dynamic type of the created object, so a factory entry that builds the
    // wrong class fails even when its texts happen to agree.
    std::type_index type;
    // The three texts are localisation keys, compared with the key of the mode's text and not with
    // a translation.
    std::string name;
    std::string description;
    std::string prompt;
    int questions;
    // The value of maxTimerDuration() on a mode that has just been created, before Setup and
    // before any question.
    int firstCountdown;
    Id leaderboard;
    Id pro;
    Id master;
    Id lifetimeScore;
};

const std::vector<ModeCase>& AllModes() {
    using namespace GameModes;
    // Short names so that the four identifier columns fit at the end of each row, in the order
    // leaderboard, pro, master, lifetime score.
    const Id O = Id::Own, N = Id::None, S = Id::Shared;
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid in every test that loops over it.
    static const std::vector<ModeCase> modes = {
        {"capitalcities", typeid(CapitalCities), "GameMode_Capitals", "GameMode_Capitals_Desc",
         "GameMode_Capitals_Prompt", 25, 10, O, O, O, O},
        {"countries", typeid(Countries), "GameMode_Countries", "GameMode_Countries_Desc", "GameMode_Countries_Prompt",
         25, 10, O, O, O, O},
        {"currency", typeid(Currency), "GameMode_Currency", "GameMode_Currency_Desc", "GameMode_Currency_Prompt", 15,
         10, O, O, O, O},
        {"flags", typeid(GameModes::Flags), "GameMode_Flags", "GameMode_Flags_Desc", "GameMode_Flags_Prompt", 25, 10, O,
         O, O, O},
        {"globe", typeid(Globe), "GameMode_Globe", "GameMode_Globe_Desc", "GameMode_Globe_Prompt", 25, 10, O, N, N, N},
        {"landmarks", typeid(Landmarks), "GameMode_Landmarks", "GameMode_Landmarks_Desc", "GameMode_Landmarks_Prompt",
         25, 10, O, O, O, O},
        {"people", typeid(People), "GameMode_People", "GameMode_People_Desc", "GameMode_People_Prompt", 25, 20, O, N, N,
         N},
        {"regionschina", typeid(RegionsChina), "GameMode_Regions_China", "GameMode_Regions_Desc",
         "GameMode_Regions_China_Prompt", 15, 10, O, O, N, S},
        {"regionsfrance", typeid(RegionsFrance), "GameMode_Regions_France", "GameMode_Regions_Desc",
         "GameMode_Regions_France_Prompt", 15, 10, O, O, N, S},
        {"regionsgermany", typeid(RegionsGermany), "GameMode_Regions_Germany", "GameMode_Regions_Desc",
         "GameMode_Regions_Germany_Prompt", 15, 10, O, O, N, S},
        {"regionsindia", typeid(RegionsIndia), "GameMode_Regions_India", "GameMode_Regions_Desc",
         "GameMode_Regions_India_Prompt", 15, 10, O, O, N, S},
        {"regionsitaly", typeid(RegionsItaly), "GameMode_Regions_Italy", "GameMode_Regions_Desc",
         "GameMode_Regions_Italy_Prompt", 15, 10, O, O, N, S},
        {"regionsrussia", typeid(RegionsRussia), "GameMode_Regions_Russia", "GameMode_Regions_Desc",
         "GameMode_Regions_Russia_Prompt", 15, 10, O, O, N, S},
        {"regionsswitzerland", typeid(RegionsSwitzerland), "GameMode_Regions_Switzerland", "GameMode_Regions_Desc",
         "GameMode_Regions_Switzerland_Prompt", 15, 10, O, O, N, S},
        {"regionsuk", typeid(RegionsUK), "GameMode_Regions_UK", "GameMode_Regions_Desc", "GameMode_Regions_UK_Prompt",
         15, 10, O, O, N, S},
        {"regionsusa", typeid(RegionsUSA), "GameMode_Regions_USA", "GameMode_Regions_Desc",
         "GameMode_Regions_USA_Prompt", 15, 10, O, O, N, S},
    };
    return modes;
}

using GameModesTest = QuizTestFixture;

TEST_F(GameModesTest, EveryModeIsCreatedFromItsGUIDWithItsTextsCountsAndCountdown) {
    // The GUID is streamed into the messages because one loop covers sixteen modes and a bare
    // mismatch would not tell which of them failed.
    for (const ModeCase& expected : AllModes()) {
        const std::unique_ptr<GameMode> mode = GameMode::CreateGameModeFromGUID(expected.guid);
        // Has to stop the test, since the following lines dereference the pointer.
        ASSERT_NE(mode, nullptr) << expected.guid;
        // Dereferencing inside typeid yields the class of the object itself; typeid of the pointer
        // would be the same for every mode.
        EXPECT_EQ(std::type_index(typeid(*mode)), expected.type) << expected.guid;
        EXPECT_EQ(mode->GUID(), expected.guid);
        EXPECT_EQ(mode->Name().key, expected.name) << expected.guid;
        EXPECT_EQ(mode->Description().key, expected.description) << expected.guid;
        EXPECT_EQ(mode->Prompt().key, expected.prompt) << expected.guid;
        EXPECT_EQ(mode->NumOfQuestionsInASession(), expected.questions) << expected.guid;
        EXPECT_EQ(mode->maxTimerDuration(), expected.firstCountdown) << expected.guid;
    }
}

TEST_F(GameModesTest, EveryLeaderboardAndAchievementRoleHasItsOwnIdentifierButTheRegionsShareOne) {
    // Identifiers used by exactly one role of one mode. Keeping the owner as the value lets a
    // clash name both sides.
    std::map<std::string, std::string> ownerOf; // identifier -> "mode role"
    // Identifiers from roles marked Shared. Being a set, it shrinks to one element when all nine
    // region modes return the same text.
    std::set<std::string> shared;
    for (const ModeCase& expected : AllModes()) {
        const std::unique_ptr<GameMode> mode = GameMode::CreateGameModeFromGUID(expected.guid);
        // Pairs each role's expected kind with what the mode returns, so that one loop body can
        // judge all four roles.
        const std::vector<std::tuple<const char*, Id, std::optional<std::string>>> roles = {
            {"leaderboard", expected.leaderboard, mode->LeaderboardId()},
            {"pro", expected.pro, mode->ProAchievementId()},
            {"master", expected.master, mode->MasterAchievementId()},
            {"lifetime score", expected.lifetimeScore, mode->LifetimeScoreAchievementId()},
        };
        for (const auto& [role, kind, id] : roles) {
            const std::string where = expected.guid + " " + role;
            // A role without an identifier must return an empty optional; an empty string would
            // fail here. The format checks below do not apply to it.
            if (kind == Id::None) {
                EXPECT_EQ(id, std::nullopt) << where;
                continue;
            }
            // Stops the test before the optional is dereferenced below.
            ASSERT_TRUE(id.has_value()) << where;
            EXPECT_EQ(id->size(), 18u) << where;
            // The parameter is unsigned char because std::isalnum is undefined for negative
            // values, which a plain char can hold.
            EXPECT_TRUE(std::ranges::all_of(*id, [](unsigned char c) { return std::isalnum(c) != 0; })) << where;
            if (kind == Id::Shared) {
                shared.insert(*id);
            } else {
                // When the identifier is already present, emplace keeps the first owner and
                // returns its entry, so the message can say which mode and role took it earlier.
                const auto [entry, added] = ownerOf.emplace(*id, where);
                EXPECT_TRUE(added) << where << " has the identifier of " << entry->second;
            }
        }
    }
    // An assertion and not an expectation, because the next line dereferences begin(), which is
    // invalid on an empty set.
    ASSERT_EQ(shared.size(), 1u) << "one lifetime-score achievement for all region modes";
    // The shared identifier must not double as some mode's own one, for instance as a leaderboard.
    EXPECT_EQ(ownerOf.count(*shared.begin()), 0u);
    // The Own entries counted by column: 16 leaderboards, 14 pro (all but globe and people), 5
    // master and 5 lifetime score (the modes that are neither regions, globe nor people), 40 in
    // total. A new mode changes these numbers.
    EXPECT_EQ(ownerOf.size(), 16u + 14u + 5u + 5u);
}

TEST_F(GameModesTest, AnIdentifierOfNoModeIsAnError) {
    // Near misses as well as unknown words: a group that is no mode itself, no text, different
    // capitals and a trailing space. They show that the lookup is exact and neither trims nor
    // ignores case. The loop variable is a std::string so that it can be appended to the expected
    // message.
    for (const std::string guid : {"regions", "", "CapitalCities", "capitalcities ", "fixture"}) {
        try {
            GameMode::CreateGameModeFromGUID(guid);
            // Reached only when no exception was thrown. Without it a GUID that was wrongly
            // accepted would pass unnoticed.
            ADD_FAILURE() << "a mode for \"" << guid << "\"";
        } catch (const Engine::Exception& error) {
            // The right-hand side is a std::string, so the texts are compared and not the
            // addresses.
            EXPECT_EQ(error.what(), "No GameMode found with the GUID " + guid);
        }
    }
}

TEST_F(GameModesTest, EveryModeWhoseStatisticsTheSaveKeepsExists) {
    std::set<std::string> saved;
    // Walks the save's own list rather than the table above, so an entry there that the factory
    // does not know makes the creation throw and the test fail.
    for (const std::string_view guid : SavedGameModeGUIDs) {
        const std::unique_ptr<GameMode> mode = GameMode::CreateGameModeFromGUID(std::string(guid));
        ASSERT_NE(mode, nullptr) << guid;
        EXPECT_EQ(mode->GUID().ToString(), guid);
        // Collected in a set, so a repeated entry does not count twice: sixteen entries with one
        // repeat would give 15 below.
        saved.insert(std::string(guid));
    }
    EXPECT_EQ(saved.size(), 16u) << "one saved entry per mode";
}

TEST_F(GameModesTest, TheRegionsGroupFixesTheSharedTextsAndCount) {
    const std::unique_ptr<GameMode> mode = GameMode::CreateGameModeFromGUID("regionsuk");
    // The cast succeeds only if the mode derives from Regions, which ties the shared description
    // and the count of 15 to that base class.
    ASSERT_NE(dynamic_cast<GameModes::Regions*>(mode.get()), nullptr);
    EXPECT_EQ(mode->Description().key, "GameMode_Regions_Desc");
    EXPECT_EQ(mode->NumOfQuestionsInASession(), 15);
    EXPECT_EQ(mode->Name().key, "GameMode_Regions_UK");
}

TEST(GameModeGUIDTest, ComparesAndHashesAsItsTextOrdinally) {
    // Built from a std::string here and from a literal on the next line; both conversions are
    // implicit, and callers may rely on either.
    const GameModeGUID guid = std::string("globe");
    const GameModeGUID same = "globe";
    EXPECT_TRUE(guid == "globe");
    EXPECT_TRUE(guid == std::string("globe"));
    EXPECT_TRUE(guid == std::string_view("globe"));
    EXPECT_TRUE(guid == same);
    // Differs only in the capital letter, so this pins the comparison as case-sensitive.
    EXPECT_TRUE(guid != "Globe");
    // Comparing with a null pointer has to compile and yield false, not read through the pointer.
    EXPECT_FALSE(guid == nullptr);
    EXPECT_TRUE(guid.Equals("globe"));
    EXPECT_FALSE(guid.Equals("glob"));
    EXPECT_EQ(static_cast<const std::string&>(guid), "globe");
    EXPECT_EQ(guid.ToString(), "globe");
    EXPECT_EQ(GameModeGUID().ToString(), "");
    // Equal to the hash of the plain text, so two GUIDs that compare equal also hash equally, as
    // unordered containers require.
    EXPECT_EQ(std::hash<GameModeGUID>{}(guid), std::hash<std::string>{}("globe"));
    // The first two elements are equal and collapse into one, leaving "globe" and "people".
    const std::unordered_set<GameModeGUID> set = {guid, same, "people"};
    EXPECT_EQ(set.size(), 2u);
}

// What a question shows of the row it asks about: the mode's columns read from the row.
struct AskedRow {
    // Holds the localisation key of the text, not its translation.
    std::string prompt;
    std::string icon;
    // The key of the right answer. Rows of one table may share it, for example two landmarks in
    // the same country.
    std::string answer;
    // Index into the answers' sprite sheet. The row builders use -1 for modes whose answers have
    // no icon.
    int answerIcon;
    // Filled only for people, with the key of the person's description; the other row builders
    // leave it empty.
    std::optional<std::string> extraInfo;
    bool operator==(const AskedRow&) const = default;
};

// Lowercases byte by byte on its own copy, so the caller's text is untouched. In the default C
// locale only A to Z change, and the bytes of other UTF-8 letters stay as they are. The unsigned
// char parameter keeps std::tolower within its defined range.
std::string Folded(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Sets `mode` up and plays a session of right answers and then `extra` further questions,
// checking that each question is one of `rows` with four distinct answers, each of which is the
// answer of some row with that row's icon.
void ExpectQuestionsOf(GameMode& mode, const std::vector<AskedRow>& rows, const std::optional<std::string>& sheet,
                       int extra, const std::function<void(const QuestionData&)>& alsoCheck = {}) {
    // Setup has to leave a first question in place, because the loop below reads question 0
    // without asking for a next one.
    mode.Setup();
    // With 25 questions in a session and 300 extra this makes 325, which carries the check well
    // past the end of a normal session.
    const int total = mode.NumOfQuestionsInASession() + extra;
    for (int question = 0; question < total; ++question) {
        if (question > 0) {
            QuestionManager::StartNextQuestion();
        }
        // Fetched again in each round, after the advance, so that it refers to the question now
        // being checked.
        const QuestionData& current = QuestionManager::GetCurrentQuestion();
        const std::string where = mode.GUID().ToString() + " question " + std::to_string(question);
        // The two size assertions guard the indexing below. A failed ASSERT returns from this
        // helper only; the calling test goes on with its next mode.
        ASSERT_EQ(current.answers.size(), 4u) << where;
        ASSERT_EQ(current.answerIconsSpriteSheetIndexes.size(), 4u) << where;
        EXPECT_EQ(current.answerIconsSpriteSheet, sheet) << where;
        const auto index = static_cast<std::size_t>(current.correctAnswerIndex);
        // Put together from the right answer's position so that prompt, picture, answer, icon and
        // extra text are compared as one unit. A real prompt paired with another row's answer
        // therefore finds no match.
        const AskedRow asked{current.prompt, current.icon, current.answers[index],
                             current.answerIconsSpriteSheetIndexes[index], current.extraInfo};
        EXPECT_NE(std::ranges::find(rows, asked), rows.end())
            << where << ": no row shows " << asked.prompt << " | " << asked.icon << " | " << asked.answer;
        // Holds the folded answers, so two that differ only in capitals count as the same and the
        // size falls below four.
        std::set<std::string> distinct;
        for (std::size_t i = 0; i < 4; ++i) {
            distinct.insert(Folded(current.answers[i]));
            // Answer and icon must occur together in one row. Checking them separately would let a
            // wrong answer appear with another country's flag.
            const bool known = std::ranges::any_of(rows, [&](const AskedRow& row) {
                return row.answer == current.answers[i] && row.answerIcon == current.answerIconsSpriteSheetIndexes[i];
            });
            EXPECT_TRUE(known) << where << ": answer " << current.answers[i];
        }
        EXPECT_EQ(distinct.size(), 4u) << where;
        // The default argument is an empty std::function, which tests false; calling it would
        // throw std::bad_function_call.
        if (alsoCheck) {
            alsoCheck(current);
        }
    }
}

// Turns the table into the rows one mode is expected to show. The caller passes the columns
// because several modes read this same table, each with a different prompt and answer.
std::vector<AskedRow> CountryRowsOf(std::span<const CountryData> countries,
                                    const std::function<AskedRow(const CountryData&)>& columns) {
    std::vector<AskedRow> rows;
    for (const CountryData& country : countries) {
        rows.push_back(columns(country));
    }
    return rows;
}

std::vector<AskedRow> RegionRowsOf(std::span<const RegionData> regions) {
    std::vector<AskedRow> rows;
    for (const RegionData& region : regions) {
        // The region is the prompt, its flag the picture and its capital the answer, with no icon
        // and no extra text. All nine region modes are judged by this one mapping.
        rows.push_back({region.region.key, region.regionFlagPath, region.capitalCity.key, -1, std::nullopt});
    }
    return rows;
}

std::vector<AskedRow> LandmarkRowsOf(std::span<const LandmarkData> landmarks) {
    std::vector<AskedRow> rows;
    for (const LandmarkData& landmark : landmarks) {
        // The answer is the landmark's region, and the icon index comes from the same row, so the
        // two have to agree in the question as well.
        rows.push_back({landmark.landmark.key, landmark.imagePath, landmark.region.key, landmark.regionSpriteSheetIndex,
                        std::nullopt});
    }
    return rows;
}

std::vector<AskedRow> PersonRowsOf(std::span<const PersonData> people) {
    std::vector<AskedRow> rows;
    for (const PersonData& person : people) {
        // The birth country is the answer. This is the only builder that fills the extra text, so
        // a people question without its description matches no row.
        rows.push_back({person.name.key, person.imagePath, person.birthCountry.key, person.birthCountrySpriteSheetIndex,
                        person.description.key});
    }
    return rows;
}

// The filter's list holds bare names while the table holds keys, so the prefix is added before
// comparing: a listed "X" matches "CountryData_X". The whole key has to be equal; a partial match
// does not count.
bool IsExcludedFromTheGlobe(const std::string& countryKey) {
    return std::ranges::any_of(GlobeCountryFilter::ExcludedCountries,
                               [&](std::string_view name) { return countryKey == "CountryData_" + std::string(name); });
}

// Looks at all the answers offered and not only the right one, since an excluded country must not
// appear as a wrong answer either.
void ExpectNoExcludedCountry(const QuestionData& question) {
    for (const std::string& answer : question.answers) {
        EXPECT_FALSE(IsExcludedFromTheGlobe(answer)) << answer;
    }
}

TEST_F(GameModesTest, TheCountryModesAskAboutTheRealCountryTableWithTheirColumns) {
    // The modes find the table through the library added here, and the expected rows are read from
    // the same object, so both sides see the same data.
    const CountryDataLibrary& library = AddRealLibrary<CountryDataLibrary>("CountryDataLibrary");
    const std::span<const CountryData> countries = library.GetCountryData();
    struct Case {
        const char* guid;
        std::function<AskedRow(const CountryData&)> columns;
        // Empty for modes whose answers are plain text. Their rows carry -1 as the icon index to
        // match.
        std::optional<std::string> sheet;
    };
    const std::vector<Case> cases = {
        {"capitalcities",
         [](const CountryData& c) {
             return AskedRow{c.country.key, c.flagPath, c.capitalCity.key, -1, std::nullopt};
         },
         std::nullopt},
        {"countries",
         [](const CountryData& c) {
             // The reverse of the capitals mode: the capital is the prompt and the country the
             // answer, with the picture of the city in place of the flag.
             return AskedRow{c.capitalCity.key, c.capitalCityImagePath, c.country.key, c.flagSpriteSheetIndex,
                             std::nullopt};
         },
         Flags},
        {"currency",
         [](const CountryData& c) {
             // Several countries can have the same currency group, so this case also exercises the
             // rule that the four answers differ.
             return AskedRow{c.country.key, c.flagPath, c.currencyGroup.key, -1, std::nullopt};
         },
         std::nullopt},
        {"flags",
         [](const CountryData& c) {
             return AskedRow{"", c.flagPath, c.country.key, -1, std::nullopt};
         },
         std::nullopt},
        {"globe",
         [](const CountryData& c) {
             // Takes the country key and its index in the flag sheet, and nothing else, from the
             // table row.
             return AskedRow{"", "", c.country.key, c.flagSpriteSheetIndex, std::nullopt};
         },
         Flags},
    };
    for (const Case& test : cases) {
        const std::unique_ptr<GameMode> mode = GameMode::CreateGameModeFromGUID(test.guid);
        const bool globe = std::string(test.guid) == "globe";
        // The expected rows still contain the excluded countries, so matching a row would not
        // reveal one; the globe needs the additional check. The other branch is spelled out as a
        // std::function so that the conditional has a single type.
        ExpectQuestionsOf(*mode, CountryRowsOf(countries, test.columns), test.sheet, 300,
                          globe ? ExpectNoExcludedCountry : std::function<void(const QuestionData&)>{});
    }
}

TEST_F(GameModesTest, TheGlobeLeavesOutTheSmallCountriesWhateverTheirPlaceInTheTable) {
    // Loaded for the test's own use and not handed to AddLibrary; the mode gets the reversed copy
    // made below.
    const std::unique_ptr<CountryDataLibrary> real = LoadRealLibrary<CountryDataLibrary>("CountryDataLibrary");
    const auto excluded = std::ranges::count_if(
        real->GetCountryData(), [](const CountryData& c) { return IsExcludedFromTheGlobe(c.country.key); });
    // Guards against an empty test: with nothing to leave out, the checks below would pass
    // whatever the filter did.
    ASSERT_GT(excluded, 0) << "the real table holds no country the globe leaves out";
    // The rows reversed, so that the left-out countries stand elsewhere.
    auto reversed = std::make_unique<CountryDataLibrary>();
    // Copies the rows, so the original table remains usable for the expected rows and the final
    // count. A filter that relied on fixed row positions would now drop the wrong countries.
    reversed->countryData.assign(real->countryData.rbegin(), real->countryData.rend());
    // Ownership moves to the fixture, and the local pointer is null afterwards.
    AddLibrary(std::move(reversed));

    const std::unique_ptr<GameMode> globe = GameMode::CreateGameModeFromGUID("globe");
    std::set<std::string> asked;
    // The callback runs once a question has been checked and before the next is requested, so the
    // scaling is off from the first advance onwards. 600 extra questions make 625 in all, which
    // must be enough to reach each remaining country at least once.
    ExpectQuestionsOf(*globe,
                      CountryRowsOf(real->GetCountryData(),
                                    [](const CountryData& c) {
                                        return AskedRow{"", "", c.country.key, c.flagSpriteSheetIndex, std::nullopt};
                                    }),
                      Flags, 600, [&asked](const QuestionData& question) {
                          // Without the stride every row of the order is asked in turn.
                          QuestionManager::ShouldScaleDifficulty = false;
                          ExpectNoExcludedCountry(question);
                          asked.insert(question.answers[static_cast<std::size_t>(question.correctAnswerIndex)]);
                      });
    // The set ignores repeats, so its size is the number of different countries asked. A table of
    // 200 rows with 10 excluded would have to give 190; fewer means that the filter or the
    // stepping lost one.
    EXPECT_EQ(asked.size(), real->GetCountryData().size() - static_cast<std::size_t>(excluded))
        << "every other country is asked about";
}

// Makes twenty rows whose keys contain the country: for "UK" and 3 they are Region_UK_3,
// Regions/UK/3.png and CapitalCity_UK_3. Rows of different countries thus never coincide, and a
// mode that reads another country's table is caught.
std::vector<RegionData> FixtureRegions(const std::string& country) {
    std::vector<RegionData> rows;
    for (int i = 0; i < 20; ++i) {
        RegionData row;
        row.region = "Region_" + country + "_" + std::to_string(i);
        row.regionFlagPath = "Regions/" + country + "/" + std::to_string(i) + ".png";
        row.capitalCity = "CapitalCity_" + country + "_" + std::to_string(i);
        rows.push_back(row);
    }
    return rows;
}

// Adds an invented table of the given library type and returns the rows expected from it. They are
// read back through GetRegionData() after the move, because the local pointer no longer owns the
// library by then.
template <class Library>
std::vector<AskedRow> AddFixtureRegions(QuizTestFixture& fixture, const std::string& country) {
    auto library = std::make_unique<Library>();
    library->regionData = FixtureRegions(country);
    return RegionRowsOf(fixture.AddLibrary(std::move(library)).GetRegionData());
}

TEST_F(GameModesTest, TheLandmarkPeopleAndRegionModesAskAboutTheirOwnTablesWithTheirColumns) {
    auto landmarks = std::make_unique<LandmarksDataLibrary>();
    auto people = std::make_unique<PeopleDataLibrary>();
    for (int i = 0; i < 30; ++i) {
        const std::string n = std::to_string(i);
        LandmarkData landmark;
        landmark.landmark = "Landmark_" + n;
        landmark.imagePath = "Landmarks/" + n + ".png";
        // Thirty landmarks share six regions, five each, so answers repeat across rows while there
        // are still enough different ones for four choices. Row 13 gets CountryData_Land1 with
        // icon 1.
        landmark.region = "CountryData_Land" + std::to_string(i % 6);
        landmark.regionSpriteSheetIndex = i % 6;
        landmarks->landmarksData.push_back(landmark);
        PersonData person;
        person.name = "Person_" + n;
        person.imagePath = "People/" + n + ".png";
        person.description = "Person_" + n + "_Desc";
        person.birthCountry = "CountryData_Birth" + std::to_string(i % 7);
        // Starts at 40 so that these indexes (40 to 46) do not overlap the landmarks' 0 to 5 and
        // the two tables cannot be mistaken for one another. Row 13 gets CountryData_Birth6 with
        // icon 46.
        person.birthCountrySpriteSheetIndex = 40 + i % 7;
        people->peopleData.push_back(person);
    }
    const std::vector<AskedRow> landmarkRows = LandmarkRowsOf(AddLibrary(std::move(landmarks)).GetLandmarksData());
    const std::vector<AskedRow> personRows = PersonRowsOf(AddLibrary(std::move(people)).GetPeopleData());
    // All nine region tables are added before the first mode is set up, so a mode that looks up
    // the wrong library type would find data and show foreign rows instead of failing for lack of
    // a table.
    const std::vector<std::pair<const char*, std::vector<AskedRow>>> regionModes = {
        {"regionschina", AddFixtureRegions<ChinaRegionDataLibrary>(*this, "China")},
        {"regionsfrance", AddFixtureRegions<FranceRegionDataLibrary>(*this, "France")},
        {"regionsgermany", AddFixtureRegions<GermanyRegionDataLibrary>(*this, "Germany")},
        {"regionsindia", AddFixtureRegions<IndiaRegionDataLibrary>(*this, "India")},
        {"regionsitaly", AddFixtureRegions<ItalyRegionDataLibrary>(*this, "Italy")},
        {"regionsrussia", AddFixtureRegions<RussiaRegionDataLibrary>(*this, "Russia")},
        {"regionsswitzerland", AddFixtureRegions<SwitzerlandRegionDataLibrary>(*this, "Switzerland")},
        {"regionsuk", AddFixtureRegions<UKRegionDataLibrary>(*this, "UK")},
        {"regionsusa", AddFixtureRegions<USARegionDataLibrary>(*this, "USA")},
    };

    // The temporary mode lives until the end of the full statement, so the reference passed to the
    // helper stays valid throughout the call.
    ExpectQuestionsOf(*GameMode::CreateGameModeFromGUID("landmarks"), landmarkRows, Flags, 100);
    ExpectQuestionsOf(*GameMode::CreateGameModeFromGUID("people"), personRows, Flags, 100);
    for (const auto& [guid, rows] : regionModes) {
        ExpectQuestionsOf(*GameMode::CreateGameModeFromGUID(guid), rows, std::nullopt, 100);
    }
}

TEST_F(GameModesTest, AModeWhoseTableIsNotLoadedFailsItsSetUpWithTheDataError) {
    // This test adds no library, so creating the mode has to succeed and only Setup may fail.
    for (const ModeCase& expected : AllModes()) {
        const std::unique_ptr<GameMode> mode = GameMode::CreateGameModeFromGUID(expected.guid);
        try {
            mode->Setup();
            // Reached only if Setup returned normally. An exception of another type is not caught
            // below and fails the test too.
            ADD_FAILURE() << expected.guid << " set up without a table";
        } catch (const Engine::ArgumentError& error) {
            EXPECT_STREQ(error.what(), "Invalid data parameter") << expected.guid;
        }
    }
}

// The authored tables other than the countries', each with the mode that asks about it.
struct RealTable {
    // The library's name without folder or extension. It also serves as the name of the test
    // instance.
    const char* file;
    const char* guid;
    std::optional<std::string> sheet;
    // Adds the table to the running test's fixture and returns the expected rows. It is a function
    // because the parameters are created before any fixture exists to load into.
    std::function<std::vector<AskedRow>(QuizTestFixture&)> load;
};

// The library type is fixed here at compile time and hidden inside the lambda, so tables of
// different types fit into one parameter type. The lambda keeps just the pointer to the file name,
// which is fine for the string literals passed in but not for a temporary string.
template <class Library>
RealTable RealRegionTable(const char* file, const char* guid) {
    return {file, guid, std::nullopt, [file](QuizTestFixture& fixture) {
                return RegionRowsOf(fixture.AddRealLibrary<Library>(file).GetRegionData());
            }};
}

class RealTableTest : public QuizTestFixture, public testing::WithParamInterface<RealTable> {};

TEST_P(RealTableTest, TheModeAsksAboutTheRealTableWithItsColumns) {
    const RealTable& table = GetParam();
    // A checkout without this content file skips the test and does not fail it.
    if (!std::filesystem::exists(RealLibraryFile(table.file))) {
        GTEST_SKIP() << "missing content file Resources/Libraries/" << table.file << ".json";
    }
    // Has to come before Setup, which throws when its table has not been loaded.
    const std::vector<AskedRow> rows = table.load(*this);
    ExpectQuestionsOf(*GameMode::CreateGameModeFromGUID(table.guid), rows, table.sheet, 200);
}

// Kept apart from the full list because the test of translated texts runs on the region tables
// alone.
std::vector<RealTable> RealRegionTables() {
    return {RealRegionTable<ChinaRegionDataLibrary>("ChinaRegionDataLibrary", "regionschina"),
            RealRegionTable<FranceRegionDataLibrary>("FranceRegionDataLibrary", "regionsfrance"),
            RealRegionTable<GermanyRegionDataLibrary>("GermanyRegionDataLibrary", "regionsgermany"),
            RealRegionTable<IndiaRegionDataLibrary>("IndiaRegionDataLibrary", "regionsindia"),
            RealRegionTable<ItalyRegionDataLibrary>("ItalyRegionDataLibrary", "regionsitaly"),
            RealRegionTable<RussiaRegionDataLibrary>("RussiaRegionDataLibrary", "regionsrussia"),
            RealRegionTable<SwitzerlandRegionDataLibrary>("SwitzerlandRegionDataLibrary", "regionsswitzerland"),
            RealRegionTable<UKRegionDataLibrary>("UKRegionDataLibrary", "regionsuk"),
            RealRegionTable<USARegionDataLibrary>("USARegionDataLibrary", "regionsusa")};
}

std::vector<RealTable> AuthoredTables() {
    std::vector<RealTable> tables = {
        RealTable{"LandmarksDataLibrary", "landmarks", Flags,
                  [](QuizTestFixture& fixture) {
                      return LandmarkRowsOf(
                          fixture.AddRealLibrary<LandmarksDataLibrary>("LandmarksDataLibrary").GetLandmarksData());
                  }},
        RealTable{"PeopleDataLibrary", "people", Flags,
                  [](QuizTestFixture& fixture) {
                      return PersonRowsOf(
                          fixture.AddRealLibrary<PeopleDataLibrary>("PeopleDataLibrary").GetPeopleData());
                  }},
    };
    // Moves the elements out of the temporary list. The result has eleven entries: landmarks,
    // people and nine regions.
    std::ranges::move(RealRegionTables(), std::back_inserter(tables));
    return tables;
}

// GoogleTest requires instance names to be unique within a suite and free of spaces and
// punctuation, which holds for the library names used here.
std::string TableName(const testing::TestParamInfo<RealTable>& info) { return info.param.file; }

INSTANTIATE_TEST_SUITE_P(AuthoredTables, RealTableTest, testing::ValuesIn(AuthoredTables()), TableName);

// A suite of its own, so that it can be instantiated with the region tables only; the tests
// written for the base suite are not repeated for it.
class RealRegionTextsTest : public RealTableTest {};

// A division whose capital has its name (Berlin, Bern, Moscow) would ask "Berlin?" with "Berlin"
// among the answers; the generator skips a row whose prompt is its answer, so such a capital must
// have the division's key. Checked on the texts a player reads, in every language.
TEST_P(RealRegionTextsTest, NoQuestionOffersItsOwnPromptAsAnAnswerInAnyLanguage) {
    const RealTable& table = GetParam();
    if (!std::filesystem::exists(RealLibraryFile(table.file))) {
        GTEST_SKIP() << "missing content file Resources/Libraries/" << table.file << ".json";
    }
    // The content root is set for the whole process, so the old value is kept and put back as soon
    // as the texts have been read.
    const std::filesystem::path previousRoot = Engine::Application::ContentRoot();
    Engine::Application::SetContentRoot(ZEMLO_CONTENT_ROOT);
    const auto texts = Korvo::Language::LocalisationData::LoadFromResources("LocalisationData");
    Engine::Application::SetContentRoot(previousRoot);
    const std::vector<AskedRow> rows = table.load(*this);
    const std::unique_ptr<GameMode> mode = GameMode::CreateGameModeFromGUID(table.guid);
    // Follows the loading of the table, which Setup needs, and provides the first question for the
    // loop below.
    mode->Setup();

    // One step at a time, twice round the table: every askable row is asked.
    QuestionManager::ShouldScaleDifficulty = false;
    // Collects the prompts seen. They are the regions' keys, so the final count relies on these
    // being different within a table.
    std::set<std::string> asked;
    for (std::size_t question = 0; question < 2 * rows.size(); ++question) {
        if (question > 0) {
            QuestionManager::StartNextQuestion();
        }
        const QuestionData& current = QuestionManager::GetCurrentQuestion();
        asked.insert(current.prompt);
        // Starts at 1, so the enum's value 0 is left out, and stops before NumOfLanguages, which
        // is the bound and not a language.
        for (int language = 1; language < static_cast<int>(Korvo::Language::Language::NumOfLanguages); ++language) {
            const auto in = static_cast<Korvo::Language::Language>(language);
            const std::string* prompt = texts.FindTranslationForKey(current.prompt, in);
            // A key with no translation yields a null pointer; stopping here keeps the comparison
            // below from reading through it.
            ASSERT_NE(prompt, nullptr) << current.prompt << " in language " << language;
            // Covers the right answer as well as the wrong ones, since either would give the
            // question away if it read the same as the prompt.
            for (const std::string& answer : current.answers) {
                const std::string* answerText = texts.FindTranslationForKey(answer, in);
                ASSERT_NE(answerText, nullptr) << answer << " in language " << language;
                // Compares the translated texts without regard to capitals. Two different keys may
                // still read alike in one language, which a comparison of keys would miss.
                EXPECT_NE(Folded(*prompt), Folded(*answerText))
                    << table.guid << ": " << current.prompt << " offers " << answer << ", both \"" << *prompt
                    << "\" in language " << language;
            }
        }
    }
    // Rows whose region and capital have the same key are skipped by the generator and so are not
    // expected. With 16 rows, three of them like that, 13 different prompts would have to be seen.
    const auto askable = std::ranges::count_if(rows, [](const AskedRow& row) { return row.prompt != row.answer; });
    EXPECT_EQ(asked.size(), static_cast<std::size_t>(askable)) << "every row whose capital has a key of its own is asked";
}

INSTANTIATE_TEST_SUITE_P(RegionTables, RealRegionTextsTest, testing::ValuesIn(RealRegionTables()), TableName);

} // namespace
