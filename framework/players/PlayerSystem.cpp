#include "framework/players/PlayerSystem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Exceptions.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/platform/SignIn.h"

namespace Korvo::Players {

void PlayerSystem::Setup() { localPlayers.clear(); }

void PlayerSystem::Cleanup() { localPlayers.clear(); }

void PlayerSystem::PrimaryPlayer(std::shared_ptr<Player> value) {
    std::shared_ptr<Player> previous = std::exchange(primaryPlayer, std::move(value));
    if (!Player::AreEqual(primaryPlayer.get(), previous.get())) {
        onPrimaryPlayerChanged.Invoke(primaryPlayer, previous);
    }
}

void PlayerSystem::SetPrimaryPlayer(std::shared_ptr<Player> newPlayer) {
    if (!Player::AreEqual(primaryPlayer.get(), newPlayer.get())) {
        PrimaryPlayer(std::move(newPlayer));
    }
}

std::shared_ptr<Player> PlayerSystem::AddNewPlayer() {
    SignIn& signIn = SignInModule();
    const std::vector<std::string> signedIn = signIn.GetAllSignedInPlatformAccountIds();
    std::vector<std::string> unused = signedIn;
    for (const std::shared_ptr<Player>& player : localPlayers) {
        if (const auto found = std::find(unused.begin(), unused.end(), player->platformAccountId.id); found != unused.end()) {
            unused.erase(found);
        }
    }
    if (!unused.empty()) {
        return AddNewPlayer(unused.front());
    }
    if (signIn.AreGuestPlayersAllowed() && !signedIn.empty()) {
        return AddNewPlayer(signedIn.front());
    }
    signIn.RequestUserToSignInToPlatformAccount(
        [this](const PlatformAccountId& platformAccountId) { AddNewPlayer(platformAccountId); },
        [] { throw Engine::Exception("Error whilst attempting to sign in a new platform account"); });
    return nullptr;
}

std::shared_ptr<Player> PlayerSystem::AddNewPlayer(const PlatformAccountId& platformAccountId) {
    if (!platformAccountId.IsValid()) {
        throw Engine::ArgumentError("platformAccountId is invalid");
    }
    const std::vector<std::shared_ptr<Player>> onAccount = FindPlayersWithPlatformAccountId(platformAccountId);
    std::uint8_t guestIndex = 0;
    if (SignInModule().AreGuestPlayersAllowed()) {
        guestIndex = static_cast<std::uint8_t>(onAccount.size());
    } else if (!onAccount.empty()) {
        throw Engine::Exception("Player already exists for platformAccountId " + platformAccountId.ToString());
    }
    const auto localPlayerIndex = static_cast<std::uint8_t>(localPlayers.size());
    auto player = std::make_shared<Player>(platformAccountId, localPlayerIndex, guestIndex);
    player->properties->Setup();
    player->saveData->Setup();
    player->input->Setup();
    if (!primaryPlayer) {
        PrimaryPlayer(player);
    }
    localPlayers.push_back(player);
    onLocalPlayersChanged.Invoke();
    return player;
}

std::shared_ptr<Player> PlayerSystem::AddNewPlayer(const Engine::InputDevicePtr& inputDevice) {
    if (FindPlayerWithInputDevice(inputDevice)) {
        throw Engine::Exception("Cannot add new player with inputDevice " + inputDevice->DisplayName() +
                                ", as that player already exists!");
    }
    const PlatformAccountId linked = SignInModule().GetPlatformAccountIdLinkedToInputDevice(inputDevice);
    std::shared_ptr<Player> player = linked.IsValid() ? AddNewPlayer(linked) : AddNewPlayer();
    if (player) {
        player->input->SetInputDevice(inputDevice);
    }
    return player;
}

std::shared_ptr<Player> PlayerSystem::FindPlayerWithInputDevice(const Engine::InputDevicePtr& inputDevice) const {
    if (!inputDevice) {
        throw Engine::ArgumentNullError("inputDevice cannot be null!");
    }
    const PlatformAccountId linked = SignInModule().GetPlatformAccountIdLinkedToInputDevice(inputDevice);
    for (const std::shared_ptr<Player>& player : localPlayers) {
        if (linked.IsValid() && linked == player->platformAccountId) {
            return player;
        }
        const Engine::InputDevicePtr& bound = player->input->GetInputDevice();
        if (inputDevice->DeviceId() != 0 && bound && bound->DeviceId() == inputDevice->DeviceId()) {
            return player;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<Player>> PlayerSystem::FindPlayersWithPlatformAccountId(const PlatformAccountId& platformAccountId) const {
    std::vector<std::shared_ptr<Player>> found;
    for (const std::shared_ptr<Player>& player : localPlayers) {
        if (player->platformAccountId == platformAccountId) {
            found.push_back(player);
        }
    }
    return found;
}

void PlayerSystem::DestroyPlayer(std::shared_ptr<Player> player) {
    if (!player) {
        throw Engine::ArgumentNullError("player cannot be null");
    }
    const auto found = std::find_if(localPlayers.begin(), localPlayers.end(),
                                    [&](const std::shared_ptr<Player>& listed) { return listed->Equals(player.get()); });
    const bool wasListed = found != localPlayers.end();
    if (wasListed) {
        localPlayers.erase(found);
    }
    if (Player::AreEqual(primaryPlayer.get(), player.get())) {
        PrimaryPlayer(nullptr);
    }
    player->properties->Cleanup();
    player->saveData->Cleanup();
    player->input->Cleanup();
    if (wasListed) {
        onLocalPlayersChanged.Invoke();
    }
}

SignIn& PlayerSystem::SignInModule() {
    PlatformSystem* platform = Systems::Get<PlatformSystem>();
    if (platform == nullptr || !platform->signIn) {
        throw Engine::InvalidOperationError("The platform's sign-in module is not available");
    }
    return *platform->signIn;
}

} // namespace Korvo::Players
