#include "game/ui/OptionsScreen.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/audio/MusicSystem.h"
#include "framework/audio/SFXSystem.h"
#include "framework/core/Systems.h"
#include "framework/language/LanguageNames.h"
#include "framework/language/Localisation.h"
#include "framework/platform/Hardware.h"
#include "framework/platform/PlatformSystem.h"
#include "game/services/PrimarySaveGame.h"
#include "game/services/ZemloSaveGame.h"
#include "game/states/OptionsState.h"
#include "game/ui/FullScreen.h"
#include "game/ui/ScreenInput.h"

namespace Zemlo::UI {

namespace {

using Korvo::Language::Language;
using Korvo::Language::Localisation;

Korvo::Hardware* CurrentHardware() {
    auto* platform = Korvo::Systems::Get<Korvo::PlatformSystem>();
    return platform != nullptr ? platform->hardware.get() : nullptr;
}

void ShowRow(Engine::Toggle* toggle, bool show) {
    if (toggle == nullptr) {
        return;
    }
    Engine::Transform* row = toggle->GetTransform().Parent();
    (row != nullptr ? row->GetGameObject() : toggle->GetGameObject()).SetActive(show);
}

void SetWithoutNotify(Engine::Toggle* toggle, bool isOn) {
    if (toggle != nullptr) {
        toggle->SetIsOnWithoutNotify(isOn);
    }
}

} // namespace

void OptionsScreen::Start() {
    if (Korvo::UI::KorvoButton* back = backButton.Get()) {
        back->onClick.Add(this, &OptionsScreen::OnBackPressed);
    }
    if (Korvo::UI::KorvoButton* previous = previousLanguageButton.Get()) {
        previous->onClick.Add(this, &OptionsScreen::OnPreviousLanguagePressed);
    }
    if (Korvo::UI::KorvoButton* next = nextLanguageButton.Get()) {
        next->onClick.Add(this, &OptionsScreen::OnNextLanguagePressed);
    }
}

void OptionsScreen::OnDestroy() {
    Screen::OnDestroy();
    ListenToToggles(false);
    ListenToScroller(false);
    if (Korvo::UI::KorvoButton* back = backButton.Get()) {
        back->onClick.Remove(this, &OptionsScreen::OnBackPressed);
    }
    if (Korvo::UI::KorvoButton* previous = previousLanguageButton.Get()) {
        previous->onClick.Remove(this, &OptionsScreen::OnPreviousLanguagePressed);
    }
    if (Korvo::UI::KorvoButton* next = nextLanguageButton.Get()) {
        next->onClick.Remove(this, &OptionsScreen::OnNextLanguagePressed);
    }
}

void OptionsScreen::OnScreenVisibilityStateDidChange(VisibilityState visibilityState) {
    ZemloScreen::OnScreenVisibilityStateDidChange(visibilityState);
    if (visibilityState == VisibilityState::AnimatingIn) {
        ShowFromSaveGame();
    } else if (visibilityState == VisibilityState::AnimatingOut) {
        ListenToToggles(false);
        ApplyChosenLanguage();
    } else if (visibilityState == VisibilityState::NotVisible) {
        ListenToScroller(false);
    }
}

void OptionsScreen::ShowFromSaveGame() {
    ListenToToggles(false);
    const Korvo::Hardware* hardware = CurrentHardware();
    ShowRow(vibrationToggle.Get(), hardware != nullptr && hardware->IsControllerVibrationSupported());
    ShowRow(fullscreenToggle.Get(), hardware != nullptr && hardware->IsChangeToWindowedModeAllowed());
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::Get();
    if (saveGame) {
        SetWithoutNotify(musicToggle.Get(), !saveGame->isMusicMuted);
        SetWithoutNotify(sfxToggle.Get(), !saveGame->isSFXMuted);
        SetWithoutNotify(vibrationToggle.Get(), !saveGame->isVibrationDisabled);
    }
    SetWithoutNotify(fullscreenToggle.Get(), hardware != nullptr && !hardware->GetCurrentIsWindowed());
    ListenToToggles(true);

    supportedLanguages = Localisation::GetSupportedLanguages();
    if (Korvo::UI::KorvoScroller* scroller = languageScroller.Get()) {
        scroller->numOfContents = static_cast<int>(supportedLanguages.size()) + 1;
        scroller->startIndex = 0;
        if (saveGame && saveGame->languageOverride != Language::None) {
            const auto found = std::find(supportedLanguages.begin(), supportedLanguages.end(), saveGame->languageOverride);
            if (found != supportedLanguages.end()) {
                scroller->startIndex = 1 + static_cast<int>(found - supportedLanguages.begin());
            }
        }
        ListenToScroller(true);
    }
    // The interface stays in its language while the player browses the list.
    currentDisplayLanguage = Localisation::CurrentSystemLanguage();
    Localisation::GetOverridenCurrentSystemLanguage = [language = currentDisplayLanguage] { return language; };
}

void OptionsScreen::ApplyChosenLanguage() {
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::Get();
    if (saveGame && Localisation::IsLanguageSupported(saveGame->languageOverride)) {
        Localisation::GetOverridenCurrentSystemLanguage = [language = saveGame->languageOverride] { return language; };
    } else {
        Localisation::GetOverridenCurrentSystemLanguage = nullptr;
    }
}

void OptionsScreen::ListenToToggles(bool listen) {
    if (listen == isListeningToToggles) {
        return;
    }
    isListeningToToggles = listen;
    const std::pair<Engine::Toggle*, void (OptionsScreen::*)(bool)> toggles[] = {
        {musicToggle.Get(), &OptionsScreen::OnMusicToggleChanged},
        {sfxToggle.Get(), &OptionsScreen::OnSfxToggleChanged},
        {vibrationToggle.Get(), &OptionsScreen::OnVibrationToggleChanged},
        {fullscreenToggle.Get(), &OptionsScreen::OnFullscreenToggleChanged},
    };
    ListenToValueChanges(*this, toggles, listen);
}

void OptionsScreen::ListenToScroller(bool listen) {
    Korvo::UI::KorvoScroller* scroller = languageScroller.Get();
    if (listen == isListeningToScroller || scroller == nullptr) {
        return;
    }
    isListeningToScroller = listen;
    if (listen) {
        scroller->onLabelNeedsUpdate.Add(this, &OptionsScreen::OnLanguageLabelNeedsUpdate);
    } else {
        scroller->onLabelNeedsUpdate.Remove(this, &OptionsScreen::OnLanguageLabelNeedsUpdate);
    }
}

void OptionsScreen::OnLanguageLabelNeedsUpdate(int index, Korvo::UI::LabelHelper* label) {
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::Get();
    if (label == nullptr || index < 0 || index > static_cast<int>(supportedLanguages.size())) {
        return;
    }
    if (index == 0) {
        label->settings.forceSpecificLanguage = false;
        label->SetLocalisationKey("OptionsScreenLanguage_SystemDefault");
        if (saveGame) {
            saveGame->languageOverride = Language::None;
        }
        return;
    }
    const Language language = supportedLanguages[static_cast<std::size_t>(index - 1)];
    label->settings.forceSpecificLanguage = true;
    label->settings.languageToForce = language;
    label->SetLocalisationKey("OptionsScreenLanguage_" + Korvo::Language::GetLanguageName(language));
    if (saveGame) {
        saveGame->languageOverride = language;
    }
}

void OptionsScreen::OnMusicToggleChanged(bool isOn) {
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::Get();
    if (CurrentStateIfInputAllowed<GameStates::OptionsState>(*this) == nullptr || !saveGame) {
        return;
    }
    saveGame->isMusicMuted = !isOn;
    if (auto* music = Korvo::Systems::Get<Korvo::Audio::MusicSystem>()) {
        // Pausing and resuming need a track; without one the volume alone is kept.
        if (music->CurrentMusic() != nullptr) {
            if (isOn) {
                music->Resume();
            } else {
                music->Pause();
            }
        }
        music->SetMasterVolume(isOn ? 1.0f : 0.0f);
    }
}

void OptionsScreen::OnSfxToggleChanged(bool isOn) {
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::Get();
    if (CurrentStateIfInputAllowed<GameStates::OptionsState>(*this) == nullptr || !saveGame) {
        return;
    }
    saveGame->isSFXMuted = !isOn;
    if (auto* sfx = Korvo::Systems::Get<Korvo::Audio::SFXSystem>()) {
        sfx->SetMasterVolume(isOn ? 1.0f : 0.0f);
    }
}

void OptionsScreen::OnVibrationToggleChanged(bool isOn) {
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::Get();
    if (CurrentStateIfInputAllowed<GameStates::OptionsState>(*this) == nullptr || !saveGame) {
        return;
    }
    saveGame->isVibrationDisabled = !isOn;
}

void OptionsScreen::OnFullscreenToggleChanged(bool isOn) {
    Korvo::Hardware* hardware = CurrentHardware();
    if (CurrentStateIfInputAllowed<GameStates::OptionsState>(*this) == nullptr || hardware == nullptr) {
        return;
    }
    SetFullScreen(*hardware, isOn);
}

void OptionsScreen::OnPreviousLanguagePressed() {
    if (Korvo::UI::KorvoScroller* scroller = languageScroller.Get()) {
        scroller->DoScrollLeft();
    }
}

void OptionsScreen::OnNextLanguagePressed() {
    if (Korvo::UI::KorvoScroller* scroller = languageScroller.Get()) {
        scroller->DoScrollRight();
    }
}

void OptionsScreen::OnBackPressed() {
    if (CurrentStateIfInputAllowed<GameStates::OptionsState>(*this) != nullptr) {
        GetGameStateSystem()->GetState<GameStates::OptionsState>().GoBackToPreviousState();
    }
}

} // namespace Zemlo::UI
