// The local game service's own screens over the game, opened from the results screens after a
// real session: its leaderboard of the mode (the player's rank and row, by scope), the list of
// leaderboards and the achievements in the player's language; Back, Escape or a controller's
// east button closes them, and while they are open the game's screens below get no input.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/render/RectMask.h"
#include "engine/render/TextLabel.h"
#include "framework/language/Localisation.h"
#include "framework/text/Formatting.h"
#include "framework/ui/Screen.h"
#include "framework/core/Systems.h"
#include "game/quiz/GameServiceIds.h"
#include "game/services/AccessibilitySystem.h"
#include "game/services/GameServiceAchievements.h"
#include "game/states/DailyScoreTargetState.h"
#include "game/states/PostGameState.h"
#include "game/ui/DailyScoreTargetScreen.h"
#include "game/ui/PostGameScreen.h"
#include "services/gameservice/LocalGameService.h"
#include "tests/game/states/PlayFixture.h"
#include "tests/support/HeadlessScreens.h"

namespace {

using namespace GameStates;
using Korvo::UI::VisibilityState;

class GameServiceScreensTest : public PlayFixture {
protected:
    ~GameServiceScreensTest() override { Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = nullptr; }

    Services::LocalGameService& Service() {
        auto* service = dynamic_cast<Services::LocalGameService*>(Services().GameService());
        if (service == nullptr) {
            throw std::logic_error("no local game service is active");
        }
        return *service;
    }
    const Services::GameServiceOverlay& Overlay() { return Service().Overlay(); }

    // A finished session of the currency mode that scored, at the daily target once it shows.
    Zemlo::UI::DailyScoreTargetScreen& FinishASessionAtTheDailyTarget() {
        ReachGameSelection();
        StartSession("currency");
        for (int i = 0; i < 5 && IsCurrent<InGameState>(); ++i) {
            AnswerRight();
        }
        while (IsCurrent<InGameState>()) {
            AnswerWrong();
        }
        States().ChangeState<DailyScoreTargetState>();
        StepUntil([] {
            auto* screen = HeadlessScreens::Find<Zemlo::UI::DailyScoreTargetScreen>();
            return screen != nullptr && screen->GetVisibilityState() == VisibilityState::Visible;
        }, 600);
        Step();
        return *HeadlessScreens::Find<Zemlo::UI::DailyScoreTargetScreen>();
    }

    // Taps the middle of `object`'s rect on screen and lets the press land, and the service's
    // screen read its contents over a few Pumps.
    void Tap(Engine::Transform& object) { screens.Tap(object, 5); }

    // The texts of the overlay's labels called `name` (rows' names, values, ...), in row order.
    std::vector<std::string> Texts(const std::string& name) {
        std::vector<std::string> texts;
        Engine::GameObject* root = Overlay().Root();
        Engine::Transform* rows = root != nullptr ? root->GetTransform().Find("Sheet/Rows") : nullptr;
        for (int i = 0; rows != nullptr && i < rows->ChildCount(); ++i) {
            if (Engine::Transform* label = rows->GetChild(i).Find(name)) {
                texts.push_back(label->GetGameObject().GetComponent<Engine::TextLabel>()->Text());
            }
        }
        return texts;
    }

    HeadlessScreens screens{[this](int frames) { Step(frames); }, {1280, 720}};
    Engine::HeadlessInput& input = screens.Input();
};

// The leaderboard button of the daily target opens the mode's leaderboard with the player on it;
// the Friends tab ranks among this installation's users; Escape closes it and gives the game its
// input back, as does a controller's east button and the Back button.
TEST_F(GameServiceScreensTest, TheModesLeaderboardOpensOverTheResultsAndBackOrEscapeClosesIt) {
    Zemlo::UI::DailyScoreTargetScreen& daily = FinishASessionAtTheDailyTarget();
    const std::int32_t score = InGame().GetCurrentScoreIncludingBonuses();
    ASSERT_GT(score, 0);
    Tap(daily.leaderboardButton->GetTransform());
    ASSERT_TRUE(Overlay().IsOpen());
    EXPECT_EQ(Service().LastLeaderboardUIRequest(), std::string(GameServiceIds::CurrencyLeaderboard));
    EXPECT_EQ(Overlay().ShownPage().title, "Currencies");
    EXPECT_EQ(Overlay().ShownPage().summary, "Your rank: 1");
    ASSERT_EQ(Overlay().ShownPage().rows.size(), 1u);
    EXPECT_TRUE(Overlay().ShownPage().rows[0].highlighted);
    EXPECT_EQ(Texts("Value"), std::vector<std::string>{Korvo::Text::Formatting::FormatNumber(score)});
    EXPECT_EQ(Texts("Rank"), std::vector<std::string>{"1"});

    // The Friends tab, by a tap.
    Tap(*Overlay().Root()->GetTransform().Find("Sheet/Tab1"));
    EXPECT_EQ(Overlay().ShownPage().activeTab, 1);
    EXPECT_EQ(Overlay().ShownPage().summary, "Your rank: 1");

    // Enter reaches nothing below the overlay: Finish stays unpressed.
    const Engine::InputDevicePtr keyboard = input.AddKeyboard();
    Step(2);
    input.Click(keyboard, "return");
    Step(3);
    EXPECT_TRUE(IsCurrent<DailyScoreTargetState>());
    ASSERT_TRUE(Overlay().IsOpen());

    struct Close {
        const char* how;
        std::function<void()> press;
    };
    const Engine::InputDevicePtr pad = input.AddGamepad(Engine::ControllerFamily::XInput);
    const Close closes[] = {
        {"Escape", [&] { input.Click(keyboard, "escape"); }},
        {"a controller's east button", [&] { input.Click(pad, "buttonEast"); }},
        {"the Back button", [&] { Tap(*Overlay().Root()->GetTransform().Find("Sheet/BackButton")); }},
    };
    for (const Close& close : closes) {
        SCOPED_TRACE(close.how);
        if (!Overlay().IsOpen()) {
            Tap(daily.leaderboardButton->GetTransform());
        }
        ASSERT_TRUE(Overlay().IsOpen());
        close.press();
        Step(2);
        EXPECT_FALSE(Overlay().IsOpen());
        EXPECT_TRUE(IsCurrent<DailyScoreTargetState>()) << "the press closed the overlay only";
    }
    // A tap on Finish reaches nothing while the overlay is open, and leaves once it has closed.
    Tap(daily.leaderboardButton->GetTransform());
    ASSERT_TRUE(Overlay().IsOpen());
    Tap(daily.finishButton->GetTransform());
    EXPECT_TRUE(IsCurrent<DailyScoreTargetState>());
    input.Click(keyboard, "escape");
    Step(2);
    ASSERT_FALSE(Overlay().IsOpen());
    Tap(daily.finishButton->GetTransform());
    EXPECT_FALSE(IsCurrent<DailyScoreTargetState>());
}

// The achievements screen lists every achievement the game declares, in the player's language,
// each with its description, its progress and whether it is unlocked.
TEST_F(GameServiceScreensTest, TheAchievementsScreenShowsEveryAchievementInThePlayersLanguage) {
    struct Case {
        Korvo::Language::Language language;
        const char* title;
        const char* firstName;
    };
    const Case cases[] = {
        {Korvo::Language::Language::EnglishGB, "Achievements", "Capitals Pro"},
        {Korvo::Language::Language::Japanese, "実績", "首都プロ"},
    };
    Zemlo::UI::DailyScoreTargetScreen& daily = FinishASessionAtTheDailyTarget();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = [language = c.language] { return language; };
        Tap(daily.achievementsButton->GetTransform());
        ASSERT_TRUE(Overlay().IsOpen());
        const auto& page = Overlay().ShownPage();
        EXPECT_EQ(page.title, c.title);
        ASSERT_EQ(page.rows.size(), GameServiceAchievements::Descriptions().size());
        EXPECT_EQ(page.rows[0].name, c.firstName);
        EXPECT_FALSE(page.rows[0].detail.empty());
        int unlocked = 0;
        for (const auto& row : page.rows) {
            unlocked += row.highlighted ? 1 : 0;
            EXPECT_FALSE(row.value.empty()) << row.name;
        }
        // Five right answers in a row unlock the first streak achievement.
        EXPECT_GE(unlocked, 1);
        EXPECT_EQ(page.summary.substr(0, std::to_string(unlocked).size() + 3), std::to_string(unlocked) + " / ");
        // The rows come a page at a time; Down turns to the next, the rows sliding up inside the
        // clip of their area: midway both pages show in part, then only the second.
        const int perPage = Overlay().RowsPerPage();
        EXPECT_LT(static_cast<std::size_t>(perPage), page.rows.size());
        Engine::Transform& rows = *Overlay().Root()->GetTransform().Find("Sheet/Rows");
        EXPECT_NE(rows.GetGameObject().GetComponent<Engine::RectMask>(), nullptr);
        auto rowShown = [&](int i) { return rows.Find("Row" + std::to_string(i))->GetGameObject().ActiveSelf(); };
        EXPECT_TRUE(rowShown(0));
        EXPECT_FALSE(rowShown(perPage));
        const Engine::InputDevicePtr keyboard = input.AddKeyboard();
        Step(2);
        input.Click(keyboard, "downArrow");
        Step(2);
        EXPECT_EQ(Overlay().PageIndex(), 1);
        EXPECT_TRUE(rowShown(perPage - 1));
        EXPECT_TRUE(rowShown(perPage));
        Step(60);
        EXPECT_FALSE(rowShown(perPage - 1));
        EXPECT_TRUE(rowShown(perPage));
        EXPECT_NEAR(static_cast<Engine::RectTransform&>(rows.Find("Row" + std::to_string(perPage))->GetTransform()).AnchoredPosition().y,
                    -28.0f, 0.5f) << "the second page's first row at the top";
        input.Click(keyboard, "escape");
        Step(2);
        EXPECT_FALSE(Overlay().IsOpen());
    }
}

// The list of every leaderboard, each with the player's place where they have one; a row opens
// its leaderboard.
TEST_F(GameServiceScreensTest, TheLeaderboardsListOpensEachLeaderboard) {
    FinishASessionAtTheDailyTarget();
    Service().ShowAllLeaderboardsUI();
    Step(2);
    ASSERT_TRUE(Overlay().IsOpen());
    const auto& rows = Overlay().ShownPage().rows;
    ASSERT_EQ(rows.size(), 16u);
    int ranked = 0;
    for (const auto& row : rows) {
        ranked += row.rank.empty() ? 0 : 1;
    }
    EXPECT_EQ(ranked, 1) << "only the mode just played has a score";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].name == "Currencies") {
            EXPECT_EQ(rows[i].rank, "1");
            const std::function<void()> press = rows[i].onPress; // the press replaces the page
            press();
            Step(5);
            break;
        }
    }
    EXPECT_EQ(Overlay().ShownPage().title, "Currencies");
    EXPECT_EQ(Overlay().ShownPage().tabs.size(), 2u);
}

// A keyboard or controller picks a leaderboard from the list: Down focuses the first row (a ring
// on it), further presses move the focus row by row and on to the next page at the page's end,
// Up moves it back, and Enter or the south button opens the focused leaderboard.
TEST_F(GameServiceScreensTest, AKeyboardOrControllerPicksALeaderboardFromTheList) {
    FinishASessionAtTheDailyTarget();
    const Engine::InputDevicePtr keyboard = input.AddKeyboard();
    const Engine::InputDevicePtr pad = input.AddGamepad(Engine::ControllerFamily::XInput);
    Step(2);
    for (const bool isKeyboard : {true, false}) {
        SCOPED_TRACE(isKeyboard ? "keyboard" : "controller");
        Service().ShowAllLeaderboardsUI();
        Step(2);
        ASSERT_TRUE(Overlay().IsOpen());
        const auto press = [&](const char* key, const char* button) {
            isKeyboard ? input.Click(keyboard, key) : input.Click(pad, button);
            Step(2);
        };
        const auto ringOn = [&]() {
            std::vector<int> rows;
            Engine::Transform& area = *Overlay().Root()->GetTransform().Find("Sheet/Rows");
            for (int i = 0; i < area.ChildCount(); ++i) {
                if (area.GetChild(i).Find("FocusRing") != nullptr) {
                    rows.push_back(i);
                }
            }
            return rows;
        };
        EXPECT_EQ(Overlay().FocusedRow(), -1);
        EXPECT_EQ(ringOn(), std::vector<int>{});
        press("downArrow", "dpad/down");
        EXPECT_EQ(Overlay().FocusedRow(), 0);
        EXPECT_EQ(ringOn(), std::vector<int>{0});
        const int perPage = Overlay().RowsPerPage();
        ASSERT_LT(perPage, static_cast<int>(Overlay().ShownPage().rows.size()));
        for (int i = 0; i < perPage; ++i) {
            press("downArrow", "dpad/down");
        }
        EXPECT_EQ(Overlay().FocusedRow(), perPage);
        EXPECT_EQ(Overlay().PageIndex(), 1) << "the focus took the next page with it";
        press("upArrow", "dpad/up");
        EXPECT_EQ(Overlay().FocusedRow(), perPage - 1);
        EXPECT_EQ(Overlay().PageIndex(), 0);
        EXPECT_EQ(ringOn(), std::vector<int>{perPage - 1});
        const std::string name = Overlay().ShownPage().rows[static_cast<std::size_t>(perPage - 1)].name;
        press("return", "buttonSouth");
        Step(5);
        EXPECT_EQ(Overlay().ShownPage().title, name);
        EXPECT_EQ(Overlay().ShownPage().tabs.size(), 2u);
        press("escape", "buttonEast");
        EXPECT_FALSE(Overlay().IsOpen());
    }
}

// The service's screens take the player's text size, as the game's own labels do, and their
// reading direction: at 150 % their texts and rows are half as large again, and in Arabic Back
// stands at the top right, the start side.
TEST_F(GameServiceScreensTest, TheServiceScreensFollowTheTextSizeAndTheReadingDirection) {
    FinishASessionAtTheDailyTarget();
    const Engine::InputDevicePtr keyboard = input.AddKeyboard();
    Step(2);
    struct Case {
        int percent;
        Korvo::Language::Language language;
        bool backOnTheRight;
    };
    const Case cases[] = {
        {100, Korvo::Language::Language::EnglishGB, false},
        {150, Korvo::Language::Language::EnglishGB, false},
        {125, Korvo::Language::Language::Arabic, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        Korvo::Systems::Get<AccessibilitySystem>()->SetTextScalePercent(c.percent);
        Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = [language = c.language] { return language; };
        Service().ShowAchievementsUI();
        Step(2);
        ASSERT_TRUE(Overlay().IsOpen());
        const float scale = static_cast<float>(c.percent) / 100;
        Engine::Transform& sheet = *Overlay().Root()->GetTransform().Find("Sheet");
        Engine::Transform& row = *sheet.Find("Rows/Row0");
        EXPECT_FLOAT_EQ(row.Find("Name")->GetGameObject().GetComponent<Engine::TextLabel>()->MaxFontSize(), 24 * scale);
        EXPECT_FLOAT_EQ(sheet.Find("Title")->GetGameObject().GetComponent<Engine::TextLabel>()->MaxFontSize(), 36 * scale);
        EXPECT_NEAR(static_cast<Engine::RectTransform&>(row).GetRect().height, 56 * scale, 0.01f);
        const auto corners = static_cast<Engine::RectTransform&>(*sheet.Find("BackButton")).GetWorldCorners();
        EXPECT_EQ((corners[0].x + corners[2].x) / 2 > 640, c.backOnTheRight);
        input.Click(keyboard, "escape");
        Step(2);
        EXPECT_FALSE(Overlay().IsOpen());
    }
    Korvo::Systems::Get<AccessibilitySystem>()->SetTextScalePercent(100);
}

} // namespace
