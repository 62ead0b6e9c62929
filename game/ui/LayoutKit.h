#pragma once
// LayoutKit: the sprite sheets, fonts and animator controllers that the back end's screens, still
// built in code, share, and the builders of their common pieces (screen roots, labels, buttons),
// drawn after docs/ART.md as the front end's scene files draw theirs (content/README.md).

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/DataAssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/Animator.h"
#include "engine/ui/AnimatorController.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/MusicConfig.h"
#include "framework/ui/FontGroup.h"
#include "framework/ui/KorvoButton.h"
#include "framework/ui/KorvoScroller.h"
#include "framework/ui/LabelHelper.h"
#include "game/ui/Palette.h"
#include "game/ui/ZemloScreen.h"

namespace Zemlo::UI {

class FocusRing;

// Type scale (docs/ART.md, "Type").
inline constexpr float DisplaySize = 88;
inline constexpr float TitleSize = 48;
inline constexpr float ButtonTextSize = 30;
inline constexpr float BodySize = 26;
inline constexpr float CaptionSize = 20;
inline constexpr float BestFitShrink = 0.7f;
// Motion and focus (docs/ART.md, "Components", "Focus").
inline constexpr float CardLift = 6;
inline constexpr float FocusRingOutset = 6;

struct LayoutKit {
    Engine::DataAssetStore& store;
    std::shared_ptr<Engine::SpriteSheet> interface;
    std::shared_ptr<Engine::SpriteSheet> icons;
    std::shared_ptr<Engine::SpriteSheet> flags;
    std::shared_ptr<const Engine::Sprite> worldMap;
    Korvo::UI::FontGroup* fonts = nullptr;

    // Loads the interface sheets, the small flags, the world map and the font group; the data
    // assets stay in `store`. Missing or bad content raises its error.
    static LayoutKit Load(Engine::DataAssetStore& store);

    std::shared_ptr<const Engine::Sprite> Sprite(const Engine::SpriteSheet& sheet, std::string_view name) const;
    Engine::AnimatorController* Controller(std::string_view name) const;
    // A sound-effect config of the built-in resources ("Audio/SFX/ButtonClick").
    Korvo::Audio::SFXConfig* Sound(std::string_view name) const;
};

// The screens' shared transition sounds.
void UseTransitionSounds(const LayoutKit& kit, ZemloScreen& screen);
// The click, select and hover sounds on a selectable's object.
void AddButtonSounds(const LayoutKit& kit, Engine::GameObject& object);

Engine::RectTransform& RectOf(Engine::GameObject& object);

// Anchors the object's rect to the fractions `min`..`max` of its parent, grown by `size`, moved by `position`.
Engine::RectTransform& Place(Engine::GameObject& object, Engine::Vector2 min, Engine::Vector2 max, Engine::Vector2 size = {0, 0},
                             Engine::Vector2 position = {0, 0});
Engine::RectTransform& Stretch(Engine::GameObject& object);

// A screen's root: a canvas scaled by the shorter side of the 1280 x 720 reference, a canvas group,
// the show/hide animator and the screen itself (a ZemloScreen with the transition sounds). The root stays inactive until the caller
// activates it, so that the screen wakes complete.
template <class ScreenType>
ScreenType& MakeScreen(const LayoutKit& kit, const std::string& name, int sortingOrder, const char* controller) {
    Engine::GameObject& root = Engine::GameObject::CreateUI(name);
    root.SetActive(false);
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    auto& scaler = root.AddComponent<Engine::CanvasScaler>();
    scaler.SetScaleMode(Engine::CanvasScaleMode::ScaleWithShorterSide);
    scaler.SetReferenceResolution({1280, 720});
    root.AddComponent<Engine::CanvasGroup>();
    root.AddComponent<Engine::Animator>().SetController(kit.Controller(controller));
    auto& screen = root.AddComponent<ScreenType>();
    if constexpr (std::is_base_of_v<ZemloScreen, ScreenType>) {
        UseTransitionSounds(kit, screen);
    }
    return screen;
}

Engine::Image& AddImage(Engine::GameObject& object, std::shared_ptr<const Engine::Sprite> sprite, Engine::Color color, bool sliced);

// A best-fitting, centred label in the font of the current language, sized for the role `size`
// times the player's text size (ScaledText), bold from the button role up (the type scale's
// headings and buttons) and regular below; give it a key or a text.
Korvo::UI::LabelHelper& AddLabel(const LayoutKit& kit, Engine::GameObject& parent, const std::string& name, float size,
                                 Engine::Color color);

// The button's tints: the face is white, so the family's shades are its colours.
void Tint(Engine::Selectable& selectable, const Palette::ButtonFamily& family);

// The focus ring "FocusRing" around `control` (a child of its object, FocusRingOutset units out
// on every side): `ring` names the sprite that fits the control's corners ("FocusRing" for 18-unit
// corners, "FocusRingCard", "FocusRingPill", "FocusRingCircle").
FocusRing& AddFocusRing(const LayoutKit& kit, Engine::Selectable& control, std::string_view ring);

// A soft shadow below a rounded face, the face (the target of the family's tints), its sounds,
// its focus ring, its pointer target (a HitArea on the object, which stays put) and its
// ButtonMotion (which moves all but the shadow).
Korvo::UI::KorvoButton& AddButtonFace(const LayoutKit& kit, Engine::GameObject& object, const Palette::ButtonFamily& family,
                                      std::string_view face, std::string_view shadow, bool sliced);

// A main or secondary button with a localised label.
Korvo::UI::KorvoButton& AddTextButton(const LayoutKit& kit, Engine::GameObject& parent, const std::string& name,
                                      const Palette::ButtonFamily& family, const char* key);

// A 72-unit round button of the grey family with a 40-unit icon.
Korvo::UI::KorvoButton& AddIconButton(const LayoutKit& kit, Engine::GameObject& parent, const std::string& name, std::string_view icon);

// The back button in the top start corner (the top right one in right-to-left languages, its
// arrow mirrored), pressed by Escape too.
Korvo::UI::KorvoButton& AddBackButton(const LayoutKit& kit, Engine::GameObject& root);

// The night backdrop filling `root`: the gradient, the drifting world map, and the "Shade" and
// "Tint" layers that its animator (the "Animators/Background" controller, returned) fades.
Engine::Animator& AddBackdrop(const LayoutKit& kit, Engine::GameObject& root);

} // namespace Zemlo::UI
