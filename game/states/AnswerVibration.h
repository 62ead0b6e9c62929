#pragma once
// AnswerVibration: the haptic cue when the in-game state reveals an answer: a rumble on the
// primary player's bound controller and one short vibration of the device, lighter after a
// right answer than after a wrong one or a timeout; nothing at all when the player switched
// vibration off in the options. The in-game state runs it from its handler of the ShowingAnswer
// phase, after counting a fast answer.

#include "framework/input/InputDeviceVibrationSettings.h"

namespace GameStates {

class AnswerVibration {
public:
    AnswerVibration() = delete;

    // The rumble request: 0.2 s at 0.2 after a right answer, 0.5 s at 0.75 otherwise.
    static Korvo::Input::InputDeviceVibrationSettings SettingsFor(bool answeredCorrectly);
    // Rumbles the primary player's bound device (through the vibration manager's filters) and
    // vibrates the device where the hardware module supports it.
    static void Play(bool wasLastQuestionAnsweredCorrectly);
};

} // namespace GameStates
