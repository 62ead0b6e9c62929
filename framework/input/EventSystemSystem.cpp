#include "framework/input/EventSystemSystem.h"

#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/UIInputModule.h"
#include "framework/players/ActionMapUI.h"
#include "framework/players/PlayerSystem.h"

namespace Korvo::Input {

namespace {

void RequirePlayer(const std::shared_ptr<Players::Player>& player) {
    if (!player) {
        throw Engine::ArgumentNullError("player cannot be null");
    }
}

void DestroyObjectOf(KorvoEventSystem* eventSystem) {
    if (eventSystem) {
        Engine::Object::Destroy(&eventSystem->GetGameObject());
    }
}

} // namespace

void EventSystemSystem::Setup() {
    if (Players::PlayerSystem* players = Systems::Get<Players::PlayerSystem>()) {
        players->onLocalPlayersChanged.Add(this, &EventSystemSystem::OnLocalPlayersChanged);
        listening = true;
    }
    playerEventSystems.clear();
}

void EventSystemSystem::SetupSceneObjects() {
    Engine::GameObject& object = Engine::GameObject::Create(ContainerName, Engine::SceneManager::PersistentScene());
    container = &object;
    if (const Players::PlayerSystem* players = Systems::Get<Players::PlayerSystem>()) {
        for (const std::shared_ptr<Players::Player>& player : players->LocalPlayers()) {
            if (!playerEventSystems.contains(player->platformAccountId.id)) {
                CreateEventSystemForPlayer(player);
            }
        }
    }
    KorvoEventSystem* fallback = CreateEventSystem();
    fallback->GetGameObject().SetName("EventSystem_Fallback");
    fallbackEventSystem = fallback;
    PauseFallback();
}

void EventSystemSystem::Cleanup() {
    if (listening) {
        if (Players::PlayerSystem* players = Systems::Get<Players::PlayerSystem>()) {
            players->onLocalPlayersChanged.Remove(this, &EventSystemSystem::OnLocalPlayersChanged);
        }
        listening = false;
    }
    const std::vector<KorvoEventSystem*> all = KorvoEventSystem::AllEventSystems();
    for (KorvoEventSystem* eventSystem : all) {
        DestroyObjectOf(eventSystem);
    }
    playerEventSystems.clear();
    DestroyObjectOf(fallbackEventSystem.Get());
    fallbackEventSystem = nullptr;
    if (Engine::GameObject* object = container.Get()) {
        Engine::Object::Destroy(object);
    }
    container = nullptr;
}

KorvoEventSystem* EventSystemSystem::GetEventSystemForPlayer(const std::shared_ptr<Players::Player>& player) const {
    RequirePlayer(player);
    const auto found = playerEventSystems.find(player->platformAccountId.id);
    if (found != playerEventSystems.end() && found->second) {
        return found->second.Get();
    }
    return fallbackEventSystem.Get();
}

KorvoEventSystem* EventSystemSystem::CreateEventSystem() {
    Engine::GameObject* parent = container.Get();
    Engine::GameObject& object = parent ? Engine::GameObject::Create("EventSystem", parent->GetTransform())
                                        : Engine::GameObject::Create("EventSystem", Engine::SceneManager::PersistentScene());
    auto& eventSystem = object.AddComponent<KorvoEventSystem>();
    auto& module = object.AddComponent<Engine::UIInputModule>();
    Players::ActionMapUI ui;
    auto asset = std::make_shared<Engine::InputActionAsset>();
    asset->AddActionMap(std::move(ui.actionMap));
    module.SetActionsAsset(asset);
    module.SetAction(Engine::UIInput::Move, ui.Move());
    module.SetAction(Engine::UIInput::Submit, ui.Submit());
    module.SetAction(Engine::UIInput::Cancel, ui.Cancel());
    module.SetAction(Engine::UIInput::Point, ui.Point());
    module.SetAction(Engine::UIInput::LeftClick, ui.LeftClick());
    module.SetAction(Engine::UIInput::MiddleClick, ui.MiddleClick());
    module.SetAction(Engine::UIInput::RightClick, ui.RightClick());
    module.SetAction(Engine::UIInput::ScrollWheel, ui.ScrollWheel());
    return &eventSystem;
}

void EventSystemSystem::CreateEventSystemForPlayer(const std::shared_ptr<Players::Player>& player) {
    RequirePlayer(player);
    KorvoEventSystem* eventSystem = CreateEventSystem();
    eventSystem->GetGameObject().SetName("EventSystem_" + player->platformAccountId.ToString());
    eventSystem->SetPlayer(player);
    player->input->eventSystem = eventSystem;
    const std::string& id = player->platformAccountId.id;
    if (const auto old = playerEventSystems.find(id); old != playerEventSystems.end()) {
        DestroyObjectOf(old->second.Get());
    }
    playerEventSystems[id] = eventSystem;
    PauseFallback();
}

void EventSystemSystem::DestroyEventSystemForPlayer(const std::shared_ptr<Players::Player>& player) {
    RequirePlayer(player);
    DestroyEventSystemForPlayerId(player->platformAccountId);
}

void EventSystemSystem::DestroyEventSystemForPlayerId(const Players::PlatformAccountId& id) {
    if (const auto found = playerEventSystems.find(id.id); found != playerEventSystems.end()) {
        DestroyObjectOf(found->second.Get());
        playerEventSystems.erase(found);
    }
    PauseFallback();
}

void EventSystemSystem::OnLocalPlayersChanged() {
    const Players::PlayerSystem* players = Systems::Get<Players::PlayerSystem>();
    if (!players) {
        return;
    }
    auto hasPlayer = [&](const std::string& id) {
        for (const std::shared_ptr<Players::Player>& player : players->LocalPlayers()) {
            if (player->platformAccountId.id == id) {
                return true;
            }
        }
        return false;
    };
    std::vector<std::string> gone;
    for (const auto& [id, eventSystem] : playerEventSystems) {
        if (!hasPlayer(id)) {
            gone.push_back(id);
        }
    }
    for (const std::string& id : gone) {
        DestroyEventSystemForPlayerId(Players::PlatformAccountId{id});
    }
    for (const std::shared_ptr<Players::Player>& player : players->LocalPlayers()) {
        if (!playerEventSystems.contains(player->platformAccountId.id)) {
            CreateEventSystemForPlayer(player);
        }
    }
}

void EventSystemSystem::PauseFallback() {
    if (KorvoEventSystem* fallback = fallbackEventSystem.Get()) {
        fallback->SetPaused(!playerEventSystems.empty());
    }
}

} // namespace Korvo::Input
