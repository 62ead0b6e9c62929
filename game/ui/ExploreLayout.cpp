#include "game/ui/ExploreLayout.h"

#include "game/ui/ExploreGlobeInput.h"
#include "game/ui/ExploreScreen.h"
#include "game/ui/MirroredInRightToLeft.h"
#include "game/ui/WindowShapeLayout.h"

namespace Zemlo::UI {

namespace {

using Engine::GameObject;
using Engine::Vector2;

// The facts panel: beside the globe at the end of a wide window, along the bottom of a tall one.
constexpr Vector2 PanelSize{420, 520};
constexpr Vector2 TallPanelSize{656, 300};
constexpr float Margin = 32;
constexpr float Padding = 32;

// Centred in its parent, with one size and position in a wide window and others in a tall one,
// mirrored in a right-to-left language (the panel stays at the end side, the flag before the name,
// the first column at the start side).
void Shaped(GameObject& object, WindowShapeLayout::Shape wide, WindowShapeLayout::Shape tall) {
    Place(object, {0.5f, 0.5f}, {0.5f, 0.5f}, wide.size, wide.position);
    auto& shape = object.AddComponent<WindowShapeLayout>();
    shape.wide = wide;
    shape.tall = tall;
    object.AddComponent<MirroredInRightToLeft>();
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
    Shaped(panel, {PanelSize, {640 - Margin - PanelSize.x / 2, 0}}, {TallPanelSize, {0, -(640 - Margin - TallPanelSize.y / 2)}});

    // Wide: flag, name and the four facts stacked. Tall: flag and name side by side above the
    // facts in two columns, so that the panel leaves most of the window to the globe.
    GameObject& flag = GameObject::CreateUI("Flag", panel.GetTransform());
    Shaped(flag, {{96, 72}, {0, 260 - Padding - 36}}, {{96, 72}, {-328 + Padding + 48, 150 - Padding - 36}});
    Engine::Image& flagImage = AddImage(flag, nullptr, Engine::Color::White(), false);
    flagImage.SetPreserveAspect(true);
    flagImage.SetRaycastTarget(false);
    screen.flag = &flagImage;
    Korvo::UI::LabelHelper& name = AddLabel(kit, panel, "CountryName", 40, Palette::TextPrimary);
    Shaped(name.GetGameObject(), {{PanelSize.x - 2 * Padding, 96}, {0, 260 - 116 - 48}}, {{480, 72}, {56, 150 - Padding - 36}});
    screen.countryName = &name;
    const std::pair<const char*, Engine::Ref<Korvo::UI::LabelHelper>*> facts[] = {
        {"Capital", &screen.capital}, {"Currency", &screen.currency}, {"Population", &screen.population}, {"Area", &screen.area}};
    for (int i = 0; i < 4; ++i) {
        const auto& [fact, slot] = facts[i];
        // Wide: row i. Tall: column i % 2 of row i / 2.
        const float wideTop = 260 - 220 - static_cast<float>(i) * 66;
        const float tallTop = 150 - 134 - static_cast<float>(i / 2) * 66;
        const float tallX = i % 2 == 0 ? -152 : 152;
        const Vector2 wideSize{PanelSize.x - 2 * Padding, 0};
        Korvo::UI::LabelHelper& caption = AddLabel(kit, panel, std::string(fact) + "Caption", CaptionSize, Palette::TextSecondary);
        Shaped(caption.GetGameObject(), {{wideSize.x, 26}, {0, wideTop - 13}}, {{288, 26}, {tallX, tallTop - 13}});
        caption.SetLocalisationKey(std::string("ExploreScreen_") + fact);
        Korvo::UI::LabelHelper& value = AddLabel(kit, panel, fact, BodySize, Palette::TextPrimary);
        Shaped(value.GetGameObject(), {{wideSize.x, 36}, {0, wideTop - 26 - 18}}, {{288, 36}, {tallX, tallTop - 26 - 18}});
        *slot = &value;
    }
    screen.factsPanel = &panel;
    panel.SetActive(false);
    root.SetActive(true);
}

} // namespace Zemlo::UI
