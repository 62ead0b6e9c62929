#include "game/util/UIActionListener.h"

#include <functional>
#include <map>
#include <utility>

#include "engine/core/Time.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/UIInputModule.h"
#include "framework/input/KorvoEventSystem.h"

namespace Zemlo {

UIActionListener::UIActionListener(std::string actionName, std::function<bool()> onPerformed)
    : actionName(std::move(actionName)), onPerformed(std::move(onPerformed)) {}

UIActionListener::~UIActionListener() { Stop(); }

void UIActionListener::Start() {
    Stop();
    for (Korvo::Input::KorvoEventSystem* eventSystem : Korvo::Input::KorvoEventSystem::AllEventSystems()) {
        Engine::UIInputModule* module = eventSystem->CurrentInputModule();
        Engine::InputActionMap* map = eventSystem->ActionMap();
        Engine::InputAction* action = map != nullptr ? map->FindAction(actionName) : nullptr;
        if (module == nullptr || action == nullptr) {
            continue;
        }
        Followed entry;
        entry.asset = module->ActionsAsset();
        entry.action = action;
        entry.performed = action->performed.Add([this](const Engine::InputAction::CallbackContext&) { OnPerformed(); });
        followed.push_back(std::move(entry));
    }
}

void UIActionListener::Stop() {
    for (Followed& entry : followed) {
        entry.action->performed.Remove(entry.performed);
    }
    followed.clear();
}

void UIActionListener::OnPerformed() {
    // The frame in which each action last acted.
    static std::map<std::string, int, std::less<>> actedInFrame;
    const int frame = Engine::Time::FrameCount();
    const auto acted = actedInFrame.find(actionName);
    if (acted != actedInFrame.end() && acted->second == frame) {
        return;
    }
    if (onPerformed()) {
        actedInFrame[actionName] = frame;
    }
}

} // namespace Zemlo
