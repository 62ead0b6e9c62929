#pragma once
// PlatformSystem: the device's and the platform's services, one module object per service
// (sign-in, player names, saved data, leaderboards, achievements, analytics, hardware facts, the
// system language, and the services this platform does not offer), plus a queue through which
// other threads hand work back to the main thread.
//
// Lifecycle: Setup opens the online services (PlatformServices), then constructs the twelve
// modules, stores each in its property and sets them up; every tick the modules still tickable are
// ticked, then the services deliver their answers, then the queue is drained; Cleanup cleans the
// modules up, empties the properties and closes the services. Set-up, ticks and clean-up go through
// Modules(), whose order is that of the properties below. Main thread only, except
// ExecuteOnMainThread.

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "framework/core/Systems.h"
#include "framework/platform/ConcurrentActionQueue.h"
#include "framework/platform/PlatformType.h"

namespace Korvo {

class Analytics;
class PlayerSavedData;
class SystemSavedData;
class Invites;
class RichPresence;
class Achievements;
class Leaderboards;
class PlayerInfo;
class Hardware;
class SignIn;
class PlatformLanguage;
class TitleData;
class PlatformServices;

class PlatformSystem : public Korvo::Systems::System {
public:
    // Base of every module. Callers ask a module whether a feature is supported before using it.
    class Module {
    public:
        Module() = default;
        virtual ~Module() = default;
        Module(const Module&) = delete;
        Module& operator=(const Module&) = delete;

        virtual void Setup(PlatformSystem& parent);
        virtual void Cleanup();
        // The base stops the ticks, so a module that does not override it is ticked exactly once.
        virtual void OnTick();

        // While true the platform system ticks the module.
        bool isTickable = true;

    protected:
        // The owning platform system, for a module that records it in its Setup (and forgets it
        // in its Cleanup); the base Setup does not record it.
        PlatformSystem* parent = nullptr;
    };

    PlatformSystem();
    ~PlatformSystem() override;

    int Priority() const override { return std::numeric_limits<int>::max() - 100; }
    void Setup() override;
    // Ticked every frame (the base ticks only once).
    void OnTick() override;
    void Cleanup() override;

    // The modules as one array, in set-up order: taken from the properties on the first call and
    // the same array on every later call.
    const std::vector<std::shared_ptr<Module>>& Modules();

    // The platform of the selected profile: Linux on the desktop, Android on the phone profile.
    static PlatformType GetCurrentPlatformType();

    // The online services, from the start of Setup to the end of Cleanup; an invalid-operation
    // error outside that time.
    PlatformServices& GetPlatformServices();

    // One property per module, in the order of Modules(); empty before Setup and after Cleanup.
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<PlayerSavedData> playerSavedData;
    std::shared_ptr<SystemSavedData> systemSavedData;
    std::shared_ptr<Invites> invites;
    std::shared_ptr<RichPresence> richPresence;
    std::shared_ptr<Achievements> achievements;
    std::shared_ptr<Leaderboards> leaderboards;
    std::shared_ptr<PlayerInfo> playerInfo;
    std::shared_ptr<Hardware> hardware;
    std::shared_ptr<SignIn> signIn;
    std::shared_ptr<PlatformLanguage> platformLanguage;
    std::shared_ptr<TitleData> titleData;

    // Any thread may enqueue; the main thread runs the actions in order at the platform system's
    // next tick, including those enqueued while the queue is being drained.
    ConcurrentActionQueue ExecuteOnMainThread;

private:
    std::unique_ptr<PlatformServices> platformServices;
    std::optional<std::vector<std::shared_ptr<Module>>> modules;
};

} // namespace Korvo
