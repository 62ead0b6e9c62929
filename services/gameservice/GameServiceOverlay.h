#pragma once
// GameServiceOverlay: the game service's own screens (its achievements, its list of leaderboards,
// one leaderboard), drawn above the game on a canvas of their own, as a platform's service draws
// its screens over an app: a dimmed backdrop that takes every pointer press, a panel with a title,
// optional tabs, a summary line and rows shown a page at a time (sliding from page to page inside
// a clip mask), and a Back button. Back (Escape,
// a controller's east button or the button) closes it; up and down turn the pages, left and right
// (or the shoulders) change tab; each acts on the press. On a page whose rows can be pressed, up
// and down move the focus from row to row instead (turning the page at its edge), the focused row
// wearing a white ring, and Enter or a controller's south button presses it. While it is open the UI event systems send no navigation, submit
// or cancel events (and the backdrop takes the pointer), so the game's own buttons stay still
// under it; they are given back when it closes.
//
// The texts come in the reading order of the page's language; the overlay shapes and stores
// right-to-left ones as labels expect. The objects live in the scene kept across scene changes.
// Main thread only; needs a running engine.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Event.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputManager.h"

namespace Services {

class GameServiceOverlay {
public:
    struct Row {
        std::string rank;   // may be empty
        std::string name;
        std::string detail; // a second, smaller line; may be empty
        std::string value;  // at the row's end side; may be empty
        bool highlighted = false;
        // Pressing the row; none for a row that is only read.
        std::function<void()> onPress;
    };

    struct Page {
        std::string title;
        std::string backLabel;
        std::vector<std::string> tabs;
        int activeTab = 0;
        // Called with the tab chosen; the owner shows the page again for it.
        std::function<void(int)> onTab;
        std::string summary;
        std::vector<Row> rows;
        // Shown when there are no rows.
        std::string emptyText;
        // BCP 47 tag of the texts' language (it picks the fonts) and its reading direction.
        std::string languageTag;
        bool rightToLeft = false;
        // The player's text size (1 for 100 %): the texts and the rows' height grow with it.
        float textScale = 1;
    };

    GameServiceOverlay() = default;
    GameServiceOverlay(const GameServiceOverlay&) = delete;
    GameServiceOverlay& operator=(const GameServiceOverlay&) = delete;
    ~GameServiceOverlay();

    // Opens the overlay on `page`, or replaces the page shown.
    void Show(Page page);
    void Close();
    bool IsOpen() const { return root.Get() != nullptr; }

    // What is shown, for the service's owner and tests.
    const Page& ShownPage() const { return page; }
    int PageIndex() const { return pageIndex; }
    int PageCount() const;
    int RowsPerPage() const { return rowsPerPage; }
    // The row the keyboard or controller has focused; -1 for none.
    int FocusedRow() const { return focusedRow; }
    // The root of the drawn objects while open, else null.
    Engine::GameObject* Root() const { return root.Get(); }

    // Input and layout, once a frame while open (called by the overlay's own component).
    void Update();

private:
    void Build();
    void LayOutRows();
    void PositionRows();
    void TurnPage(int by);
    float ScaledRowHeight() const;
    // Moves the focus `by` rows among the rows that can be pressed, turning to its page.
    void MoveFocus(int by);
    void ShowFocus();
    void PressFocused();
    void ChangeTab(int by);
    void Hold();
    void OnInputEvent(const Engine::InputEvent& event, Engine::InputDevice& device);
    void Release();

    Page page;
    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<Engine::GameObject> rowsArea;
    Engine::Ref<Engine::GameObject> pageLabel;
    std::vector<Engine::Ref<Engine::GameObject>> rowObjects;
    int pageIndex = 0;
    int rowsPerPage = 1;
    int focusedRow = -1;
    // The rows scrolled past, easing toward the page's first row.
    float scrolledRows = 0;
    float laidOutHeight = -1;
    // The actions pressed since the last Update.
    std::vector<int> pendingActions;
    std::weak_ptr<Engine::InputManager> inputManager;
    Engine::EventToken inputToken;
    // Each held event system and whether it sent navigation events before.
    std::vector<std::pair<Engine::Ref<Engine::EventSystem>, bool>> heldEventSystems;
};

} // namespace Services
