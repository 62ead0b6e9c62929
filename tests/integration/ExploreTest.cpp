// Exploring the globe from the title on the game's real start-up path (RealGame): the shipped
// content and Earth scene, a fresh store, headless screens for the pointer's hit tests and the
// camera's screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "framework/core/GameStateSystem.h"
#include "framework/language/Localisation.h"
#include "framework/loading/Libraries.h"
#include "framework/text/Formatting.h"
#include "framework/ui/Screen.h"
#include "game/globe/GlobeCameraMovement.h"
#include "game/globe/GlobePicker.h"
#include "game/quiz/CountryDataLibrary.h"
#include "game/states/ExploreState.h"
#include "game/states/FrontendContent.h"
#include "game/states/TitleState.h"
#include "game/ui/ExploreScreen.h"
#include "game/ui/TitleScreen.h"
#include "tests/support/RealGame.h"

namespace {

using Korvo::UI::VisibilityState;

std::string English(std::string_view key) { return Korvo::Language::Localisation::GetLocalisedString(key).value_or("?"); }

const CountryData& Row(const std::string& country) {
    const auto rows = Korvo::Loading::Libraries::GetLibrary<CountryDataLibrary>()->GetCountryData();
    const std::string key = std::string(GlobeCameraMovement::CountryKeyPrefix) + country;
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const CountryData& data) { return std::string_view(data.country) == key; });
    if (row == rows.end()) {
        throw std::logic_error("no row for " + country);
    }
    return *row;
}

class ExploreTest : public ::testing::Test {
protected:
    ExploreTest() {
        // The mouse first: the UI event systems listen to the mouse there is when they bind a device.
        mouse = input->AddMouse();
        touchscreen = game.Screens().Touchscreen();
        keyboard = input->AddKeyboard();
        pad = input->AddGamepad(Engine::ControllerFamily::XInput);
    }

    void Step(int count = 1) { game.Step(count); }
    void StepUntil(const std::function<bool()>& done, int frames, const char* what) { ASSERT_TRUE(game.StepUntil(done, frames)) << what; }

    template <class ScreenType>
    ScreenType& ShowScreen() { return game.ShowScreen<ScreenType>(600); }

    // A tap on the middle of a control of a shown screen.
    void TapControl(Korvo::UI::Screen& screen, const std::string& name) {
        Engine::Transform* found = screen.GetTransform().Find(name);
        ASSERT_NE(found, nullptr) << name;
        game.Screens().Tap(*found);
    }

    GameStates::ExploreState& Explore() { return states->GetState<GameStates::ExploreState>(); }
    bool IsCurrent(Korvo::GameState& state) const { return states->CurrentGameState() == &state; }
    static bool EarthLoaded() { return Engine::SceneManager::GetSceneByName(GameStates::FrontendContent::EarthScene).IsLoaded(); }

    // From the title, by the Explore button, until the Earth has loaded and the screen shows.
    Zemlo::UI::ExploreScreen& OpenExplore() {
        Zemlo::UI::TitleScreen& title = ShowScreen<Zemlo::UI::TitleScreen>();
        TapControl(title, "ExploreButton");
        StepUntil([&] { return Explore().Globe() != nullptr; }, 600, "the Earth never loaded");
        return ShowScreen<Zemlo::UI::ExploreScreen>();
    }
    GlobeCameraMovement& Globe() { return *Explore().Globe(); }
    Engine::Camera& Camera() { return *Globe().GetComponent<Engine::Camera>(); }
    Engine::Vector2Int Screen() { return game.Screens().Size(); }
    void Land() {
        StepUntil([&] { return !Globe().IsFlying(); }, 60 * 10, "the camera never landed");
    }
    // Where a country's highlight centre is on the screen now.
    Engine::Vector2 OnScreen(const std::string& country) {
        const Engine::Vector3 point = Camera().WorldToScreenPoint(Globe().HighlightOf(country)->WorldBounds().center, Screen());
        return {point.x, point.y};
    }
    static std::string Text(const Engine::Ref<Korvo::UI::LabelHelper>& label) { return label->Label()->Text(); }

    RealGame game{"zemlo-explore"};
    Engine::HeadlessInput* input = &game.Input();
    Korvo::GameStateSystem* states = &RealGame::States();
    Engine::InputDevicePtr mouse;
    Engine::InputDevicePtr touchscreen;
    Engine::InputDevicePtr keyboard;
    Engine::InputDevicePtr pad;
};

// Explore loads the Earth beside the front end and shows the hint; the back button, Escape and a
// controller's east button each return to the title and unload the Earth, also when pressed
// while the Earth is still loading.
TEST_F(ExploreTest, ExploreLoadsTheEarthAndEveryWayBackUnloadsIt) {
    {
        SCOPED_TRACE("while loading");
        TapControl(ShowScreen<Zemlo::UI::TitleScreen>(), "ExploreButton");
        ASSERT_TRUE(IsCurrent(Explore()));
        ASSERT_EQ(Explore().Globe(), nullptr) << "the Earth loads over frames";
        Explore().GoBackToPreviousState();
        StepUntil([&] { return IsCurrent(states->GetState<GameStates::TitleState>()); }, 600, "never back on the title");
        Step(30);
        EXPECT_FALSE(EarthLoaded());
    }
    for (const char* way : {"tap", "escape", "buttonEast"}) {
        SCOPED_TRACE(way);
        Zemlo::UI::ExploreScreen& screen = OpenExplore();
        ASSERT_TRUE(IsCurrent(Explore()));
        EXPECT_TRUE(EarthLoaded());
        EXPECT_TRUE(screen.hint->ActiveSelf());
        EXPECT_FALSE(screen.factsPanel->ActiveSelf());
        EXPECT_EQ(Explore().SelectedCountry(), "");
        // The whole globe is in view: its edge is inside the window.
        const Engine::Vector3 top = Camera().WorldToScreenPoint({0, GlobeCameraMovement::GlobeRadius, 0}, Screen());
        EXPECT_LT(top.y, 720.0f);

        EXPECT_TRUE(screen.backButton->InteractableSelf());
        if (std::string(way) == "tap") {
            TapControl(screen, "BackButton");
        } else if (std::string(way) == "escape") {
            input->Click(keyboard, "escape");
        } else {
            input->Click(pad, "buttonEast");
        }
        StepUntil([&] { return IsCurrent(states->GetState<GameStates::TitleState>()); }, 600, "never back on the title");
        EXPECT_FALSE(EarthLoaded());
        EXPECT_EQ(Explore().Globe(), nullptr);
    }
}

// A tap on a country lights it, flies the camera to it and shows its facts from the country
// table in English with the digits grouped.
TEST_F(ExploreTest, TappingACountryShowsItsFactsAndFliesThere) {
    Zemlo::UI::ExploreScreen& screen = OpenExplore();
    struct Case {
        const char* country;
        const char* name;
        const char* capital;
    };
    // On the side of the globe facing the camera at first, and each again after the flights.
    const Case cases[] = {{"Egypt", "Egypt", "Cairo"}, {"Nigeria", "Nigeria", "Abuja"}, {"SouthAfrica", "South Africa", "Pretoria"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.country);
        input->Tap(touchscreen, OnScreen(test.country));
        Step(3);
        ASSERT_EQ(Explore().SelectedCountry(), test.country);
        EXPECT_TRUE(Globe().IsFlying());
        EXPECT_TRUE(Globe().HighlightOf(test.country)->IsEnabled());
        Step();
        const CountryData& row = Row(test.country);
        ASSERT_TRUE(screen.factsPanel->ActiveSelf());
        EXPECT_FALSE(screen.hint->ActiveSelf());
        EXPECT_EQ(Text(screen.countryName), test.name);
        EXPECT_EQ(Text(screen.capital), test.capital);
        EXPECT_EQ(Text(screen.capital), English(row.capitalCity));
        EXPECT_EQ(Text(screen.currency), English(row.currencyGroup));
        EXPECT_EQ(Text(screen.population), Korvo::Text::Formatting::FormatNumber(row.population));
        EXPECT_NE(Text(screen.population).find(','), std::string::npos) << "the digits are grouped";
        EXPECT_EQ(Text(screen.area), Korvo::Text::Formatting::FormatNumber(row.totalAreaSqKm) + " km²");
        EXPECT_EQ(screen.flag->GetSprite(), screen.flags->Get(row.flagSpriteSheetIndex));
        Land();
        // Landed facing the globe's centre over the country, which is at the middle of the screen.
        const Engine::Vector2 middle = OnScreen(test.country);
        EXPECT_NEAR(middle.x, 640.0f, 40.0f);
        EXPECT_NEAR(middle.y, 360.0f, 40.0f);
        int lit = 0;
        for (const std::string& name : Globe().countryMapping.Keys()) {
            lit += Globe().HighlightOf(name)->IsEnabled() ? 1 : 0;
        }
        EXPECT_EQ(lit, 1) << "only the picked country is lit";
        // Back to the view of the whole of Africa for the next case.
        Globe().SetRadius(18.0f);
    }
}

// The arrow keys, the d-pad and the shoulders step from country to country and the camera flies
// there: an arrow goes to a country that lies that way on screen, Tab and the right shoulder to
// the next name, Shift+Tab and the left shoulder to the previous one.
TEST_F(ExploreTest, KeysAndPadStepFromCountryToCountry) {
    OpenExplore();
    Explore().SelectCountry("Egypt");
    Land();
    const std::vector<std::string> names = GlobePicker::CountryNames(Globe());
    auto neighbour = [&](const std::string& from, int step) {
        const auto at = std::find(names.begin(), names.end(), from) - names.begin();
        const auto count = static_cast<long>(names.size());
        return names[static_cast<std::size_t>(((at + step) % count + count) % count)];
    };
    struct Press {
        const char* device;
        const char* control;
        float x; // the way the next country lies on screen; 0 for a step by name
        float y;
        int byName;
    };
    const Press presses[] = {
        {"keyboard", "rightArrow", 1, 0, 0}, {"keyboard", "downArrow", 0, -1, 0}, {"pad", "dpad/left", -1, 0, 0},
        {"pad", "dpad/up", 0, 1, 0},         {"keyboard", "tab", 0, 0, 1},        {"keyboard", "shift+tab", 0, 0, -1},
        {"pad", "rightShoulder", 0, 0, 1},   {"pad", "leftShoulder", 0, 0, -1},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.control);
        const std::string before = Explore().SelectedCountry();
        const Engine::Vector2 from = OnScreen(before);
        if (std::string(press.control) == "shift+tab") {
            input->Press(keyboard, "leftShift");
            input->Click(keyboard, "tab");
            input->Release(keyboard, "leftShift");
        } else {
            input->Click(std::string(press.device) == "pad" ? pad : keyboard, press.control);
        }
        Step();
        const std::string after = Explore().SelectedCountry();
        ASSERT_NE(after, before);
        EXPECT_TRUE(Globe().IsFlying());
        if (press.byName != 0) {
            EXPECT_EQ(after, neighbour(before, press.byName));
        } else {
            const Engine::Vector2 to = OnScreen(after);
            EXPECT_GT((to.x - from.x) * press.x + (to.y - from.y) * press.y, 0.0f) << after << " lies the other way";
        }
        Land();
        EXPECT_TRUE(Globe().HighlightOf(after)->IsEnabled());
        EXPECT_FALSE(Globe().HighlightOf(before)->IsEnabled());
    }
}

// Picking by screen point: the middle of the screen over a large country, a small state drawn
// with a ring and an island state each picks that country; the sea and the sky pick none.
TEST_F(ExploreTest, PickingMapsAScreenPointToTheCountryThere) {
    OpenExplore();
    // At first the camera looks at 0 degrees of latitude and longitude, in the Gulf of Guinea.
    EXPECT_EQ(GlobePicker::CountryAt(Globe(), Camera(), {640, 360}, Screen()), std::nullopt);
    EXPECT_EQ(GlobePicker::CountryAt(Globe(), Camera(), {8, 8}, Screen()), std::nullopt);
    for (const char* country : {"Brazil", "Belgium", "Brunei", "Fiji", "Cyprus"}) {
        SCOPED_TRACE(country);
        Explore().SelectCountry(country);
        Land();
        EXPECT_EQ(GlobePicker::CountryAt(Globe(), Camera(), {640, 360}, Screen()), country);
    }
}

// Dragging turns the globe without picking anything; scrolling and pinching zoom within limits.
TEST_F(ExploreTest, DragTurnsTheGlobeAndScrollOrPinchZooms) {
    OpenExplore();
    const Engine::Vector3 before = Globe().GetTransform().Position();
    input->TouchDown(touchscreen, 0, {400, 360});
    Step();
    for (int x = 420; x <= 600; x += 20) {
        input->TouchMove(touchscreen, 0, {static_cast<float>(x), 360});
        Step();
    }
    input->TouchUp(touchscreen, 0);
    Step(2);
    const Engine::Vector3 after = Globe().GetTransform().Position();
    EXPECT_EQ(Explore().SelectedCountry(), "");
    EXPECT_NEAR(after.Magnitude(), before.Magnitude(), 1e-3f) << "a turn keeps the distance";
    // Dragged to the right, the camera goes round to the west (the surface follows the finger).
    EXPECT_LT(after.x, before.x - 1.0f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);

    input->SetVector(mouse, "position", {640, 360});
    Step();
    const float start = Globe().CurrentRadius();
    input->SetVector(mouse, "scroll", {0, 3});
    Step(2);
    EXPECT_LT(Globe().CurrentRadius(), start);
    for (int i = 0; i < 40; ++i) { // a wheel's turns, each a change of the scroll value
        input->SetVector(mouse, "scroll", {0, 0});
        Step();
        input->SetVector(mouse, "scroll", {0, 3});
        Step();
    }
    EXPECT_FLOAT_EQ(Globe().CurrentRadius(), Globe().minimumRadius);

    // Two fingers spreading apart zoom in no further than the limit; closing them zooms out.
    input->TouchDown(touchscreen, 0, {600, 360});
    input->TouchDown(touchscreen, 1, {680, 360});
    Step();
    for (int spread = 1; spread <= 10; ++spread) {
        input->TouchMove(touchscreen, 1, {680.0f - static_cast<float>(spread) * 7.0f, 360});
        Step();
    }
    input->TouchUp(touchscreen, 1);
    input->TouchUp(touchscreen, 0);
    Step(2);
    EXPECT_GT(Globe().CurrentRadius(), Globe().minimumRadius * 1.5f);
}

} // namespace

// The facts panel reads as its language does: in a tall window the flag stands before the name
// and the first column (capital, population) at the start side, the left in English and the
// right in Arabic; in a wide window the panel stays at the end side. Leaving and coming back in
// the other language lays it out again.
TEST_F(ExploreTest, TheFactsPanelMirrorsInRightToLeftLanguages) {
    struct Case {
        Korvo::Language::Language language;
        Engine::Vector2Int window;
        bool mirrored;
    };
    using Korvo::Language::Language;
    const Case cases[] = {{Language::Arabic, {720, 1280}, true},   {Language::EnglishGB, {720, 1280}, false},
                          {Language::Arabic, {1280, 720}, true},   {Language::EnglishGB, {1280, 720}, false},
                          {Language::Arabic, {720, 1560}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.language)) + " " + std::to_string(c.window.x) + "x" + std::to_string(c.window.y));
        Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = [language = c.language] { return language; };
        game.Screens().Resize(c.window);
        Zemlo::UI::ExploreScreen& screen = OpenExplore();
        Explore().SelectCountry("Egypt");
        Step(3);
        ASSERT_TRUE(screen.factsPanel->ActiveSelf());
        // The captions, shown with the panel, are in the player's language.
        const Engine::Transform* caption = screen.factsPanel->GetTransform().Find("CapitalCaption");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->GetGameObject().GetComponent<Engine::TextLabel>()->Text() == "Capital", c.language == Language::EnglishGB);
        const auto middleX = [](Engine::GameObject& object) {
            const auto corners = static_cast<Engine::RectTransform&>(object.GetTransform()).GetWorldCorners();
            return (corners[0].x + corners[2].x) / 2;
        };
        const float capital = middleX(screen.capital->GetGameObject());
        const float currency = middleX(screen.currency->GetGameObject());
        const float population = middleX(screen.population->GetGameObject());
        const float area = middleX(screen.area->GetGameObject());
        const float flag = middleX(screen.flag->GetGameObject());
        const float name = middleX(screen.countryName->GetGameObject());
        const float panel = middleX(*screen.factsPanel);
        const float centre = static_cast<float>(c.window.x) / 2;
        EXPECT_NEAR(capital, population, 0.5f) << "the columns line up";
        EXPECT_NEAR(currency, area, 0.5f);
        if (c.window.x < c.window.y) {
            EXPECT_NEAR(panel, centre, 0.5f);
            EXPECT_EQ(capital > currency, c.mirrored) << capital << " " << currency;
            EXPECT_EQ(flag > name, c.mirrored) << flag << " " << name;
            // The two columns sit either side of the panel's middle by the same distance.
            EXPECT_NEAR(capital - centre, centre - currency, 0.5f);
        } else {
            EXPECT_NEAR(capital, currency, 0.5f) << "one column";
            EXPECT_NEAR(flag, panel, 0.5f);
            EXPECT_EQ(panel < centre, c.mirrored) << panel;
        }
        Explore().GoBackToPreviousState();
        StepUntil([&] { return IsCurrent(states->GetState<GameStates::TitleState>()); }, 600, "never back on the title");
    }
    Korvo::Language::Localisation::GetOverridenCurrentSystemLanguage = nullptr;
}
