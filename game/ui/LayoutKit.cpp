/*
 * Builds the shared pieces of the game's screens in code: labels, buttons, focus rings and the
 * moving backdrop. Load gathers the sprite sheets, fonts and asset store into a kit, and the Add
 * functions take what they need from it, attach objects to a given parent and return the main
 * component for further setup. Larger pieces are built from smaller ones: a back button is an icon
 * button, which is a button face with sounds, a focus ring and motion. A missing sprite or an
 * asset of the wrong type throws while the screen is being built.
 */
#include "game/ui/LayoutKit.h"

#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/render/SpriteSheets.h"
#include "engine/render/TextLabel.h"
#include "framework/ui/ButtonSFX.h"
#include "game/services/AccessibilitySystem.h"
#include "game/ui/BackShortcut.h"
#include "game/ui/BackdropGradient.h"
#include "game/ui/ButtonMotion.h"
#include "game/ui/DriftingMap.h"
#include "game/ui/FocusRing.h"
#include "game/ui/HitArea.h"
#include "game/ui/MirroredInRightToLeft.h"
#include "game/ui/ScaledText.h"

namespace Zemlo::UI {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

LayoutKit LayoutKit::Load(Engine::DataAssetStore& store) {
    // The indices used below follow the order of this list, so a sheet added or moved here changes
    // which one each field gets.
    const std::vector<std::shared_ptr<Engine::SpriteSheet>> sheets =
        Engine::SpriteSheets::LoadAll({"SpriteSheets/Interface.json", "SpriteSheets/InterfaceIcons.json",
                                       "SpriteSheets/CountryFlagsSmall.json", "SpriteSheets/WorldMap.json"});
    LayoutKit kit{
        .store = store,
        .interface = sheets[0],
        .icons = sheets[1],
        .flags = sheets[2],
        .worldMap = nullptr,
        .fonts = &dynamic_cast<Korvo::UI::FontGroup&>(store.Load("UI/Fonts")),
    };
    // Filled in last because Sprite is a member and needs a kit to be called on.
    kit.worldMap = kit.Sprite(*sheets[3], "WorldMap");
    return kit;
}

// Throws instead of returning null, so a misspelt sprite name stops the build of the screen and
// names itself in the message.
std::shared_ptr<const Engine::Sprite> LayoutKit::Sprite(const Engine::SpriteSheet& sheet, std::string_view name) const {
    std::shared_ptr<const Engine::Sprite> sprite = sheet.Find(name);
    if (!sprite) {
        throw Engine::Exception("The interface sprite sheets have no sprite '" + std::string(name) + "'");
    }
    return sprite;
}

Engine::AnimatorController* LayoutKit::Controller(std::string_view name) const {
    // The cast to a reference throws std::bad_cast if the asset is of another type. The pointer
    // refers to the object the store handed back and carries no ownership.
    return &dynamic_cast<Engine::AnimatorController&>(store.Load(name));
}

Korvo::Audio::SFXConfig* LayoutKit::Sound(std::string_view name) const {
    return &dynamic_cast<Korvo::Audio::SFXConfig&>(store.Load(name));
}

void UseTransitionSounds(const LayoutKit& kit, ZemloScreen& screen) {
    screen.transitionIn = kit.Sound("Audio/SFX/TransitionIn");
    screen.transitionOut = kit.Sound("Audio/SFX/TransitionOut");
}

void AddButtonSounds(const LayoutKit& kit, GameObject& object) {
    auto& sounds = object.AddComponent<Korvo::UI::ButtonSFX>();
    sounds.onClickSFX = kit.Sound("Audio/SFX/ButtonClick");
    sounds.onSelectSFX = kit.Sound("Audio/SFX/ButtonSelect");
    sounds.onHoverSFX = kit.Sound("Audio/SFX/ButtonHover");
}

// The cast is unchecked: the object has to have a RectTransform, as those made with CreateUI here
// do.
RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.GetTransform()); }

// What size means depends on the anchors. Where they coincide it is the full size, as with the 40
// by 40 icon; where they span the parent it is added to the parent's size, so 0 fills it and a
// negative value insets.
RectTransform& Place(GameObject& object, Vector2 min, Vector2 max, Vector2 size, Vector2 position) {
    RectTransform& rect = RectOf(object);
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& Stretch(GameObject& object) { return Place(object, {0, 0}, {1, 1}); }

// Sliced suits faces that stretch to many sizes while their corners keep their shape; round faces,
// icons and maps are drawn simple. The sprite may be null, as in the backdrop's colour layers.
Engine::Image& AddImage(GameObject& object, std::shared_ptr<const Engine::Sprite> sprite, Engine::Color color, bool sliced) {
    auto& image = object.AddComponent<Engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetType(sliced ? Engine::ImageType::Sliced : Engine::ImageType::Simple);
    image.SetColor(color);
    return image;
}

Korvo::UI::LabelHelper& AddLabel(const LayoutKit& kit, GameObject& parent, const std::string& name, float size,
                                 Engine::Color color) {
    GameObject& object = GameObject::CreateUI(name, parent.GetTransform());
    auto& label = object.AddComponent<Engine::TextLabel>();
    label.SetBestFit(true);
    auto& scaled = object.AddComponent<ScaledText>();
    // The role size has to be set before Apply, which works out the text from it and the player's
    // current text scale.
    scaled.roleSize = size;
    scaled.Apply(AccessibilitySystem::CurrentTextScale());
    // Weight follows the unscaled role size, so a larger text scale does not turn small labels
    // bold.
    label.SetBold(size >= ButtonTextSize);
    label.SetHorizontalAlignment(Engine::HorizontalAlignment::Centre);
    label.SetVerticalAlignment(Engine::VerticalAlignment::Middle);
    label.SetColor(color);
    // Text lies over the control it names and must not catch the pointer in its place.
    label.SetRaycastTarget(false);
    auto& helper = object.AddComponent<Korvo::UI::LabelHelper>();
    helper.settings.fontGroup = kit.fonts;
    return helper;
}

// Highlighted and selected share one colour, so a button looks the same under the pointer as with
// keyboard or controller focus.
void Tint(Engine::Selectable& selectable, const Palette::ButtonFamily& family) {
    selectable.colors.normalColor = family.normal;
    selectable.colors.highlightedColor = family.highlighted;
    selectable.colors.selectedColor = family.highlighted;
    selectable.colors.pressedColor = family.pressed;
    selectable.colors.disabledColor = family.disabled;
}

FocusRing& AddFocusRing(const LayoutKit& kit, Engine::Selectable& control, std::string_view ring) {
    GameObject& object = GameObject::CreateUI("FocusRing", control.GetTransform());
    // The size delta is shared between two opposite sides, so twice the outset moves each edge out
    // by one outset.
    Stretch(object).SetSizeDelta({2 * FocusRingOutset, 2 * FocusRingOutset});
    // The ring starts with alpha 0 and so is invisible at first. The circle is the one ring not
    // sliced, since slicing would distort it at other sizes.
    AddImage(object, kit.Sprite(*kit.interface, ring), {1, 1, 1, 0}, ring != "FocusRingCircle").SetRaycastTarget(false);
    auto& focusRing = object.AddComponent<FocusRing>();
    focusRing.control = &control;
    return focusRing;
}

namespace {

// The focus ring drawn around each face.
std::string_view FocusRingFor(std::string_view face) {
    if (face == "CardFace") {
        return "FocusRingCard";
    }
    if (face == "Circle") {
        return "FocusRingCircle";
    }
    return "FocusRing";
}

} // namespace

// Turns an existing object into a button. Shadow and face are children that ignore the pointer,
// and the HitArea on the object itself takes it. The object's size is left to the caller, since
// both children stretch with it.
Korvo::UI::KorvoButton& AddButtonFace(const LayoutKit& kit, GameObject& object, const Palette::ButtonFamily& family,
                                      std::string_view face, std::string_view shadow, bool sliced) {
    GameObject& shadowObject = GameObject::CreateUI("Shadow", object.GetTransform());
    // Grows the shadow by 10 on each side and then lowers it by 4, so it reaches 6 past the top
    // edge and 14 past the bottom.
    Stretch(shadowObject).SetSizeDelta({20, 20});
    RectOf(shadowObject).SetAnchoredPosition({0, -4});
    AddImage(shadowObject, kit.Sprite(*kit.interface, shadow), {0, 0, 0, 0.35f}, sliced).SetRaycastTarget(false);
    GameObject& faceObject = GameObject::CreateUI("Face", object.GetTransform());
    Stretch(faceObject);
    // White leaves the sprite's own colours unchanged, so the look comes from the button's tint,
    // which acts on this image as its target graphic.
    Engine::Image& faceImage = AddImage(faceObject, kit.Sprite(*kit.interface, face), Engine::Color::White(), sliced);
    faceImage.SetRaycastTarget(false);
    object.AddComponent<HitArea>();
    auto& button = object.AddComponent<Korvo::UI::KorvoButton>();
    button.targetGraphic = &faceImage;
    Tint(button, family);
    AddButtonSounds(kit, object);
    AddFocusRing(kit, button, FocusRingFor(face));
    object.AddComponent<ButtonMotion>();
    return button;
}


Korvo::UI::KorvoButton& AddTextButton(const LayoutKit& kit, GameObject& parent, const std::string& name,
                                      const Palette::ButtonFamily& family, const char* key) {
    GameObject& object = GameObject::CreateUI(name, parent.GetTransform());
    Korvo::UI::KorvoButton& button = AddButtonFace(kit, object, family, "ButtonFace", "ButtonShadow", true);
    GameObject& gloss = GameObject::CreateUI("Gloss", object.GetTransform());
    Stretch(gloss);
    AddImage(gloss, kit.Sprite(*kit.interface, "ButtonGloss"), {1, 1, 1, 0.14f}, true).SetRaycastTarget(false);
    Korvo::UI::LabelHelper& label = AddLabel(kit, object, "Label", ButtonTextSize, family.label);
    // Insets the text by 24 at the left and right and by 4 at the top and bottom.
    Stretch(label.GetGameObject()).SetSizeDelta({-48, -8});
    label.SetLocalisationKey(key);
    return button;
}

Korvo::UI::KorvoButton& AddIconButton(const LayoutKit& kit, GameObject& parent, const std::string& name, std::string_view icon) {
    GameObject& object = GameObject::CreateUI(name, parent.GetTransform());
    RectOf(object).SetSizeDelta({72, 72});
    Korvo::UI::KorvoButton& button = AddButtonFace(kit, object, Palette::NeutralGrey, "Circle", "CircleShadow", false);
    GameObject& iconObject = GameObject::CreateUI("Icon", object.GetTransform());
    // Centred in the 72 by 72 circle, the icon keeps 16 clear on each side.
    Place(iconObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40});
    AddImage(iconObject, kit.Sprite(*kit.icons, icon), Palette::TextPrimary, false).SetRaycastTarget(false);
    return button;
}

Korvo::UI::KorvoButton& AddBackButton(const LayoutKit& kit, GameObject& root) {
    Korvo::UI::KorvoButton& back = AddIconButton(kit, root, "BackButton", "Back");
    back.GetGameObject().AddComponent<BackShortcut>();
    // Anchored to the top left corner: a margin of 32 plus half of the 72 size puts the centre at
    // 68, -68, and the button's edges 32 from the corner.
    Place(back.GetGameObject(), {0, 1}, {0, 1}, {72, 72}, {32 + 36, -(32 + 36)});
    // The lookup depends on the child name given in AddIconButton, so the two have to change
    // together.
    back.GetGameObject().AddComponent<MirroredInRightToLeft>().icon = back.GetTransform().Find("Icon");
    return back;
}

Engine::Animator& AddBackdrop(const LayoutKit& kit, GameObject& root) {
    GameObject& backdrop = GameObject::CreateUI("Backdrop", root.GetTransform());
    Stretch(backdrop);
    auto& gradient = backdrop.AddComponent<BackdropGradient>();
    gradient.bottom = Palette::BackdropBottom;
    gradient.top = Palette::BackdropTop;
    gradient.SetRaycastTarget(false);

    // The map strip: as wide as the canvas, two copies side by side, the map's aspect kept.
    GameObject& map = GameObject::CreateUI("Map", backdrop.GetTransform());
    // The anchors span the width at half height, so the strip is a band 560 tall across the middle
    // at any canvas width.
    Place(map, {0, 0.5f}, {1, 0.5f}, {0, 560});
    map.AddComponent<DriftingMap>();
    for (int copy = 0; copy < 2; ++copy) {
        GameObject& part = GameObject::CreateUI(copy == 0 ? "Map.A" : "Map.B", map.GetTransform());
        // Anchors count in strip widths: A spans 0 to 1 and B spans 1 to 2, so B begins exactly
        // where A ends.
        Place(part, {static_cast<float>(copy), 0}, {static_cast<float>(copy + 1), 1});
        Engine::Image& image = AddImage(part, kit.worldMap, Palette::MapSilhouette, false);
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
    }

    for (const char* name : {"Shade", "Tint"}) {
        GameObject& layer = GameObject::CreateUI(name, backdrop.GetTransform());
        Stretch(layer);
        // Both layers start without a sprite and with alpha 0, so they add nothing to the picture
        // until they are given a colour.
        AddImage(layer, nullptr, {0, 0, 0, 0}, false).SetRaycastTarget(false);
    }
    auto& animator = backdrop.AddComponent<Engine::Animator>();
    animator.SetController(kit.Controller("Animators/Background"));
    return animator;
}

} // namespace Zemlo::UI
