/*
 * Assembles the interface of play object by object from the sprites, sounds and animator
 * controllers of a shared LayoutKit. Each screen builder here hangs images, labels and animators
 * below one screen's root, stores pointers to them in the screen's public fields and activates the
 * root last, so code that runs on activation finds the fields filled. Build calls the builders in
 * order while the back-end scene is the active one. The prompt, answers, countdown and footer take
 * their positions from the constants below, so changing one height moves its neighbours too.
 */
#include "game/ui/BackendLayout.h"

#include <string>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/ParticleSystem.h"
#include "framework/audio/MusicConfig.h"
#include "framework/audio/SFXConfig.h"
#include "framework/core/GameStateSystem.h"
#include "framework/core/Systems.h"
#include "framework/input/InputSystem.h"
#include "framework/language/Localisation.h"
#include "framework/ui/ButtonAssociation.h"
#include "game/states/FrontendContent.h"
#include "game/states/InGameState.h"
#include "game/ui/AnswerButton.h"
#include "game/ui/ButtonType.h"
#include "game/ui/FlagImage.h"
#include "game/ui/GlobePlayLayout.h"
#include "game/ui/GridLayoutGroupAutoSizer.h"
#include "game/ui/InGameScreen_Backgrounds.h"
#include "game/ui/InGameScreen_Buttons.h"
#include "game/ui/InGameScreen_Footer.h"
#include "game/ui/InGameScreen_Footer_Practice.h"
#include "game/ui/MirroredInRightToLeft.h"
#include "game/ui/InGameScreen_Prompt.h"
#include "game/ui/LayoutKit.h"
#include "game/ui/ResultsLayout.h"
#include "game/ui/ReviewLayout.h"
#include "game/ui/LivesIcon.h"
#include "game/ui/WindowShapeLayout.h"

namespace Zemlo::UI {

namespace {

using Engine::GameObject;
using Engine::Vector2;

// The vertical budget of play, in canvas units from the bottom edge: the footer, the answers,
// the countdown bar above them and the prompt filling the rest.
constexpr float Margin = 24;
constexpr float FooterHeight = 72;
// The footer spans 24 to 96, so the answers start at 24 + 72 + 12 = 108. Wide answers then end at
// 108 + 248 = 356 and tall ones at 108 + 442 = 550.
constexpr float AnswersBottom = Margin + FooterHeight + 12;
constexpr float WideAnswersHeight = 248;
constexpr float TallAnswersHeight = 442;
// The globe's answers sit below the grid's top padding, low over the Earth.
constexpr float GlobeAnswersHeight = 260 + 148;
constexpr float BarGap = 12;
constexpr float BarHeight = 16;
// An answer's face inside its grid cell leaves this much of the cell free, the gutter between
// neighbours; its tick or cross and its key hint.
constexpr Vector2 AnswerInset{16, 8};
// AddAnswerButton takes the room for the mark and the hint off the text's width, so larger sizes
// here leave less space for long answers.
constexpr float MarkSize = 44;
constexpr float KeyHintSize = 36;
// The mark's and the key hint's distance from the face's edge.
constexpr float AnswerEdge = 14;

// The identifiers of the modes that have their own icon.
constexpr std::pair<const char*, const char*> ModeIcons[] = {
    {"capitalcities", "ModeCapitals"}, {"countries", "ModeCountries"}, {"currency", "ModeCurrencies"}, {"flags", "ModeFlags"},
    {"landmarks", "ModeLandmarks"},    {"people", "ModePeople"},       {"globe", "ModeGlobe"},           {"regions", "ModeRegions"},
};

// The music of each mode, by the identifier the footers look it up under.
constexpr std::pair<const char*, const char*> ModeMusic[] = {
    {"capitalcities", "Audio/Music/CapitalCities"}, {"countries", "Audio/Music/Countries"}, {"currency", "Audio/Music/Currency"},
    {"flags", "Audio/Music/Flags"},                 {"landmarks", "Audio/Music/Landmarks"}, {"people", "Audio/Music/People"},
    {"globe", "Audio/Music/Globe"},                 {"regions", "Audio/Music/Regions"},
};

// The controller's face button that answers each position: the left column west and south,
// the right column north and east.
constexpr Korvo::UI::ButtonAssociation::BindableControl AnswerControls[] = {
    Korvo::UI::ButtonAssociation::BindableControl::FaceButtonWest, Korvo::UI::ButtonAssociation::BindableControl::FaceButtonSouth,
    Korvo::UI::ButtonAssociation::BindableControl::FaceButtonNorth, Korvo::UI::ButtonAssociation::BindableControl::FaceButtonEast};

// The same buttons as the controller's prompts show them.
constexpr Korvo::Input::InputSystem::ControlType AnswerPrompts[] = {
    Korvo::Input::InputSystem::ControlType::FaceButtonWest, Korvo::Input::InputSystem::ControlType::FaceButtonSouth,
    Korvo::Input::InputSystem::ControlType::FaceButtonNorth, Korvo::Input::InputSystem::ControlType::FaceButtonEast};

const GameStates::InGameState& InGame() { return Korvo::Systems::Get<Korvo::GameStateSystem>()->GetState<GameStates::InGameState>(); }

// Loads the music of every mode in ModeMusic, whichever mode is being played, so an asset of the
// wrong type stops the build instead of going unnoticed until its mode is chosen: the cast to a
// reference throws std::bad_cast. Both footers fill their own table through this.
std::map<std::string, Engine::Ref<Korvo::Audio::MusicConfig>> MusicTable(const LayoutKit& kit) {
    std::map<std::string, Engine::Ref<Korvo::Audio::MusicConfig>> table;
    for (const auto& [guid, name] : ModeMusic) {
        table[guid] = &dynamic_cast<Korvo::Audio::MusicConfig&>(kit.store.Load(name));
    }
    return table;
}

// For decoration: with the raycast target off, the image does not catch presses meant for what
// lies under it. The callers here pass a null sprite for pictures whose content is not known yet
// and for the flat countdown fill.
Engine::Image& AddPlainImage(GameObject& object, std::shared_ptr<const Engine::Sprite> sprite, Engine::Color color, bool sliced) {
    Engine::Image& image = AddImage(object, std::move(sprite), color, sliced);
    image.SetRaycastTarget(false);
    return image;
}

// Safe-area scaling is switched off for this screen alone, because a backdrop has to reach the
// window's edges while the prompt, answers and footers should keep clear of them.
void BuildBackgrounds(const LayoutKit& kit) {
    auto& screen = MakeScreen<InGameScreen_Backgrounds>(kit, "InGameScreen_Backgrounds", -100, "Animators/Screen");
    screen.visibilityCondition = Korvo::UI::Screen::VisibilityCondition::ScriptControlsVisibility;
    screen.autoScaleToSafeArea = false;
    GameObject& root = screen.GetGameObject();
    Engine::Animator& animator = AddBackdrop(kit, root);
    screen.background = &animator;
    // The mode's picture, large and faint at the end side, under the shade and tint.
    GameObject& picture = GameObject::CreateUI("Picture", animator.GetTransform());
    // AddBackdrop has already made its own children and a new child goes last. Index 1 moves the
    // picture to just above the first of them, so the others still draw over it.
    picture.GetTransform().SetSiblingIndex(1);
    Place(picture, {1, 0.5f}, {1, 0.5f}, {520, 520}, {-200, 40});
    Engine::Image& image = AddPlainImage(picture, nullptr, Palette::Hex(0xFFFFFF, 0.05f), false);
    image.SetPreserveAspect(true);
    screen.picture = &image;
    // The image above starts without a sprite; this table offers the screen one for each mode
    // identifier. A mode missing from ModeIcons gets no entry.
    for (const auto& [guid, icon] : ModeIcons) {
        screen.pictures[guid] = kit.Sprite(*kit.icons, icon);
    }
    root.SetActive(true);
}

// Builds one panel with two contents over the same area: Plain, a picture or flag above a title,
// and Detail, a name above a portrait and a text. What the stage animator moves hangs on Stage and
// not on the root, which keeps it apart from the screen's own animator. The screen is returned
// because LayOutOverTheGlobe needs its panel and tint.
InGameScreen_Prompt& BuildPrompt(const LayoutKit& kit, bool globe, bool rightToLeft) {
    auto& screen = MakeScreen<InGameScreen_Prompt>(kit, "InGameScreen_Prompt", 0, "Animators/Screen");
    screen.visibilityCondition = Korvo::UI::Screen::VisibilityCondition::ScriptControlsVisibility;
    GameObject& root = screen.GetGameObject();

    // The panel and the glow behind it, which the stage's animator tints and lifts while the
    // screen is shown (the screen's own animator runs only while it comes and goes).
    GameObject& stage = GameObject::CreateUI("Stage", root.GetTransform());
    Stretch(stage);
    GameObject& tint = GameObject::CreateUI("Tint", stage.GetTransform());
    GameObject& panel = GameObject::CreateUI("Panel", stage.GetTransform());
    // The height, from the canvas's bottom edge, that the panel must stay above: answers, gap,
    // countdown bar, gap. Wide gives 108 + 248 + 12 + 16 + 12 = 396, tall 108 + 442 + 12 + 16 + 12
    // = 590.
    const float wideTop = AnswersBottom + WideAnswersHeight + BarGap + BarHeight + BarGap;
    const float tallTop = AnswersBottom + TallAnswersHeight + BarGap + BarHeight + BarGap;
    for (GameObject* object : {&tint, &panel}) {
        Place(*object, {0.5f, 1}, {0.5f, 1});
        if (globe) {
            continue; // laid out along the top beside the mini-map by GlobePlayLayout
        }
        // The sums take the canvas as 1280 by 720 when wide and 720 by 1280 when tall. Wide leaves
        // a height of 720 - 24 - 396 = 300, with the centre 24 + 150 = 174 below the top edge;
        // tall leaves 666, with the centre 357 below it. Positions are negative because the anchor
        // is at the top. The tint gets the same rect as the panel, so the glow stays centred
        // behind it.
        auto& shape = object->AddComponent<WindowShapeLayout>();
        const float wideHeight = 720 - Margin - wideTop;
        const float tallHeight = 1280 - Margin - tallTop;
        shape.wide = {{1280 - 2 * 32, wideHeight}, {0, -Margin - wideHeight / 2}};
        shape.tall = {{720 - 2 * 24, tallHeight}, {0, -Margin - tallHeight / 2}};
    }
    AddPlainImage(tint, kit.Sprite(*kit.interface, "Glow"), {0, 0, 0, 0}, true);
    AddPlainImage(panel, kit.Sprite(*kit.interface, "PanelFace"), Palette::Hex(0x172A55, 0.82f), true);

    // The counter in the top start corner.
    const Vector2 topStart = rightToLeft ? Vector2{1, 1} : Vector2{0, 1};
    Korvo::UI::LabelHelper& count = AddLabel(kit, panel, "QuestionCount", 22, Palette::TextSecondary);
    Place(count.GetGameObject(), topStart, topStart, {120, 40}, {(rightToLeft ? -1.0f : 1.0f) * (24 + 60), -(16 + 20)});
    screen.questionCountLabel = &count;
    Korvo::UI::LabelHelper& prompt = AddLabel(kit, panel, "Prompt", 36, Palette::TextPrimary);
    if (globe) {
        // Only the prompt: in the middle of the band, below the counter's row when it wraps.
        Place(prompt.GetGameObject(), {0, 0.5f}, {1, 0.5f}, {-2 * 24, 88}, {0, -8});
        prompt.Label()->SetWordWrapping(true);
    } else {
        // The counter ends 24 + 120 = 144 units from its edge, so leaving 150 free at both sides
        // keeps the prompt centred and clear of it in either reading direction. The prompt covers
        // 12 to 68 units below the panel's top, and the containers below start at 68 for that
        // reason.
        Place(prompt.GetGameObject(), {0, 1}, {1, 1}, {-2 * 150, 56}, {0, -(12 + 28)});
    }
    screen.promptLabel = &prompt;

    GameObject& plain = GameObject::CreateUI("Plain", panel.GetTransform());
    // Shrinking a stretched rect by 68 takes 34 off the top and 34 off the bottom; moving it down
    // by 34 then puts the whole cut at the top, under the prompt, and none at the bottom. The same
    // trick of shrinking and shifting by half places most of the stretched parts below.
    Stretch(plain).SetSizeDelta({-48, -(12 + 56)});
    RectOf(plain).SetAnchoredPosition({0, -(12 + 56) / 2.0f});
    screen.plainContainer = &RectOf(plain);
    GameObject& pictureObject = GameObject::CreateUI("Picture", plain.GetTransform());
    // These numbers are repeated in pictureWithTitle and in the flag's rect further down; the
    // three have to change together.
    Place(pictureObject, {0, 0}, {1, 1}, {0, -(64 + 12)}, {0, 32});
    Engine::Image& picture = AddPlainImage(pictureObject, nullptr, Engine::Color::White(), false);
    picture.SetPreserveAspect(true);
    screen.picture = &picture;
    // Without a title the picture takes its place too.
    screen.pictureWithTitle = {{0, -(64 + 12)}, {0, 32}};
    // With a title, the picture stops 70 units above the container's bottom, 10 above the title's
    // 60-unit row, and 6 below the top. Alone, it keeps just 6 free at both the top and the
    // bottom.
    screen.pictureAlone = {{0, -12}, {0, 0}};
    GameObject& flagObject = GameObject::CreateUI("Flag", plain.GetTransform());
    Place(flagObject, {0, 0}, {1, 1}, {0, -(64 + 12)}, {0, 32});
    auto& flag = flagObject.AddComponent<FlagImage>();
    flag.SetRaycastTarget(false);
    screen.flagPicture = &flag;
    Korvo::UI::LabelHelper& title = AddLabel(kit, plain, "Title", TitleSize, Palette::TextPrimary);
    Place(title.GetGameObject(), {0, 0}, {1, 0}, {0, 60}, {0, 30});
    screen.titleLabel = &title;

    // People: the name above the portrait and what they are known for beside it.
    GameObject& detail = GameObject::CreateUI("Detail", panel.GetTransform());
    Stretch(detail).SetSizeDelta({-48, -(12 + 56)});
    RectOf(detail).SetAnchoredPosition({0, -(12 + 56) / 2.0f});
    screen.detailContainer = &RectOf(detail);
    Korvo::UI::LabelHelper& detailTitle = AddLabel(kit, detail, "Title", TitleSize, Palette::TextPrimary);
    Place(detailTitle.GetGameObject(), {0, 1}, {1, 1}, {0, 60}, {0, -30});
    screen.detailTitleLabel = &detailTitle;
    GameObject& portraitObject = GameObject::CreateUI("Picture", detail.GetTransform());
    // The portrait takes two fifths of the width and the text the rest, by anchors, so the split
    // holds at any panel width. The 12 units taken off each width leave 6 at either side, so 12
    // lie between the two. The 72 taken off the top are the 60-unit name and a gap of 12.
    Place(portraitObject, {0, 0}, {0.4f, 1}, {-12, -(60 + 12)}, {0, -36});
    Engine::Image& portrait = AddPlainImage(portraitObject, nullptr, Engine::Color::White(), false);
    portrait.SetPreserveAspect(true);
    screen.detailPicture = &portrait;
    Korvo::UI::LabelHelper& extra = AddLabel(kit, detail, "ExtraInfo", BodySize, Palette::TextSecondary);
    Place(extra.GetGameObject(), {0.4f, 0}, {1, 1}, {-12, -(60 + 12)}, {0, -36});
    extra.Label()->SetWordWrapping(true);
    screen.extraInfoLabel = &extra;
    // The stage's controller, given once the "Panel" and "Tint" it moves are there.
    auto& stageAnimator = stage.AddComponent<Engine::Animator>();
    stageAnimator.SetController(kit.Controller("Animators/Prompt"));
    screen.stageAnimator = &stageAnimator;
    root.SetActive(true);
    return screen;
}

// Builds one answer and hands its parts back through `components`. The grid sets the rect of the
// outer object, which holds the button and its animator; all that is seen hangs on Body, so it can
// be inset and slide without working against the grid's layout.
Korvo::UI::KorvoButton& AddAnswerButton(const LayoutKit& kit, GameObject& grid, int index, bool rightToLeft,
                                         InGameScreen_Buttons::AnswerButtonComponents& components) {
    GameObject& object = GameObject::CreateUI("Answer" + std::to_string(index + 1), grid.GetTransform());
    object.AddComponent<Engine::CanvasGroup>();
    // What the player sees, inset in the grid's cell; it slides when the answer is revealed.
    GameObject& body = GameObject::CreateUI("Body", object.GetTransform());
    // The inset is shared by opposite edges: 8 units free at the left and right, 4 above and
    // below.
    Stretch(body).SetSizeDelta({-AnswerInset.x, -AnswerInset.y});
    GameObject& glow = GameObject::CreateUI("Glow", body.GetTransform());
    // The glow reaches 18 units past the face on every side and the shadow 10, lowered by 4. Both
    // objects are made before the faces so that they lie behind them; the glow's image is added
    // only further down, but it is the order of the objects that counts.
    Stretch(glow).SetSizeDelta({36, 36});
    GameObject& shadow = GameObject::CreateUI("Shadow", body.GetTransform());
    Stretch(shadow).SetSizeDelta({20, 20});
    RectOf(shadow).SetAnchoredPosition({0, -4});
    AddPlainImage(shadow, kit.Sprite(*kit.interface, "ButtonShadow"), {0, 0, 0, 0.35f}, true);

    // Stacks a face over the whole body. The three share one rect, and the positive and negative
    // ones come later and so cover the neutral one. Only the neutral face keeps its raycast
    // target, since it is the button's target graphic and one face is enough to catch presses.
    auto faceFor = [&](const char* name, Engine::Color colour) -> Engine::Image& {
        GameObject& face = GameObject::CreateUI(name, body.GetTransform());
        Stretch(face);
        return AddImage(face, kit.Sprite(*kit.interface, "ButtonFace"), colour, true);
    };
    Engine::Image& neutral = faceFor("NeutralFace", Palette::AnswerFace);
    Engine::Image& positive = faceFor("PositiveFace", Palette::RightFill);
    Engine::Image& negative = faceFor("NegativeFace", Palette::WrongFill);
    positive.SetRaycastTarget(false);
    negative.SetRaycastTarget(false);

    auto& button = object.AddComponent<Korvo::UI::KorvoButton>();
    button.targetGraphic = &neutral;
    Tint(button, {Engine::Color::White(), Palette::Hex(0xDCE4F7), Palette::Hex(0xC4D0EC), Engine::Color::White(), Engine::Color::Black()});
    // AnswerControls and AnswerPrompts have four entries each, so `index` must be 0 to 3. Both
    // lists must keep the same order, or an answer would show one controller button and react to
    // another.
    object.AddComponent<Korvo::UI::ButtonAssociation>().controlAssociation = AnswerControls[index];

    // The mark stands at the end side of the text, the key hint at its start side; the text takes
    // all the width between them.
    const Vector2 endSide = rightToLeft ? Vector2{0, 0.5f} : Vector2{1, 0.5f};
    const Vector2 startSide = rightToLeft ? Vector2{1, 0.5f} : Vector2{0, 0.5f};
    const float towardsEnd = rightToLeft ? -1.0f : 1.0f;
    constexpr float hintRoom = AnswerEdge + KeyHintSize + 8;
    constexpr float markRoom = AnswerEdge + MarkSize + 8;
    Korvo::UI::LabelHelper& label = AddLabel(kit, body, "Label", ButtonTextSize, Engine::Color::Black());
    // The hint needs 14 + 36 + 8 = 58 units and the mark 14 + 44 + 8 = 66, so the text is 124
    // narrower than the body. Its centre moves by (58 - 66) / 2 = -4 along the reading direction,
    // which puts the text's edges exactly 58 from the start side and 66 from the end side.
    Stretch(label.GetGameObject()).SetSizeDelta({-(hintRoom + markRoom), -8});
    RectOf(label.GetGameObject()).SetAnchoredPosition({towardsEnd * (hintRoom - markRoom) / 2, 0});
    label.Label()->SetWordWrapping(true);
    auto& type = object.AddComponent<ButtonType>();
    type.label = label.Label();

    auto& answer = object.AddComponent<AnswerButton>();
    answer.buttonType = &type;
    answer.neutralBackground = &neutral;
    answer.positiveBackground = &positive;
    answer.negativeBackground = &negative;
    answer.glow = &AddPlainImage(glow, kit.Sprite(*kit.interface, "Glow"), Palette::RightGlow, true);
    // Tick and cross share one place, as an answer shows at most one of them. The name serves both
    // as the object's name and as the icon's; the string_view below makes the comparison one of
    // characters and not of pointers.
    for (const char* mark : {"Tick", "Cross"}) {
        GameObject& markObject = GameObject::CreateUI(mark, body.GetTransform());
        Place(markObject, endSide, endSide, {MarkSize, MarkSize}, {-towardsEnd * (AnswerEdge + MarkSize / 2), 0});
        Engine::Image& image = AddPlainImage(markObject, kit.Sprite(*kit.icons, mark), Palette::TextPrimary, false);
        (std::string_view(mark) == "Tick" ? answer.tick : answer.cross) = &image;
    }
    // The starting look is set only now because these calls work on the backgrounds and marks
    // assigned above.
    answer.SetButtonType(ButtonType::ButtonBackgroundType::NeutralYellow);
    answer.SetMark(AnswerButton::Mark::None);

    // The key that answers here: a grey key cap with its digit, or the controller's button glyph.
    GameObject& hint = GameObject::CreateUI("KeyHint", body.GetTransform());
    Place(hint, startSide, startSide, {KeyHintSize, KeyHintSize}, {towardsEnd * (AnswerEdge + KeyHintSize / 2), 0});
    Engine::Image& cap = AddPlainImage(hint, kit.Sprite(*kit.interface, "ButtonFace"), Palette::NeutralGrey.normal, true);
    Korvo::UI::LabelHelper& hintLabel = AddLabel(kit, hint, "Key", CaptionSize, Palette::TextPrimary);
    Stretch(hintLabel.GetGameObject()).SetSizeDelta({8, 8});
    hintLabel.settings.controlType = AnswerPrompts[index];

    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(kit.Controller("Animators/AnswerButton"));
    // Filled by position, so this list must follow the order of the members in
    // AnswerButtonComponents; two pointers of the same type, such as the two labels, could be
    // swapped without a compile error.
    components = {&button, &answer, &label, &animator, &RectOf(body), &hintLabel, &cap};
    return button;
}

// Adds a particle system in the middle of the screen. An asset that is not a particle effect
// throws std::bad_cast. Raycasts are off because the effects lie over the answers and would
// otherwise take their presses.
Engine::ParticleSystem& AddEffect(const LayoutKit& kit, GameObject& root, const char* name, const char* effect) {
    GameObject& object = GameObject::CreateUI(name, root.GetTransform());
    Place(object, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    auto& system = object.AddComponent<Engine::ParticleSystem>();
    system.effect = &dynamic_cast<Engine::ParticleEffect&>(kit.store.Load(effect));
    system.SetRaycastTarget(false);
    return system;
}

// Builds the answers, the countdown bar, the points popup and the effects. Globe mode changes only
// the height of the wide shape and the bar's parent and place; the buttons are the same in both.
// The screen is returned for LayOutOverTheGlobe.
InGameScreen_Buttons& BuildButtons(const LayoutKit& kit, bool globe, bool rightToLeft) {
    auto& screen = MakeScreen<InGameScreen_Buttons>(kit, "InGameScreen_Buttons", 1, "Animators/Screen");
    // The answers come and go with every question, whose own sounds say enough.
    screen.transitionIn = nullptr;
    screen.transitionOut = nullptr;
    screen.visibilityCondition = Korvo::UI::Screen::VisibilityCondition::ScriptControlsVisibility;
    GameObject& root = screen.GetGameObject();

    GameObject& answers = GameObject::CreateUI("Answers", root.GetTransform());
    Place(answers, {0.5f, 0}, {0.5f, 0});
    auto& shape = answers.AddComponent<WindowShapeLayout>();
    const float wideHeight = globe ? GlobeAnswersHeight : WideAnswersHeight;
    // Placing the centre half a height above AnswersBottom keeps the lower edge at 108 in every
    // shape: the centre is at 108 + 124 = 232 when wide, 108 + 204 = 312 when wide over the globe
    // and 108 + 221 = 329 when tall.
    shape.wide = {{GridLayoutGroupAutoSizer::MinParentWidth, wideHeight}, {0, AnswersBottom + wideHeight / 2}};
    shape.tall = {{GridLayoutGroupAutoSizer::MinParentWidth, TallAnswersHeight}, {0, AnswersBottom + TallAnswersHeight / 2}};
    GameObject& panel = GameObject::CreateUI("Background", answers.GetTransform());
    Stretch(panel);
    screen.answersBackground = &AddPlainImage(panel, kit.Sprite(*kit.interface, "PanelFace"), Palette::Hex(0x172A55, 0.82f), true);

    // The countdown bar just above the answers, or under the prompt's band over the globe.
    GameObject& bar = GameObject::CreateUI("Countdown", globe ? root.GetTransform() : answers.GetTransform());
    // As a child of the answers the bar follows them through both window shapes: it starts 12
    // units above their top edge and is 16 high, so 368 to 384 when wide, which leaves the 12-unit
    // gap below the prompt's panel at 396. Over the globe it must be a direct child of the root
    // under the name "Countdown", because LayOutOverTheGlobe finds it by that path.
    if (globe) {
        Place(bar, {0.5f, 1}, {0.5f, 1}); // under the prompt's band, laid out by GlobePlayLayout
    } else {
        Place(bar, {0, 1}, {1, 1}, {-2 * 46, BarHeight}, {0, BarGap + BarHeight / 2});
    }
    AddPlainImage(bar, kit.Sprite(*kit.interface, "Pill"), Palette::SurfaceRaised, true);
    GameObject& fillObject = GameObject::CreateUI("Fill", bar.GetTransform());
    Stretch(fillObject).SetSizeDelta({-4, -4});
    Engine::Image& fill = AddPlainImage(fillObject, nullptr, Palette::Accent, false);
    // A horizontal fill lets the bar run down through its fill amount alone, with its rect
    // unchanged.
    fill.SetType(Engine::ImageType::Filled);
    fill.SetFillMethod(Engine::FillMethod::Horizontal);
    screen.countdownFill = &fill;
    // Every object given the Animators/Visibility controller here also gets a canvas group, added
    // before the animator; keep the pair when adding another.
    bar.AddComponent<Engine::CanvasGroup>();
    auto& barAnimator = bar.AddComponent<Engine::Animator>();
    barAnimator.SetController(kit.Controller("Animators/Visibility"));
    screen.countdownAnimator = &barAnimator;

    GameObject& grid = GameObject::CreateUI("Grid", answers.GetTransform());
    Stretch(grid);
    auto& sizer = grid.AddComponent<GridLayoutGroupAutoSizer>();
    sizer.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    screen.answerGrid = &sizer;
    for (int i = 0; i < InGameScreen_Buttons::NumOfAnswers; ++i) {
        AddAnswerButton(kit, grid, i, rightToLeft, screen.answerButtons[i]);
    }
    // Must follow the loop, which fills answerButtons.
    screen.firstSelectedButton = screen.answerButtons[0].button.Get();

    // The points that fly up from a right answer, and the effects drawn over the answers.
    GameObject& popup = GameObject::CreateUI("PointsPopup", root.GetTransform());
    Place(popup, {0.5f, 0.5f}, {0.5f, 0.5f}, {240, 64});
    // The pivot is at the middle of the bottom edge, so placing the popup sets the point that the
    // points rise from. The label sits on the popup's top edge, so its text spans 64 to 128 units
    // above that point.
    RectOf(popup).SetPivot({0.5f, 0});
    popup.AddComponent<Engine::CanvasGroup>();
    Korvo::UI::LabelHelper& points = AddLabel(kit, popup, "Points", TitleSize, Palette::Gold);
    Place(points.GetGameObject(), {0, 1}, {1, 1}, {0, 64}, {0, 32});
    points.Label()->SetUnderlay(Engine::TextUnderlay{.colour = {0, 0, 0, 200}, .offsetX = 0, .offsetY = 2, .dilate = 2, .softness = 2});
    screen.pointsPopup = &RectOf(popup);
    screen.pointsLabel = &points;
    auto& popupAnimator = popup.AddComponent<Engine::Animator>();
    popupAnimator.SetController(kit.Controller("Animators/Visibility"));
    screen.pointsAnimator = &popupAnimator;
    screen.answerEffect = &AddEffect(kit, root, "AnswerBurst", "Effects/AnswerSparkleBurst");
    screen.tapEffect = &AddEffect(kit, root, "AnswerTap", "Effects/AnswerTap");
    screen.sparkleLoopEffect = &AddEffect(kit, root, "SparkleLoop", "Effects/AnswerSparkleLoop");

    screen.rightAnswerSFX = kit.Sound("Audio/SFX/AnswerRight");
    screen.wrongAnswerSFX = kit.Sound("Audio/SFX/AnswerWrong");
    screen.sparklesSFX = kit.Sound("Audio/SFX/Sparkles");
    root.SetActive(true);
    return screen;
}

// Over the globe: the prompt's band and the countdown bar beside the mini-map, and the part of
// the window the answers leave free for the lit country.
void LayOutOverTheGlobe(InGameScreen_Prompt& prompt, InGameScreen_Buttons& buttons) {
    // The paths below depend on the object names and nesting chosen in BuildPrompt and
    // BuildButtons, so a renamed "Stage", "Panel", "Tint" or "Countdown" has to be changed here
    // too. Both screens are already active at this point, so the component gets its fields only
    // after it has been added to a live object.
    auto& layout = prompt.GetGameObject().AddComponent<GlobePlayLayout>();
    layout.band = &RectOf(prompt.GetTransform().Find("Stage/Panel")->GetGameObject());
    layout.bandGlow = &RectOf(prompt.GetTransform().Find("Stage/Tint")->GetGameObject());
    layout.countdown = &RectOf(buttons.GetTransform().Find("Countdown")->GetGameObject());
    layout.answers = buttons.answerGrid;
}

// A white pill of the footer whose colour the footer flashes, with black content.
GameObject& AddFooterBox(const LayoutKit& kit, GameObject& strip, const char* name, Vector2 anchor, Vector2 size, Vector2 position) {
    GameObject& box = GameObject::CreateUI(name, strip.GetTransform());
    Place(box, anchor, anchor, size, position);
    AddPlainImage(box, kit.Sprite(*kit.interface, "ButtonFace"), Engine::Color::White(), true);
    return box;
}

// The boxes are placed by hand with gaps of 16. From the left edge, the lives cover 0 to 180 and
// the streak 196 to 326; from the right edge, the pause button covers 0 to 72 and the score 88 to
// 278. The widths are written out again in the neighbours' positions, so resizing one box means
// changing the next one's offset.
void BuildFooter(const LayoutKit& kit) {
    auto& screen = MakeScreen<InGameScreen_Footer>(kit, "InGameScreen_Footer", 2, "Animators/Screen");
    screen.visibilityCondition = Korvo::UI::Screen::VisibilityCondition::ScriptControlsVisibility;
    GameObject& root = screen.GetGameObject();
    GameObject& strip = GameObject::CreateUI("Footer", root.GetTransform());
    Place(strip, {0, 0}, {1, 0}, {-2 * 24, FooterHeight}, {0, Margin + FooterHeight / 2});

    // Lives: a red glow behind the box while a wrong answer shows, three hearts inside.
    GameObject& alert = GameObject::CreateUI("LivesAlert", strip.GetTransform());
    // Made before the box so that it lies behind it. With the same centre and 220 by 100 against
    // 180 by 60, the glow shows 20 units on every side.
    Place(alert, {0, 0.5f}, {0, 0.5f}, {220, 100}, {90, 0});
    AddPlainImage(alert, kit.Sprite(*kit.interface, "Glow"), Palette::Hex(0xFF5A4F, 0.9f), true);
    alert.AddComponent<Engine::CanvasGroup>();
    auto& alertAnimator = alert.AddComponent<Engine::Animator>();
    alertAnimator.SetController(kit.Controller("Animators/Visibility"));
    screen.livesPanelAnimator = &alertAnimator;
    GameObject& lives = AddFooterBox(kit, strip, "Lives", {0, 0.5f}, {180, 60}, {90, 0});
    // AddFooterBox returns the object, so its image is fetched back here for the screen to
    // recolour; the streak and the score do the same.
    screen.livesBackground = lives.GetComponent<Engine::Image>();
    // Offsets of -52, 0 and 52 with icons 44 wide leave 8 units between the hearts; the row takes
    // 148 of the box's 180.
    for (int i = 0; i < 3; ++i) {
        GameObject& heart = GameObject::CreateUI("Life" + std::to_string(i + 1), lives.GetTransform());
        Place(heart, {0.5f, 0.5f}, {0.5f, 0.5f}, {44, 44}, {static_cast<float>(i - 1) * 52.0f, 0});
        AddPlainImage(heart, kit.Sprite(*kit.icons, "Life"), Palette::Hex(0xB7352B), false);
        heart.AddComponent<Engine::CanvasGroup>();
        auto& animator = heart.AddComponent<Engine::Animator>();
        animator.SetController(kit.Controller("Animators/Visibility"));
        auto& icon = heart.AddComponent<LivesIcon>();
        icon.animator = &animator;
        screen.lifeIcons[i] = &icon;
    }

    GameObject& streak = AddFooterBox(kit, strip, "Streak", {0, 0.5f}, {130, 60}, {180 + 16 + 65, 0});
    screen.streakBackground = streak.GetComponent<Engine::Image>();
    GameObject& flame = GameObject::CreateUI("Icon", streak.GetTransform());
    Place(flame, {0, 0.5f}, {0, 0.5f}, {36, 36}, {12 + 18, 0});
    AddPlainImage(flame, kit.Sprite(*kit.icons, "Streak"), Palette::Hex(0xD9480F), false);
    Korvo::UI::LabelHelper& multiplier = AddLabel(kit, streak, "Multiplier", ButtonTextSize, Engine::Color::Black());
    // The flame ends 48 units into the box. Taking 56 off the width and moving the centre 24 to
    // the right makes the text run from 52 units in to 4 before the right edge.
    Place(multiplier.GetGameObject(), {0, 0}, {1, 1}, {-56, 0}, {24, 0});
    screen.streakLabel = &multiplier;

    GameObject& score = AddFooterBox(kit, strip, "Score", {1, 0.5f}, {190, 60}, {-(72 + 16 + 95), 0});
    screen.scoreBackground = score.GetComponent<Engine::Image>();
    Korvo::UI::LabelHelper& scoreLabel = AddLabel(kit, score, "Value", ButtonTextSize, Engine::Color::Black());
    Stretch(scoreLabel.GetGameObject()).SetSizeDelta({-24, 0});
    screen.scoreLabel = &scoreLabel;

    Korvo::UI::KorvoButton& pause = AddIconButton(kit, strip, "PauseButton", "Pause");
    Place(pause.GetGameObject(), {1, 0.5f}, {1, 0.5f}, {72, 72}, {-36, 0});
    pause.GetGameObject().AddComponent<Korvo::UI::ButtonAssociation>().controlAssociation =
        Korvo::UI::ButtonAssociation::BindableControl::Start;
    screen.pauseButton = &pause;

    screen.scoreTickSFX = kit.Sound("Audio/SFX/ScoreTick");
    screen.streakSFX = kit.Sound("Audio/SFX/Streak");
    screen.lifeLostSFX = kit.Sound("Audio/SFX/LifeLost");
    screen.music = MusicTable(kit);
    root.SetActive(true);
}

// Built in every mode alongside the other footer, with scripts deciding when it is shown. The
// button's centre is 60 units from both edges, so it spans 24 to 96, the same height range as the
// other footer's strip.
void BuildPracticeFooter(const LayoutKit& kit) {
    auto& screen = MakeScreen<InGameScreen_Footer_Practice>(kit, "InGameScreen_Footer_Practice", 2, "Animators/Screen");
    screen.visibilityCondition = Korvo::UI::Screen::VisibilityCondition::ScriptControlsVisibility;
    GameObject& root = screen.GetGameObject();
    Korvo::UI::KorvoButton& back = AddIconButton(kit, root, "BackButton", "Back");
    Place(back.GetGameObject(), {0, 0}, {0, 0}, {72, 72}, {Margin + 36, Margin + 36});
    // At the bottom start corner, its arrow to the start side: bottom right in right-to-left languages.
    back.GetGameObject().AddComponent<MirroredInRightToLeft>().icon = back.GetTransform().Find("Icon");
    back.GetGameObject().AddComponent<Korvo::UI::ButtonAssociation>().controlAssociation =
        Korvo::UI::ButtonAssociation::BindableControl::Start;
    screen.backButton = &back;
    screen.music = MusicTable(kit);
    root.SetActive(true);
}

} // namespace

void BackendLayout::Build(Engine::DataAssetStore& store) {
    const Engine::Scene backend = Engine::SceneManager::GetSceneByName(GameStates::FrontendContent::BackendScene);
    if (!backend.IsLoaded()) {
        // Checked before anything is changed, so this error leaves the active scene as it was.
        throw Engine::InvalidOperationError("The back end's screens need the scene '" + GameStates::FrontendContent::BackendScene + "' loaded");
    }
    const Engine::Scene previous = Engine::SceneManager::GetActiveScene();
    // New objects go into the active scene, so the back end's has to be active for as long as the
    // builders run; that way the screens are unloaded along with it.
    Engine::SceneManager::SetActiveScene(backend);
    try {
        // Loaded inside the try block, so an asset that fails to load also puts the active scene
        // back.
        const LayoutKit kit = LayoutKit::Load(store);
        // The mode is read once and decides which layout is built, so playing a different mode
        // needs a fresh Build. The reading direction below is fixed in the same way for the prompt
        // and the answers.
        const bool globe = InGame().IsGlobeMode();
        BuildBackgrounds(kit);
        const bool rightToLeft = Korvo::Language::Localisation::IsLanguageRightToLeftReadingOrder(
            Korvo::Language::Localisation::CurrentSystemLanguage());
        InGameScreen_Prompt& prompt = BuildPrompt(kit, globe, rightToLeft);
        InGameScreen_Buttons& buttons = BuildButtons(kit, globe, rightToLeft);
        // Needs both screens finished, since it ties parts of the one to parts of the other.
        if (globe) {
            LayOutOverTheGlobe(prompt, buttons);
        }
        BuildFooter(kit);
        BuildPracticeFooter(kit);
        BuildResultsScreens(kit);
        BuildReviewScreen(kit);
    } catch (...) {
        // The error goes on to the caller with the previous scene active again. Screens finished
        // before it stay in the back-end scene.
        Engine::SceneManager::SetActiveScene(previous);
        throw;
    }
    Engine::SceneManager::SetActiveScene(previous);
}

} // namespace Zemlo::UI
