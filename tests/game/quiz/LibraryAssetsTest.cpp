#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/DataAssetStore.h"
#include "engine/assets/DataAssets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/reflect/FieldError.h"
#include "framework/core/KorvoRegistration.h"
#include "framework/loading/Libraries.h"
#include "game/ZemloApplication.h"
#include "game/quiz/ChinaRegionDataLibrary.h"
#include "game/quiz/CountryDataLibrary.h"
#include "game/quiz/FranceRegionDataLibrary.h"
#include "game/quiz/GermanyRegionDataLibrary.h"
#include "game/quiz/IndiaRegionDataLibrary.h"
#include "game/quiz/ItalyRegionDataLibrary.h"
#include "game/quiz/LandmarksDataLibrary.h"
#include "game/quiz/PeopleDataLibrary.h"
#include "game/quiz/RussiaRegionDataLibrary.h"
#include "game/quiz/SwitzerlandRegionDataLibrary.h"
#include "game/quiz/UKRegionDataLibrary.h"
#include "game/quiz/USARegionDataLibrary.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using Korvo::Loading::Libraries;

// A runtime with the framework's and the game's registrations, over a content root in a new
// temporary folder into which tests write library files.
class LibraryAssetsTest : public testing::Test {
protected:
    LibraryAssetsTest() {
        Libraries::ResetForTests();
        Korvo::RegisterKorvoTypes(runtime.Types());
        ZemloApplication::RegisterZemloTypes(runtime.Types());
        previousRoot = Engine::Application::ContentRoot();
        Engine::Application::SetContentRoot(root.Path());
    }

    ~LibraryAssetsTest() override {
        Libraries::ResetForTests();
        Engine::Application::SetContentRoot(previousRoot);
    }

    void WriteLibrary(const std::string& name, const std::string& text) const {
        const std::filesystem::path folder = root.Path() / "Resources" / "Libraries";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (name + ".json"), std::ios::binary) << text;
    }

    template <class T>
    std::unique_ptr<T> LoadLibrary(const std::string& name) {
        std::unique_ptr<Engine::DataAsset> asset = Engine::DataAssets::Load("Libraries/" + name);
        EXPECT_EQ(typeid(*asset), typeid(T));
        return std::unique_ptr<T>(dynamic_cast<T*>(asset.release()));
    }

    TemporaryDirectory root{"zemlo-tables"}; // first: made before the members below and removed after them
    Engine::Runtime runtime;
    std::filesystem::path previousRoot;
};

TEST_F(LibraryAssetsTest, TheCountryTableReadsEveryFieldOfItsRows) {
    WriteLibrary("CountryDataLibrary", R"({
  "type": "CountryDataLibrary",
  "countryData": [
    {"country": "CountryData_France", "flagPath": "Flags/FR.png", "flagSpriteSheetIndex": 12, "region": "Region_Europe", "capitalCity": "CapitalCity_Paris", "capitalCityImagePath": "", "capitalCityLatitude": "48.8566", "capitalCityLongitude": "2.3522", "population": 68000000000, "totalAreaSqKm": 643801, "landAreaSqKm": 640427, "waterAreaSqKm": 3374, "landBoundariesKm": 2751, "coastlineKm": 4853, "currencyGroup": "Currency_Euro", "grossDomesticProductUSD": 2780000000000, "purchasingPowerParityUSD": 3230000000000, "purchasingPowerParityPerCapitaUSD": 49492, "carbonEmissionsMillionTonnesPerYear": 300, "cO2EmissionsMillionTonnesPerYear": 306.5, "recognisabilityFactor": 0.9},
    {"country": "CountryData_Chad"}
  ]
})");

    const auto library = LoadLibrary<CountryDataLibrary>("CountryDataLibrary");

    ASSERT_EQ(library->GetCountryData().size(), 2u);
    const CountryData& france = library->GetCountryData()[0];
    const std::vector<std::string> expected = {
        "",         "CountryData_France", "Flags/FR.png", "12",     "Region_Europe", "CapitalCity_Paris",
        "",         "48.8566",            "2.3522",       "68000000000", "643801",   "640427",
        "3374",     "2751",               "4853",         "Currency_Euro", "2780000000000", "3230000000000",
        "49492",    "300",                "306.5",        "0.9",
    };
    for (int column = 0; column < static_cast<int>(CountryData::Column::NumOfColumns); ++column) {
        EXPECT_EQ(france.GetValue(static_cast<CountryData::Column>(column)), expected[static_cast<std::size_t>(column)])
            << "column " << column;
    }
    const CountryData& chad = library->GetCountryData()[1];
    EXPECT_EQ(chad.country.key, "CountryData_Chad");
    EXPECT_EQ(chad.GetValue(CountryData::Column::Population), "0");
    EXPECT_TRUE(chad.capitalCity.IsEmpty());
}

TEST_F(LibraryAssetsTest, TheLandmarkAndPeopleTablesReadEveryFieldOfTheirRows) {
    WriteLibrary("LandmarksDataLibrary", R"({
  "type": "LandmarksDataLibrary",
  "landmarksData": [
    {"landmark": "Landmark_EiffelTower", "imagePath": "Landmarks/Eiffel.png", "region": "CountryData_France", "regionSpriteSheetIndex": 12, "recognisabilityFactor": 0.75}
  ]
})");
    WriteLibrary("PeopleDataLibrary", R"({
  "type": "PeopleDataLibrary",
  "peopleData": [
    {"name": "Person_MarieCurie", "imagePath": "People/Curie.png", "description": "Person_MarieCurie_Desc", "dateOfBirth": "1867-11-07", "dateOfDeath": "1934-07-04", "birthCountry": "CountryData_Poland", "birthCountrySpriteSheetIndex": 31}
  ]
})");

    const auto landmarks = LoadLibrary<LandmarksDataLibrary>("LandmarksDataLibrary");
    const auto people = LoadLibrary<PeopleDataLibrary>("PeopleDataLibrary");

    ASSERT_EQ(landmarks->GetLandmarksData().size(), 1u);
    const LandmarkData& tower = landmarks->GetLandmarksData()[0];
    EXPECT_EQ(tower.landmark.key, "Landmark_EiffelTower");
    EXPECT_EQ(tower.imagePath, "Landmarks/Eiffel.png");
    EXPECT_EQ(tower.region.key, "CountryData_France");
    EXPECT_EQ(tower.regionSpriteSheetIndex, 12);
    EXPECT_EQ(tower.recognisabilityFactor, 0.75f);
    ASSERT_EQ(people->GetPeopleData().size(), 1u);
    const PersonData& curie = people->GetPeopleData()[0];
    EXPECT_EQ(curie.name.key, "Person_MarieCurie");
    EXPECT_EQ(curie.imagePath, "People/Curie.png");
    EXPECT_EQ(curie.description.key, "Person_MarieCurie_Desc");
    EXPECT_EQ(curie.dateOfBirth, "1867-11-07");
    EXPECT_EQ(curie.dateOfDeath, "1934-07-04");
    EXPECT_EQ(curie.birthCountry.key, "CountryData_Poland");
    EXPECT_EQ(curie.birthCountrySpriteSheetIndex, 31);
}

TEST_F(LibraryAssetsTest, AKeyThatIsNoStringIsAnErrorNamingTheRowAndField) {
    WriteLibrary("PeopleDataLibrary", R"({"type": "PeopleDataLibrary", "peopleData": [{"name": "Person_A"}, {"name": 7}]})");
    try {
        Engine::DataAssets::Load("Libraries/PeopleDataLibrary");
        FAIL() << "no error";
    } catch (const Engine::FieldError& error) {
        EXPECT_EQ(error.Field(), "peopleData[1].name");
        EXPECT_EQ(error.Problem(), "expected a string, found an integer");
    }
}

template <class T>
void ExpectFoundByItsClass(const char* name) {
    const T* library = Libraries::GetLibrary<T>();
    ASSERT_NE(library, nullptr) << name;
    ASSERT_EQ(library->GetRegionData().size(), 1u) << name;
    EXPECT_EQ(library->GetRegionData()[0].region.key, std::string("Region_Of_") + name);
}

TEST_F(LibraryAssetsTest, EachRegionTableIsAnAssetOfItsOwnClassFoundByThatClass) {
    const std::vector<std::string> names = {
        "ChinaRegionDataLibrary",       "FranceRegionDataLibrary", "GermanyRegionDataLibrary",
        "IndiaRegionDataLibrary",       "ItalyRegionDataLibrary",  "RussiaRegionDataLibrary",
        "SwitzerlandRegionDataLibrary", "UKRegionDataLibrary",     "USARegionDataLibrary",
    };
    Engine::DataAssetStore store;
    Engine::SceneManager::CreateScene("Test");
    auto& libraries = Engine::GameObject::Create("Libraries").AddComponent<Libraries>();
    for (const std::string& name : names) {
        WriteLibrary(name, R"({"type": ")" + name + R"(", "regionData": [{"region": "Region_Of_)" + name +
                               R"(", "regionFlagPath": "Regions/x.png", "capitalCity": "CapitalCity_X"}]})");
        libraries.libraries.emplace_back(&store.Load("Libraries/" + name));
    }

    ExpectFoundByItsClass<ChinaRegionDataLibrary>("ChinaRegionDataLibrary");
    ExpectFoundByItsClass<FranceRegionDataLibrary>("FranceRegionDataLibrary");
    ExpectFoundByItsClass<GermanyRegionDataLibrary>("GermanyRegionDataLibrary");
    ExpectFoundByItsClass<IndiaRegionDataLibrary>("IndiaRegionDataLibrary");
    ExpectFoundByItsClass<ItalyRegionDataLibrary>("ItalyRegionDataLibrary");
    ExpectFoundByItsClass<RussiaRegionDataLibrary>("RussiaRegionDataLibrary");
    ExpectFoundByItsClass<SwitzerlandRegionDataLibrary>("SwitzerlandRegionDataLibrary");
    ExpectFoundByItsClass<UKRegionDataLibrary>("UKRegionDataLibrary");
    ExpectFoundByItsClass<USARegionDataLibrary>("USARegionDataLibrary");
    EXPECT_EQ(Libraries::GetLibrary<RegionDataLibrary>(), nullptr);
}

} // namespace
