#pragma once
// ExploreState: the globe outside play, reached from the title. Entering loads the Earth's bundle
// and scene beside the front end's; the player turns and zooms the globe and picks countries,
// and the camera flies to each pick with the globe's own flight (GlobeCameraMovement), its
// highlight lit. Back loads the front end alone again, which unloads the Earth, and returns to
// the title.

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "framework/core/GameState.h"

class CountryData;
class GlobeCameraMovement;

namespace GameStates {

class ExploreState : public Korvo::GameState {
public:
    // Starts loading the Earth; no country is picked.
    void OnStateEnabled() override;
    void OnStateDisabled() override;

    // The Earth's camera movement once the Earth has loaded; null before.
    GlobeCameraMovement* Globe() const;
    // The bare name of the picked country ("UnitedKingdom"); empty for none.
    const std::string& SelectedCountry() const { return selectedCountry; }
    // The picked country's row of the country table; null for none.
    const CountryData* SelectedCountryData() const;

    // Picks a country by its bare name and flies there; a name without a highlight is ignored.
    void SelectCountry(const std::string& countryName);
    // Picks the next (`step` 1) or previous (-1) country in alphabetical order of the names,
    // wrapping round; the first or last one when none is picked.
    void SelectNextCountry(int step);
    // Picks the nearest country on screen in `direction` from the picked one (or from the
    // screen's centre); nothing happens when there is none that way.
    void SelectNeighbour(float directionX, float directionY);

    // Back to the title, unloading the Earth. While the Earth is still loading, the way back
    // waits for the load to end: a second loading operation started beside it could finish
    // first and leave the Earth loaded on the title.
    void GoBackToPreviousState();

private:
    void OnLoaded();

    Engine::Ref<GlobeCameraMovement> movement;
    std::string selectedCountry;
    bool loading = false;
    bool leaveWhenLoaded = false;
};

} // namespace GameStates
