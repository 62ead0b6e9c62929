#pragma once
// ColourVision: how colours look to people with the three complete dichromacies, and how far
// apart two colours look, for checking that the game's colours stay distinguishable.
//
// Simulation: the severity-1 matrices of Machado, Oliveira and Fernandes, "A Physiologically-based
// Model for Simulation of Color Vision Deficiency", IEEE Transactions on Visualization and
// Computer Graphics 15(6), 2009, applied to linear RGB (sRGB decoded, the result encoded again
// and clipped to the gamut).
// Difference: CIEDE2000 (CIE 142-2001) between CIELAB colours under D65, in the form given by
// Sharma, Wu and Dalal, "The CIEDE2000 Color-Difference Formula: Implementation Notes,
// Supplementary Test Data, and Mathematical Observations", Color Research and Application 30(1),
// 2005.

#include <array>
#include <string_view>

#include "engine/render/RgbaImage.h"

namespace ColourVision {

enum class Deficiency { Protanopia, Deuteranopia, Tritanopia };

inline constexpr std::array<Deficiency, 3> AllDeficiencies{Deficiency::Protanopia, Deficiency::Deuteranopia,
                                                           Deficiency::Tritanopia};

// "protanopia", "deuteranopia", "tritanopia".
std::string_view Name(Deficiency deficiency);

// An sRGB colour, each channel 0 to 1.
struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

struct Lab {
    double l = 0;
    double a = 0;
    double b = 0;
};

Rgb FromHex(unsigned rgb);
Rgb Simulate(Rgb colour, Deficiency deficiency);
Lab ToLab(Rgb colour);
double Ciede2000(const Lab& first, const Lab& second);

// The picture as seen with the deficiency; alpha is kept.
Engine::RgbaImage Simulate(const Engine::RgbaImage& image, Deficiency deficiency);

} // namespace ColourVision
