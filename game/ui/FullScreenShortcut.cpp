/*
 * Keeps one action listener attached as the UI event systems change, and turns its callback into a
 * switch of window mode.
 */
#include "game/ui/FullScreenShortcut.h"

#include "framework/core/Systems.h"
#include "framework/input/KorvoEventSystem.h"
#include "framework/platform/Hardware.h"
#include "framework/platform/PlatformSystem.h"
#include "game/ui/FullScreen.h"

namespace Zemlo::UI {

FullScreenShortcut::FullScreenShortcut() : toggle("ToggleFullScreen", [this] { return OnToggle(); }) {}

void FullScreenShortcut::Update() {
    const std::size_t count = Korvo::Input::KorvoEventSystem::AllEventSystems().size();
    // Going from 1 to 2 event systems calls Start again; an unchanged count does so only while the
    // toggle is not following.
    if (count != followedEventSystems || !toggle.IsFollowing()) {
        followedEventSystems = count;
        toggle.Start();
    }
}

void FullScreenShortcut::OnDisable() {
    toggle.Stop();
    followedEventSystems = 0;
}

bool FullScreenShortcut::OnToggle() {
    auto* platform = Korvo::Systems::Get<Korvo::PlatformSystem>();
    if (platform == nullptr || !platform->hardware) {
        return false;
    }
    // The current windowed state doubles as the wanted full-screen state: windowed gives true, so
    // full screen follows.
    SetFullScreen(*platform->hardware, platform->hardware->GetCurrentIsWindowed());
    return true;
}

} // namespace Zemlo::UI
