#include "framework/core/KorvoRegistration.h"

#include "engine/core/StartupSequence.h"
#include "engine/reflect/FieldReader.h"
#include "engine/reflect/FieldWriter.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/audio/AudioListenerSystem.h"
#include "framework/audio/MusicConfig.h"
#include "framework/audio/MusicSystem.h"
#include "framework/audio/SFXConfig.h"
#include "framework/audio/SFXSystem.h"
#include "framework/core/GameState.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/input/EventSystemSystem.h"
#include "framework/input/InputDeviceIconSetLibrary.h"
#include "framework/input/InputSystem.h"
#include "framework/input/KorvoEventSystem.h"
#include "framework/language/LocalisationKey.h"
#include "framework/loading/BundledScene.h"
#include "framework/loading/Libraries.h"
#include "framework/loading/LoadingSystem.h"
#include "framework/networking/NetworkSystem.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/players/PlayerSystem.h"
#include "framework/quality/QualityRegistration.h"
#include "framework/quality/QualitySystem.h"
#include "framework/ui/ButtonAssociation.h"
#include "framework/ui/ButtonSFX.h"
#include "framework/ui/FontGroup.h"
#include "framework/ui/KorvoButton.h"
#include "framework/ui/KorvoScroller.h"
#include "framework/ui/LabelHelper.h"
#include "framework/ui/Screen.h"
#include "framework/ui/ScrollRectPaging.h"
#include "framework/ui/UIActionMapAssociation.h"
#include "framework/util/ComponentParent.h"
#include "framework/util/LockToOrigin.h"
#include "framework/util/OrientToFaceObject.h"
#include "framework/util/SynchroniseAnotherTransformToThis.h"

namespace Korvo {

void RegisterKorvoTypes(Engine::TypeRegistry& registry) {
    // Values read from data: a localisation key is stored as its key string ("" for none).
    registry.RegisterConverter<Language::LocalisationKey>(
        [](Engine::FieldReader& reader, const Engine::JsonValue& json, Language::LocalisationKey& key) {
            reader.Read(json, key.key);
        },
        [](Engine::FieldWriter& writer, const Language::LocalisationKey& key, Engine::JsonValue& out) { writer.Write(key.key, out); });

    Loading::BundledScene::RegisterFields(registry);

    registry.Register<Handler, Engine::Behaviour>("Korvo.Handler");
    // The base of the game's states, which screens name by class.
    registry.Register<GameState>("Korvo.GameState");

    // Systems, in declaration order: among equal priorities this is their tick order.
    registry.Register<Systems::System>("Korvo.Systems.System");
    registry.Register<GameStateSystem, Systems::System>("Korvo.GameStateSystem");
    registry.Register<PlatformSystem, Systems::System>("Korvo.PlatformSystem");
    registry.Register<Quality::QualitySystem, Systems::System>("Korvo.Quality.QualitySystem");
    registry.Register<NetworkSystem, Systems::System>("Korvo.NetworkSystem");
    registry.Register<Loading::LoadingSystem, Systems::System>("Korvo.Loading.LoadingSystem");
    registry.Register<Input::EventSystemSystem, Systems::System>("Korvo.Input.EventSystemSystem");
    registry.Register<Input::InputSystem, Systems::System>("Korvo.Input.InputSystem");
    registry.Register<Players::PlayerSystem, Systems::System>("Korvo.Players.PlayerSystem");
    registry.Register<Audio::AudioListenerSystem, Systems::System>("Korvo.Audio.AudioListenerSystem");
    registry.Register<Audio::MusicSystem, Systems::System>("Korvo.Audio.MusicSystem");
    registry.Register<Audio::SFXSystem, Systems::System>("Korvo.Audio.SFXSystem");

    // Data assets.
    registry.Register<Audio::MusicConfig, Engine::DataAsset>("Korvo.Audio.MusicConfig")
        .Field("clip", &Audio::MusicConfig::clip)
        .Field("volume", &Audio::MusicConfig::volume)
        .Field("loop", &Audio::MusicConfig::loop);
    registry.Register<Audio::SFXConfig, Engine::DataAsset>("Korvo.Audio.SFXConfig")
        .Field("clips", &Audio::SFXConfig::clips)
        .Field("playMode", &Audio::SFXConfig::playMode)
        .Field("volume", &Audio::SFXConfig::volume)
        .Field("currentClipIndex", &Audio::SFXConfig::currentClipIndex)
        .Field("clipIndexesShuffled", &Audio::SFXConfig::clipIndexesShuffled);

    // Components.
    registry.Register<ComponentParent, Engine::Behaviour>("Korvo.ComponentParent");
    registry.Register<OrientToFaceObject, Engine::Behaviour>("Korvo.OrientToFaceObject");
    registry.Register<LockToOrigin, Engine::Behaviour>("Korvo.LockToOrigin");
    registry.Register<SynchroniseAnotherTransformToThis, Engine::Behaviour>("Korvo.SynchroniseAnotherTransformToThis");
    registry.Register<Loading::Libraries, Engine::Behaviour>("Korvo.Loading.Libraries")
        .Field("libraries", &Loading::Libraries::libraries);
    registry.Register<Input::KorvoEventSystem, Engine::EventSystem>("Korvo.Input.KorvoEventSystem");

    // Data assets.
    Input::InputDeviceIconSetLibrary::RegisterTypes(registry);
    registry.Register<UI::Screen, Engine::Behaviour>("Korvo.UI.Screen")
        .Field("visibilityCondition", &UI::Screen::visibilityCondition)
        .Field("gameStatesToShowIn", &UI::Screen::gameStatesToShowIn)
        .Field("firstSelectedButton", &UI::Screen::firstSelectedButton)
        .Field("rememberButtonSelectionAcrossScreens", &UI::Screen::rememberButtonSelectionAcrossScreens)
        .Field("buttonsToExcludeFromBeingRemembered", &UI::Screen::buttonsToExcludeFromBeingRemembered)
        .Field("priority", &UI::Screen::priority)
        .Field("autoScaleToSafeArea", &UI::Screen::autoScaleToSafeArea);
    registry.Register<UI::KorvoButton, Engine::Button>("Korvo.UI.KorvoButton")
        .Field("willSubmitContinuouslyWhenHeld", &UI::KorvoButton::willSubmitContinuouslyWhenHeld);
    registry.Register<UI::KorvoScroller, Engine::Selectable>("Korvo.UI.KorvoScroller")
        .Field("startIndex", &UI::KorvoScroller::startIndex)
        .Field("rememberStartIndexAcrossScreens", &UI::KorvoScroller::rememberStartIndexAcrossScreens)
        .Field("numOfContents", &UI::KorvoScroller::numOfContents)
        .Field("prevButton", &UI::KorvoScroller::prevButton)
        .Field("nextButton", &UI::KorvoScroller::nextButton)
        .Field("firstLabel", &UI::KorvoScroller::firstLabel)
        .Field("secondLabel", &UI::KorvoScroller::secondLabel)
        .Handler("DoScrollLeft", &UI::KorvoScroller::DoScrollLeft)
        .Handler("DoScrollRight", &UI::KorvoScroller::DoScrollRight);
    registry.Register<UI::ButtonSFX, Engine::Behaviour>("Korvo.UI.ButtonSFX")
        .Field("onClickSFX", &UI::ButtonSFX::onClickSFX)
        .Field("onSelectSFX", &UI::ButtonSFX::onSelectSFX)
        .Field("onHoverSFX", &UI::ButtonSFX::onHoverSFX);
    registry.Register<UI::ButtonAssociation, Engine::Behaviour>("Korvo.UI.ButtonAssociation")
        .Field("controlAssociation", &UI::ButtonAssociation::controlAssociation);
    registry.Register<UI::UIActionMapAssociation, Engine::Behaviour>("Korvo.UI.UIActionMapAssociation")
        .Field("actionAssociation", &UI::UIActionMapAssociation::actionAssociation);
    registry.Register<UI::ScrollRectPaging, Engine::Behaviour>("Korvo.UI.ScrollRectPaging")
        .Field("scrollRect", &UI::ScrollRectPaging::scrollRect)
        .Field("numOfPages", &UI::ScrollRectPaging::numOfPages)
        .Field("autoScrollSpeed", &UI::ScrollRectPaging::autoScrollSpeed)
        .Handler("OnBeginDrag", &UI::ScrollRectPaging::OnBeginDrag)
        .Handler("OnEndDrag", &UI::ScrollRectPaging::OnEndDrag);
    registry.Register<Language::DictionaryOfLanguageAndFont>("Korvo.Language.DictionaryOfLanguageAndFont")
        .Field("keys", &Language::DictionaryOfLanguageAndFont::keys)
        .Field("values", &Language::DictionaryOfLanguageAndFont::values);
    Quality::RegisterQualityTypes(registry);
    registry.Register<UI::FontGroup, Engine::DataAsset>("Korvo.UI.FontGroup").Field("fonts", &UI::FontGroup::fonts);
    registry.Register<UI::LabelHelper, Engine::Behaviour>("Korvo.UI.LabelHelper").Field("settings", &UI::LabelHelper::settings);
    registry.Register<UI::LabelHelper::Settings>("Korvo.UI.LabelHelper.Settings")
        .Field("fontGroup", &UI::LabelHelper::Settings::fontGroup)
        .Field("performLocalisation", &UI::LabelHelper::Settings::performLocalisation)
        .Field("unprocessedText", &UI::LabelHelper::Settings::unprocessedText)
        .Field("localisationKey", &UI::LabelHelper::Settings::localisationKey)
        .Field("forceSpecificLanguage", &UI::LabelHelper::Settings::forceSpecificLanguage)
        .Field("languageToForce", &UI::LabelHelper::Settings::languageToForce)
        .Field("performSpriteSheetIconReplacement", &UI::LabelHelper::Settings::performSpriteSheetIconReplacement)
        .Field("spriteSheetIconStringToReplace", &UI::LabelHelper::Settings::spriteSheetIconStringToReplace)
        .Field("spriteSheetName", &UI::LabelHelper::Settings::spriteSheetName)
        .Field("spriteSheetIconIndex", &UI::LabelHelper::Settings::spriteSheetIconIndex)
        .Field("tintIconToTextColour", &UI::LabelHelper::Settings::tintIconToTextColour);
}

void AddKorvoStartupHooks(Engine::StartupSequence& startup) {
    startup.Add(Engine::StartupPoint::SubsystemRegistration, [] { Systems::OnStart(); });
    startup.Add(Engine::StartupPoint::BeforeSceneLoad, [] { Systems::OnPreSceneLoad(); });
}

} // namespace Korvo
