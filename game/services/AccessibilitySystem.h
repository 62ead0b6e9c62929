#pragma once
// AccessibilitySystem: the player's text size and reduced-motion choices, made on the options
// screen and kept between runs in the persistent store (TextScaleKey, ReduceMotionKey; settings
// of the installation, not of the save record). Read at start-up; each change is written at once.
//
// The text size scales every label's type-scale role (ScaledText follows OnTextScaleChanged) and
// the game service's own screens (given to the platform's services at set-up).
// Reduced motion is read where the game moves things for show: the score's shake in play, the
// backdrop's drifting map, the screens' show and hide, the results' confetti.

#include <array>
#include <string_view>

#include "engine/core/Event.h"
#include "framework/core/Systems.h"

class AccessibilitySystem : public Korvo::Systems::System {
public:
    static constexpr std::string_view TextScaleKey = "textScalePercent";
    static constexpr std::string_view ReduceMotionKey = "reduceMotion";
    // The text sizes offered, in per cent of the type scale; the first is the default.
    static constexpr std::array<int, 3> TextScalePercents = {100, 125, 150};
    // How much faster screens show and hide with reduced motion.
    static constexpr float ReducedTransitionSpeed = 2.5f;

    // Raised after the text size changed, with the new scale (1 for 100 %).
    static inline Engine::Event<float> OnTextScaleChanged;

    // Reads both choices from the current store; a value that is not one of the offered ones
    // reads as the default.
    void Setup() override;

    int TextScalePercent() const { return textScalePercent; }
    // Stores `percent` (one of TextScalePercents; another is an argument error) and raises
    // OnTextScaleChanged when it changed.
    void SetTextScalePercent(int percent);
    bool IsMotionReduced() const { return reduceMotion; }
    void SetMotionReduced(bool reduced);

    // The running system's text scale (1 without the system).
    static float CurrentTextScale();
    // Whether the running system reduces motion (false without the system).
    static bool ReducesMotion();

private:
    int textScalePercent = TextScalePercents[0];
    bool reduceMotion = false;
};
