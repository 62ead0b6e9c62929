#include "game/ui/FrontendLayout.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Animator.h"
#include "engine/ui/GridLayoutGroup.h"
#include "framework/ui/KorvoScroller.h"
#include "game/ui/BackdropGradient.h"
#include "game/ui/DriftingMap.h"
#include "game/ui/FrontendBackgroundScreen.h"
#include "game/ui/GameSelectScreen.h"
#include "game/ui/LayoutKit.h"
#include "game/ui/NeutralUserAgeRequestScreen.h"
#include "game/ui/PreGameScreen.h"
#include "game/ui/RegionSelectScreen.h"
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

void BuildBackground(const LayoutKit& kit) {
    FrontendBackgroundScreen& screen = MakeScreen<FrontendBackgroundScreen>(kit, "FrontendBackgroundScreen", -100, "Animators/Screen");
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
        Engine::Image& image = AddImage(part, kit.worldMap, Palette::MapSilhouette, false);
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
    animator.SetController(kit.Controller("Animators/Background"));
    screen.background = &animator;
    root.SetActive(true);
}

void BuildTitle(const LayoutKit& kit) {
    TitleScreen& screen = MakeScreen<TitleScreen>(kit, "TitleScreen", 0, "Animators/Screen");
    screen.gameStatesToShowIn = {"GameStates.TitleState"};
    GameObject& root = screen.GetGameObject();

    Korvo::UI::LabelHelper& name = AddLabel(kit, root, "GameName", DisplaySize, Palette::TextPrimary);
    Place(name.GetGameObject(), {0.5f, 0.66f}, {0.5f, 0.66f}, {1000, 140});
    name.SetLabelOriginalText("Zemlo");

    GameObject& start = AddTextButton(kit, root, "StartButton", Palette::NeutralYellow, "TitleScreen_Start").GetGameObject();
    Place(start, {0.5f, 0.42f}, {0.5f, 0.42f}, {360, 76});
    screen.startButton = start.GetComponent<Korvo::UI::KorvoButton>();
    screen.firstSelectedButton = screen.startButton.Get();

    // Options, profile, information in a row along the bottom edge.
    const std::pair<const char*, const char*> icons[] = {{"OptionsButton", "Options"}, {"ProfileButton", "Profile"}, {"InfoButton", "Information"}};
    Engine::Ref<Korvo::UI::KorvoButton>* slots[] = {&screen.optionsButton, &screen.profileButton, &screen.infoButton};
    for (int i = 0; i < 3; ++i) {
        Korvo::UI::KorvoButton& button = AddIconButton(kit, root, icons[i].first, icons[i].second);
        Place(button.GetGameObject(), {0.5f, 0}, {0.5f, 0}, {72, 72}, {static_cast<float>(i - 1) * 104.0f, 32 + 36});
        *slots[i] = &button;
    }
    root.SetActive(true);
}

void BuildGameSelect(const LayoutKit& kit) {
    GameSelectScreen& screen = MakeScreen<GameSelectScreen>(kit, "GameSelectScreen", 0, "Animators/Screen");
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
        Korvo::UI::KorvoButton& card = AddCard(kit, grid, std::string("Card.") + mode.guid, kit.Sprite(*kit.icons, mode.icon), {96, 96}, mode.name);
        screen.cards.push_back({&card, mode.guid});
    }
    screen.firstSelectedButton = screen.cards.front().button.Get();
    screen.backButton = &AddBackButton(kit, root);
    root.SetActive(true);
}

void BuildRegionSelect(const LayoutKit& kit) {
    RegionSelectScreen& screen = MakeScreen<RegionSelectScreen>(kit, "RegionSelectScreen", 0, "Animators/Screen");
    screen.gameStatesToShowIn = {"GameStates.RegionSelectState"};
    GameObject& root = screen.GetGameObject();
    GameObject& grid = AddCardGrid(root, {200, 168}, 3);
    for (const RegionCard& region : RegionCards) {
        Korvo::UI::KorvoButton& card = AddCard(kit, grid, std::string("Card.") + region.guid, kit.Sprite(*kit.flags, region.flag), {112, 72}, region.name);
        screen.cards.push_back({&card, region.guid});
    }
    screen.firstSelectedButton = screen.cards.front().button.Get();
    screen.backButton = &AddBackButton(kit, root);
    root.SetActive(true);
}

void BuildPreGame(const LayoutKit& kit) {
    PreGameScreen& screen = MakeScreen<PreGameScreen>(kit, "PreGameScreen", 0, "Animators/Screen");
    screen.gameStatesToShowIn = {"GameStates.PreGameState"};
    GameObject& root = screen.GetGameObject();

    // The header: the mode's picture above its name.
    GameObject& picture = GameObject::CreateUI("HeaderPicture", root.GetTransform());
    Place(picture, {0.5f, 1}, {0.5f, 1}, {120, 96}, {0, -(32 + 48)});
    Engine::Image& pictureImage = AddImage(picture, nullptr, Engine::Color::White(), false);
    pictureImage.SetPreserveAspect(true);
    pictureImage.SetRaycastTarget(false);
    screen.headerPicture = &pictureImage;
    Korvo::UI::LabelHelper& name = AddLabel(kit, root, "HeaderName", TitleSize, Palette::TextPrimary);
    Place(name.GetGameObject(), {0.5f, 1}, {0.5f, 1}, {900, 72}, {0, -(32 + 96 + 16 + 36)});
    screen.headerName = &name;

    Korvo::UI::LabelHelper& highScore = AddLabel(kit, root, "HighScore", TitleSize, Palette::Gold);
    Place(highScore.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 72}, {0, 40});
    highScore.SetLocalisationKey("PreGameScreen_HighScore");
    screen.highScore = &highScore;

    Engine::Toggle& practice = AddToggleRow(kit, root, "PracticeRow", "PreGameScreen_Practice");
    Place(practice.GetTransform().Parent()->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {420, 60}, {0, -56});
    screen.practiceToggle = &practice;

    Korvo::UI::KorvoButton& play = AddTextButton(kit, root, "PlayButton", Palette::NeutralYellow, "PreGameScreen_Play");
    Place(play.GetGameObject(), {0.5f, 0}, {0.5f, 0}, {360, 76}, {0, 32 + 38 + 24});
    screen.playButton = &play;
    screen.firstSelectedButton = &play;
    screen.backButton = &AddBackButton(kit, root);

    const std::pair<const char*, const char*> icons[] = {
        {"capitalcities", "ModeCapitals"}, {"countries", "ModeCountries"}, {"currency", "ModeCurrencies"}, {"flags", "ModeFlags"},
        {"landmarks", "ModeLandmarks"},    {"people", "ModePeople"},       {"globe", "ModeGlobe"},
    };
    for (const auto& [guid, icon] : icons) {
        screen.pictures[guid] = kit.Sprite(*kit.icons, icon);
    }
    for (const RegionCard& region : RegionCards) {
        screen.pictures[region.guid] = kit.Sprite(*kit.flags, region.flag);
    }
    root.SetActive(true);
}

void BuildAgeRequest(const LayoutKit& kit) {
    auto& screen = MakeScreen<NeutralUserAgeRequestScreen>(kit, "NeutralUserAgeRequestScreen", 0, "Animators/Screen");
    screen.gameStatesToShowIn = {"GameStates.NeutralUserAgeRequestState"};
    GameObject& root = screen.GetGameObject();

    Korvo::UI::LabelHelper& question = AddLabel(kit, root, "Question", TitleSize, Palette::TextPrimary);
    Place(question.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 72}, {0, 140});
    question.SetLocalisationKey("AgeRequestScreen_Question");

    // The value field between its two arrows.
    GameObject& field = GameObject::CreateUI("AgeScroller", root.GetTransform());
    Place(field, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 76}, {0, 20});
    Engine::Image& face = AddImage(field, kit.Sprite(*kit.interface, "ButtonFace"), Engine::Color::White(), true);
    auto& scroller = field.AddComponent<Korvo::UI::KorvoScroller>();
    scroller.targetGraphic = &face;
    Tint(scroller, {Palette::SurfaceRaised, Palette::Hex(0x2A4380), Palette::SurfaceRaised, Palette::SurfaceRaised, Palette::TextPrimary});
    for (const char* name : {"FirstLabel", "SecondLabel"}) {
        Korvo::UI::LabelHelper& label = AddLabel(kit, field, name, TitleSize, Palette::TextPrimary);
        Stretch(label.GetGameObject());
        label.GetGameObject().AddComponent<Engine::CanvasGroup>();
        (std::string_view(name) == "FirstLabel" ? scroller.firstLabel : scroller.secondLabel) = &label;
    }
    field.AddComponent<Engine::Animator>().SetController(kit.Controller("Animators/Scroller"));
    for (int side = 0; side < 2; ++side) {
        Korvo::UI::KorvoButton& arrow = AddIconButton(kit, root, side == 0 ? "PreviousAge" : "NextAge", "Back");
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

    Korvo::UI::KorvoButton& confirm = AddTextButton(kit, root, "ConfirmButton", Palette::Positive, "AgeRequestScreen_Confirm");
    Place(confirm.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {360, 76}, {0, -120});
    screen.confirmButton = &confirm;
    root.SetActive(true);
}

} // namespace

void FrontendLayout::Build(Engine::DataAssetStore& store) {
    const LayoutKit kit = LayoutKit::Load(store);
    BuildBackground(kit);
    BuildTitle(kit);
    BuildGameSelect(kit);
    BuildRegionSelect(kit);
    BuildPreGame(kit);
    BuildAgeRequest(kit);
}

} // namespace Zemlo::UI
