#pragma once
// LabelHelper: decides the text of the TextLabel on its object. It translates a localisation
// key in the display language (or shows a literal text), picks that language's font from its
// font group, stores right-to-left text reversed with Arabic letters in their joined forms,
// puts a sprite-sheet icon in place of a token, and then tells its owner through
// onLabelDidRefresh, where screens put their own values ("%i", "%s") into the finished text.
//
// A button prompt token ("{0}") becomes the glyph of controlType for the primary player's
// device (its icon set's sheet given to the label), or disappears for a device of no known
// style (touch, keyboard). While its screen is shown the label follows selection changes of
// every UI event system and the primary player's device changes.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/input/InputSystem.h"
#include "framework/language/Language.h"
#include "framework/language/LocalisationKey.h"
#include "framework/loading/ILoaded.h"
#include "framework/ui/IScreenVisibilityChangeListener.h"

namespace Engine {
class GameObject;
class TextLabel;
} // namespace Engine

namespace Korvo::Input {
class KorvoEventSystem;
}

namespace Korvo::Players {
class Player;
}

namespace Korvo::UI {

class FontGroup;
class KorvoButton;

class LabelHelper : public Engine::Behaviour, public IScreenVisibilityChangeListener, public Loading::ILoaded {
public:
    struct Settings {
        Engine::Ref<FontGroup> fontGroup;
        bool performLocalisation = true;
        std::string unprocessedText;
        Language::LocalisationKey localisationKey;
        bool forceSpecificLanguage = false;
        Language::Language languageToForce = Language::Language::None;
        bool performButtonPromptReplacement = false;
        Input::InputSystem::ControlType controlType = Input::InputSystem::ControlType::LeftAnalogStick;
        std::string buttonPromptStringToReplace = "{0}";
        bool onlyShowButtonPromptWhenSelected = false;
        Engine::Ref<KorvoButton> parentButton;
        bool performSpriteSheetIconReplacement = false;
        std::string spriteSheetIconStringToReplace = "{1}";
        std::string spriteSheetName;
        std::int32_t spriteSheetIconIndex = 0;
        bool tintIconToTextColour = false;

        // Copies everything but unprocessedText, parentButton and tintIconToTextColour.
        void CopySettings(const Settings& settingsToCopy);
    };

    Settings settings;
    // Raised after every refresh, changed text or not.
    Engine::Event<LabelHelper&> onLabelDidRefresh;

    // Stores the key, turns localisation on and refreshes.
    void SetLocalisationKey(Language::LocalisationKey key);
    // Stores the literal text, turns localisation off and refreshes.
    void SetLabelOriginalText(std::string newText);
    void Refresh();
    // languageToForce when localisation is enabled and forceSpecificLanguage is set; otherwise
    // the current display language.
    Language::Language GetDisplayLanguage() const;

    // The label on this object (null when there is none).
    Engine::TextLabel* Label();

    // parentButton is set and some UI event system has its object selected.
    bool isParentButtonSelected() const;

    void OnScreenVisibilityDidChange(VisibilityState visibility) override;
    void OnLoaded() override;

protected:
    void Awake() override;
    // A label shown by its object's activation, inside a screen already shown, is brought up to
    // date then: its screen refreshed it only if it was active when the screen came in.
    void OnEnable() override;
    void OnDestroy() override;

private:
    // The glyph tag for the primary player's device, or empty; gives the label the set's sheet.
    std::string ButtonPromptIcon(Engine::TextLabel* target) const;
    void StartFollowingPromptChanges();
    void StopFollowingPromptChanges();
    void OnSelectedObjectDidChange(Engine::GameObject* selected);
    void OnAnyPlayerInputDeviceChanged(Players::Player& player, const Engine::InputDevicePtr& device);

    Engine::Ref<Engine::TextLabel> label;
    std::vector<std::pair<Engine::Ref<Input::KorvoEventSystem>, Engine::EventToken>> followedEventSystems;
    bool followsDeviceChanges = false;
};

} // namespace Korvo::UI
