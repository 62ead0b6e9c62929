/*
 * Fills the options controls from the save game, the hardware and AccessibilitySystem as the
 * screen starts to animate in, then writes each change back through a handler. Subscriptions have
 * three lifetimes: buttons from Start to OnDestroy, toggles from animating in to animating out,
 * scrollers from animating in until the screen is not visible. The scroller callbacks both label
 * an entry and store it as the choice, so scrolling is what selects. The language on show is
 * pinned through Localisation's override while the screen is open, and ApplyChosenLanguage
 * replaces that pin on the way out.
 */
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
#include "engine/render/TextLabel.h"
#include "game/services/AccessibilitySystem.h"
#include "game/services/PrimarySaveGame.h"
#include "game/services/ZemloSaveGame.h"
#include "game/states/OptionsState.h"
#include "game/ui/FullScreen.h"
#include "game/ui/NumberPlaceholder.h"
#include "game/ui/ScreenInput.h"

namespace Zemlo::UI {

namespace {

using Korvo::Language::Language;
using Korvo::Language::Localisation;

// Null when there is no PlatformSystem or it holds no hardware, so callers check the result. The
// platform keeps ownership of the object.
Korvo::Hardware* CurrentHardware() {
    auto* platform = Korvo::Systems::Get<Korvo::PlatformSystem>();
    return platform != nullptr ? platform->hardware.get() : nullptr;
}

// Switches the toggle's parent object, so whatever shares the row disappears with it. A toggle
// without a parent is switched by itself.
void ShowRow(Engine::Toggle* toggle, bool show) {
    if (toggle == nullptr) {
        return;
    }
    Engine::Transform* row = toggle->GetTransform().Parent();
    (row != nullptr ? row->GetGameObject() : toggle->GetGameObject()).SetActive(show);
}

// Leaves the change event unraised, so filling in stored settings is not mistaken for a choice by
// the player.
void SetWithoutNotify(Engine::Toggle* toggle, bool isOn) {
    if (toggle != nullptr) {
        toggle->SetIsOnWithoutNotify(isOn);
    }
}

} // namespace

void OptionsScreen::Start() { ListenToButtons(true); }

void OptionsScreen::OnDestroy() {
    Screen::OnDestroy();
    // The screen can be destroyed while still visible, so all three groups are released here. The
    // first two calls do nothing if their group is already disconnected.
    ListenToToggles(false);
    ListenToScroller(false);
    ListenToButtons(false);
}

// Unlike the other two Listen methods this one keeps no flag, so calls must come in pairs: Start
// adds once and OnDestroy removes once.
void OptionsScreen::ListenToButtons(bool listen) {
    const std::pair<Korvo::UI::KorvoButton*, void (OptionsScreen::*)()> buttons[] = {
        {backButton.Get(), &OptionsScreen::OnBackPressed},
        {previousLanguageButton.Get(), &OptionsScreen::OnPreviousLanguagePressed},
        {nextLanguageButton.Get(), &OptionsScreen::OnNextLanguagePressed},
        {previousTextSizeButton.Get(), &OptionsScreen::OnPreviousTextSizePressed},
        {nextTextSizeButton.Get(), &OptionsScreen::OnNextTextSizePressed},
    };
    ListenToClicks(*this, buttons, listen);
    if (Korvo::UI::KorvoScroller* scroller = textSizeScroller.Get()) {
        // Both labels of the text size scroller are watched for the screen's whole life, because
        // their number has to be put in again after each refresh.
        for (Korvo::UI::LabelHelper* label : {scroller->firstLabel.Get(), scroller->secondLabel.Get()}) {
            if (label == nullptr) {
                continue;
            }
            if (listen) {
                label->onLabelDidRefresh.Add(this, &OptionsScreen::OnTextSizeLabelRefreshed);
            } else {
                label->onLabelDidRefresh.Remove(this, &OptionsScreen::OnTextSizeLabelRefreshed);
            }
        }
    }
}

// The scrollers stay connected during the exit animation, so their labels can still be supplied
// while the screen is in view.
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
    // Disconnecting first keeps the handlers out of the way while values are filled in, and lets
    // the call below connect them afresh.
    ListenToToggles(false);
    const Korvo::Hardware* hardware = CurrentHardware();
    ShowRow(vibrationToggle.Get(), hardware != nullptr && hardware->IsControllerVibrationSupported());
    // Without hardware, or without support for the feature, the row is hidden rather than left
    // there with no effect.
    ShowRow(fullscreenToggle.Get(), hardware != nullptr && hardware->IsChangeToWindowedModeAllowed());
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::Get();
    if (saveGame) {
        // The save game stores what is switched off and the toggles show what is switched on,
        // hence the negations. Without a save game these three toggles keep their earlier
        // positions.
        SetWithoutNotify(musicToggle.Get(), !saveGame->isMusicMuted);
        SetWithoutNotify(sfxToggle.Get(), !saveGame->isSFXMuted);
        SetWithoutNotify(vibrationToggle.Get(), !saveGame->isVibrationDisabled);
    }
    // Full screen is read from the hardware's present window state, not from the save game.
    SetWithoutNotify(fullscreenToggle.Get(), hardware != nullptr && !hardware->GetCurrentIsWindowed());
    const auto* accessibility = Korvo::Systems::Get<AccessibilitySystem>();
    SetWithoutNotify(reduceMotionToggle.Get(), accessibility != nullptr && accessibility->IsMotionReduced());
    ListenToToggles(true);
    if (Korvo::UI::KorvoScroller* scroller = textSizeScroller.Get()) {
        const auto& sizes = AccessibilitySystem::TextScalePercents;
        // Without AccessibilitySystem the first listed size stands in. The start index is the
        // position of the current size in the list, so the third size gives 2.
        const int current = accessibility != nullptr ? accessibility->TextScalePercent() : sizes[0];
        scroller->numOfContents = static_cast<int>(sizes.size());
        scroller->startIndex = static_cast<int>(std::find(sizes.begin(), sizes.end(), current) - sizes.begin());
    }

    supportedLanguages = Localisation::GetSupportedLanguages();
    if (Korvo::UI::KorvoScroller* scroller = languageScroller.Get()) {
        // One entry more than there are languages, because entry 0 is the system default: 12
        // languages make 13 entries. The start index stays 0 without a save game, without an
        // override, or when the override is no longer in the supported list.
        scroller->numOfContents = static_cast<int>(supportedLanguages.size()) + 1;
        scroller->startIndex = 0;
        if (saveGame && saveGame->languageOverride != Language::None) {
            const auto found = std::find(supportedLanguages.begin(), supportedLanguages.end(), saveGame->languageOverride);
            if (found != supportedLanguages.end()) {
                // The added 1 skips the system default entry: a language at position 3 of the list
                // starts the scroller at 4. OnLanguageLabelNeedsUpdate subtracts it again.
                scroller->startIndex = 1 + static_cast<int>(found - supportedLanguages.begin());
            }
        }
        // Connects the text size scroller as well. It comes after the counts and start indices are
        // set, so a callback finds them complete.
        ListenToScroller(true);
    }
    // The interface stays in its language while the player browses the list.
    currentDisplayLanguage = Localisation::CurrentSystemLanguage();
    // The language is captured by value, so the function needs neither this screen nor its member
    // to stay alive.
    Localisation::GetOverridenCurrentSystemLanguage = [language = currentDisplayLanguage] { return language; };
}

// Replaces the pin set by ShowFromSaveGame. A supported override from the save game becomes the
// new one; otherwise the function is cleared, without which the interface would stay in the
// language it had when the screen opened.
void OptionsScreen::ApplyChosenLanguage() {
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::Get();
    if (saveGame && Localisation::IsLanguageSupported(saveGame->languageOverride)) {
        Localisation::GetOverridenCurrentSystemLanguage = [language = saveGame->languageOverride] { return language; };
    } else {
        Localisation::GetOverridenCurrentSystemLanguage = nullptr;
    }
}

void OptionsScreen::ListenToToggles(bool listen) {
    // Several paths ask for the same state, so a repeated request is ignored; otherwise a handler
    // could be added twice and run twice per change.
    if (listen == isListeningToToggles) {
        return;
    }
    isListeningToToggles = listen;
    const std::pair<Engine::Toggle*, void (OptionsScreen::*)(bool)> toggles[] = {
        {musicToggle.Get(), &OptionsScreen::OnMusicToggleChanged},
        {sfxToggle.Get(), &OptionsScreen::OnSfxToggleChanged},
        {vibrationToggle.Get(), &OptionsScreen::OnVibrationToggleChanged},
        {fullscreenToggle.Get(), &OptionsScreen::OnFullscreenToggleChanged},
        {reduceMotionToggle.Get(), &OptionsScreen::OnReduceMotionToggleChanged},
    };
    ListenToValueChanges(*this, toggles, listen);
}

// Covers both scrollers under one flag, which guards against double connection as in
// ListenToToggles.
void OptionsScreen::ListenToScroller(bool listen) {
    if (listen == isListeningToScroller) {
        return;
    }
    isListeningToScroller = listen;
    const std::pair<Korvo::UI::KorvoScroller*, void (OptionsScreen::*)(int, Korvo::UI::LabelHelper*)> scrollers[] = {
        {languageScroller.Get(), &OptionsScreen::OnLanguageLabelNeedsUpdate},
        {textSizeScroller.Get(), &OptionsScreen::OnTextSizeLabelNeedsUpdate},
    };
    for (const auto& [scroller, handler] : scrollers) {
        if (scroller == nullptr) {
            continue;
        }
        if (listen) {
            scroller->onLabelNeedsUpdate.Add(this, handler);
        } else {
            scroller->onLabelNeedsUpdate.Remove(this, handler);
        }
    }
}

// Supplies the label for an entry and also records that entry in the save game, so the last entry
// labelled is the language chosen. Valid indices run from 0 up to and including the number of
// languages, because of the extra first entry.
void OptionsScreen::OnLanguageLabelNeedsUpdate(int index, Korvo::UI::LabelHelper* label) {
    const std::shared_ptr<ZemloSaveGame> saveGame = PrimarySaveGame::Get();
    if (label == nullptr || index < 0 || index > static_cast<int>(supportedLanguages.size())) {
        return;
    }
    if (index == 0) {
        // A label may have shown a specific language before, so the forcing must be undone for the
        // system default to be worded in the interface's language.
        label->settings.forceSpecificLanguage = false;
        label->SetLocalisationKey("OptionsScreenLanguage_SystemDefault");
        if (saveGame) {
            saveGame->languageOverride = Language::None;
        }
        return;
    }
    const Language language = supportedLanguages[static_cast<std::size_t>(index - 1)];
    // The forced language is in place before the key is set, so a lookup made at that point
    // already uses it. A language named French would get the key OptionsScreenLanguage_French.
    label->settings.forceSpecificLanguage = true;
    label->settings.languageToForce = language;
    label->SetLocalisationKey("OptionsScreenLanguage_" + Korvo::Language::GetLanguageName(language));
    if (saveGame) {
        saveGame->languageOverride = language;
    }
}

// Here entries match the size list directly, with no extra first one, so an index equal to the
// list's size is rejected.
void OptionsScreen::OnTextSizeLabelNeedsUpdate(int index, Korvo::UI::LabelHelper* label) {
    const auto& sizes = AccessibilitySystem::TextScalePercents;
    if (label == nullptr || index < 0 || index >= static_cast<int>(sizes.size())) {
        return;
    }
    const int percent = sizes[static_cast<std::size_t>(index)];
    // The number is kept per label and recorded before the key is set, so that a refresh started
    // by the key finds the new value. A label reused for another size has its entry overwritten,
    // which keeps one entry per label.
    const auto shown = std::find_if(textSizeLabels.begin(), textSizeLabels.end(), [label](const auto& entry) { return entry.first == label; });
    if (shown != textSizeLabels.end()) {
        shown->second = percent;
    } else {
        textSizeLabels.emplace_back(label, percent);
    }
    label->SetLocalisationKey("Format_Percent");
    // Applied at once, so the player sees the size they are choosing.
    if (auto* accessibility = Korvo::Systems::Get<AccessibilitySystem>(); accessibility != nullptr && accessibility->TextScalePercent() != percent) {
        // Reached only when the size differs, so labelling the entry for the size already in use
        // does not set it again.
        accessibility->SetTextScalePercent(percent);
    }
}

// Looks the label up by address to find its number. A label that has not been given a size yet, or
// has no text object, is left as it is.
void OptionsScreen::OnTextSizeLabelRefreshed(Korvo::UI::LabelHelper& label) {
    const auto shown = std::find_if(textSizeLabels.begin(), textSizeLabels.end(), [&label](const auto& entry) { return entry.first == &label; });
    Engine::TextLabel* text = label.Label();
    if (shown != textSizeLabels.end() && text != nullptr) {
        text->SetText(ReplaceNumberPlaceholder(text->Text(), shown->second, text->RightToLeft()));
    }
}

void OptionsScreen::OnReduceMotionToggleChanged(bool isOn) {
    auto* accessibility = Korvo::Systems::Get<AccessibilitySystem>();
    // A change counts only while OptionsState is current and input is allowed; the other toggle
    // handlers apply the same test.
    if (CurrentStateIfInputAllowed<GameStates::OptionsState>(*this) == nullptr || accessibility == nullptr) {
        return;
    }
    accessibility->SetMotionReduced(isOn);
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
        // Set with or without a track, so music started later follows the choice too.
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

// Only the flag is stored; no system is told from here.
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
    // Nothing is written to the save game here; ShowFromSaveGame asks the hardware again next
    // time.
    SetFullScreen(*hardware, isOn);
}

// Only asks for the scroll. The language is stored when the scroller requests the label of the new
// entry, and the text size buttons work the same way.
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

void OptionsScreen::OnPreviousTextSizePressed() {
    if (Korvo::UI::KorvoScroller* scroller = textSizeScroller.Get()) {
        scroller->DoScrollLeft();
    }
}

void OptionsScreen::OnNextTextSizePressed() {
    if (Korvo::UI::KorvoScroller* scroller = textSizeScroller.Get()) {
        scroller->DoScrollRight();
    }
}

// Leaves the language alone: it is applied when the screen begins to animate out.
void OptionsScreen::OnBackPressed() {
    if (CurrentStateIfInputAllowed<GameStates::OptionsState>(*this) != nullptr) {
        GetGameStateSystem()->GetState<GameStates::OptionsState>().GoBackToPreviousState();
    }
}

} // namespace Zemlo::UI
