/*
 * Polls the current game state on each screen update and rewrites the facts panel only when the
 * picked country or the display language has changed. ShowFacts switches between hint and panel by
 * whether there is country data, then fills the labels through small helpers that turn keys into
 * localised text and figures into grouped digits. Start and OnDestroy add and remove the back
 * button's listener as a pair, and a press goes to the game state, which does the leaving.
 */
#include "game/ui/ExploreScreen.h"

#include "framework/language/Localisation.h"
#include "framework/text/Formatting.h"
#include "game/quiz/CountryData.h"
#include "game/states/ExploreState.h"
#include "game/ui/ScreenInput.h"

namespace Zemlo::UI {

namespace {

using Korvo::Language::Localisation;

std::string Localised(std::string_view key) { return Localisation::GetLocalisedString(key).value_or(""); }

// The figure with the culture's digit grouping; a dash for a figure no source gives.
std::string Grouped(std::int64_t value) {
    // Gap has to be caught before formatting, or the marker itself would be printed as if it were
    // a figure.
    return value == CountryData::Gap ? "–" : Korvo::Text::Formatting::FormatNumber(value);
}

// The key's text with the figure in place of its "%s".
std::string Figure(std::string_view key, std::int64_t value) {
    std::string text = Localised(key);
    // Only the first "%s" is replaced, and the 2 is its length. A translation without one is
    // returned unchanged, with no figure in it.
    if (const std::size_t at = text.find("%s"); at != std::string::npos) {
        text.replace(at, 2, Grouped(value));
    }
    return text;
}

void SetText(const Engine::Ref<Korvo::UI::LabelHelper>& label, std::string text) {
    if (label) {
        label->SetLabelOriginalText(std::move(text));
    }
}

} // namespace

void ExploreScreen::Start() {
    if (backButton) {
        backButton->onClick.Add(this, &ExploreScreen::OnBackPressed);
    }
}

void ExploreScreen::OnDestroy() {
    Screen::OnDestroy();
    if (backButton) {
        backButton->onClick.Remove(this, &ExploreScreen::OnBackPressed);
    }
}

void ExploreScreen::OnBackPressed() {
    if (auto* state = CurrentStateIfInputAllowed<GameStates::ExploreState>(*this)) {
        state->GoBackToPreviousState();
    }
}

void ExploreScreen::OnScreenUpdate() {
    Korvo::GameStateSystem* states = GetGameStateSystem();
    const auto* state = states != nullptr ? dynamic_cast<GameStates::ExploreState*>(states->CurrentGameState()) : nullptr;
    if (state == nullptr) {
        return; // leaving: the facts stay as they were while the screen animates out
    }
    const std::string& country = state->SelectedCountry();
    const Korvo::Language::Language language = Localisation::CurrentSystemLanguage();
    // shownOnce makes the first update run ShowFacts even with nothing picked, when both names are
    // empty.
    if (!shownOnce || country != shownCountry || language != shownLanguage) {
        shownOnce = true;
        shownLanguage = language;
        ShowFacts(country, state->SelectedCountryData());
    }
}

void ExploreScreen::ShowFacts(const std::string& country, const CountryData* data) {
    shownCountry = data != nullptr ? country : std::string();
    if (hint) {
        hint->SetActive(data == nullptr);
    }
    if (factsPanel) {
        factsPanel->SetActive(data != nullptr);
    }
    if (data == nullptr) {
        return;
    }
    if (flag) {
        // A missing sheet or an index outside 0 to Count() - 1 clears the sprite, so the flag of
        // the country shown before doesn't stay beside the new name.
        flag->SetSprite(flags && data->flagSpriteSheetIndex >= 0 && data->flagSpriteSheetIndex < flags->Count()
                            ? flags->Get(data->flagSpriteSheetIndex)
                            : nullptr);
    }
    SetText(countryName, Localised(data->country));
    SetText(capital, Localised(data->capitalCity));
    SetText(currency, Localised(data->currencyGroup));
    SetText(population, Grouped(data->population));
    SetText(area, Figure("ExploreScreen_AreaValue", data->totalAreaSqKm));
}

} // namespace Zemlo::UI
