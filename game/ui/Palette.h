#pragma once
// Palette: the game's colours (docs/ART.md, "Palette" and "Button families"), as sRGB.

#include <cstdint>

#include "engine/core/Color.h"

namespace Zemlo::UI::Palette {

constexpr Engine::Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

inline constexpr Engine::Color BackdropBottom = Hex(0x0B1633);
inline constexpr Engine::Color BackdropTop = Hex(0x13244F);
inline constexpr Engine::Color MapSilhouette = Hex(0x1F3A78, 0.35f);
inline constexpr Engine::Color Surface = Hex(0x172A55);
inline constexpr Engine::Color SurfaceRaised = Hex(0x203566);
inline constexpr Engine::Color Divider = Hex(0x2C4378);
inline constexpr Engine::Color TextPrimary = Hex(0xFFFFFF);
inline constexpr Engine::Color TextSecondary = Hex(0xB8C6E6);
inline constexpr Engine::Color TextDim = Hex(0x8A96B3);
inline constexpr Engine::Color Accent = Hex(0x4FC3F7);
inline constexpr Engine::Color Gold = Hex(0xF2BE3C);
// The countdown bar's low-time warning.
inline constexpr Engine::Color Warning = Hex(0xFFB020);
// The light face the answers wear while a question waits, with black text.
inline constexpr Engine::Color AnswerFace = Hex(0xEEF2FA);
// A right and a wrong answer: the fill and the glow around it (always with a tick or a cross).
// The fills stay clearly different colours with each colour-vision deficiency too
// (tests/game/ui/AnswerColoursTest.cpp).
inline constexpr Engine::Color RightFill = Hex(0x198052);
inline constexpr Engine::Color RightGlow = Hex(0x3DDC84);
inline constexpr Engine::Color WrongFill = Hex(0xBF1C13);
inline constexpr Engine::Color WrongGlow = Hex(0xFF5A4F);

// One button family: its four shades and its label colour.
struct ButtonFamily {
    Engine::Color normal;
    Engine::Color highlighted;
    Engine::Color pressed;
    Engine::Color disabled;
    Engine::Color label;
};

inline constexpr ButtonFamily Positive{Hex(0x17703D), Hex(0x1C8247), Hex(0x125A31), Hex(0x2E4A3A), TextPrimary};
inline constexpr ButtonFamily Negative{Hex(0xB7352B), Hex(0xC63F33), Hex(0x922A22), Hex(0x4E3536), TextPrimary};
inline constexpr ButtonFamily NeutralGrey{Hex(0x44516F), Hex(0x53628A), Hex(0x36405A), Hex(0x2E3650), TextPrimary};
inline constexpr ButtonFamily NeutralYellow{Hex(0xF2BE3C), Hex(0xFFD15A), Hex(0xD9A82C), Hex(0x6B6040), Hex(0x1B1530)};

} // namespace Zemlo::UI::Palette
