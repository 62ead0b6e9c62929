/*
 * Turns the outcome of an answer into haptics. Play finds the primary player, stops early when
 * there is none or when their save game has vibration disabled, then drives the controller with
 * the request built by SettingsFor, and the device itself through the platform's hardware module.
 */
#include "game/states/AnswerVibration.h"

#include <memory>

#include "framework/input/InputDeviceVibrationManager.h"
#include "framework/platform/Hardware.h"
#include "framework/platform/PlatformSystem.h"
#include "framework/players/PlayerSystem.h"
#include "game/services/ZemloSaveGame.h"

namespace GameStates {

Korvo::Input::InputDeviceVibrationSettings AnswerVibration::SettingsFor(bool answeredCorrectly) {
    Korvo::Input::InputDeviceVibrationSettings settings = Korvo::Input::InputDeviceVibrationSettings::Default();
    settings.duration = answeredCorrectly ? 0.2f : 0.5f;
    settings.vibrationMagnitude = answeredCorrectly ? 0.2f : 0.75f;
    return settings;
}

void AnswerVibration::Play(bool wasLastQuestionAnsweredCorrectly) {
    const Korvo::Players::PlayerSystem* players = Korvo::Systems::Get<Korvo::Players::PlayerSystem>();
    const std::shared_ptr<Korvo::Players::Player> player = players ? players->PrimaryPlayer() : nullptr;
    if (!player) {
        return;
    }
    // Only a ZemloSaveGame can veto the cue: a missing save game, or one of another type, casts to
    // null and vibration goes ahead.
    const auto saveGame = std::dynamic_pointer_cast<ZemloSaveGame>(player->saveData->saveGame);
    if (saveGame && saveGame->isVibrationDisabled) {
        return;
    }
    if (const Engine::InputDevicePtr& device = player->input->GetInputDevice()) {
        Korvo::Input::InputDeviceVibrationManager::RequestVibration(device, SettingsFor(wasLastQuestionAnsweredCorrectly));
    }
    // Independent of the controller branch, so a player with no bound device still feels this one;
    // only the controller's request varies with the answer.
    Korvo::PlatformSystem* platform = Korvo::Systems::Get<Korvo::PlatformSystem>();
    if (platform && platform->hardware && platform->hardware->IsDeviceVibrationSupported()) {
        platform->hardware->VibrateDevice();
    }
}

} // namespace GameStates
