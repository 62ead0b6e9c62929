#pragma once
// UIActionListener: runs a callback when an action of the UI action maps ("Cancel",
// "ToggleFullScreen") is performed, in whichever UI event system's map it is. The callback says
// whether it acted; once one has acted on an action in a frame, no listener of that action acts
// again in the same frame, so a press that several maps hear, or that changes which screen
// listens, acts once.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputAction.h"

namespace Engine {
class InputActionAsset;
}

namespace Zemlo {

class UIActionListener {
public:
    UIActionListener(std::string actionName, std::function<bool()> onPerformed);
    ~UIActionListener();
    UIActionListener(const UIActionListener&) = delete;
    UIActionListener& operator=(const UIActionListener&) = delete;

    // Follows the action in the maps of the UI event systems there are now; again from scratch
    // when already following.
    void Start();
    void Stop();
    bool IsFollowing() const { return !followed.empty(); }

private:
    struct Followed {
        std::shared_ptr<Engine::InputActionAsset> asset; // keeps the action alive
        Engine::InputAction* action = nullptr;
        Engine::EventToken performed;
    };

    void OnPerformed();

    std::string actionName;
    std::function<bool()> onPerformed;
    std::vector<Followed> followed;
};

} // namespace Zemlo
