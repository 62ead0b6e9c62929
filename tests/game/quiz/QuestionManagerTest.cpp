#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "game/quiz/QuestionManager.h"

namespace {

using Country = CountryData::Column;
using Landmark = LandmarkData::Column;
using Person = PersonData::Column;
using Region = RegionData::Column;
using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;

constexpr const char* Flags = "CountryFlagsSmall";

std::string Numbered(const std::string& prefix, int i) { return prefix + (i < 10 ? "0" : "") + std::to_string(i); }

// Rows "CountryData_C00", ... with capital "CapitalCity_C00", flag "Flags/C00.png", flag index
// 100 + i and the currency `currencies[i % size]` (or "Currency_C00").
std::vector<CountryData> CountryRows(int count, const std::vector<std::string>& currencies = {}) {
    std::vector<CountryData> rows;
    for (int i = 0; i < count; ++i) {
        CountryData row;
        row.country = Numbered("CountryData_C", i);
        row.capitalCity = Numbered("CapitalCity_C", i);
        row.flagPath = Numbered("Flags/C", i) + ".png";
        row.flagSpriteSheetIndex = 100 + i;
        row.currencyGroup = currencies.empty() ? Numbered("Currency_C", i)
                                               : currencies[static_cast<std::size_t>(i) % currencies.size()];
        rows.push_back(row);
    }
    return rows;
}

std::vector<RegionData> RegionRows(const std::vector<std::pair<std::string, std::string>>& regionsAndCapitals) {
    std::vector<RegionData> rows;
    for (const auto& [region, capital] : regionsAndCapitals) {
        RegionData row;
        row.region = region;
        row.regionFlagPath = "Regions/" + region + ".png";
        row.capitalCity = capital;
        rows.push_back(row);
    }
    return rows;
}

std::vector<RegionData> RegionRows(int count) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int i = 0; i < count; ++i) {
        pairs.emplace_back(Numbered("Region_R", i), Numbered("CapitalCity_R", i));
    }
    return RegionRows(pairs);
}

std::vector<LandmarkData> LandmarkRows(int count) {
    std::vector<LandmarkData> rows;
    for (int i = 0; i < count; ++i) {
        LandmarkData row;
        row.landmark = Numbered("Landmark_L", i);
        row.imagePath = Numbered("Landmarks/L", i) + ".png";
        row.region = Numbered("CountryData_C", i);
        row.regionSpriteSheetIndex = 200 + i;
        rows.push_back(row);
    }
    return rows;
}

std::vector<PersonData> PersonRows(int count) {
    std::vector<PersonData> rows;
    for (int i = 0; i < count; ++i) {
        PersonData row;
        row.name = Numbered("Person_P", i);
        row.imagePath = Numbered("People/P", i) + ".png";
        row.description = Numbered("Person_Desc_P", i);
        row.birthCountry = Numbered("CountryData_C", i);
        row.birthCountrySpriteSheetIndex = 300 + i;
        rows.push_back(row);
    }
    return rows;
}

void SetupCountries(const std::vector<CountryData>& rows, int questions, Country prompt = Country::Country,
                    Country answer = Country::CapitalCity) {
    QuestionManager::SetupWithCountryData(rows, prompt, Country::FlagImage, answer, std::nullopt, Country::None,
                                          questions, 4);
}

void SetupRegions(const std::vector<RegionData>& rows, int questions, int answers = 4) {
    QuestionManager::SetupWithRegionsData(rows, Region::Region, Region::Flag, Region::CapitalCity, questions, answers);
}

std::vector<int> Copy(std::span<const int> order) { return {order.begin(), order.end()}; }

std::string Folded(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

const std::string& RightAnswer(const QuestionData& question) {
    return question.answers[static_cast<std::size_t>(question.correctAnswerIndex)];
}

std::vector<std::string> WrongAnswers(const QuestionData& question) {
    std::vector<std::string> wrong = question.answers;
    wrong.erase(wrong.begin() + question.correctAnswerIndex);
    return wrong;
}

class QuestionManagerTest : public testing::Test {
protected:
    QuestionManagerTest() { Seed(7); }
    ~QuestionManagerTest() override { QuestionManager::Cleanup(); }

    static void Seed(std::uint32_t seed) {
        Engine::Random::InitState(seed);
        QuestionManager::SeedRandomGenerator(seed);
    }

    static const QuestionData& Next() {
        QuestionManager::StartNextQuestion();
        return QuestionManager::GetCurrentQuestion();
    }
};

// The message of the argument error `setup` raises, or a note of what happened instead.
std::string ArgumentErrorOf(const std::function<void()>& setup) {
    try {
        setup();
    } catch (const Engine::ArgumentError& error) {
        return error.what();
    } catch (const std::exception& error) {
        return std::string("another error: ") + error.what();
    }
    return "no error";
}

TEST_F(QuestionManagerTest, SetUpIsValidatedInOrderWithTheExactMessages) {
    const std::vector<CountryData> none;
    const std::vector<CountryData> countries3 = CountryRows(3);
    const std::vector<CountryData> countries24 = CountryRows(24);
    const std::vector<CountryData> countries30 = CountryRows(30);
    const std::vector<LandmarkData> landmarks3 = LandmarkRows(3);
    const std::vector<LandmarkData> landmarks24 = LandmarkRows(24);
    const std::vector<PersonData> people3 = PersonRows(3);
    const std::vector<PersonData> people30 = PersonRows(30);
    const std::vector<RegionData> regions3 = RegionRows(3);
    const std::vector<RegionData> regions30 = RegionRows(30);
    const auto countriesWith = [](const std::vector<CountryData>& rows, Country prompt, Country icon, Country answer,
                                  std::optional<std::string> sheet, Country answerIcon, int questions) {
        return [=, &rows] {
            QuestionManager::SetupWithCountryData(rows, prompt, icon, answer, sheet, answerIcon, questions, 4);
        };
    };
    const std::string data = "Invalid data parameter";
    const std::string column = "Invalid column parameter";
    const std::string sheetWithoutKey = "answerIconsSpriteSheet was provided, but answerIconsKey was not";
    const std::string keyWithoutSheet = "answerIconsKey was provided, but answerIconsSpriteSheet was not";
    const Country C = Country::Country, N = Country::None, X = Country::NumOfColumns;
    const Country F = Country::FlagSpriteSheetIndex, I = Country::FlagImage, A = Country::CapitalCity;

    struct Case {
        const char* what;
        std::function<void()> setup;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"no rows", countriesWith(none, C, I, A, std::nullopt, N, 0), data},
        {"no rows before a bad column", countriesWith(none, X, I, A, std::nullopt, N, 0), data},
        {"no landmarks",
         [&] {
             QuestionManager::SetupWithLandmarksData({}, Landmark::Landmark, Landmark::Image, Landmark::Region,
                                                     std::nullopt, Landmark::None, 0, 4);
         },
         data},
        {"no people",
         [&] {
             QuestionManager::SetupWithPeopleData({}, Person::Name, Person::Image, Person::BirthCountry, std::nullopt,
                                                  Person::None, Person::Description, 0, 4);
         },
         data},
        {"no regions", [&] { SetupRegions({}, 0); }, data},
        {"bad prompt column", countriesWith(countries30, X, I, A, std::nullopt, N, 25), column},
        {"bad icon column", countriesWith(countries30, C, X, A, std::nullopt, N, 25), column},
        {"bad answer column", countriesWith(countries30, C, I, X, std::nullopt, N, 25), column},
        {"bad answer-icon column", countriesWith(countries30, C, I, A, Flags, X, 25), column},
        {"bad column before a sheet without a key", countriesWith(countries30, X, I, A, Flags, N, 25), column},
        {"bad region column",
         [&] {
             QuestionManager::SetupWithRegionsData(regions30, Region::Region, Region::NumOfColumns, Region::CapitalCity,
                                                   15, 4);
         },
         column},
        {"sheet without key", countriesWith(countries30, C, I, A, Flags, N, 25), sheetWithoutKey},
        {"sheet without key before too few rows", countriesWith(countries3, C, I, A, Flags, N, 25), sheetWithoutKey},
        {"key without sheet", countriesWith(countries30, C, I, A, std::nullopt, F, 25), keyWithoutSheet},
        {"key with an empty sheet", countriesWith(countries30, C, I, A, "", F, 25), keyWithoutSheet},
        {"landmark key without sheet",
         [&] {
             QuestionManager::SetupWithLandmarksData(landmarks24, Landmark::Landmark, Landmark::Image, Landmark::Region,
                                                     std::nullopt, Landmark::RegionSpriteSheetIndex, 0, 4);
         },
         keyWithoutSheet},
        {"24 rows for 25 questions", countriesWith(countries24, C, I, A, std::nullopt, N, 25),
         "Cannot generate more questions than data indexes provided (requested questions: 25, available data length: "
         "24)"},
        {"too few rows for the questions, checked before the answers",
         countriesWith(countries3, C, I, A, std::nullopt, N, 4),
         "Cannot generate more questions than data indexes provided (requested questions: 4, available data length: "
         "3)"},
        {"24 landmarks for 25 questions",
         [&] {
             QuestionManager::SetupWithLandmarksData(landmarks24, Landmark::Landmark, Landmark::Image, Landmark::Region,
                                                     std::nullopt, Landmark::None, 25, 4);
         },
         "Cannot generate more questions than data indexes provided (requested questions: 25, available data length: "
         "24)"},
        {"3 countries for 4 answers", countriesWith(countries3, C, I, A, std::nullopt, N, 2),
         "Cannot generate more answers than data indexes provided (requested answers: 4, available data length: 3)"},
        {"3 landmarks for 4 answers",
         [&] {
             QuestionManager::SetupWithLandmarksData(landmarks3, Landmark::Landmark, Landmark::Image, Landmark::Region,
                                                     std::nullopt, Landmark::None, 2, 4);
         },
         "Cannot generate more answers than data indexes provided (requested answers: 4, available data: 3)"},
        {"3 people for 4 answers",
         [&] {
             QuestionManager::SetupWithPeopleData(people3, Person::Name, Person::Image, Person::BirthCountry,
                                                  std::nullopt, Person::None, Person::Description, 2, 4);
         },
         "Cannot generate more answers than data indexes provided (requested answers: 4, available data: 3)"},
        {"3 regions for 4 answers", [&] { SetupRegions(regions3, 2); },
         "Cannot generate more answers than data indexes provided (requested answers: 4, available data: 3)"},
        {"the people's description column is not checked, only read",
         [&] {
             QuestionManager::SetupWithPeopleData(people30, Person::Name, Person::Image, Person::BirthCountry,
                                                  std::nullopt, Person::None, Person::NumOfColumns, 25, 4);
         },
         "Invalid value for column parameter: NumOfColumns"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ArgumentErrorOf(test.setup), test.message) << test.what;
    }
}

TEST_F(QuestionManagerTest, AnEmptySheetNameWithoutAnAnswerIconColumnIsAccepted) {
    const std::vector<CountryData> rows = CountryRows(30);
    QuestionManager::SetupWithCountryData(rows, Country::Country, Country::FlagImage, Country::CapitalCity, "",
                                          Country::None, 25, 4);
    EXPECT_EQ(QuestionManager::GetCurrentQuestion().answers.size(), 4u);
}

// A table whose answers hold fewer distinct texts than a question needs would make the pick of
// wrong answers go on for ever; the set-up refuses it instead.
TEST_F(QuestionManagerTest, TooFewDistinctAnswerTextsFailTheSetUpInsteadOfHanging) {
    const std::vector<CountryData> threeCurrencies =
        CountryRows(30, {"Currency_Euro", "currency_euro", "Currency_Dollar", "CURRENCY_DOLLAR", "Currency_Yen"});
    EXPECT_EQ(ArgumentErrorOf([&] { SetupCountries(threeCurrencies, 15, Country::Country, Country::CurrencyGroup); }),
              "Cannot generate more answers than distinct answer texts provided (requested answers: 4, distinct "
              "answer texts: 3)");

    const std::vector<CountryData> fourCurrencies =
        CountryRows(30, {"Currency_Euro", "currency_euro", "Currency_Dollar", "Currency_Yen", "Currency_Pound"});
    SetupCountries(fourCurrencies, 15, Country::Country, Country::CurrencyGroup);
    EXPECT_EQ(QuestionManager::GetCurrentQuestion().answers.size(), 4u);
}

// Every row would be skipped for ever; the set-up refuses such a table.
TEST_F(QuestionManagerTest, ATableInWhichEveryPromptEqualsItsAnswerFailsTheSetUp) {
    const std::vector<RegionData> rows = RegionRows(
        {{"Key_A", "key_a"}, {"Key_B", "KEY_B"}, {"Key_C", "Key_C"}, {"Key_D", "key_D"}, {"Key_E", "Key_e"}});
    EXPECT_EQ(ArgumentErrorOf([&] { SetupRegions(rows, 0); }),
              "Cannot generate questions when every row's prompt equals its answer");
}

TEST_F(QuestionManagerTest, AFailedSetUpLeavesTheGeneratorAsItWas) {
    const std::vector<RegionData> regions = RegionRows(20);
    SetupRegions(regions, 0);
    const QuestionData before = QuestionManager::GetCurrentQuestion();
    const std::vector<int> questionOrder = Copy(QuestionManager::ShuffledQuestionIndexes());
    const std::vector<int> answerOrder = Copy(QuestionManager::ShuffledAnswerIndexes());

    const std::vector<CountryData> countries = CountryRows(30);
    const std::vector<CountryData> oneCurrency = CountryRows(30, {"Currency_Euro"});
    EXPECT_THROW(SetupCountries(countries, 31), Engine::ArgumentError);
    EXPECT_THROW(SetupCountries(oneCurrency, 25, Country::Country, Country::CurrencyGroup), Engine::ArgumentError);
    // An answer-icon column that holds no number fails while the rows are read.
    try {
        QuestionManager::SetupWithCountryData(countries, Country::Country, Country::FlagImage, Country::CapitalCity,
                                              Flags, Country::Country, 25, 4);
        ADD_FAILURE() << "no error";
    } catch (const Engine::ArgumentError& error) {
        ADD_FAILURE() << "an argument error: " << error.what();
    } catch (const Engine::Exception& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("CountryData_C00"));
    }

    EXPECT_EQ(QuestionManager::GetCurrentQuestion().prompt, before.prompt);
    EXPECT_EQ(QuestionManager::GetCurrentQuestion().answers, before.answers);
    EXPECT_EQ(QuestionManager::GetCurrentQuestion().answerIconsSpriteSheet, std::nullopt);
    EXPECT_EQ(Copy(QuestionManager::ShuffledQuestionIndexes()), questionOrder);
    EXPECT_EQ(Copy(QuestionManager::ShuffledAnswerIndexes()), answerOrder);
    EXPECT_THAT(Next().prompt, testing::StartsWith("Region_R"));
    EXPECT_EQ(QuestionManager::GetCurrentQuestionCount(), 1);
}

TEST_F(QuestionManagerTest, ShuffleInBlocksShufflesWithinEachBlockAndNeverMovesTheLastEntry) {
    struct Case {
        int length;
        int blockSize;
        // The blocks [start, end) whose entries move; every other entry stays.
        std::vector<std::pair<int, int>> blocks;
    };
    const std::vector<Case> cases = {
        {10, 5, {{0, 5}, {5, 9}}},
        {11, 5, {{0, 5}, {5, 10}}},
        {12, 5, {{0, 5}, {5, 10}}}, // the block [10, 11) holds one entry
        {4, 11, {{0, 3}}},
        {3, 5, {{0, 2}}},
        {2, 5, {}},
        {1, 5, {}},
        {6, 1, {}},
    };
    for (const Case& test : cases) {
        // For each position, the values it held over all runs.
        std::vector<std::set<int>> seen(static_cast<std::size_t>(test.length));
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            Engine::Random::InitState(seed);
            std::vector<int> order(static_cast<std::size_t>(test.length));
            std::iota(order.begin(), order.end(), 0);
            QuestionManager::ShuffleInBlocks(order, test.blockSize);
            for (int i = 0; i < test.length; ++i) {
                seen[static_cast<std::size_t>(i)].insert(order[static_cast<std::size_t>(i)]);
            }
        }
        for (int i = 0; i < test.length; ++i) {
            std::set<int> expected = {i};
            for (const auto& [start, end] : test.blocks) {
                if (i >= start && i < end) {
                    expected.clear();
                    for (int v = start; v < end; ++v) {
                        expected.insert(v);
                    }
                }
            }
            EXPECT_EQ(seen[static_cast<std::size_t>(i)], expected)
                << "length " << test.length << ", block size " << test.blockSize << ", position " << i;
        }
    }
    std::vector<int> order = {0, 1, 2};
    EXPECT_THROW(QuestionManager::ShuffleInBlocks(order, 0), Engine::ArgumentError);
}

// Whether `order` is 0, 1, 2, ... shuffled only within the blocks of ShuffleInBlocks for one
// block size from 5 to 11.
bool IsBlockShuffledAscending(const std::vector<int>& order) {
    const int length = static_cast<int>(order.size());
    std::vector<int> ascending(order.size());
    std::iota(ascending.begin(), ascending.end(), 0);
    for (int blockSize = 5; blockSize <= 11; ++blockSize) {
        std::vector<int> sortedBlocks = order;
        for (int start = 0; start < length; start += blockSize) {
            const int end = std::min(start + blockSize, length - 1);
            if (start < end) {
                std::sort(sortedBlocks.begin() + start, sortedBlocks.begin() + end);
            }
        }
        if (sortedBlocks == ascending) {
            return true;
        }
    }
    return false;
}

TEST_F(QuestionManagerTest, EachKindOfTableShufflesItsOrdersAsItsOwn) {
    const std::vector<CountryData> countries = CountryRows(40);
    const std::vector<LandmarkData> landmarks = LandmarkRows(40);
    const std::vector<PersonData> people = PersonRows(40);
    const std::vector<RegionData> regions = RegionRows(40);
    struct Case {
        const char* kind;
        std::function<void()> setup;
        bool questionOrderKept; // only block-shuffled in every run
        bool answerOrderKept;
    };
    const std::vector<Case> cases = {
        {"countries", [&] { SetupCountries(countries, 0); }, true, true},
        {"landmarks",
         [&] {
             QuestionManager::SetupWithLandmarksData(landmarks, Landmark::Landmark, Landmark::Image, Landmark::Region,
                                                     std::nullopt, Landmark::None, 0, 4);
         },
         false, true},
        {"people",
         [&] {
             QuestionManager::SetupWithPeopleData(people, Person::Name, Person::Image, Person::BirthCountry,
                                                  std::nullopt, Person::None, Person::Description, 0, 4);
         },
         false, false},
        {"regions", [&] { SetupRegions(regions, 0); }, false, false},
    };
    for (const Case& test : cases) {
        bool questionOrderKept = true;
        bool answerOrderKept = true;
        for (std::uint32_t seed = 1; seed <= 30; ++seed) {
            Seed(seed);
            test.setup();
            const std::vector<int> questionOrder = Copy(QuestionManager::ShuffledQuestionIndexes());
            const std::vector<int> answerOrder = Copy(QuestionManager::ShuffledAnswerIndexes());
            std::vector<int> ascending(40);
            std::iota(ascending.begin(), ascending.end(), 0);
            EXPECT_THAT(questionOrder, UnorderedElementsAreArray(ascending)) << test.kind;
            EXPECT_THAT(answerOrder, UnorderedElementsAreArray(ascending)) << test.kind;
            questionOrderKept = questionOrderKept && IsBlockShuffledAscending(questionOrder);
            answerOrderKept = answerOrderKept && IsBlockShuffledAscending(answerOrder);
        }
        EXPECT_EQ(questionOrderKept, test.questionOrderKept) << test.kind;
        EXPECT_EQ(answerOrderKept, test.answerOrderKept) << test.kind;
    }
}

// The wrong answers a question picks when the answer cursor stands at `from` in `before` before
// the pick: the first three rows other than the asked one on from there, continuing at the start
// of `after` (the reshuffled order) once `before` runs out. The table's answers are distinct.
// Also the cursor's position after the pick.
std::pair<std::vector<std::string>, int> PickAfter(const std::vector<int>& before, const std::vector<int>& after,
                                                   int from, int askedRow, const std::vector<CountryData>& rows) {
    std::vector<std::string> wrong;
    const std::vector<int>* order = &before;
    int position = from;
    while (wrong.size() < 3) {
        if (++position >= static_cast<int>(order->size())) {
            EXPECT_EQ(order, &before) << "the walk wraps twice";
            order = &after;
            position = 0;
        }
        const int row = (*order)[static_cast<std::size_t>(position)];
        if (row != askedRow) {
            wrong.push_back(rows[static_cast<std::size_t>(row)].capitalCity.key);
        }
    }
    return {wrong, position};
}

int RowOfPrompt(const std::vector<CountryData>& rows, const std::string& prompt) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].country.key == prompt) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

TEST_F(QuestionManagerTest, ASessionStridesThroughTheTableAndAWrongAnswerStopsTheStrideOnce) {
    const std::vector<CountryData> rows = CountryRows(100);
    // Runs one step (none for question 0, which the set-up made) and checks that both cursors
    // first moved by `step`, then the answer cursor on over the picks.
    const auto checkStep = [&rows](bool first, int step) {
        const std::vector<int> answersBefore = Copy(QuestionManager::ShuffledAnswerIndexes());
        const int answerCursor = first ? -1 : QuestionManager::CurrentAnswerIndex();
        if (!first) {
            QuestionManager::StartNextQuestion();
        }
        const QuestionData& asked = QuestionManager::GetCurrentQuestion();
        const int row = QuestionManager::ShuffledQuestionIndexes()[static_cast<std::size_t>(
            QuestionManager::CurrentQuestionIndex())];
        EXPECT_EQ(asked.prompt, rows[static_cast<std::size_t>(row)].country.key);
        EXPECT_EQ(RightAnswer(asked), rows[static_cast<std::size_t>(row)].capitalCity.key);
        const auto [wrong, cursorAfter] =
            PickAfter(first ? Copy(QuestionManager::ShuffledAnswerIndexes()) : answersBefore,
                      Copy(QuestionManager::ShuffledAnswerIndexes()), answerCursor + step, row, rows);
        EXPECT_EQ(WrongAnswers(asked), wrong);
        EXPECT_EQ(QuestionManager::CurrentAnswerIndex(), cursorAfter);
        return QuestionManager::CurrentQuestionIndex();
    };

    SetupCountries(rows, 25);
    ASSERT_TRUE(QuestionManager::ShouldScaleDifficulty);
    const std::vector<int> questionOrder = Copy(QuestionManager::ShuffledQuestionIndexes());
    // 100 rows over 25 questions: each step moves both cursors by 4.
    std::vector<int> positions;
    for (int question = 0; question < 25; ++question) {
        positions.push_back(checkStep(question == 0, 4));
    }
    std::vector<int> expected;
    for (int position = 3; position < 100; position += 4) {
        expected.push_back(position);
    }
    EXPECT_EQ(positions, expected) << "the last question asks the last row of the order";
    EXPECT_EQ(Copy(QuestionManager::ShuffledQuestionIndexes()), questionOrder);
    EXPECT_EQ(checkStep(false, 4), 0) << "the order ran out";

    // After a wrong answer the next step moves the question cursor by one and the answer cursor
    // not at all before picking; the stride then resumes.
    SetupCountries(rows, 25);
    checkStep(false, 4);
    QuestionManager::ShouldScaleDifficulty = false;
    EXPECT_EQ(checkStep(false, 0), 8);
    QuestionManager::ShouldScaleDifficulty = true;
    EXPECT_EQ(checkStep(false, 4), 12);
    EXPECT_EQ(QuestionManager::GetCurrentQuestionCount(), 3);
}

TEST_F(QuestionManagerTest, AnOrderThatRunsOutIsReshuffledWithoutItsFinalEntryComingFirst) {
    const std::vector<RegionData> rows = RegionRows(6);
    SetupRegions(rows, 0);
    int questionWraps = 0;
    int answerWraps = 0;
    for (int question = 1; question <= 600; ++question) {
        const std::vector<int> questionOrder = Copy(QuestionManager::ShuffledQuestionIndexes());
        const std::vector<int> answerOrder = Copy(QuestionManager::ShuffledAnswerIndexes());
        const int questionCursor = QuestionManager::CurrentQuestionIndex();
        const int answerCursor = QuestionManager::CurrentAnswerIndex();
        Next();
        if (QuestionManager::CurrentQuestionIndex() < questionCursor) {
            ++questionWraps;
            EXPECT_EQ(QuestionManager::CurrentQuestionIndex(), 0);
            EXPECT_NE(QuestionManager::ShuffledQuestionIndexes()[0], questionOrder.back()) << "question " << question;
            EXPECT_THAT(Copy(QuestionManager::ShuffledQuestionIndexes()), UnorderedElementsAreArray(questionOrder));
        } else {
            EXPECT_EQ(QuestionManager::CurrentQuestionIndex(), questionCursor + 1);
        }
        if (QuestionManager::CurrentAnswerIndex() < answerCursor) {
            ++answerWraps;
            EXPECT_NE(QuestionManager::ShuffledAnswerIndexes()[0], answerOrder.back()) << "question " << question;
            EXPECT_THAT(Copy(QuestionManager::ShuffledAnswerIndexes()), UnorderedElementsAreArray(answerOrder));
        }
        EXPECT_EQ(QuestionManager::GetCurrentQuestionCount(), question);
    }
    EXPECT_EQ(questionWraps, 100);
    EXPECT_GT(answerWraps, 100);
}

TEST_F(QuestionManagerTest, RowsWhosePromptEqualsTheirAnswerAreNeverAsked) {
    // Without a full pre-shuffle the last row stays last, so the skip runs off the end of the
    // order and wraps: the new order's first entry is never that row.
    std::vector<CountryData> rows = CountryRows(12);
    rows.back().capitalCity = "countrydata_c11";
    SetupCountries(rows, 0);
    for (int question = 1; question < 11; ++question) {
        Next();
    }
    EXPECT_EQ(QuestionManager::CurrentQuestionIndex(), 10);
    const QuestionData& wrapped = Next();
    EXPECT_EQ(QuestionManager::CurrentQuestionIndex(), 0);
    EXPECT_NE(wrapped.prompt, "CountryData_C11");

    // Letter case does not count; an empty prompt or answer is never skipped.
    const std::vector<RegionData> regions = RegionRows({{"Region_A", "CapitalCity_A"},
                                                        {"Region_Bern", "region_bern"},
                                                        {"Region_C", "CapitalCity_C"},
                                                        {"Region_Same", "Region_Same"},
                                                        {"", ""},
                                                        {"", "CapitalCity_F"},
                                                        {"Region_G", ""},
                                                        {"Region_H", "CapitalCity_H"},
                                                        {"REGION_I", "region_i"}});
    SetupRegions(regions, 0);
    std::map<std::string, int> asked;
    for (int question = 0; question < 500; ++question) {
        const QuestionData& current = question == 0 ? QuestionManager::GetCurrentQuestion() : Next();
        ++asked[current.prompt + "|" + RightAnswer(current)];
    }
    std::vector<std::string> keys;
    for (const auto& entry : asked) {
        keys.push_back(entry.first);
    }
    EXPECT_THAT(keys, UnorderedElementsAreArray({"Region_A|CapitalCity_A", "Region_C|CapitalCity_C", "|",
                                                 "|CapitalCity_F", "Region_G|", "Region_H|CapitalCity_H"}));
}

TEST_F(QuestionManagerTest, AnswersOfAQuestionAreDistinctWithoutRegardToLetterCase) {
    const std::vector<CountryData> rows =
        CountryRows(40, {"Currency_Euro", "currency_euro", "CURRENCY_EURO", "Currency_Euro", "Currency_Dollar",
                         "currency_DOLLAR", "Currency_Yen", "Currency_Pound", "Currency_Euro"});
    SetupCountries(rows, 15, Country::Country, Country::CurrencyGroup);
    for (int question = 0; question < 400; ++question) {
        const QuestionData& current = question == 0 ? QuestionManager::GetCurrentQuestion() : Next();
        ASSERT_EQ(current.answers.size(), 4u);
        std::set<std::string> folded;
        for (const std::string& answer : current.answers) {
            folded.insert(Folded(answer));
        }
        EXPECT_EQ(folded.size(), 4u) << testing::PrintToString(current.answers);
        const int row = RowOfPrompt(rows, current.prompt);
        ASSERT_GE(row, 0);
        EXPECT_EQ(RightAnswer(current), rows[static_cast<std::size_t>(row)].currencyGroup.key);
    }
}

TEST_F(QuestionManagerTest, WithAsManyRowsAsAnswersEveryQuestionShowsEveryRow) {
    const std::vector<RegionData> rows = RegionRows(4);
    SetupRegions(rows, 4);
    for (int question = 0; question < 50; ++question) {
        const QuestionData& current = question == 0 ? QuestionManager::GetCurrentQuestion() : Next();
        EXPECT_THAT(current.answers, UnorderedElementsAreArray(
                                         {"CapitalCity_R00", "CapitalCity_R01", "CapitalCity_R02", "CapitalCity_R03"}));
    }
}

TEST_F(QuestionManagerTest, TheRightAnswersPositionIsUniform) {
    const std::vector<CountryData> countries = CountryRows(30);
    const std::vector<RegionData> regions = RegionRows(30);
    for (const bool shuffledKind : {false, true}) {
        if (shuffledKind) {
            SetupRegions(regions, 15);
        } else {
            SetupCountries(countries, 25);
        }
        constexpr int Questions = 4000;
        std::vector<int> counts(4, 0);
        for (int question = 0; question < Questions; ++question) {
            const QuestionData& current = question == 0 ? QuestionManager::GetCurrentQuestion() : Next();
            ASSERT_GE(current.correctAnswerIndex, 0);
            ASSERT_LT(current.correctAnswerIndex, 4);
            ++counts[static_cast<std::size_t>(current.correctAnswerIndex)];
        }
        double chiSquare = 0.0;
        for (const int count : counts) {
            const double expected = Questions / 4.0;
            chiSquare += (count - expected) * (count - expected) / expected;
        }
        // The 0.1 % critical value of the chi-square distribution with three degrees of freedom.
        EXPECT_LT(chiSquare, 16.27) << testing::PrintToString(counts);
    }
}

TEST_F(QuestionManagerTest, AnswerIconsFollowTheirAnswersAndAreMinusOneWithoutAnIconColumn) {
    const std::vector<CountryData> rows = CountryRows(30);
    std::map<std::string, int> flagOf;
    for (const CountryData& row : rows) {
        flagOf[row.country.key] = row.flagSpriteSheetIndex;
    }
    QuestionManager::SetupWithCountryData(rows, Country::CapitalCity, Country::CapitalCityImage, Country::Country,
                                          Flags, Country::FlagSpriteSheetIndex, 25, 4);
    for (int question = 0; question < 60; ++question) {
        const QuestionData& current = question == 0 ? QuestionManager::GetCurrentQuestion() : Next();
        EXPECT_EQ(current.answerIconsSpriteSheet, std::optional<std::string>(Flags));
        ASSERT_EQ(current.answerIconsSpriteSheetIndexes.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(current.answerIconsSpriteSheetIndexes[i], flagOf.at(current.answers[i]));
        }
    }

    // The session above is abandoned without Cleanup; the next set-up has no answer icons.
    SetupCountries(rows, 25);
    for (int question = 0; question < 30; ++question) {
        const QuestionData& current = question == 0 ? QuestionManager::GetCurrentQuestion() : Next();
        EXPECT_EQ(current.answerIconsSpriteSheet, std::nullopt);
        EXPECT_THAT(current.answerIconsSpriteSheetIndexes, ElementsAreArray({-1, -1, -1, -1}));
    }
}

TEST_F(QuestionManagerTest, OnlyPeopleQuestionsCarryExtraInformation) {
    const std::vector<PersonData> people = PersonRows(30);
    QuestionManager::SetupWithPeopleData(people, Person::Name, Person::Image, Person::BirthCountry, Flags,
                                         Person::BirthCountrySpriteSheetIndex, Person::Description, 25, 4);
    for (int question = 0; question < 30; ++question) {
        const QuestionData& current = question == 0 ? QuestionManager::GetCurrentQuestion() : Next();
        ASSERT_THAT(current.prompt, testing::StartsWith("Person_P"));
        const std::string number = current.prompt.substr(std::string("Person_P").size());
        EXPECT_EQ(current.extraInfo, std::optional<std::string>("Person_Desc_P" + number));
        EXPECT_EQ(current.icon, "People/P" + number + ".png");
        EXPECT_EQ(RightAnswer(current), "CountryData_C" + number);
        EXPECT_EQ(current.answerIconsSpriteSheetIndexes[static_cast<std::size_t>(current.correctAnswerIndex)],
                  300 + std::stoi(number));
    }

    const std::vector<LandmarkData> landmarks = LandmarkRows(30);
    QuestionManager::SetupWithLandmarksData(landmarks, Landmark::Landmark, Landmark::Image, Landmark::Region, Flags,
                                            Landmark::RegionSpriteSheetIndex, 25, 4);
    EXPECT_EQ(QuestionManager::GetCurrentQuestion().extraInfo, std::nullopt);
    SetupRegions(RegionRows(20), 15);
    EXPECT_EQ(QuestionManager::GetCurrentQuestion().extraInfo, std::nullopt);
}

TEST_F(QuestionManagerTest, WithoutAPromptColumnThePromptIsEmptyAndEveryRowIsAsked) {
    const std::vector<CountryData> rows = CountryRows(20);
    SetupCountries(rows, 0, Country::None, Country::Country);
    std::set<std::string> asked;
    for (int question = 0; question < 20; ++question) {
        const QuestionData& current = question == 0 ? QuestionManager::GetCurrentQuestion() : Next();
        EXPECT_EQ(current.prompt, "");
        asked.insert(RightAnswer(current));
    }
    EXPECT_EQ(asked.size(), 20u);
}

TEST_F(QuestionManagerTest, CountsQuestionsFromZeroPerSetUpAndCleanupEndsTheStream) {
    const std::vector<RegionData> rows = RegionRows(20);
    SetupRegions(rows, 15);
    EXPECT_EQ(QuestionManager::GetCurrentQuestionCount(), 0);
    Next();
    Next();
    EXPECT_EQ(QuestionManager::GetCurrentQuestionCount(), 2);
    SetupRegions(rows, 15);
    EXPECT_EQ(QuestionManager::GetCurrentQuestionCount(), 0);

    QuestionManager::Cleanup();
    EXPECT_TRUE(QuestionManager::GetCurrentQuestion().answers.empty());
    EXPECT_EQ(QuestionManager::GetCurrentQuestion().prompt, "");
    EXPECT_THROW(QuestionManager::StartNextQuestion(), Engine::InvalidOperationError);
}

// The light post-shuffle's cursor only moves when there are rows to move over.
TEST_F(QuestionManagerTest, AOneRowTableWithOneAnswerSetsUpWithoutHanging) {
    const std::vector<LandmarkData> landmarks = LandmarkRows(1);
    QuestionManager::SetupWithLandmarksData(landmarks, Landmark::Landmark, Landmark::Image, Landmark::Region,
                                            std::nullopt, Landmark::None, 1, 1);
    EXPECT_THAT(QuestionManager::GetCurrentQuestion().answers, ElementsAreArray({"CountryData_C00"}));
    EXPECT_THAT(Next().answers, ElementsAreArray({"CountryData_C00"}));
}

} // namespace

TEST_F(QuestionManagerTest, AskOnlyAsksJustTheNamedRowsWithWrongAnswersFromTheWholeTable) {
    const std::vector<CountryData> rows = CountryRows(40);
    SetupCountries(rows, 25);
    for (int i = 0; i < 3; ++i) {
        Next();
    }
    const auto keyOf = [&rows](int i) {
        const CountryData& row = rows[static_cast<std::size_t>(i)];
        return QuestionKey{row.country, row.flagPath, row.capitalCity};
    };
    // Two known rows, one of them twice, and one key that names no row (its icon differs).
    const std::vector<QuestionKey> keys = {keyOf(31), keyOf(4), keyOf(31), {rows[9].country, "Flags/Other.png", rows[9].capitalCity}};
    QuestionManager::AskOnly(keys);

    EXPECT_EQ(QuestionManager::GetCurrentQuestionCount(), 0);
    EXPECT_FALSE(QuestionManager::ShouldScaleDifficulty);
    std::map<std::string, int> asked;
    std::set<std::string> wrongAnswers;
    const QuestionData* question = &QuestionManager::GetCurrentQuestion();
    for (int i = 0; i < 40; ++i) {
        asked[question->prompt] += 1;
        EXPECT_EQ(QuestionKey::Of(*question), question->prompt == rows[31].country.key ? keyOf(31) : keyOf(4));
        for (const std::string& wrong : WrongAnswers(*question)) {
            wrongAnswers.insert(wrong);
        }
        question = &Next();
    }
    EXPECT_EQ(asked.size(), 2u);
    // Each order of the two is used up before it is reshuffled, so both come equally often.
    EXPECT_EQ(asked[rows[31].country.key], 20);
    EXPECT_EQ(asked[rows[4].country.key], 20);
    EXPECT_GT(wrongAnswers.size(), 10u);
    EXPECT_EQ(QuestionManager::GetCurrentQuestionCount(), 40);
}

TEST_F(QuestionManagerTest, AskOnlyWithNoKnownRowFailsAndLeavesTheQuestionsAsTheyWere) {
    const std::vector<CountryData> rows = CountryRows(30);
    SetupCountries(rows, 25);
    const QuestionData before = QuestionManager::GetCurrentQuestion();
    const std::vector<int> order = Copy(QuestionManager::ShuffledQuestionIndexes());
    const std::vector<QuestionKey> unknown = {{"CountryData_Atlantis", "Flags/AT.png", "CapitalCity_Poseidonia"}};
    EXPECT_EQ(ArgumentErrorOf([&] { QuestionManager::AskOnly(unknown); }), "None of the questions to ask is in the table");
    EXPECT_EQ(ArgumentErrorOf([] { QuestionManager::AskOnly({}); }), "None of the questions to ask is in the table");
    EXPECT_EQ(QuestionKey::Of(QuestionManager::GetCurrentQuestion()), QuestionKey::Of(before));
    EXPECT_THAT(Copy(QuestionManager::ShuffledQuestionIndexes()), ElementsAreArray(order));
    EXPECT_TRUE(QuestionManager::ShouldScaleDifficulty);

    QuestionManager::Cleanup();
    EXPECT_THROW(QuestionManager::AskOnly(unknown), Engine::InvalidOperationError);
}
