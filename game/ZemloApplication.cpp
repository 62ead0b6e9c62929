#include "game/ZemloApplication.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupSequence.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/core/KorvoRegistration.h"
#include "game/EntryPoint.h"
#include "game/globe/GlobeCameraMovement.h"
#include "game/globe/GlobeMiniMap.h"
#include "game/globe/GlobeSilhouetteQuad.h"
#include "game/quiz/CapitalCities.h"
#include "game/quiz/ChinaRegionDataLibrary.h"
#include "game/quiz/Countries.h"
#include "game/quiz/CountryData.h"
#include "game/quiz/CountryDataLibrary.h"
#include "game/quiz/Currency.h"
#include "game/quiz/Flags.h"
#include "game/quiz/FranceRegionDataLibrary.h"
#include "game/quiz/GameMode.h"
#include "game/quiz/GermanyRegionDataLibrary.h"
#include "game/quiz/Globe.h"
#include "game/quiz/IndiaRegionDataLibrary.h"
#include "game/quiz/ItalyRegionDataLibrary.h"
#include "game/quiz/LandmarkData.h"
#include "game/quiz/Landmarks.h"
#include "game/quiz/LandmarksDataLibrary.h"
#include "game/quiz/People.h"
#include "game/quiz/PeopleDataLibrary.h"
#include "game/quiz/PersonData.h"
#include "game/quiz/RegionData.h"
#include "game/quiz/RegionDataLibrary.h"
#include "game/quiz/Regions.h"
#include "game/quiz/RegionsChina.h"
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
#include "game/screens/SelfDestructAfterLoading.h"
#include "game/services/AccessibilitySystem.h"
#include "game/services/AchievementsSystem.h"
#include "game/services/AdvertisingSystem.h"
#include "game/services/AnalyticsSystem.h"
#include "game/services/LeaderboardsSystem.h"
#include "game/services/MobileNotificationsSystem.h"
#include "game/states/AddNewPlayerError_NotificationState.h"
#include "game/states/AreYouSureState.h"
#include "game/states/DailyScoreTargetState.h"
#include "game/states/DataCollectionRequest_AreYouSureState.h"
#include "game/states/DeleteCollectedData_AreYouSureState.h"
#include "game/states/ExploreState.h"
#include "game/states/GameSelectState.h"
#include "game/states/InGameState.h"
#include "game/states/InfoState.h"
#include "game/states/LoadingError_NotificationState.h"
#include "game/states/LoadingToBackendState.h"
#include "game/states/LoadingToFrontendState.h"
#include "game/states/NeutralUserAgeRequestState.h"
#include "game/states/NotificationState.h"
#include "game/states/OptionsState.h"
#include "game/states/PauseQuit_AreYouSureState.h"
#include "game/states/PauseRestart_AreYouSureState.h"
#include "game/states/PauseState.h"
#include "game/states/PersonalisedAdvertisements_AreYouSureState.h"
#include "game/states/PostGameState.h"
#include "game/states/PreGameState.h"
#include "game/states/ProfileState.h"
#include "game/states/RegionSelectState.h"
#include "game/states/ResetHighScores_AreYouSureState.h"
#include "game/states/ReviewState.h"
#include "game/states/TitleState.h"
#include "game/ui/UIRegistration.h"
#include "game/ui/ZemloScreen.h"
#include "game/util/TextKeyedDictionaryField.h"

void ZemloApplication::RegisterZemloTypes(Engine::TypeRegistry& registry) {
    using Korvo::Systems;
    registry.Register<AchievementsSystem, Systems::System>("AchievementsSystem");
    registry.Register<LeaderboardsSystem, Systems::System>("LeaderboardsSystem");
    registry.Register<AdvertisingSystem, Systems::System>("AdvertisingSystem");
    registry.Register<AnalyticsSystem, Systems::System>("AnalyticsSystem");
    registry.Register<MobileNotificationsSystem, Systems::System>("MobileNotificationsSystem");
    registry.Register<AccessibilitySystem, Systems::System>("AccessibilitySystem");

    // Game states, which screens name by class.
    registry.Register<GameStates::LoadingToFrontendState, Korvo::GameState>("GameStates.LoadingToFrontendState");
    registry.Register<GameStates::LoadingToBackendState, Korvo::GameState>("GameStates.LoadingToBackendState");
    registry.Register<GameStates::TitleState, Korvo::GameState>("GameStates.TitleState");
    registry.Register<GameStates::NeutralUserAgeRequestState, Korvo::GameState>("GameStates.NeutralUserAgeRequestState");
    registry.Register<GameStates::GameSelectState, Korvo::GameState>("GameStates.GameSelectState");
    registry.Register<GameStates::RegionSelectState, Korvo::GameState>("GameStates.RegionSelectState");
    registry.Register<GameStates::PreGameState, Korvo::GameState>("GameStates.PreGameState");
    registry.Register<GameStates::OptionsState, Korvo::GameState>("GameStates.OptionsState");
    registry.Register<GameStates::ProfileState, Korvo::GameState>("GameStates.ProfileState");
    registry.Register<GameStates::InfoState, Korvo::GameState>("GameStates.InfoState");
    registry.Register<GameStates::ExploreState, Korvo::GameState>("GameStates.ExploreState");
    registry.Register<GameStates::InGameState, Korvo::GameState>("GameStates.InGameState");
    registry.Register<GameStates::PauseState, Korvo::GameState>("GameStates.PauseState");
    registry.Register<GameStates::PostGameState, Korvo::GameState>("GameStates.PostGameState");
    registry.Register<GameStates::DailyScoreTargetState, Korvo::GameState>("GameStates.DailyScoreTargetState");
    registry.Register<GameStates::ReviewState, Korvo::GameState>("GameStates.ReviewState");
    registry.Register<GameStates::AreYouSureState, Korvo::GameState>("GameStates.AreYouSureState");
    registry.Register<GameStates::DataCollectionRequest_AreYouSureState, GameStates::AreYouSureState>("GameStates.DataCollectionRequest_AreYouSureState");
    registry.Register<GameStates::PersonalisedAdvertisements_AreYouSureState, GameStates::AreYouSureState>("GameStates.PersonalisedAdvertisements_AreYouSureState");
    registry.Register<GameStates::ResetHighScores_AreYouSureState, GameStates::AreYouSureState>("GameStates.ResetHighScores_AreYouSureState");
    registry.Register<GameStates::DeleteCollectedData_AreYouSureState, GameStates::AreYouSureState>("GameStates.DeleteCollectedData_AreYouSureState");
    registry.Register<GameStates::PauseRestart_AreYouSureState, GameStates::AreYouSureState>("GameStates.PauseRestart_AreYouSureState");
    registry.Register<GameStates::PauseQuit_AreYouSureState, GameStates::AreYouSureState>("GameStates.PauseQuit_AreYouSureState");
    registry.Register<GameStates::NotificationState, Korvo::GameState>("GameStates.NotificationState");
    registry.Register<GameStates::LoadingError_NotificationState, GameStates::NotificationState>("GameStates.LoadingError_NotificationState");
    registry.Register<GameStates::AddNewPlayerError_NotificationState, GameStates::NotificationState>("GameStates.AddNewPlayerError_NotificationState");

    // Table rows and the library assets that hold them; fields in declaration order.
    registry.Register<CountryData>("CountryData")
        .Field("country", &CountryData::country)
        .Field("flagPath", &CountryData::flagPath)
        .Field("flagSpriteSheetIndex", &CountryData::flagSpriteSheetIndex)
        .Field("region", &CountryData::region)
        .Field("capitalCity", &CountryData::capitalCity)
        .Field("capitalCityImagePath", &CountryData::capitalCityImagePath)
        .Field("capitalCityLatitude", &CountryData::capitalCityLatitude)
        .Field("capitalCityLongitude", &CountryData::capitalCityLongitude)
        .Field("population", &CountryData::population)
        .Field("totalAreaSqKm", &CountryData::totalAreaSqKm)
        .Field("landAreaSqKm", &CountryData::landAreaSqKm)
        .Field("waterAreaSqKm", &CountryData::waterAreaSqKm)
        .Field("landBoundariesKm", &CountryData::landBoundariesKm)
        .Field("coastlineKm", &CountryData::coastlineKm)
        .Field("currencyGroup", &CountryData::currencyGroup)
        .Field("grossDomesticProductUSD", &CountryData::grossDomesticProductUSD)
        .Field("purchasingPowerParityUSD", &CountryData::purchasingPowerParityUSD)
        .Field("purchasingPowerParityPerCapitaUSD", &CountryData::purchasingPowerParityPerCapitaUSD)
        .Field("carbonEmissionsMillionTonnesPerYear", &CountryData::carbonEmissionsMillionTonnesPerYear)
        .Field("cO2EmissionsMillionTonnesPerYear", &CountryData::cO2EmissionsMillionTonnesPerYear)
        .Field("recognisabilityFactor", &CountryData::recognisabilityFactor);
    registry.Register<LandmarkData>("LandmarkData")
        .Field("landmark", &LandmarkData::landmark)
        .Field("imagePath", &LandmarkData::imagePath)
        .Field("region", &LandmarkData::region)
        .Field("regionSpriteSheetIndex", &LandmarkData::regionSpriteSheetIndex)
        .Field("recognisabilityFactor", &LandmarkData::recognisabilityFactor);
    registry.Register<PersonData>("PersonData")
        .Field("name", &PersonData::name)
        .Field("imagePath", &PersonData::imagePath)
        .Field("description", &PersonData::description)
        .Field("dateOfBirth", &PersonData::dateOfBirth)
        .Field("dateOfDeath", &PersonData::dateOfDeath)
        .Field("birthCountry", &PersonData::birthCountry)
        .Field("birthCountrySpriteSheetIndex", &PersonData::birthCountrySpriteSheetIndex);
    registry.Register<RegionData>("RegionData")
        .Field("region", &RegionData::region)
        .Field("regionFlagPath", &RegionData::regionFlagPath)
        .Field("capitalCity", &RegionData::capitalCity);
    registry.Register<CountryDataLibrary, Engine::DataAsset>("CountryDataLibrary")
        .Field("countryData", &CountryDataLibrary::countryData);
    registry.Register<LandmarksDataLibrary, Engine::DataAsset>("LandmarksDataLibrary")
        .Field("landmarksData", &LandmarksDataLibrary::landmarksData);
    registry.Register<PeopleDataLibrary, Engine::DataAsset>("PeopleDataLibrary")
        .Field("peopleData", &PeopleDataLibrary::peopleData);
    registry.Register<RegionDataLibrary, Engine::DataAsset>("RegionDataLibrary")
        .Field("regionData", &RegionDataLibrary::regionData);
    registry.Register<ChinaRegionDataLibrary, RegionDataLibrary>("ChinaRegionDataLibrary");
    registry.Register<FranceRegionDataLibrary, RegionDataLibrary>("FranceRegionDataLibrary");
    registry.Register<GermanyRegionDataLibrary, RegionDataLibrary>("GermanyRegionDataLibrary");
    registry.Register<IndiaRegionDataLibrary, RegionDataLibrary>("IndiaRegionDataLibrary");
    registry.Register<ItalyRegionDataLibrary, RegionDataLibrary>("ItalyRegionDataLibrary");
    registry.Register<RussiaRegionDataLibrary, RegionDataLibrary>("RussiaRegionDataLibrary");
    registry.Register<SwitzerlandRegionDataLibrary, RegionDataLibrary>("SwitzerlandRegionDataLibrary");
    registry.Register<UKRegionDataLibrary, RegionDataLibrary>("UKRegionDataLibrary");
    registry.Register<USARegionDataLibrary, RegionDataLibrary>("USARegionDataLibrary");

    // Scene components.
    registry.Register<SelfDestructAfterLoading, Engine::Behaviour>("SelfDestructAfterLoading");
    registry.Register<Zemlo::UI::ZemloScreen, Korvo::UI::Screen>("Zemlo.UI.ZemloScreen")
        .Field("music", &Zemlo::UI::ZemloScreen::music)
        .Field("transitionIn", &Zemlo::UI::ZemloScreen::transitionIn)
        .Field("TransitionInDelayTime", &Zemlo::UI::ZemloScreen::TransitionInDelayTime)
        .Field("transitionOut", &Zemlo::UI::ZemloScreen::transitionOut)
        .Field("TransitionOutDelayTime", &Zemlo::UI::ZemloScreen::TransitionOutDelayTime);
    Zemlo::UI::RegisterUITypes(registry);
    registry.RegisterConverter<SerializableDictionary<std::string, Engine::Ref<Engine::MeshRenderer>>>(
        &ReadTextKeyedDictionary<Engine::Ref<Engine::MeshRenderer>>, &WriteTextKeyedDictionary<Engine::Ref<Engine::MeshRenderer>>);
    registry.Register<GlobeCameraMovement, Engine::Behaviour>("GlobeCameraMovement")
        .Field("globe", &GlobeCameraMovement::globe)
        .Field("countryMapping", &GlobeCameraMovement::countryMapping)
        .Field("xyOffset", &GlobeCameraMovement::xyOffset)
        .Field("zoomMargin", &GlobeCameraMovement::zoomMargin)
        .Field("minimumRadius", &GlobeCameraMovement::minimumRadius)
        .Field("animationDurationScale", &GlobeCameraMovement::animationDurationScale)
        .Field("minAnimationDuration", &GlobeCameraMovement::minAnimationDuration)
        .Field("maxSpaceRadius", &GlobeCameraMovement::maxSpaceRadius);
    registry.Register<GlobeMiniMap, Engine::Behaviour>("GlobeMiniMap")
        .Field("earthCamera", &GlobeMiniMap::earthCamera)
        .Field("shouldTilt", &GlobeMiniMap::shouldTilt)
        .Field("cameraMaxSize", &GlobeMiniMap::cameraMaxSize);
    registry.Register<GlobeSilhouetteQuad, Engine::Behaviour>("GlobeSilhouetteQuad")
        .Field("viewer", &GlobeSilhouetteQuad::viewer)
        .Field("globeCentre", &GlobeSilhouetteQuad::globeCentre)
        .Field("globeRadius", &GlobeSilhouetteQuad::globeRadius)
        .Field("placement", &GlobeSilhouetteQuad::placement);

    // Game modes: CreateGameModeFromGUID looks through the concrete ones in this order.
    registry.Register<GameMode>("GameMode");
    registry.Register<GameModes::CapitalCities, GameMode>("GameModes.CapitalCities");
    registry.Register<GameModes::Countries, GameMode>("GameModes.Countries");
    registry.Register<GameModes::Currency, GameMode>("GameModes.Currency");
    registry.Register<GameModes::Flags, GameMode>("GameModes.Flags");
    registry.Register<GameModes::Globe, GameMode>("GameModes.Globe");
    registry.Register<GameModes::Landmarks, GameMode>("GameModes.Landmarks");
    registry.Register<GameModes::People, GameMode>("GameModes.People");
    registry.Register<GameModes::Regions, GameMode>("GameModes.Regions");
    registry.Register<GameModes::RegionsChina, GameModes::Regions>("GameModes.RegionsChina");
    registry.Register<GameModes::RegionsFrance, GameModes::Regions>("GameModes.RegionsFrance");
    registry.Register<GameModes::RegionsGermany, GameModes::Regions>("GameModes.RegionsGermany");
    registry.Register<GameModes::RegionsIndia, GameModes::Regions>("GameModes.RegionsIndia");
    registry.Register<GameModes::RegionsItaly, GameModes::Regions>("GameModes.RegionsItaly");
    registry.Register<GameModes::RegionsRussia, GameModes::Regions>("GameModes.RegionsRussia");
    registry.Register<GameModes::RegionsSwitzerland, GameModes::Regions>("GameModes.RegionsSwitzerland");
    registry.Register<GameModes::RegionsUK, GameModes::Regions>("GameModes.RegionsUK");
    registry.Register<GameModes::RegionsUSA, GameModes::Regions>("GameModes.RegionsUSA");
}

void ZemloApplication::Prepare(Engine::StartupSequence& startup) {
    Engine::TypeRegistry& types = Engine::Runtime::Current().Types();
    Korvo::RegisterKorvoTypes(types);
    RegisterZemloTypes(types);

    // The boot scene: empty; the loading-to-front-end state brings in the front end.
    Engine::SceneManager::RegisterSceneBuilder(FirstScene, [](Engine::Scene) {});

    Korvo::AddKorvoStartupHooks(startup);
    startup.Add(Engine::StartupPoint::AfterSceneLoad, [] { EntryPoint::OnApplicationStart(); });
}
