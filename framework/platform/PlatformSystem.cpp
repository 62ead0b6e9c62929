#include "framework/platform/PlatformSystem.h"

#include <functional>

#include "engine/core/Exceptions.h"
#include "framework/platform/Achievements.h"
#include "framework/platform/Analytics.h"
#include "framework/platform/Hardware.h"
#include "framework/platform/Invites.h"
#include "framework/platform/Leaderboards.h"
#include "framework/platform/PlatformLanguage.h"
#include "framework/platform/PlatformProfile.h"
#include "framework/platform/PlatformServices.h"
#include "framework/platform/PlayerInfo.h"
#include "framework/platform/PlayerSavedData.h"
#include "framework/platform/RichPresence.h"
#include "framework/platform/SignIn.h"
#include "framework/platform/SystemSavedData.h"
#include "framework/platform/TitleData.h"

namespace Korvo {

PlatformSystem::PlatformSystem() = default;

PlatformSystem::~PlatformSystem() = default;

void PlatformSystem::Module::Setup(PlatformSystem& /*parent*/) {}

void PlatformSystem::Module::Cleanup() {}

void PlatformSystem::Module::OnTick() { isTickable = false; }

void PlatformSystem::Setup() {
    platformServices = std::make_unique<PlatformServices>();
    analytics = std::make_shared<Analytics>();
    playerSavedData = std::make_shared<PlayerSavedData>();
    systemSavedData = std::make_shared<SystemSavedData>();
    invites = std::make_shared<Invites>();
    richPresence = std::make_shared<RichPresence>();
    achievements = std::make_shared<Achievements>();
    leaderboards = std::make_shared<Leaderboards>();
    playerInfo = std::make_shared<PlayerInfo>();
    hardware = std::make_shared<Hardware>();
    signIn = std::make_shared<SignIn>();
    platformLanguage = std::make_shared<PlatformLanguage>();
    titleData = std::make_shared<TitleData>();
    for (const std::shared_ptr<Module>& module : Modules()) {
        if (module) {
            module->Setup(*this);
        }
    }
}

void PlatformSystem::OnTick() {
    for (const std::shared_ptr<Module>& module : Modules()) {
        if (module && module->isTickable) {
            module->OnTick();
        }
    }
    // The services answer after the modules' ticks and before the queue is drained, so that work
    // an answer hands to ExecuteOnMainThread runs in this same tick.
    if (platformServices) {
        platformServices->Pump();
    }
    if (!ExecuteOnMainThread.IsEmpty()) {
        ConcurrentActionQueue::Action action;
        while (ExecuteOnMainThread.TryDequeue(action)) {
            if (action) {
                action();
            }
        }
    }
}

void PlatformSystem::Cleanup() {
    for (const std::shared_ptr<Module>& module : Modules()) {
        if (module) {
            module->Cleanup();
        }
    }
    analytics = nullptr;
    playerSavedData = nullptr;
    systemSavedData = nullptr;
    invites = nullptr;
    richPresence = nullptr;
    achievements = nullptr;
    leaderboards = nullptr;
    playerInfo = nullptr;
    hardware = nullptr;
    signIn = nullptr;
    platformLanguage = nullptr;
    titleData = nullptr;
    platformServices.reset();
}

const std::vector<std::shared_ptr<PlatformSystem::Module>>& PlatformSystem::Modules() {
    if (!modules) {
        modules.emplace(std::vector<std::shared_ptr<Module>>{
            analytics, playerSavedData, systemSavedData, invites, richPresence, achievements,
            leaderboards, playerInfo, hardware, signIn, platformLanguage, titleData,
        });
    }
    return *modules;
}

PlatformServices& PlatformSystem::GetPlatformServices() {
    if (!platformServices) {
        throw Engine::InvalidOperationError("The platform system's services exist only between its Setup and Cleanup");
    }
    return *platformServices;
}

PlatformType PlatformSystem::GetCurrentPlatformType() { return PlatformProfile::Current().platformType; }

} // namespace Korvo
