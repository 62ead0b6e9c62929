#pragma once
// OptionsScreen: music, sound effects, vibration and full-screen toggles, the language scroller
// and Back. Entry 0 of the scroller is the device's own language, entry n the n-th supported
// language, each named in its own language. While the player browses, the interface keeps the
// language it had; the one on display when the screen leaves becomes the game's language.
// Beside them, the text size scroller and the reduce-motion toggle change the
// AccessibilitySystem's choices at once (stored there, not in the save game).

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "framework/language/Language.h"
#include "framework/ui/KorvoButton.h"
#include "framework/ui/KorvoScroller.h"
#include "framework/ui/LabelHelper.h"
#include "game/ui/ZemloScreen.h"

namespace Zemlo::UI {

class OptionsScreen : public ZemloScreen {
public:
    Engine::Ref<Engine::Toggle> musicToggle;
    Engine::Ref<Engine::Toggle> sfxToggle;
    Engine::Ref<Engine::Toggle> vibrationToggle;
    Engine::Ref<Engine::Toggle> fullscreenToggle;
    Engine::Ref<Korvo::UI::KorvoScroller> languageScroller;
    Engine::Ref<Korvo::UI::KorvoButton> previousLanguageButton;
    Engine::Ref<Korvo::UI::KorvoButton> nextLanguageButton;
    Engine::Ref<Korvo::UI::KorvoButton> backButton;
    Engine::Ref<Engine::Toggle> reduceMotionToggle;
    Engine::Ref<Korvo::UI::KorvoScroller> textSizeScroller;
    Engine::Ref<Korvo::UI::KorvoButton> previousTextSizeButton;
    Engine::Ref<Korvo::UI::KorvoButton> nextTextSizeButton;

    std::vector<Korvo::Language::Language> supportedLanguages;
    Korvo::Language::Language currentDisplayLanguage = Korvo::Language::Language::None;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnScreenVisibilityStateDidChange(VisibilityState visibilityState) override;

private:
    void ShowFromSaveGame();
    void ListenToToggles(bool listen);
    void ListenToScroller(bool listen);
    void ApplyChosenLanguage();

    void OnLanguageLabelNeedsUpdate(int index, Korvo::UI::LabelHelper* label);
    void OnTextSizeLabelNeedsUpdate(int index, Korvo::UI::LabelHelper* label);
    // Puts the text size a scroller label stands for into its "%i".
    void OnTextSizeLabelRefreshed(Korvo::UI::LabelHelper& label);
    void OnReduceMotionToggleChanged(bool isOn);
    void OnPreviousTextSizePressed();
    void OnNextTextSizePressed();
    void ListenToButtons(bool listen);
    void OnMusicToggleChanged(bool isOn);
    void OnSfxToggleChanged(bool isOn);
    void OnVibrationToggleChanged(bool isOn);
    void OnFullscreenToggleChanged(bool isOn);
    void OnPreviousLanguagePressed();
    void OnNextLanguagePressed();
    void OnBackPressed();

    // The text size (per cent) each of the text size scroller's labels shows.
    std::vector<std::pair<Korvo::UI::LabelHelper*, int>> textSizeLabels;
    bool isListeningToToggles = false;
    bool isListeningToScroller = false;
};

} // namespace Zemlo::UI
