/*
 * Shows one page of a title, tabs, a summary and rows on a canvas of its own, and takes keys and
 * gamepad controls while it is open. Show stores the page and builds the whole canvas anew, so
 * callers change what is on display by showing another page. Input events only queue actions;
 * Update carries them out later, along with the slide between pages and a new layout when the rows
 * area changes height. The first Show takes navigation away from the enabled event systems and
 * Close gives it back, so Hold and Release must stay paired. Page, focus and layout share the row
 * index: page.rows and rowObjects run in the same order.
 */
#include "services/gameservice/GameServiceOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Color.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputManager.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Image.h"
#include "engine/render/RectMask.h"
#include "engine/render/TextLabel.h"
#include "engine/text/ArabicShaping.h"
#include "engine/text/ReversedText.h"
#include "engine/ui/Button.h"
#include "services/gameservice/GameServiceOverlayDriver.h"

namespace Services {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

// The service's own look: a dark neutral sheet with a blue accent, apart from the game's.
constexpr Engine::Color Dim{0, 0, 0, 0.7f};
constexpr Engine::Color Sheet{0.125f, 0.129f, 0.141f, 1};
constexpr Engine::Color RowColour{0.18f, 0.188f, 0.204f, 1};
constexpr Engine::Color Highlight{0.09f, 0.306f, 0.651f, 1};
constexpr Engine::Color Accent{0.541f, 0.706f, 0.973f, 1};
constexpr Engine::Color Primary{1, 1, 1, 1};
constexpr Engine::Color Secondary{0.741f, 0.757f, 0.776f, 1};
// For text on an Accent face: the Back button and the active tab.
constexpr Engine::Color DarkText{0.125f, 0.129f, 0.141f, 1};

// The overlay draws above every canvas of the game.
constexpr int SortingOrder = 30000;
// This and the lengths below are in canvas units, at the 1280 by 720 reference resolution that
// Build gives the scaler.
constexpr float Margin = 40;
constexpr float HeaderHeight = 64;
constexpr float TabHeight = 48;
constexpr float SummaryHeight = 40;
constexpr float FooterHeight = 48;
// Grows with the page's text scale (see ScaledRowHeight), while RowGap stays fixed.
constexpr float RowHeight = 56;
constexpr float RowGap = 6;
constexpr float FocusRingWidth = 3;
// How fast the rows slide to the page turned to: the share of the way left per second.
constexpr float ScrollSpeed = 14;

// Where `min` and `max` agree on an axis, `size` is the length itself; where they differ, it is
// added to the stretch between the anchors, so a negative size is an inset: -80 over the full
// width leaves 40 at each side. The cast is unchecked, so `object` must have a RectTransform, as
// the objects made with CreateUI here do.
RectTransform& Place(GameObject& object, Vector2 min, Vector2 max, Vector2 size = {0, 0}, Vector2 position = {0, 0}) {
    auto& rect = static_cast<RectTransform&>(object.GetTransform());
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// With `blocksPointer` false the image is drawn but pointer presses go through it to what lies
// behind.
Engine::Image& Fill(GameObject& object, Engine::Color colour, bool blocksPointer) {
    auto& image = object.AddComponent<Engine::Image>();
    image.SetColor(colour);
    image.SetRaycastTarget(blocksPointer);
    return image;
}

// A label of `text` in the page's language; right-to-left text is shaped and stored reversed,
// as labels keep it.
Engine::TextLabel& Text(GameObject& parent, const std::string& name, const std::string& text, float size, Engine::Color colour,
                        Engine::HorizontalAlignment alignment, const GameServiceOverlay::Page& page) {
    GameObject& object = GameObject::CreateUI(name, parent.GetTransform());
    auto& label = object.AddComponent<Engine::TextLabel>();
    label.SetLanguageTag(page.languageTag);
    // The label picks its own size between the two limits. The page's text scale raises only the
    // upper one: size 24 at scale 1.5 may use 36 and shrink to 16.8, so long text still has room
    // to fit.
    label.SetBestFit(true);
    label.SetMaxFontSize(size * page.textScale);
    label.SetMinFontSize(size * 0.7f);
    label.SetColor(colour);
    label.SetRaycastTarget(false);
    label.SetVerticalAlignment(Engine::VerticalAlignment::Middle);
    if (page.rightToLeft) {
        // Callers name the side as for left-to-right text, so Left stands for the start of the
        // line and is mirrored here; centred text stays centred.
        label.SetHorizontalAlignment(alignment == Engine::HorizontalAlignment::Left    ? Engine::HorizontalAlignment::Right
                                     : alignment == Engine::HorizontalAlignment::Right ? Engine::HorizontalAlignment::Left
                                                                                       : alignment);
        label.SetRightToLeft(true);
        // Shaping comes before reversing, because the form of an Arabic letter depends on its
        // neighbours in reading order.
        label.SetText(Engine::ReverseCodeUnits(Engine::ArabicShaping::ToPresentationForms(text)));
    } else {
        label.SetHorizontalAlignment(alignment);
        label.SetText(text);
    }
    return label;
}

// The face is white and the button supplies the colour of each state. Highlighted and selected add
// 0.08 to each channel, capped at 1, and pressed takes 0.8 of it: a red of 0.18 becomes 0.26 and
// 0.144.
Engine::Button& PlainButton(GameObject& object, Engine::Color colour) {
    Engine::Image& face = Fill(object, Engine::Color::White(), true);
    auto& button = object.AddComponent<Engine::Button>();
    button.targetGraphic = &face;
    button.colors.normalColor = colour;
    button.colors.highlightedColor = {std::min(colour.r + 0.08f, 1.0f), std::min(colour.g + 0.08f, 1.0f), std::min(colour.b + 0.08f, 1.0f), 1};
    button.colors.selectedColor = button.colors.highlightedColor;
    button.colors.pressedColor = {colour.r * 0.8f, colour.g * 0.8f, colour.b * 0.8f, 1};
    return button;
}

// The overlay's actions, from the control pressed.
enum class Action { None, Back, Submit, PageUp, PageDown, TabBack, TabOn };

// Usages are tried before names, so a control marked Back or Submit acts as that whatever it is
// called. PageUp and PageDown move the focus from row to row; they turn whole pages only when no
// row can be pressed (see MoveFocus).
Action ActionOf(const Engine::InputControl& control) {
    const auto& usages = control.Usages();
    if (std::find(usages.begin(), usages.end(), "Back") != usages.end()) {
        return Action::Back;
    }
    if (std::find(usages.begin(), usages.end(), "Submit") != usages.end()) {
        return Action::Submit;
    }
    const std::string& name = control.Name();
    if (name == "upArrow" || name == "dpad/up") {
        return Action::PageUp;
    }
    if (name == "downArrow" || name == "dpad/down") {
        return Action::PageDown;
    }
    if (name == "leftArrow" || name == "dpad/left" || name == "leftShoulder") {
        return Action::TabBack;
    }
    if (name == "rightArrow" || name == "dpad/right" || name == "rightShoulder") {
        return Action::TabOn;
    }
    return Action::None;
}

} // namespace

// Closing also removes the input handler, which holds `this`, and gives the event systems their
// navigation back.
GameServiceOverlay::~GameServiceOverlay() { Close(); }

// Rounds up: 11 rows at 5 a page give 15 / 5 = 3 pages. An empty page still counts as one, which
// keeps the upper bound PageCount() - 1 of the clamps from falling below 0.
int GameServiceOverlay::PageCount() const {
    const int rows = static_cast<int>(page.rows.size());
    return std::max(1, (rows + rowsPerPage - 1) / std::max(rowsPerPage, 1));
}

void GameServiceOverlay::Show(Page shown) {
    // Compared before the move below overwrites the old page. The same title counts as the same
    // page with new content, so the page number and, where possible, the focus are kept.
    const bool sameTitle = IsOpen() && shown.title == page.title;
    page = std::move(shown);
    if (!sameTitle) {
        pageIndex = 0;
    }
    // The focus survives only if its row still exists and can still be pressed: focus on row 7 is
    // lost when the new page has 5 rows. -1 means no focus.
    if (!sameTitle || focusedRow >= static_cast<int>(page.rows.size()) || (focusedRow >= 0 && !page.rows[static_cast<std::size_t>(focusedRow)].onPress)) {
        focusedRow = -1;
    }
    if (GameObject* old = root.Get()) {
        Engine::Object::Destroy(old);
        root = nullptr;
    } else {
        // Only when opening from closed. A second Hold would record the navigation setting as
        // already off, and Release would then leave it off.
        Hold();
    }
    Build();
}

void GameServiceOverlay::Close() {
    if (GameObject* old = root.Get()) {
        if (auto* driver = old->GetComponent<GameServiceOverlayDriver>()) {
            // Cuts the driver's way back to this overlay before the canvas is destroyed, since the
            // overlay itself may be about to go.
            driver->overlay = nullptr;
        }
        Engine::Object::Destroy(old);
        root = nullptr;
        // Inside the test for an open canvas, so closing twice releases only once.
        Release();
    }
    rowObjects.clear();
    focusedRow = -1;
}

void GameServiceOverlay::Hold() {
    heldEventSystems.clear();
    for (Engine::EventSystem* system : Engine::EventSystem::AllEnabled()) {
        // The earlier setting is kept for each system, so that one which had navigation off before
        // the overlay opened has it off afterwards too.
        heldEventSystems.emplace_back(system, system->sendNavigationEvents);
        system->sendNavigationEvents = false;
    }
    if (const std::shared_ptr<Engine::InputManager> input = Engine::InputManager::CurrentShared()) {
        inputManager = input;
        inputToken = input->onEvent.Add([this](const Engine::InputEvent& event, Engine::InputDevice& device) { OnInputEvent(event, device); });
    }
}

// Only queues the presses. Acting here could close the overlay, and so remove this handler, while
// the input manager is still calling it.
void GameServiceOverlay::OnInputEvent(const Engine::InputEvent& event, Engine::InputDevice& device) {
    const std::vector<float> after = event.Apply(device.State());
    for (const Engine::InputControl* control : Engine::InputManager::ChangedControls(event, device)) {
        const float press = Engine::InputManager::DefaultButtonPressPoint;
        // A press is the crossing of the press point: `after` holds the state once the event is
        // applied, Magnitude() the value before it. With a point of 0.5, going from 0.2 to 0.7
        // counts, but 0.7 to 0.9 does not, so a held control queues one action.
        if (control->MagnitudeIn(after) >= press && control->Magnitude() < press) {
            if (const Action action = ActionOf(*control); action != Action::None) {
                pendingActions.push_back(static_cast<int>(action));
            }
        }
    }
}

void GameServiceOverlay::Release() {
    for (auto& [system, sent] : heldEventSystems) {
        // A system destroyed while the overlay was open is skipped; the input manager below is
        // likewise held weakly and may be gone.
        if (Engine::EventSystem* live = system.Get()) {
            live->sendNavigationEvents = sent;
        }
    }
    heldEventSystems.clear();
    if (const std::shared_ptr<Engine::InputManager> input = inputManager.lock()) {
        input->onEvent.Remove(inputToken);
    }
    inputManager.reset();
    // Presses not yet carried out must not reach the next page opened.
    pendingActions.clear();
}

void GameServiceOverlay::Build() {
    GameObject& canvasObject = GameObject::CreateUI("GameServiceOverlay");
    // Inactive until complete, so that its buttons wake with their colours.
    canvasObject.SetActive(false);
    // Keeps the overlay on display when the game changes scenes.
    Engine::SceneManager::DontDestroyOnLoad(canvasObject);
    root = &canvasObject;
    canvasObject.AddComponent<Engine::Canvas>().SetSortingOrder(SortingOrder);
    auto& scaler = canvasObject.AddComponent<Engine::CanvasScaler>();
    scaler.SetScaleMode(Engine::CanvasScaleMode::ScaleWithShorterSide);
    scaler.SetReferenceResolution({1280, 720});
    canvasObject.AddComponent<GameServiceOverlayDriver>().overlay = this;

    GameObject& dim = GameObject::CreateUI("Dim", canvasObject.GetTransform());
    Place(dim, {0, 0}, {1, 1});
    // Covers the whole screen and blocks the pointer, so presses beside the sheet do not reach the
    // game's own canvases.
    Fill(dim, Dim, true);

    GameObject& sheet = GameObject::CreateUI("Sheet", canvasObject.GetTransform());
    Place(sheet, {0, 0}, {1, 1}, {-2 * Margin, -2 * Margin});
    Fill(sheet, Sheet, true);

    // The header: Back at the start side, the title across the middle.
    const float startSide = page.rightToLeft ? 1.0f : 0.0f;
    // Horizontal offsets from the start side are multiplied by this, so one set of numbers serves
    // both reading directions.
    const float towardsEnd = page.rightToLeft ? -1.0f : 1.0f;
    GameObject& back = GameObject::CreateUI("BackButton", sheet.GetTransform());
    // The position is that of the button's centre: 16 + 80 from the start edge, and 8 + 24 = 32
    // below the top, the middle of the 64 high header.
    Place(back, {startSide, 1}, {startSide, 1}, {160, 48}, {towardsEnd * (16 + 80), -(8 + 24)});
    PlainButton(back, Accent).onClick.Add([this] { Close(); });
    Place(Text(back, "Label", page.backLabel, 24, DarkText, Engine::HorizontalAlignment::Centre, page).GetGameObject(), {0, 0}, {1, 1});
    // The room for Back (16 + 160 + 16) is taken off at both sides, so that the title stays
    // centred on the sheet and clear of the button.
    Place(Text(sheet, "Title", page.title, 36, Primary, Engine::HorizontalAlignment::Centre, page).GetGameObject(), {0, 1}, {1, 1},
          {-2 * (16 + 160 + 16), HeaderHeight}, {0, -HeaderHeight / 2});

    // The depth used so far from the sheet's top. Tabs and summary each add to it only when
    // present, and the rows area starts below it.
    float top = HeaderHeight;
    if (!page.tabs.empty()) {
        const float width = 220;
        const float count = static_cast<float>(page.tabs.size());
        for (std::size_t i = 0; i < page.tabs.size(); ++i) {
            // Right-to-left pages put the first tab rightmost. Slots are centred on the sheet:
            // with 3 tabs they lie at -232, 0 and 232, a step being the width of 220 plus 12.
            const float slot = page.rightToLeft ? count - 1 - static_cast<float>(i) : static_cast<float>(i);
            GameObject& tab = GameObject::CreateUI("Tab" + std::to_string(i), sheet.GetTransform());
            Place(tab, {0.5f, 1}, {0.5f, 1}, {width, TabHeight}, {(slot - (count - 1) / 2) * (width + 12), -(top + 8 + TabHeight / 2)});
            const bool active = static_cast<int>(i) == page.activeTab;
            PlainButton(tab, active ? Accent : RowColour).onClick.Add([this, i] {
                // A copy: the call replaces the page that holds it.
                if (const std::function<void(int)> onTab = page.onTab) {
                    onTab(static_cast<int>(i));
                }
            });
            Place(Text(tab, "Label", page.tabs[i], 24, active ? DarkText : Primary, Engine::HorizontalAlignment::Centre, page).GetGameObject(),
                  {0, 0}, {1, 1});
        }
        top += 8 + TabHeight;
    }
    if (!page.summary.empty()) {
        Place(Text(sheet, "Summary", page.summary, 26, Accent, Engine::HorizontalAlignment::Centre, page).GetGameObject(), {0, 1}, {1, 1},
              {-32, SummaryHeight}, {0, -(top + 4 + SummaryHeight / 2)});
        top += 4 + SummaryHeight;
    }

    GameObject& area = GameObject::CreateUI("Rows", sheet.GetTransform());
    // Leaves top + 8 above and FooterHeight below. With the header alone, top is 64: the area is
    // 120 shorter than the sheet and its centre 12 lower, so it begins 72 below the top and ends
    // 48 above the bottom.
    Place(area, {0, 0}, {1, 1}, {-32, -(top + 8 + FooterHeight)}, {0, (FooterHeight - top - 8) / 2});
    // The rows slide from page to page inside the area, which clips them.
    area.AddComponent<Engine::RectMask>();
    rowsArea = &area;
    if (page.rows.empty()) {
        Place(Text(area, "Empty", page.emptyText, 26, Secondary, Engine::HorizontalAlignment::Centre, page).GetGameObject(), {0, 0}, {1, 1});
    }
    rowObjects.clear();
    // Every row gets an object, also those of other pages, so that an index into page.rows fits
    // rowObjects as well; PositionRows switches off the ones out of sight.
    for (std::size_t i = 0; i < page.rows.size(); ++i) {
        const Row& row = page.rows[i];
        GameObject& object = GameObject::CreateUI("Row" + std::to_string(i), area.GetTransform());
        Place(object, {0, 1}, {1, 1}, {0, ScaledRowHeight()});
        const Engine::Color colour = row.highlighted ? Highlight : RowColour;
        if (row.onPress) {
            PlainButton(object, colour).onClick.Add([this, i] {
                // The index is captured, not the row, since Show replaces page.rows; it is checked
                // again in case the page now has fewer rows. The callback is copied because it may
                // itself call Show.
                if (i < page.rows.size()) {
                    if (const std::function<void()> onPress = page.rows[i].onPress) {
                        onPress();
                    }
                }
            });
        } else {
            Fill(object, colour, false);
        }
        const float rankWidth = row.rank.empty() ? 0 : 96;
        const float valueWidth = row.value.empty() ? 0 : 260;
        if (!row.rank.empty()) {
            Place(Text(object, "Rank", row.rank, 26, Accent, Engine::HorizontalAlignment::Centre, page).GetGameObject(), {startSide, 0},
                  {startSide, 1}, {rankWidth, 0}, {towardsEnd * rankWidth / 2, 0});
        }
        // The name fills what rank and value leave. With both, the inset is 112 at the start and
        // 276 at the end, so the width shrinks by 388 and the centre moves 82 towards the start.
        // An absent rank or value counts as 0 and gives its room to the name.
        const float nameInset = 16 + rankWidth;
        const float nameWidth = -(nameInset + 16 + valueWidth);
        const float nameShift = towardsEnd * (nameInset - (16 + valueWidth)) / 2;
        const bool twoLines = !row.detail.empty();
        // With a detail, the name keeps the upper half of the row and the detail gets the lower
        // one.
        Place(Text(object, "Name", row.name, 24, Primary, Engine::HorizontalAlignment::Left, page).GetGameObject(), {0, twoLines ? 0.5f : 0},
              {1, 1}, {nameWidth, 0}, {nameShift, 0});
        if (twoLines) {
            Place(Text(object, "Detail", row.detail, 18, Secondary, Engine::HorizontalAlignment::Left, page).GetGameObject(), {0, 0},
                  {1, 0.5f}, {nameWidth, 0}, {nameShift, 0});
        }
        if (!row.value.empty()) {
            const float endSide = 1.0f - startSide;
            Place(Text(object, "Value", row.value, 24, Primary, Engine::HorizontalAlignment::Right, page).GetGameObject(), {endSide, 0},
                  {endSide, 1}, {valueWidth, 0}, {-towardsEnd * (16 + valueWidth / 2), 0});
        }
        rowObjects.emplace_back(&object);
    }
    GameObject& footer = GameObject::CreateUI("PageNumber", sheet.GetTransform());
    Place(footer, {0, 0}, {1, 0}, {-32, FooterHeight}, {0, FooterHeight / 2});
    pageLabel = &footer;
    // No real height equals -1, so until a layout has been made Update sees a difference and makes
    // one.
    laidOutHeight = -1;
    LayOutRows();
    // Starts at the page's own position, so a rebuilt page appears in place instead of sliding in.
    // LayOutRows has just placed the rows by the old scroll value, hence the second PositionRows.
    scrolledRows = static_cast<float>(pageIndex * rowsPerPage);
    PositionRows();
    ShowFocus();
    canvasObject.SetActive(true);
}

float GameServiceOverlay::ScaledRowHeight() const { return RowHeight * page.textScale; }

// Works out how many rows fit, then brings the page index, the rows and the page number into line
// with it. Called on building, on turning a page and when the area's height changes; it does not
// move scrolledRows, which Update brings to the new page.
void GameServiceOverlay::LayOutRows() {
    auto* area = rowsArea.Get();
    if (area == nullptr) {
        return;
    }
    const float height = static_cast<RectTransform&>(area->GetTransform()).GetRect().height;
    laidOutHeight = height;
    // N rows need only N - 1 gaps, so one gap is added to the height before dividing: 520 at text
    // scale 1 gives 526 / 62, so 8 rows. At least 1 is kept even when no row fits, as MoveFocus
    // divides by this number.
    rowsPerPage = std::max(1, static_cast<int>(std::floor((height + RowGap) / (ScaledRowHeight() + RowGap))));
    // More rows to a page can mean fewer pages, so the page on display may no longer exist.
    pageIndex = std::clamp(pageIndex, 0, PageCount() - 1);
    PositionRows();
    if (GameObject* footer = pageLabel.Get()) {
        // The old number goes before the new label is made. Counting down keeps the remaining
        // indices right even if a child leaves its parent at once.
        for (int i = footer->GetTransform().ChildCount() - 1; i >= 0; --i) {
            Engine::Object::Destroy(&footer->GetTransform().GetChild(i).GetGameObject());
        }
        if (PageCount() > 1) {
            Place(Text(*footer, "Label", std::to_string(pageIndex + 1) + " / " + std::to_string(PageCount()), 22, Secondary,
                       Engine::HorizontalAlignment::Centre, page)
                      .GetGameObject(),
                  {0, 0}, {1, 1});
        }
    }
}

// Places rows by scrolledRows, which is fractional during a slide. At 2.5 with 5 rows a page, rows
// 2 to 7 are active, row 2 at slot -0.5 and half above the area. At text scale 1, slot 0 has its
// centre at -28 and slot 1 at -90.
void GameServiceOverlay::PositionRows() {
    for (std::size_t i = 0; i < rowObjects.size(); ++i) {
        GameObject* object = rowObjects[i].Get();
        if (object == nullptr) {
            continue;
        }
        // Rows in or partly in the area are placed; the mask cuts off what sticks out.
        const float slot = static_cast<float>(i) - scrolledRows;
        const bool inArea = slot > -1 && slot < static_cast<float>(rowsPerPage);
        object->SetActive(inArea);
        if (inArea) {
            static_cast<RectTransform&>(object->GetTransform())
                .SetAnchoredPosition({0, -(ScaledRowHeight() / 2 + slot * (ScaledRowHeight() + RowGap))});
        }
    }
}

// Stops at the first and last page. Only the target changes here; Update slides the rows there.
void GameServiceOverlay::TurnPage(int by) {
    const int next = std::clamp(pageIndex + by, 0, PageCount() - 1);
    if (next != pageIndex) {
        pageIndex = next;
        LayOutRows();
    }
}

// Moves among the rows that can be pressed, skipping the others and stopping at the ends: with
// rows 0, 3 and 4 pressable, down from 3 goes to 4 and then stays. With no focus yet, either
// direction just sets one.
void GameServiceOverlay::MoveFocus(int by) {
    std::vector<int> pressable;
    for (std::size_t i = 0; i < page.rows.size(); ++i) {
        if (page.rows[i].onPress) {
            pressable.push_back(static_cast<int>(i));
        }
    }
    if (pressable.empty()) {
        // With nothing to focus, the same controls turn pages, so a list for reading only can
        // still be browsed.
        TurnPage(by);
        return;
    }
    const auto at = std::find(pressable.begin(), pressable.end(), focusedRow);
    if (at == pressable.end()) {
        // The first focus goes to the first row of the page on display that can be pressed.
        const auto onPage = std::find_if(pressable.begin(), pressable.end(), [&](int row) { return row >= pageIndex * rowsPerPage; });
        focusedRow = onPage != pressable.end() ? *onPage : pressable.front();
    } else {
        const auto position = std::clamp<std::ptrdiff_t>(at - pressable.begin() + by, 0, static_cast<std::ptrdiff_t>(pressable.size()) - 1);
        focusedRow = pressable[static_cast<std::size_t>(position)];
    }
    // The page follows the focus: with 5 rows a page, row 7 is on page index 1.
    if (const int focusedPage = focusedRow / rowsPerPage; focusedPage != pageIndex) {
        pageIndex = focusedPage;
        LayOutRows();
    }
    ShowFocus();
}

// Clears the ring from every row before drawing one, so it can be called after any change of
// focus; with no focus it only clears.
void GameServiceOverlay::ShowFocus() {
    for (const Engine::Ref<GameObject>& row : rowObjects) {
        if (GameObject* object = row.Get()) {
            if (Engine::Transform* ring = object->GetTransform().Find("FocusRing")) {
                Engine::Object::Destroy(&ring->GetGameObject());
            }
        }
    }
    if (focusedRow < 0 || focusedRow >= static_cast<int>(rowObjects.size())) {
        return;
    }
    GameObject* row = rowObjects[static_cast<std::size_t>(focusedRow)].Get();
    if (row == nullptr) {
        return;
    }
    // A white ring just inside the row's edge, so the area's clip never cuts it.
    GameObject& ring = GameObject::CreateUI("FocusRing", row->GetTransform());
    Place(ring, {0, 0}, {1, 1});
    const struct {
        Vector2 min, max, size;
    } edges[] = {
        {{0, 1}, {1, 1}, {0, 2 * FocusRingWidth}},
        {{0, 0}, {1, 0}, {0, 2 * FocusRingWidth}},
        {{0, 0}, {0, 1}, {2 * FocusRingWidth, 0}},
        {{1, 0}, {1, 1}, {2 * FocusRingWidth, 0}},
    };
    for (const auto& edge : edges) {
        GameObject& line = GameObject::CreateUI("Edge", ring.GetTransform());
        Place(line, edge.min, edge.max, edge.size);
        Fill(line, Primary, false);
    }
}

void GameServiceOverlay::PressFocused() {
    if (focusedRow < 0 || focusedRow >= static_cast<int>(page.rows.size())) {
        return;
    }
    // A copy: the press may replace the page that holds it.
    if (const std::function<void()> onPress = page.rows[static_cast<std::size_t>(focusedRow)].onPress) {
        onPress();
    }
}

void GameServiceOverlay::ChangeTab(int by) {
    if (page.tabs.empty() || !page.onTab) {
        return;
    }
    // Left and right mean the sides of the screen. On a right-to-left page the first tab is
    // rightmost, so left from tab 0 goes to tab 1. At either end the clamp gives the active tab
    // again and onTab is not called.
    const int next = std::clamp(page.activeTab + (page.rightToLeft ? -by : by), 0, static_cast<int>(page.tabs.size()) - 1);
    if (next != page.activeTab) {
        // Copied because the call may replace the page that holds it. The active tab is not
        // changed here; it changes when a new page is shown.
        const std::function<void(int)> onTab = page.onTab;
        onTab(next);
    }
}

void GameServiceOverlay::Update() {
    if (!IsOpen()) {
        return;
    }
    // The canvas may be resized while open, which changes how many rows fit.
    if (auto* area = rowsArea.Get(); area != nullptr && static_cast<RectTransform&>(area->GetTransform()).GetRect().height != laidOutHeight) {
        LayOutRows();
    }
    if (const auto target = static_cast<float>(pageIndex * rowsPerPage); scrolledRows != target) {
        // Unscaled time keeps the slide going when the game's time is slowed or stopped. A 0.02 s
        // frame covers 0.28 of the way left, so from row 0 to row 5 the first step reaches 1.4;
        // the cap at 1 lets a long frame land on the target without overshooting.
        const float step = std::clamp(Engine::Time::UnscaledDeltaTime() * ScrollSpeed, 0.0f, 1.0f);
        // Each step covers only a share of the way, so the last hundredth of a row is closed at
        // once; this ends the slide and the repositioning.
        scrolledRows = std::abs(target - scrolledRows) < 0.01f ? target : scrolledRows + (target - scrolledRows) * step;
        PositionRows();
    }
    // Taken out of the member first, because Close clears pendingActions and may be reached from a
    // callback during the loop. Actions left after a return below are dropped, so they never act
    // on a page other than the one they were meant for.
    const std::vector<int> actions = std::move(pendingActions);
    pendingActions.clear();
    for (const int action : actions) {
        switch (static_cast<Action>(action)) {
        case Action::Back:
            Close();
            return;
        case Action::Submit:
            PressFocused();
            return; // the page may have been replaced
        case Action::PageUp:
            // Moves of the focus call nothing outside the overlay and keep the page, so the loop
            // can go on to the next action.
            MoveFocus(-1);
            break;
        case Action::PageDown:
            MoveFocus(1);
            break;
        case Action::TabBack:
            ChangeTab(-1);
            return; // the page was replaced
        case Action::TabOn:
            ChangeTab(1);
            return;
        case Action::None:
            break;
        }
    }
}

} // namespace Services
