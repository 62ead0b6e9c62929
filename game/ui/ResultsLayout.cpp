/*
 * Builds two screens as trees of UI objects. Each builder makes a screen component, hangs labels,
 * rows and buttons under its root, stores pointers to them in the screen's fields, and activates
 * the root last. The icon sheet is registered before either screen is built, because their icon
 * labels refer to it by name and index. Positions are those of an element's centre, so a sum such
 * as 32 + 36 is a margin plus half the element's height.
 */
#include "game/ui/ResultsLayout.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/ParticleSystem.h"
#include "framework/audio/SFXConfig.h"
#include "game/ui/DailyScoreTargetScreen.h"
#include "game/ui/PostGameScreen.h"
#include "game/ui/PostGameScreenBonusContainer.h"
#include "game/ui/WindowShapeLayout.h"

namespace Zemlo::UI {

namespace {

using Engine::GameObject;
using Engine::Vector2;

// The cast is to a reference, so an asset of another type throws std::bad_cast here instead of
// leaving a null sound on the screen.
Korvo::Audio::SFXConfig* Sound(const LayoutKit& kit, const char* name) {
    return &dynamic_cast<Korvo::Audio::SFXConfig&>(kit.store.Load(std::string("Audio/SFX/") + name));
}

// A label whose "{1}" becomes an icon of the results' sheet.
Korvo::UI::LabelHelper& AddIconLabel(const LayoutKit& kit, GameObject& parent, const std::string& name, float size, Engine::Color color,
                                     int iconIndex) {
    Korvo::UI::LabelHelper& label = AddLabel(kit, parent, name, size, color);
    // These settings only say which icon to use; the text set later must hold "{1}" for the icon
    // to have a place.
    label.settings.performSpriteSheetIconReplacement = true;
    label.settings.spriteSheetName = ResultIconsSheet;
    label.settings.spriteSheetIconIndex = iconIndex;
    label.settings.tintIconToTextColour = true;
    return label;
}

// The icons the results' labels show, in the order their indices name.
void RegisterResultIcons(const LayoutKit& kit) {
    // The position in this list is the icon's index: Life is 0, Trophy 2 (ScoreIconIndex), Cross 4
    // and Tick 5. The review cards use 4 and 5 as plain numbers, so a new name belongs at the end;
    // one put in earlier would shift the icons of existing labels.
    std::vector<std::shared_ptr<const Engine::Sprite>> sprites;
    for (const char* name : {"Life", "Streak", "Trophy", "Leaderboard", "Cross", "Tick"}) {
        sprites.push_back(kit.Sprite(*kit.icons, name));
    }
    Engine::SpriteAssets::Register(ResultIconsSheet, std::make_shared<Engine::SpriteSheet>(kit.icons->Texture(), std::move(sprites)));
}

// A row that the reveal animator slides in: a rounded background and its label.
PostGameScreenBonusContainer& AddBonusRow(const LayoutKit& kit, GameObject& root, const std::string& name, const char* key, float y) {
    // The row and its parts are made first and then handed to the container as pointers, so the
    // container can recolour the background and change the label without searching for them.
    GameObject& row = GameObject::CreateUI(name, root.GetTransform());
    Place(row, {0.5f, 0.5f}, {0.5f, 0.5f}, {560, 56}, {0, y});
    row.AddComponent<Engine::CanvasGroup>();
    GameObject& face = GameObject::CreateUI("Background", row.GetTransform());
    Stretch(face);
    Engine::Image& background = AddImage(face, kit.Sprite(*kit.interface, "ButtonFace"), Palette::SurfaceRaised, true);
    // The background is decoration, so it lets the pointer through.
    background.SetRaycastTarget(false);
    Korvo::UI::LabelHelper& label = AddIconLabel(kit, row, "Label", BodySize, Palette::TextPrimary, PostGameScreenBonusContainer::NotCompletedIconIndex);
    // Against stretched anchors a negative size is an inset: the label is 520 by 48 inside the 560
    // by 56 row, 20 units in from the sides and 4 from top and bottom.
    Stretch(label.GetGameObject()).SetSizeDelta({-40, -8});
    label.SetLocalisationKey(key);
    auto& container = row.AddComponent<PostGameScreenBonusContainer>();
    container.animator = &row.AddComponent<Engine::Animator>();
    container.animator->SetController(kit.Controller("Animators/RevealRow"));
    container.background = &background;
    container.label = &label;
    container.completedColour = Palette::Hex(0x1C8247);
    // This is the colour the background was created with, and the label starts with the not
    // completed icon, so a new row already looks like a missed bonus.
    container.notCompletedColour = Palette::SurfaceRaised;
    return container;
}

// Adds the particle object as a strip of no height across the full width, 40 units above the
// root's top edge, so that it lies outside the screen's area.
void AddConfetti(const LayoutKit& kit, GameObject& root, PostGameScreen& screen) {
    GameObject& object = GameObject::CreateUI("Confetti", root.GetTransform());
    Place(object, {0, 1}, {1, 1}, {0, 0}, {0, 40});
    auto& particles = object.AddComponent<Engine::ParticleSystem>();
    particles.effect = &dynamic_cast<Engine::ParticleEffect&>(kit.store.Load("Effects/PostGameConfetti"));
    particles.SetSprite(kit.Sprite(*kit.interface, "Confetti"));
    particles.SetRaycastTarget(false);
    screen.bgParticles = &particles;
}

// Builds the post-game screen from top to bottom: headline, score, high score, four bonus rows and
// the button group. The confetti is added before them, so it precedes them among the root's
// children.
void BuildPostGame(const LayoutKit& kit) {
    PostGameScreen& screen = MakeScreen<PostGameScreen>(kit, "PostGameScreen", 0, "Animators/Screen");
    screen.gameStatesToShowIn = {"GameStates.PostGameState"};
    GameObject& root = screen.GetGameObject();
    AddConfetti(kit, root, screen);

    Korvo::UI::LabelHelper& title = AddLabel(kit, root, "Headline", TitleSize, Palette::TextPrimary);
    Place(title.GetGameObject(), {0, 1}, {1, 1}, {-64, 72}, {0, -(32 + 36)});
    screen.wellDoneLabel = &title;
    // Alternative headlines, held apart for a game with a score and one without; the two lists
    // need not be of equal length.
    screen.didScoreTitleKeys = {"PostGameScreen_Title_Scored1", "PostGameScreen_Title_Scored2", "PostGameScreen_Title_Scored3"};
    screen.didntScoreTitleKeys = {"PostGameScreen_Title_NotScored1", "PostGameScreen_Title_NotScored2"};

    Korvo::UI::LabelHelper& score = AddIconLabel(kit, root, "Score", DisplaySize, Palette::TextPrimary, ScoreIconIndex);
    Place(score.GetGameObject(), {0, 0.5f}, {1, 0.5f}, {-64, 100}, {0, 186});
    score.SetLabelOriginalText("{1}\u00A00");
    screen.currentScoreLabel = &score;

    Korvo::UI::LabelHelper& highScore = AddLabel(kit, root, "HighScore", BodySize, Palette::Gold);
    Place(highScore.GetGameObject(), {0, 0.5f}, {1, 0.5f}, {-64, 40}, {0, 122});
    highScore.SetLocalisationKey("PreGameScreen_HighScore");
    screen.highScoreLabel = &highScore;

    // The rows are 68 units apart, their height of 56 plus a gap of 12: 62, -6, -74, -142. A
    // further row would follow the same step.
    screen.fastAnswersBonusContainer = &AddBonusRow(kit, root, "FastAnswersBonus", "PostGameScreen_Bonus_FastAnswers", 62);
    screen.fiveInARowBonusContainer = &AddBonusRow(kit, root, "FiveInARowBonus", "PostGameScreen_Bonus_FiveInARow", -6);
    screen.completionBonusContainer = &AddBonusRow(kit, root, "CompletionBonus", "PostGameScreen_Bonus_Completion", -74);
    screen.noLivesLostBonusContainer = &AddBonusRow(kit, root, "NoLivesLostBonus", "PostGameScreen_Bonus_NoLivesLost", -142);

    screen.introSFX = Sound(kit, "PostGameIntro");
    screen.scoreTickUpSFX = Sound(kit, "ScoreTick");
    screen.bonusGainedSFX = Sound(kit, "BonusGained");
    screen.bonusMissedSFX = Sound(kit, "BonusMissed");

    // Continue with the leaderboard button at its end side, revealed together.
    GameObject& buttons = GameObject::CreateUI("Buttons", root.GetTransform());
    // The buttons below are children of this object and placed from its centre, so the one
    // animator on it moves them together.
    Place(buttons, {0.5f, 0}, {0.5f, 0}, {560, 76}, {0, 32 + 38});
    buttons.AddComponent<Engine::CanvasGroup>();
    auto& buttonsAnimator = buttons.AddComponent<Engine::Animator>();
    buttonsAnimator.SetController(kit.Controller("Animators/RevealRow"));
    screen.buttonContainer = &buttonsAnimator;
    Korvo::UI::KorvoButton& continueButton = AddTextButton(kit, buttons, "ContinueButton", Palette::NeutralYellow, "PostGameScreen_Continue");
    Place(continueButton.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 76});
    screen.continueButton = &continueButton;
    screen.firstSelectedButton = &continueButton;
    Korvo::UI::KorvoButton& leaderboard = AddIconButton(kit, buttons, "LeaderboardButton", "Leaderboard");
    // Half of Continue's width (150), a gap of 16 and half of this button's own 72 put its centre
    // 202 to the right. A change to Continue's width has to be carried over here and to the review
    // button.
    Place(leaderboard.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {72, 72}, {150 + 16 + 36, 0});
    screen.leaderboardButton = &leaderboard;
    // Review at Continue's start side in a wide window, above it in a tall one.
    Korvo::UI::KorvoButton& review = AddTextButton(kit, buttons, "ReviewButton", Palette::NeutralGrey, "PostGameScreen_Review");
    // No size or offset is given here, because the two shapes below supply them. Wide puts the
    // centre 296 to the left (150 + 16 + 130); tall puts it 84 up (38 + 16 + 30).
    Place(review.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f});
    auto& reviewShape = review.GetGameObject().AddComponent<WindowShapeLayout>();
    reviewShape.wide = {{260, 60}, {-(150 + 16 + 130), 0}};
    reviewShape.tall = {{300, 60}, {0, 38 + 16 + 30}};
    screen.reviewButton = &review;
    // Activated last, so that the fields above are filled by the time the screen becomes active.
    root.SetActive(true);
}

// Builds the daily target screen in the same way: headline, this game's score, three bars, next
// target, hint, and Finish between two icon buttons.
void BuildDailyScoreTarget(const LayoutKit& kit) {
    auto& screen = MakeScreen<DailyScoreTargetScreen>(kit, "DailyScoreTargetScreen", 0, "Animators/Screen");
    screen.gameStatesToShowIn = {"GameStates.DailyScoreTargetState"};
    GameObject& root = screen.GetGameObject();

    Korvo::UI::LabelHelper& title = AddLabel(kit, root, "Headline", TitleSize, Palette::TextPrimary);
    Place(title.GetGameObject(), {0, 1}, {1, 1}, {-64, 72}, {0, -(32 + 36)});
    screen.titleLabel = &title;
    screen.titleLocKeys = {"DailyTargetScreen_Title0", "DailyTargetScreen_Title1", "DailyTargetScreen_Title2"};

    Korvo::UI::LabelHelper& accumulated = AddIconLabel(kit, root, "ScoreThisGame", TitleSize, Palette::Gold, ScoreIconIndex);
    Place(accumulated.GetGameObject(), {0, 0.5f}, {1, 0.5f}, {-64, 72}, {0, 150});
    screen.accumulatedScoreLabel = &accumulated;

    // Three stacked bars: a raised track and its gold fill.
    for (int i = 0; i < 3; ++i) {
        GameObject& track = GameObject::CreateUI("Bar" + std::to_string(i), root.GetTransform());
        // The bars step down by 48, their height of 28 plus a gap of 20, which gives centres at
        // 70, 22 and -26.
        Place(track, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 28}, {0, 70 - 48.0f * static_cast<float>(i)});
        AddImage(track, kit.Sprite(*kit.interface, "Pill"), Palette::SurfaceRaised, true).SetRaycastTarget(false);
        GameObject& fill = GameObject::CreateUI("Fill", track.GetTransform());
        // Both anchors lie on the track's left edge and span its height, so the fill follows the
        // track vertically and takes no width from its anchors.
        Place(fill, {0, 0}, {0, 1});
        Engine::Image& image = AddImage(fill, kit.Sprite(*kit.interface, "Pill"), Palette::Gold, true);
        image.SetRaycastTarget(false);
        // The order matters: index 0 is the top bar and index 2 the bottom one.
        screen.progressBarFills.emplace_back(&image);
    }

    Korvo::UI::LabelHelper& target = AddLabel(kit, root, "NextTarget", BodySize, Palette::TextSecondary);
    Place(target.GetGameObject(), {0, 0.5f}, {1, 0.5f}, {-64, 40}, {0, -64});
    target.SetLocalisationKey("DailyTargetScreen_NextTarget");
    screen.targetScoreLabel = &target;

    Korvo::UI::LabelHelper& hint = AddLabel(kit, root, "Hint", BodySize, Palette::TextDim);
    Place(hint.GetGameObject(), {0, 0.5f}, {1, 0.5f}, {-64, 72}, {0, -128});
    // The hint may be longer than one line, so its box is 72 high and its text wraps.
    hint.Label()->SetWordWrapping(true);
    screen.hintLabel = &hint;
    screen.hintLocKeys = {"DailyTargetScreen_Hint1", "DailyTargetScreen_Hint2", "DailyTargetScreen_Hint3"};

    screen.scoreTickUpSFX = Sound(kit, "ScoreTick");
    screen.barCompleteSFX = Sound(kit, "DailyBarComplete");

    Korvo::UI::KorvoButton& finish = AddTextButton(kit, root, "FinishButton", Palette::NeutralYellow, "DailyTargetScreen_Finish");
    Place(finish.GetGameObject(), {0.5f, 0}, {0.5f, 0}, {300, 76}, {0, 32 + 38});
    screen.finishButton = &finish;
    screen.firstSelectedButton = &finish;
    Korvo::UI::KorvoButton& achievements = AddIconButton(kit, root, "AchievementsButton", "Trophy");
    // The two icon buttons mirror each other, 202 units to either side of Finish.
    Place(achievements.GetGameObject(), {0.5f, 0}, {0.5f, 0}, {72, 72}, {-(150 + 16 + 36), 32 + 38});
    screen.achievementsButton = &achievements;
    Korvo::UI::KorvoButton& leaderboard = AddIconButton(kit, root, "LeaderboardButton", "Leaderboard");
    Place(leaderboard.GetGameObject(), {0.5f, 0}, {0.5f, 0}, {72, 72}, {150 + 16 + 36, 32 + 38});
    screen.leaderboardButton = &leaderboard;
    root.SetActive(true);
}

} // namespace

// The icons come first, so that the sheet's name is registered before any label made below refers
// to it.
void BuildResultsScreens(const LayoutKit& kit) {
    RegisterResultIcons(kit);
    BuildPostGame(kit);
    BuildDailyScoreTarget(kit);
}

} // namespace Zemlo::UI
