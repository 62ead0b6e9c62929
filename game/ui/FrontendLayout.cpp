#include "game/ui/FrontendLayout.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextLabel.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Animator.h"
#include "engine/ui/AnimatorController.h"
#include "framework/ui/FontGroup.h"
#include "framework/ui/KorvoButton.h"
#include "framework/ui/LabelHelper.h"
#include "game/ui/BackdropGradient.h"
#include "game/ui/DriftingMap.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/ui/FrontendBackgroundScreen.h"
#include "game/ui/GameSelectScreen.h"
#include "game/ui/NeutralUserAgeRequestScreen.h"
#include "game/ui/PillToggle.h"
#include "framework/ui/KorvoScroller.h"
#include "game/ui/PreGameScreen.h"
#include "game/ui/RegionSelectScreen.h"
#include "engine/ui/Toggle.h"
#include "game/ui/Palette.h"
#include "game/ui/TitleScreen.h"

namespace Zemlo::UI {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

// The regional modes: identifier, flag, name.
struct RegionCard {
    const char* guid;
    const char* flag;
    const char* name;
};
constexpr RegionCard RegionCards[] = {
    {"regionschina", "CN", "GameMode_Regions_China"},   {"regionsfrance", "FR", "GameMode_Regions_France"},
    {"regionsgermany", "DE", "GameMode_Regions_Germany"}, {"regionsindia", "IN", "GameMode_Regions_India"},
    {"regionsitaly", "IT", "GameMode_Regions_Italy"},   {"regionsrussia", "RU", "GameMode_Regions_Russia"},
    {"regionsswitzerland", "CH", "GameMode_Regions_Switzerland"}, {"regionsuk", "GB", "GameMode_Regions_UK"},
    {"regionsusa", "US", "GameMode_Regions_USA"},
};

// Type scale (docs/ART.md, "Type").
constexpr float DisplaySize = 88;
constexpr float TitleSize = 48;
constexpr float ButtonTextSize = 30;
constexpr float BodySize = 26;
constexpr float BestFitShrink = 0.7f;

std::filesystem::path ResourceFile(std::string_view name) {
    const std::optional<std::filesystem::path> path = Engine::Resources::Path(name);
    if (!path) {
        throw Engine::Exception("The front end needs the built-in resource '" + std::string(name) + "', which is missing");
    }
    return *path;
}

struct Assets {
    Engine::DataAssetStore& store;
    std::shared_ptr<Engine::SpriteSheet> interface;
    std::shared_ptr<Engine::SpriteSheet> icons;
    std::shared_ptr<Engine::SpriteSheet> flags;
    std::shared_ptr<const Engine::Sprite> worldMap;
    Korvo::UI::FontGroup* fonts = nullptr;

    std::shared_ptr<const Engine::Sprite> Sprite(const Engine::SpriteSheet& sheet, std::string_view name) const {
        std::shared_ptr<const Engine::Sprite> sprite = sheet.Find(name);
        if (!sprite) {
            throw Engine::Exception("The interface sprite sheets have no sprite '" + std::string(name) + "'");
        }
        return sprite;
    }
    Engine::AnimatorController* Controller(std::string_view name) const {
        return &dynamic_cast<Engine::AnimatorController&>(store.Load(name));
    }
};

RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.GetTransform()); }

// Anchors the object's rect to the fractions `min`..`max` of its parent, grown by `size`, moved by `position`.
RectTransform& Place(GameObject& object, Vector2 min, Vector2 max, Vector2 size = {0, 0}, Vector2 position = {0, 0}) {
    RectTransform& rect = RectOf(object);
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& Stretch(GameObject& object) { return Place(object, {0, 0}, {1, 1}); }

// A screen's root: a canvas scaled by the shorter side of the 1280 x 720 reference, a canvas group,
// the show/hide animator and the screen itself. The root stays inactive until the caller
// activates it, so that the screen wakes complete.
template <class ScreenType>
ScreenType& MakeScreen(const Assets& assets, const std::string& name, int sortingOrder, const char* controller) {
    GameObject& root = GameObject::CreateUI(name);
    root.SetActive(false);
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    auto& scaler = root.AddComponent<Engine::CanvasScaler>();
    scaler.SetScaleMode(Engine::CanvasScaleMode::ScaleWithShorterSide);
    scaler.SetReferenceResolution({1280, 720});
    root.AddComponent<Engine::CanvasGroup>();
    root.AddComponent<Engine::Animator>().SetController(assets.Controller(controller));
    return root.AddComponent<ScreenType>();
}

Engine::Image& AddImage(GameObject& object, std::shared_ptr<const Engine::Sprite> sprite, Engine::Color color, bool sliced) {
    auto& image = object.AddComponent<Engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetType(sliced ? Engine::ImageType::Sliced : Engine::ImageType::Simple);
    image.SetColor(color);
    return image;
}

Korvo::UI::LabelHelper& AddLabel(const Assets& assets, GameObject& parent, const std::string& name, float size,
                                 Engine::Color color) {
    GameObject& object = GameObject::CreateUI(name, parent.GetTransform());
    auto& label = object.AddComponent<Engine::TextLabel>();
    label.SetBestFit(true);
    label.SetMaxFontSize(size);
    label.SetMinFontSize(size * BestFitShrink);
    label.SetHorizontalAlignment(Engine::HorizontalAlignment::Centre);
    label.SetVerticalAlignment(Engine::VerticalAlignment::Middle);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    auto& helper = object.AddComponent<Korvo::UI::LabelHelper>();
    helper.settings.fontGroup = assets.fonts;
    return helper;
}

// The button's tints: the face is white, so the family's shades are its colours.
void Tint(Engine::Selectable& selectable, const Palette::ButtonFamily& family) {
    selectable.colors.normalColor = family.normal;
    selectable.colors.highlightedColor = family.highlighted;
    selectable.colors.selectedColor = family.highlighted;
    selectable.colors.pressedColor = family.pressed;
    selectable.colors.disabledColor = family.disabled;
}

// A soft shadow below a rounded face, the face (the target of the family's tints) and its gloss.
Korvo::UI::KorvoButton& AddButtonFace(const Assets& assets, GameObject& object, const Palette::ButtonFamily& family,
                                      std::string_view face, std::string_view shadow, bool sliced) {
    GameObject& shadowObject = GameObject::CreateUI("Shadow", object.GetTransform());
    Stretch(shadowObject).SetSizeDelta({20, 20});
    RectOf(shadowObject).SetAnchoredPosition({0, -4});
    AddImage(shadowObject, assets.Sprite(*assets.interface, shadow), {0, 0, 0, 0.35f}, sliced).SetRaycastTarget(false);
    GameObject& faceObject = GameObject::CreateUI("Face", object.GetTransform());
    Stretch(faceObject);
    Engine::Image& faceImage = AddImage(faceObject, assets.Sprite(*assets.interface, face), Engine::Color::White(), sliced);
    auto& button = object.AddComponent<Korvo::UI::KorvoButton>();
    button.targetGraphic = &faceImage;
    Tint(button, family);
    return button;
}

// A main or secondary button with a localised label.
Korvo::UI::KorvoButton& AddTextButton(const Assets& assets, GameObject& parent, const std::string& name,
                                      const Palette::ButtonFamily& family, const char* key) {
    GameObject& object = GameObject::CreateUI(name, parent.GetTransform());
    Korvo::UI::KorvoButton& button = AddButtonFace(assets, object, family, "ButtonFace", "ButtonShadow", true);
    GameObject& gloss = GameObject::CreateUI("Gloss", object.GetTransform());
    Stretch(gloss);
    AddImage(gloss, assets.Sprite(*assets.interface, "ButtonGloss"), {1, 1, 1, 0.14f}, true).SetRaycastTarget(false);
    Korvo::UI::LabelHelper& label = AddLabel(assets, object, "Label", ButtonTextSize, family.label);
    Stretch(label.GetGameObject()).SetSizeDelta({-48, -8});
    label.SetLocalisationKey(key);
    return button;
}

// A 72-unit round button of the grey family with a 40-unit icon.
Korvo::UI::KorvoButton& AddIconButton(const Assets& assets, GameObject& parent, const std::string& name, std::string_view icon) {
    GameObject& object = GameObject::CreateUI(name, parent.GetTransform());
    RectOf(object).SetSizeDelta({72, 72});
    Korvo::UI::KorvoButton& button = AddButtonFace(assets, object, Palette::NeutralGrey, "Circle", "CircleShadow", false);
    GameObject& iconObject = GameObject::CreateUI("Icon", object.GetTransform());
    Place(iconObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40});
    AddImage(iconObject, assets.Sprite(*assets.icons, icon), Palette::TextPrimary, false).SetRaycastTarget(false);
    return button;
}

void BuildBackground(const Assets& assets) {
    FrontendBackgroundScreen& screen = MakeScreen<FrontendBackgroundScreen>(assets, "FrontendBackgroundScreen", -100, "Animators/Screen");
    screen.gameStatesToShowIn = {"GameStates.TitleState", "GameStates.NeutralUserAgeRequestState", "GameStates.GameSelectState",
                                 "GameStates.RegionSelectState", "GameStates.PreGameState"};
    screen.autoScaleToSafeArea = false;
    GameObject& root = screen.GetGameObject();

    GameObject& backdrop = GameObject::CreateUI("Backdrop", root.GetTransform());
    Stretch(backdrop);
    auto& gradient = backdrop.AddComponent<BackdropGradient>();
    gradient.bottom = Palette::BackdropBottom;
    gradient.top = Palette::BackdropTop;
    gradient.SetRaycastTarget(false);

    // The map strip: as wide as the canvas, two copies side by side, the map's aspect kept.
    GameObject& map = GameObject::CreateUI("Map", backdrop.GetTransform());
    Place(map, {0, 0.5f}, {1, 0.5f}, {0, 560});
    map.AddComponent<DriftingMap>();
    for (int copy = 0; copy < 2; ++copy) {
        GameObject& part = GameObject::CreateUI(copy == 0 ? "Map.A" : "Map.B", map.GetTransform());
        Place(part, {static_cast<float>(copy), 0}, {static_cast<float>(copy + 1), 1});
        Engine::Image& image = AddImage(part, assets.worldMap, Palette::MapSilhouette, false);
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
    }

    // The shade that "isDark" fades in, and the tint the in-game states use.
    for (const char* name : {"Shade", "Tint"}) {
        GameObject& layer = GameObject::CreateUI(name, backdrop.GetTransform());
        Stretch(layer);
        AddImage(layer, nullptr, {0, 0, 0, 0}, false).SetRaycastTarget(false);
    }
    auto& animator = backdrop.AddComponent<Engine::Animator>();
    animator.SetController(assets.Controller("Animators/Background"));
    screen.background = &animator;
    root.SetActive(true);
}

void BuildTitle(const Assets& assets) {
    TitleScreen& screen = MakeScreen<TitleScreen>(assets, "TitleScreen", 0, "Animators/Screen");
    screen.gameStatesToShowIn = {"GameStates.TitleState"};
    GameObject& root = screen.GetGameObject();

    Korvo::UI::LabelHelper& name = AddLabel(assets, root, "GameName", DisplaySize, Palette::TextPrimary);
    Place(name.GetGameObject(), {0.5f, 0.66f}, {0.5f, 0.66f}, {1000, 140});
    name.SetLabelOriginalText("Zemlo");

    GameObject& start = AddTextButton(assets, root, "StartButton", Palette::NeutralYellow, "TitleScreen_Start").GetGameObject();
    Place(start, {0.5f, 0.42f}, {0.5f, 0.42f}, {360, 76});
    screen.startButton = start.GetComponent<Korvo::UI::KorvoButton>();
    screen.firstSelectedButton = screen.startButton.Get();

    // Options, profile, information in a row along the bottom edge.
    const std::pair<const char*, const char*> icons[] = {{"OptionsButton", "Options"}, {"ProfileButton", "Profile"}, {"InfoButton", "Information"}};
    Engine::Ref<Korvo::UI::KorvoButton>* slots[] = {&screen.optionsButton, &screen.profileButton, &screen.infoButton};
    for (int i = 0; i < 3; ++i) {
        Korvo::UI::KorvoButton& button = AddIconButton(assets, root, icons[i].first, icons[i].second);
        Place(button.GetGameObject(), {0.5f, 0}, {0.5f, 0}, {72, 72}, {static_cast<float>(i - 1) * 104.0f, 32 + 36});
        *slots[i] = &button;
    }
    root.SetActive(true);
}

// A card of the surface colour: `picture` (an icon or a flag) above the localised name.
Korvo::UI::KorvoButton& AddCard(const Assets& assets, GameObject& parent, const std::string& name,
                                std::shared_ptr<const Engine::Sprite> picture, Vector2 pictureSize, const char* key) {
    GameObject& object = GameObject::CreateUI(name, parent.GetTransform());
    const Palette::ButtonFamily surface{Palette::Surface, Palette::SurfaceRaised, Palette::Surface, Palette::Surface, Palette::TextPrimary};
    Korvo::UI::KorvoButton& button = AddButtonFace(assets, object, surface, "CardFace", "CardShadow", true);
    GameObject& pictureObject = GameObject::CreateUI("Picture", object.GetTransform());
    Place(pictureObject, {0.5f, 1}, {0.5f, 1}, pictureSize, {0, -20 - pictureSize.y / 2});
    Engine::Image& image = AddImage(pictureObject, std::move(picture), Engine::Color::White(), false);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    Korvo::UI::LabelHelper& label = AddLabel(assets, object, "Name", ButtonTextSize, Palette::TextPrimary);
    Place(label.GetGameObject(), {0, 0}, {1, 0}, {-32, 56}, {0, 16 + 28});
    label.SetLocalisationKey(key);
    return button;
}

// The back button in the top start corner.
Korvo::UI::KorvoButton& AddBackButton(const Assets& assets, GameObject& root) {
    Korvo::UI::KorvoButton& back = AddIconButton(assets, root, "BackButton", "Back");
    Place(back.GetGameObject(), {0, 1}, {0, 1}, {72, 72}, {32 + 36, -(32 + 36)});
    return back;
}

// The grid that holds a selection screen's cards, centred below the back button's row.
GameObject& AddCardGrid(GameObject& root, Vector2 cellSize, int fixedColumns) {
    GameObject& grid = GameObject::CreateUI("Cards", root.GetTransform());
    Place(grid, {0, 0}, {1, 1}, {-64, -(32 + 72 + 16) * 2}, {0, 0});
    auto& layout = grid.AddComponent<Engine::GridLayoutGroup>();
    layout.SetCellSize(cellSize);
    layout.SetSpacing({16, 16});
    layout.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    if (fixedColumns > 0) {
        layout.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
        layout.SetConstraintCount(fixedColumns);
    }
    return grid;
}

void BuildGameSelect(const Assets& assets) {
    GameSelectScreen& screen = MakeScreen<GameSelectScreen>(assets, "GameSelectScreen", 0, "Animators/Screen");
    screen.gameStatesToShowIn = {"GameStates.GameSelectState"};
    GameObject& root = screen.GetGameObject();
    // Four columns fit a wide window and two a tall one.
    GameObject& grid = AddCardGrid(root, {260, 220}, 0);
    struct Mode {
        const char* guid;
        const char* icon;
        const char* name;
    };
    const Mode modes[] = {
        {"capitalcities", "ModeCapitals", "GameMode_Capitals"}, {"countries", "ModeCountries", "GameMode_Countries"},
        {"currency", "ModeCurrencies", "GameMode_Currency"},    {"flags", "ModeFlags", "GameMode_Flags"},
        {"landmarks", "ModeLandmarks", "GameMode_Landmarks"},   {"people", "ModePeople", "GameMode_People"},
        {"globe", "ModeGlobe", "GameMode_Globe"},               {"regions", "ModeRegions", "GameMode_Regions"},
    };
    for (const Mode& mode : modes) {
        Korvo::UI::KorvoButton& card = AddCard(assets, grid, std::string("Card.") + mode.guid, assets.Sprite(*assets.icons, mode.icon), {96, 96}, mode.name);
        screen.cards.push_back({&card, mode.guid});
    }
    screen.firstSelectedButton = screen.cards.front().button.Get();
    screen.backButton = &AddBackButton(assets, root);
    root.SetActive(true);
}

void BuildRegionSelect(const Assets& assets) {
    RegionSelectScreen& screen = MakeScreen<RegionSelectScreen>(assets, "RegionSelectScreen", 0, "Animators/Screen");
    screen.gameStatesToShowIn = {"GameStates.RegionSelectState"};
    GameObject& root = screen.GetGameObject();
    GameObject& grid = AddCardGrid(root, {200, 168}, 3);
    for (const RegionCard& region : RegionCards) {
        Korvo::UI::KorvoButton& card = AddCard(assets, grid, std::string("Card.") + region.guid, assets.Sprite(*assets.flags, region.flag), {112, 72}, region.name);
        screen.cards.push_back({&card, region.guid});
    }
    screen.firstSelectedButton = screen.cards.front().button.Get();
    screen.backButton = &AddBackButton(assets, root);
    root.SetActive(true);
}

// A pill switch (grey track, green when on, white knob) with its localised label at its start side.
Engine::Toggle& AddToggleRow(const Assets& assets, GameObject& parent, const std::string& name, const char* key) {
    GameObject& row = GameObject::CreateUI(name, parent.GetTransform());
    RectOf(row).SetSizeDelta({420, 60});
    Korvo::UI::LabelHelper& label = AddLabel(assets, row, "Label", BodySize, Palette::TextPrimary);
    Place(label.GetGameObject(), {0, 0}, {1, 1}, {-96, 0}, {-48, 0});
    label.Label()->SetHorizontalAlignment(Engine::HorizontalAlignment::Left);
    label.SetLocalisationKey(key);

    GameObject& switchObject = GameObject::CreateUI("Switch", row.GetTransform());
    Place(switchObject, {1, 0.5f}, {1, 0.5f}, {72, 40}, {-36, 0});
    Engine::Image& track = AddImage(switchObject, assets.Sprite(*assets.interface, "Pill"), Palette::NeutralGrey.normal, true);
    GameObject& onObject = GameObject::CreateUI("On", switchObject.GetTransform());
    Stretch(onObject);
    Engine::Image& on = AddImage(onObject, assets.Sprite(*assets.interface, "Pill"), Palette::Positive.normal, true);
    on.SetRaycastTarget(false);
    GameObject& knob = GameObject::CreateUI("Knob", switchObject.GetTransform());
    Place(knob, {0.5f, 0.5f}, {0.5f, 0.5f}, {32, 32}, {-16, 0});
    AddImage(knob, assets.Sprite(*assets.interface, "Circle"), Palette::TextPrimary, false).SetRaycastTarget(false);

    auto& toggle = switchObject.AddComponent<Engine::Toggle>();
    toggle.targetGraphic = &track;
    toggle.colors.highlightedColor = Palette::Hex(0xDDE4F5);
    toggle.graphic = &on;
    switchObject.AddComponent<PillToggle>().knob = &RectOf(knob);
    return toggle;
}

void BuildPreGame(const Assets& assets) {
    PreGameScreen& screen = MakeScreen<PreGameScreen>(assets, "PreGameScreen", 0, "Animators/Screen");
    screen.gameStatesToShowIn = {"GameStates.PreGameState"};
    GameObject& root = screen.GetGameObject();

    // The header: the mode's picture above its name.
    GameObject& picture = GameObject::CreateUI("HeaderPicture", root.GetTransform());
    Place(picture, {0.5f, 1}, {0.5f, 1}, {120, 96}, {0, -(32 + 48)});
    Engine::Image& pictureImage = AddImage(picture, nullptr, Engine::Color::White(), false);
    pictureImage.SetPreserveAspect(true);
    pictureImage.SetRaycastTarget(false);
    screen.headerPicture = &pictureImage;
    Korvo::UI::LabelHelper& name = AddLabel(assets, root, "HeaderName", TitleSize, Palette::TextPrimary);
    Place(name.GetGameObject(), {0.5f, 1}, {0.5f, 1}, {900, 72}, {0, -(32 + 96 + 16 + 36)});
    screen.headerName = &name;

    Korvo::UI::LabelHelper& highScore = AddLabel(assets, root, "HighScore", TitleSize, Palette::Gold);
    Place(highScore.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 72}, {0, 40});
    highScore.SetLocalisationKey("PreGameScreen_HighScore");
    screen.highScore = &highScore;

    Engine::Toggle& practice = AddToggleRow(assets, root, "PracticeRow", "PreGameScreen_Practice");
    Place(practice.GetTransform().Parent()->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {420, 60}, {0, -56});
    screen.practiceToggle = &practice;

    Korvo::UI::KorvoButton& play = AddTextButton(assets, root, "PlayButton", Palette::NeutralYellow, "PreGameScreen_Play");
    Place(play.GetGameObject(), {0.5f, 0}, {0.5f, 0}, {360, 76}, {0, 32 + 38 + 24});
    screen.playButton = &play;
    screen.firstSelectedButton = &play;
    screen.backButton = &AddBackButton(assets, root);

    const std::pair<const char*, const char*> icons[] = {
        {"capitalcities", "ModeCapitals"}, {"countries", "ModeCountries"}, {"currency", "ModeCurrencies"}, {"flags", "ModeFlags"},
        {"landmarks", "ModeLandmarks"},    {"people", "ModePeople"},       {"globe", "ModeGlobe"},
    };
    for (const auto& [guid, icon] : icons) {
        screen.pictures[guid] = assets.Sprite(*assets.icons, icon);
    }
    for (const RegionCard& region : RegionCards) {
        screen.pictures[region.guid] = assets.Sprite(*assets.flags, region.flag);
    }
    root.SetActive(true);
}

void BuildAgeRequest(const Assets& assets) {
    auto& screen = MakeScreen<NeutralUserAgeRequestScreen>(assets, "NeutralUserAgeRequestScreen", 0, "Animators/Screen");
    screen.gameStatesToShowIn = {"GameStates.NeutralUserAgeRequestState"};
    GameObject& root = screen.GetGameObject();

    Korvo::UI::LabelHelper& question = AddLabel(assets, root, "Question", TitleSize, Palette::TextPrimary);
    Place(question.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 72}, {0, 140});
    question.SetLocalisationKey("AgeRequestScreen_Question");

    // The value field between its two arrows.
    GameObject& field = GameObject::CreateUI("AgeScroller", root.GetTransform());
    Place(field, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 76}, {0, 20});
    Engine::Image& face = AddImage(field, assets.Sprite(*assets.interface, "ButtonFace"), Engine::Color::White(), true);
    auto& scroller = field.AddComponent<Korvo::UI::KorvoScroller>();
    scroller.targetGraphic = &face;
    Tint(scroller, {Palette::SurfaceRaised, Palette::Hex(0x2A4380), Palette::SurfaceRaised, Palette::SurfaceRaised, Palette::TextPrimary});
    for (const char* name : {"FirstLabel", "SecondLabel"}) {
        Korvo::UI::LabelHelper& label = AddLabel(assets, field, name, TitleSize, Palette::TextPrimary);
        Stretch(label.GetGameObject());
        label.GetGameObject().AddComponent<Engine::CanvasGroup>();
        (std::string_view(name) == "FirstLabel" ? scroller.firstLabel : scroller.secondLabel) = &label;
    }
    field.AddComponent<Engine::Animator>().SetController(assets.Controller("Animators/Scroller"));
    for (int side = 0; side < 2; ++side) {
        Korvo::UI::KorvoButton& arrow = AddIconButton(assets, root, side == 0 ? "PreviousAge" : "NextAge", "Back");
        Place(arrow.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 60}, {(side == 0 ? -1.0f : 1.0f) * (100 + 16 + 30), 20});
        if (side == 1) {
            arrow.GetGameObject().GetTransform().Find("Icon")->SetLocalScale({-1, 1, 1});
            scroller.nextButton = &arrow;
        } else {
            scroller.prevButton = &arrow;
        }
    }
    screen.ageScroller = &scroller;
    screen.firstSelectedButton = &scroller;

    Korvo::UI::KorvoButton& confirm = AddTextButton(assets, root, "ConfirmButton", Palette::Positive, "AgeRequestScreen_Confirm");
    Place(confirm.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {360, 76}, {0, -120});
    screen.confirmButton = &confirm;
    root.SetActive(true);
}

} // namespace

void FrontendLayout::Build(Engine::DataAssetStore& store) {
    const Assets assets{
        .store = store,
        .interface = Engine::SpriteSheet::Load(ResourceFile("SpriteSheets/Interface.json")),
        .icons = Engine::SpriteSheet::Load(ResourceFile("SpriteSheets/InterfaceIcons.json")),
        .flags = Engine::SpriteSheet::Load(ResourceFile("SpriteSheets/CountryFlagsSmall.json")),
        .worldMap = Engine::Sprite::Create(Engine::Texture2D::Load(ResourceFile("Textures/WorldMap.png")), "WorldMap"),
        .fonts = &dynamic_cast<Korvo::UI::FontGroup&>(store.Load("UI/Fonts")),
    };
    BuildBackground(assets);
    BuildTitle(assets);
    BuildGameSelect(assets);
    BuildRegionSelect(assets);
    BuildPreGame(assets);
    BuildAgeRequest(assets);
}

} // namespace Zemlo::UI
