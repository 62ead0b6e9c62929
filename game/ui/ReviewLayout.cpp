/*
 * Builds the review screen's fixed parts once and gives the screen a function, makeRow, that turns
 * one missed question into a card. A card is laid out by hand: a running top value moves down past
 * the lines that are present, and the card's final height is left in its size for ReviewScreen to
 * stack. Left and right are swapped for languages read from right to left. WorldMapPoint turns the
 * country table's coordinate text into the marker's place on the map.
 */
#include "game/ui/ReviewLayout.h"

#include <charconv>
#include <exception>
#include <memory>
#include <span>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "framework/language/Localisation.h"
#include "framework/loading/Libraries.h"
#include "game/quiz/CountryDataLibrary.h"
#include "game/quiz/GameMode.h"
#include "game/states/InGameState.h"
#include "game/ui/AddressablePicture.h"
#include "game/ui/ResultsLayout.h"
#include "game/ui/ReviewScreen.h"
#include "game/ui/StartAlignedLabel.h"
#include "game/ui/TextPlaceholder.h"
#include "game/ui/WindowShapeLayout.h"

namespace Zemlo::UI {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Korvo::Language::Localisation;

// The world map sprite spans these latitudes (tools/content/build-interface.mjs).
constexpr float MapNorth = 84.0f;
// The map covers 144 degrees of latitude, from 84 down to -60. WorldMapPoint scales by these two
// values, so they must change together with the sprite.
constexpr float MapSouth = -60.0f;

// The card's parts, in canvas units.
constexpr float Padding = 20.0f;
constexpr Vector2 PictureSize{176, 132};
// 176 by 70 is close to the map's own 360 by 144 degrees, so a degree is about as long across as
// it is up.
constexpr Vector2 MapSize{176, 70};
constexpr float MarkerSize = 16.0f;
// Room above and below the list: the heading's row, and the button's row.
constexpr float ListTop = 32 + 72 + 16;
// The list leaves 120 units free above and 124 below: a margin, the heading or button, and a gap.
constexpr float ListBottom = 32 + 76 + 16;

// The answers' colours on a card: the glows of the right and wrong fills, readable on the surface.
constexpr Engine::Color WrongText = Palette::Hex(0xFF5A4F);
constexpr Engine::Color RightText = Palette::Hex(0x3DDC84);

// A key without a text gives an empty string. MakeRow relies on this to leave out the question
// line when it has no wording.
std::string Localised(std::string_view key) { return Localisation::GetLocalisedString(key).value_or(""); }

// When the replacement gives no result, the text is kept as it was, token included, so the line
// never vanishes.
std::string WithValue(const std::string& text, std::string_view token, std::string_view value) {
    return ReplaceTextPlaceholder(text, token, value, false).value_or(text);
}

bool IsRightToLeft() { return Localisation::IsLanguageRightToLeftReadingOrder(Localisation::CurrentSystemLanguage()); }

// One line of a card's text column, `height` high, `top` below the card's top edge.
Korvo::UI::LabelHelper& AddLine(const LayoutKit& kit, GameObject& row, const char* name, float size, Engine::Color color, float columnStart,
                                float top, float height, bool rightToLeft) {
    Korvo::UI::LabelHelper& label = AddLabel(kit, row, name, size, color);
    // The line is stretched across the card, then narrowed and moved to fit its column. With
    // columnStart 216 it is 236 narrower than the card and shifted by 98, so it runs from 216 to
    // 20 short of the far edge. From right to left the shift is negated, which mirrors the column.
    // With columnStart 20 the shift is 0.
    const float shift = (columnStart - Padding) / 2;
    Place(label.GetGameObject(), {0, 1}, {1, 1}, {-(columnStart + Padding), height}, {rightToLeft ? -shift : shift, -(top + height / 2)});
    label.GetGameObject().AddComponent<StartAlignedLabel>();
    return label;
}

// A line that starts with the results' tick or cross icon.
void AddMarkedLine(const LayoutKit& kit, GameObject& row, const char* name, Engine::Color color, int icon, const std::string& text,
                   float columnStart, float top, bool rightToLeft) {
    // The height of 36 must match the step MakeRow adds to top after each marked line.
    Korvo::UI::LabelHelper& label = AddLine(kit, row, name, BodySize, color, columnStart, top, 36, rightToLeft);
    label.settings.performSpriteSheetIconReplacement = true;
    label.settings.spriteSheetName = ResultIconsSheet;
    label.settings.spriteSheetIconIndex = icon;
    label.settings.tintIconToTextColour = true;
    // The text is already localised, so it is set directly and not as a key. Its "{1}" is left for
    // the icon, which is why values go into "{2}".
    label.SetLabelOriginalText(text);
}

// The world map with a marker on the country's capital: the globe's question shown flat.
void AddMap(const LayoutKit& kit, GameObject& picture, const CountryData& country) {
    GameObject& map = GameObject::CreateUI("Map", picture.GetTransform());
    Place(map, {0.5f, 0.5f}, {0.5f, 0.5f}, MapSize);
    Engine::Image& land = AddImage(map, kit.worldMap, Palette::TextSecondary, false);
    land.SetRaycastTarget(false);
    // The point is empty for a coordinate that cannot be read or lies off the map; the card then
    // shows the map without a marker.
    const std::optional<Vector2> point = WorldMapPoint(country.capitalCityLatitude, country.capitalCityLongitude);
    if (!point) {
        return;
    }
    GameObject& marker = GameObject::CreateUI("Marker", map.GetTransform());
    // The point's fractions serve as both anchors, so the marker's centre stays on the capital
    // whatever size the map has.
    Place(marker, *point, *point, {MarkerSize, MarkerSize});
    AddImage(marker, kit.Sprite(*kit.interface, "Circle"), Palette::Gold, false).SetRaycastTarget(false);
}

// Makes one card and returns it with its height set. Parts without data are left out, and the
// lines below them move up.
GameObject& MakeRow(const LayoutKit& kit, Engine::Transform& list, const MissedQuestion& missed) {
    const auto* library = Korvo::Loading::Libraries::GetLibrary<CountryDataLibrary>();
    // Without the library an empty list is searched. The country may be null from here on, which
    // drops the map and the facts but not the answers.
    const CountryData* country = missed.Country(library ? library->GetCountryData() : std::span<const CountryData>{});
    std::string question;
    try {
        question = Localised(GameMode::CreateGameModeFromGUID(missed.gameMode)->Prompt().ToString());
    } catch (const std::exception&) {
        // A mode this version does not know: the card goes without the question's wording.
    }
    const bool rightToLeft = IsRightToLeft();

    GameObject& row = GameObject::CreateUI("Row", list);
    GameObject& face = GameObject::CreateUI("Face", row.GetTransform());
    Stretch(face);
    // It takes the pointer, so that a drag anywhere on the list scrolls it.
    AddImage(face, kit.Sprite(*kit.interface, "CardFace"), Palette::Surface, true);

    // The picture at the start side: the question's own, or the map for the globe's.
    const bool hasIcon = !missed.question.icon.empty();
    // A question with neither icon nor prompt has nothing of its own to show, so it gets the map,
    // provided its country is known.
    const bool hasMap = !hasIcon && missed.question.prompt.empty() && country != nullptr;
    float columnStart = Padding;
    if (hasIcon || hasMap) {
        GameObject& picture = GameObject::CreateUI("Picture", row.GetTransform());
        // The centre lies 108 in from the start edge (20 + 88) and 86 below the top (20 + 66).
        const float x = Padding + PictureSize.x / 2;
        Place(picture, {rightToLeft ? 1.0f : 0.0f, 1}, {rightToLeft ? 1.0f : 0.0f, 1}, PictureSize,
              {rightToLeft ? -x : x, -(Padding + PictureSize.y / 2)});
        if (hasIcon) {
            // The image starts without a sprite; AddressablePicture is given the address of the
            // one to show.
            Engine::Image& image = AddImage(picture, nullptr, Engine::Color::White(), false);
            image.SetPreserveAspect(true);
            image.SetRaycastTarget(false);
            picture.AddComponent<AddressablePicture>().Show(GameStates::InGameState::IconAddressPrefix + missed.question.icon);
        } else {
            AddMap(kit, picture, *country);
        }
        // The text column starts at 216 beside a picture and at 20 without one.
        columnStart = Padding + PictureSize.x + Padding;
    }

    float top = Padding;
    if (!question.empty()) {
        AddLine(kit, row, "Question", BodySize, Palette::TextSecondary, columnStart, top, 34, rightToLeft).SetLabelOriginalText(question);
        top += 34;
    }
    if (!missed.question.prompt.empty()) {
        AddLine(kit, row, "Prompt", ButtonTextSize, Palette::TextPrimary, columnStart, top, 42, rightToLeft)
            .SetLabelOriginalText(Localised(missed.question.prompt));
        top += 42;
    }
    // No chosen answer means that the time ran out, which has a text of its own.
    const std::string chosen = missed.chosenAnswer ? WithValue(Localised("ReviewScreen_YourAnswer"), "{2}", Localised(*missed.chosenAnswer))
                                                   : Localised("ReviewScreen_TimedOut");
    // 4 and 5 are the cross and the tick, by their order in RegisterResultIcons.
    AddMarkedLine(kit, row, "Chosen", WrongText, 4, chosen, columnStart, top, rightToLeft);
    top += 36;
    AddMarkedLine(kit, row, "Right", RightText, 5, WithValue(Localised("ReviewScreen_RightAnswer"), "{2}", Localised(missed.question.answer)),
                  columnStart, top, rightToLeft);
    top += 36;
    if (country != nullptr) {
        const std::string facts =
            WithValue(WithValue(Localised("ReviewScreen_CountryFacts"), "{2}", Localised(country->capitalCity.key)), "{3}", Localised(country->region.key));
        AddLine(kit, row, "Facts", CaptionSize, Palette::TextSecondary, columnStart, top, 30, rightToLeft).SetLabelOriginalText(facts);
        top += 30;
    }
    const float pictureBottom = hasIcon || hasMap ? Padding + PictureSize.y : 0.0f;
    // The taller of text and picture decides. With question, prompt and facts the text ends at
    // 198, below the picture's 152, so the card is 218 high; with a map and no question or prompt
    // it ends at 122, so the picture gives 172. ReviewScreen::BuildRows reads this height, and
    // sets the width and anchors itself.
    RectOf(row).SetSizeDelta({0, std::max(top, pictureBottom) + Padding});
    return row;
}

// Left and right both lead to the other button, so either direction works whatever the layout. Up
// and down get no target, which leaves them to ReviewScreen::OnScreenUpdate.
void SetNavigation(Engine::Selectable& from, Engine::Selectable& sideways) {
    Engine::Navigation navigation;
    navigation.mode = Engine::NavigationMode::Explicit;
    navigation.selectOnLeft = &sideways;
    navigation.selectOnRight = &sideways;
    from.SetNavigation(navigation);
}

// A degree value "38 53 N": degrees, minutes and the hemisphere letter, south and west negative.
std::optional<float> Degrees(std::string_view text, char positive, char negative) {
    int degrees = 0;
    int minutes = 0;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    const auto [afterDegrees, degreesError] = std::from_chars(at, end, degrees);
    // The end is tested before the character is read, since a string_view need not have a
    // terminator.
    if (degreesError != std::errc() || afterDegrees == end || *afterDegrees != ' ') {
        return std::nullopt;
    }
    const auto [afterMinutes, minutesError] = std::from_chars(afterDegrees + 1, end, minutes);
    // Exactly a space and one letter must follow the minutes, so "38 53N" is refused.
    // std::from_chars accepts a minus sign, hence the checks for negative values: the sign may
    // come from the hemisphere alone.
    if (minutesError != std::errc() || end - afterMinutes != 2 || afterMinutes[0] != ' ' || minutes < 0 || minutes >= 60 || degrees < 0) {
        return std::nullopt;
    }
    const char hemisphere = afterMinutes[1];
    if (hemisphere != positive && hemisphere != negative) {
        return std::nullopt;
    }
    // "38 53 N" gives 38 + 53 / 60, about 38.88; with S it would be -38.88.
    const float value = static_cast<float>(degrees) + static_cast<float>(minutes) / 60.0f;
    return hemisphere == positive ? value : -value;
}

} // namespace

std::optional<Vector2> WorldMapPoint(std::string_view latitude, std::string_view longitude) {
    const std::optional<float> lat = Degrees(latitude, 'N', 'S');
    const std::optional<float> lon = Degrees(longitude, 'E', 'W');
    if (!lat || !lon || *lat > MapNorth || *lat < MapSouth || *lon > 180.0f || *lon < -180.0f) {
        return std::nullopt;
    }
    // For "38 53 N" and "77 02 W" the longitude is about -77.03, so x is 102.97 / 360 = 0.286, and
    // y is (38.88 + 60) / 144 = 0.687.
    return Vector2{(*lon + 180.0f) / 360.0f, (*lat - MapSouth) / (MapNorth - MapSouth)};
}

void BuildReviewScreen(const LayoutKit& kit) {
    auto& screen = MakeScreen<ReviewScreen>(kit, "ReviewScreen", 0, "Animators/Screen");
    screen.gameStatesToShowIn = {"GameStates.ReviewState"};
    GameObject& root = screen.GetGameObject();

    Korvo::UI::LabelHelper& heading = AddLabel(kit, root, "Heading", TitleSize, Palette::TextPrimary);
    // 120 units stay free at both sides, so the heading remains centred and clear of the corners.
    Place(heading.GetGameObject(), {0, 1}, {1, 1}, {-2 * (32 + 72 + 16), 72}, {0, -(32 + 36)});
    heading.SetLocalisationKey("ReviewScreen_Title");

    // The list: a masked view that scrolls a column of cards.
    GameObject& view = GameObject::CreateUI("List", root.GetTransform());
    Place(view, {0.5f, 0}, {0.5f, 1});
    auto& shape = view.AddComponent<WindowShapeLayout>();
    // The height is the root's less 244. Since the space below is 4 larger than the one above, the
    // centre moves up by 2.
    shape.wide = {{960, -(ListTop + ListBottom)}, {0, (ListBottom - ListTop) / 2}};
    shape.tall = {{720 - 2 * 32, -(ListTop + ListBottom)}, {0, (ListBottom - ListTop) / 2}};
    view.AddComponent<Engine::RectMask>();
    // Clear, but it takes the pointer between the cards too.
    AddImage(view, nullptr, {0, 0, 0, 0}, false);
    GameObject& rows = GameObject::CreateUI("Rows", view.GetTransform());
    Engine::RectTransform& rowsRect = Place(rows, {0, 1}, {1, 1});
    // With the pivot at the top edge, the column grows downwards as cards are added, and a y
    // position of 0 shows its start. ReviewScreen's scrolling counts on both.
    rowsRect.SetPivot({0.5f, 1});
    auto& scroll = view.AddComponent<Engine::ScrollRect>();
    scroll.content = &rowsRect;
    scroll.viewport = &RectOf(view);
    scroll.horizontal = false;
    scroll.movementType = Engine::ScrollRect::MovementType::Clamped;
    scroll.scrollSensitivity = 60.0f;
    screen.scrollArea = &scroll;
    screen.list = &rowsRect;
    // The kit is captured by value, because the function is called when the screen is shown, after
    // this builder has returned and its reference may no longer be valid.
    screen.makeRow = [kit](Engine::Transform& list, const MissedQuestion& missed) -> GameObject& { return MakeRow(kit, list, missed); };

    Korvo::UI::KorvoButton& practise = AddTextButton(kit, root, "PractiseButton", Palette::NeutralYellow, "ReviewScreen_Practise");
    Place(practise.GetGameObject(), {0.5f, 0}, {0.5f, 0}, {360, 76}, {0, 32 + 38});
    screen.practiseButton = &practise;
    screen.firstSelectedButton = &practise;
    Korvo::UI::KorvoButton& back = AddBackButton(kit, root);
    screen.backButton = &back;
    // Up and Down scroll the list; the two buttons are a step sideways from each other.
    SetNavigation(practise, back);
    SetNavigation(back, practise);
    // Activated last: ReviewScreen::Start reads both button fields to attach its click handlers.
    root.SetActive(true);
}

} // namespace Zemlo::UI
