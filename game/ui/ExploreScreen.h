#pragma once
// ExploreScreen: over the globe outside play. Until a country is picked it shows how to turn the
// globe and pick one; then a facts panel with the country's flag and name and its capital,
// currency, population and area from the country table, in the display language with the
// culture's digit grouping. Back returns to the title.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteSheet.h"
#include "framework/language/Language.h"
#include "framework/ui/KorvoButton.h"
#include "framework/ui/LabelHelper.h"
#include "game/ui/ZemloScreen.h"

class CountryData;

namespace Zemlo::UI {

class ExploreScreen : public ZemloScreen {
public:
    Engine::Ref<Korvo::UI::KorvoButton> backButton;
    Engine::Ref<Engine::GameObject> hint;
    Engine::Ref<Engine::GameObject> factsPanel;
    Engine::Ref<Engine::Image> flag;
    Engine::Ref<Korvo::UI::LabelHelper> countryName;
    Engine::Ref<Korvo::UI::LabelHelper> capital;
    Engine::Ref<Korvo::UI::LabelHelper> currency;
    Engine::Ref<Korvo::UI::LabelHelper> population;
    Engine::Ref<Korvo::UI::LabelHelper> area;
    // The small flags, by the table's flagSpriteSheetIndex.
    std::shared_ptr<Engine::SpriteSheet> flags;

    // The facts shown: the picked country's bare name, empty while the hint shows.
    const std::string& ShownCountry() const { return shownCountry; }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnScreenUpdate() override;

private:
    void OnBackPressed();
    void ShowFacts(const std::string& country, const CountryData* data);

    std::string shownCountry;
    Korvo::Language::Language shownLanguage = Korvo::Language::Language::None;
    bool shownOnce = false;
};

} // namespace Zemlo::UI
