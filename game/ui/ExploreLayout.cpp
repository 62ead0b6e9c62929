#include "game/ui/ExploreLayout.h"

#include "game/ui/ExploreGlobeInput.h"
#include "game/ui/ExploreScreen.h"
#include "game/ui/WindowShapeLayout.h"

namespace Zemlo::UI {

namespace {

using Engine::GameObject;
using Engine::Vector2;

// The facts panel: beside the globe at the end of a wide window, along the bottom of a tall one.
constexpr Vector2 PanelSize{420, 520};
constexpr Vector2 TallPanelSize{656, 520};
constexpr float Margin = 32;
constexpr float Padding = 32;

Korvo::UI::LabelHelper& AddPanelLabel(const LayoutKit& kit, GameObject& panel, const std::string& name, float size, Engine::Color color,
                                      float top, float height) {
    Korvo::UI::LabelHelper& label = AddLabel(kit, panel, name, size, color);
    Place(label.GetGameObject(), {0, 1}, {1, 1}, {-2 * Padding, height}, {0, -top - height / 2});
    return label;
}

} // namespace

Korvo::UI::KorvoButton& ExploreLayout::BuildTitleButton(const LayoutKit& kit, GameObject& titleRoot) {
    Korvo::UI::KorvoButton& button = AddTextButton(kit, titleRoot, "ExploreButton", Palette::NeutralGrey, "ExploreScreen_Explore");
    GameObject& object = button.GetGameObject();
    Place(object, {0.5f, 0.42f}, {0.5f, 0.42f}, {300, 60}, {0, -(38 + 24 + 30)});
    GameObject& icon = GameObject::CreateUI("Icon", object.GetTransform());
    Place(icon, {0, 0.5f}, {0, 0.5f}, {36, 36}, {24 + 18, 0});
    AddImage(icon, kit.Sprite(*kit.icons, "ModeGlobe"), Palette::TextPrimary, false).SetRaycastTarget(false);
    // The label takes the room right of the icon.
    Place(object.GetTransform().Find("Label")->GetGameObject(), {0, 0}, {1, 1}, {-(24 + 36 + 12 + 24), -8}, {(36 + 12) / 2.0f, 0});
    return button;
}

void ExploreLayout::BuildScreen(const LayoutKit& kit) {
    ExploreScreen& screen = MakeScreen<ExploreScreen>(kit, "ExploreScreen", 0, "Animators/Screen");
    screen.music = kit.Music("Audio/Music/FrontEnd");
    screen.gameStatesToShowIn = {"GameStates.ExploreState"};
    screen.flags = kit.flags;
    GameObject& root = screen.GetGameObject();

    // The pointer's hold on the globe, under everything else.
    GameObject& surface = GameObject::CreateUI("GlobeSurface", root.GetTransform());
    Stretch(surface);
    AddImage(surface, nullptr, {0, 0, 0, 0}, false);
    surface.AddComponent<ExploreGlobeInput>().screen = &screen;

    screen.backButton = &AddBackButton(kit, root);

    GameObject& hintPanel = GameObject::CreateUI("Hint", root.GetTransform());
    Place(hintPanel, {0.5f, 0}, {0.5f, 0}, {640, 96}, {0, Margin + 48});
    AddImage(hintPanel, kit.Sprite(*kit.interface, "PanelFace"), Palette::Surface, true).SetRaycastTarget(false);
    Korvo::UI::LabelHelper& hint = AddLabel(kit, hintPanel, "Label", BodySize, Palette::TextPrimary);
    Stretch(hint.GetGameObject()).SetSizeDelta({-48, -16});
    hint.SetLocalisationKey("ExploreScreen_Hint");
    screen.hint = &hintPanel;

    // The panel takes the pointer, so that a tap on it picks nothing behind it.
    GameObject& panel = AddPanelBody(kit, root, "Facts", PanelSize);
    auto& shape = panel.AddComponent<WindowShapeLayout>();
    shape.wide = {PanelSize, {640 - Margin - PanelSize.x / 2, 0}};
    shape.tall = {TallPanelSize, {0, -(640 - Margin - TallPanelSize.y / 2)}};

    GameObject& flag = GameObject::CreateUI("Flag", panel.GetTransform());
    Place(flag, {0.5f, 1}, {0.5f, 1}, {96, 72}, {0, -Padding - 36});
    Engine::Image& flagImage = AddImage(flag, nullptr, Engine::Color::White(), false);
    flagImage.SetPreserveAspect(true);
    flagImage.SetRaycastTarget(false);
    screen.flag = &flagImage;
    float top = Padding + 72 + 12;
    screen.countryName = &AddPanelLabel(kit, panel, "CountryName", 40, Palette::TextPrimary, top, 96);
    top += 96 + 8;
    const std::pair<const char*, Engine::Ref<Korvo::UI::LabelHelper>*> facts[] = {
        {"Capital", &screen.capital}, {"Currency", &screen.currency}, {"Population", &screen.population}, {"Area", &screen.area}};
    for (const auto& [name, slot] : facts) {
        Korvo::UI::LabelHelper& caption = AddPanelLabel(kit, panel, std::string(name) + "Caption", CaptionSize, Palette::TextSecondary, top, 26);
        caption.SetLocalisationKey(std::string("ExploreScreen_") + name);
        *slot = &AddPanelLabel(kit, panel, name, BodySize, Palette::TextPrimary, top + 26, 36);
        top += 26 + 36 + 4;
    }
    screen.factsPanel = &panel;
    panel.SetActive(false);
    root.SetActive(true);
}

} // namespace Zemlo::UI
