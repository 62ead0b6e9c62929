/*
 * Simulates dichromatic vision and measures how different two colours look. A simulation decodes
 * sRGB to linear light, multiplies by the matrix of the deficiency and encodes the result again;
 * the image version does this for each pixel with a table in place of Decode. For a comparison,
 * ToLab turns each colour into CIELAB and Ciede2000 takes two such results. The functions share no
 * changing state, so they can be called in any order.
 */
#include "tools/colourvision/ColourVision.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace ColourVision {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado et al. 2009, severity 1.0, for linear RGB.
constexpr Matrix Protanopia{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
// In each of the three matrices a row gives one output channel from linear red, green and blue.
// Every row sums to 1 within rounding, which leaves greys unchanged.
constexpr Matrix Deuteranopia{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix Tritanopia{{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

const Matrix& MatrixFor(Deficiency deficiency) {
    switch (deficiency) {
    case Deficiency::Protanopia: return Protanopia;
    case Deficiency::Deuteranopia: return Deuteranopia;
    // Leaving the switch here gives the function a return on every path, so a value outside the
    // enumeration also gets a matrix.
    case Deficiency::Tritanopia: break;
    }
    return Tritanopia;
}

// The sRGB transfer curve: a straight line near black and a power above it. Encode is its inverse.
double Decode(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double Encode(double c) {
    // The matrices have negative entries, so a result can leave the gamut: pure blue under
    // protanopia gives red -0.204868, which becomes 0.
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

// A hue angle in degrees, 0 to 360; 0 for a neutral colour.
double Hue(double b, double a) {
    if (a == 0 && b == 0) {
        return 0;
    }
    const double h = Degrees(std::atan2(b, a));
    // atan2 gives -180 to 180; a colour with a = 0 and b = -1 comes out as -90 and is returned as
    // 270.
    return h < 0 ? h + 360 : h;
}

} // namespace

std::string_view Name(Deficiency deficiency) {
    switch (deficiency) {
    case Deficiency::Protanopia: return "protanopia";
    case Deficiency::Deuteranopia: return "deuteranopia";
    case Deficiency::Tritanopia: break;
    }
    return "tritanopia";
}

// Takes 0xRRGGBB: 0xFF8000 gives red 1, green about 0.502 and blue 0. Bits above the lowest 24 are
// ignored.
Rgb FromHex(unsigned rgb) { return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0}; }

Rgb Simulate(Rgb colour, Deficiency deficiency) {
    const Matrix& m = MatrixFor(deficiency);
    const std::array<double, 3> linear{Decode(colour.r), Decode(colour.g), Decode(colour.b)};
    std::array<double, 3> seen{};
    for (std::size_t row = 0; row < 3; ++row) {
        seen[row] = m[row][0] * linear[0] + m[row][1] * linear[1] + m[row][2] * linear[2];
    }
    return {Encode(seen[0]), Encode(seen[1]), Encode(seen[2])};
}

Lab ToLab(Rgb colour) {
    const double r = Decode(colour.r);
    const double g = Decode(colour.g);
    const double b = Decode(colour.b);
    // sRGB to XYZ under D65, relative to the white point.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    // The cube root is replaced by a straight line near black. Both branches give 6/29 at
    // 216/24389, so the curve has no jump.
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Ciede2000(const Lab& first, const Lab& second) {
    const double pow25to7 = std::pow(25.0, 7);
    const double cMean = (std::hypot(first.a, first.b) + std::hypot(second.a, second.b)) / 2;
    // Near 0.5 for greyish pairs and near 0 for strong colours, so that a is stretched mostly
    // where chroma is low.
    const double g = 0.5 * (1 - std::sqrt(std::pow(cMean, 7) / (std::pow(cMean, 7) + pow25to7)));
    const double a1 = (1 + g) * first.a;
    const double a2 = (1 + g) * second.a;
    const double c1 = std::hypot(a1, first.b);
    const double c2 = std::hypot(a2, second.b);
    const double h1 = Hue(first.b, a1);
    const double h2 = Hue(second.b, a2);

    const double deltaL = second.l - first.l;
    const double deltaC = c2 - c1;
    double deltaH = 0;
    // A neutral colour has no hue, so the hue difference stays 0. Otherwise it is brought to the
    // shorter way round: from 350 to 10 is -340, corrected to 20.
    if (c1 * c2 != 0) {
        deltaH = h2 - h1;
        if (deltaH > 180) {
            deltaH -= 360;
        } else if (deltaH < -180) {
            deltaH += 360;
        }
    }
    const double deltaBigH = 2 * std::sqrt(c1 * c2) * std::sin(Radians(deltaH / 2));

    const double lMean = (first.l + second.l) / 2;
    const double cMeanPrime = (c1 + c2) / 2;
    // When one colour is neutral its hue is 0, so the plain sum is already the other colour's hue
    // and must not be halved.
    double hMean = h1 + h2;
    if (c1 * c2 != 0) {
        if (std::abs(h1 - h2) <= 180) {
            hMean = (h1 + h2) / 2;
        } else {
            // The mean has to lie on the shorter arc: 10 and 200 give 285, and 350 and 10 give 0,
            // not 180.
            hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
        }
    }
    const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) + 0.24 * std::cos(Radians(2 * hMean)) +
                     0.32 * std::cos(Radians(3 * hMean + 6)) - 0.20 * std::cos(Radians(4 * hMean - 63));
    const double deltaTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double rc = 2 * std::sqrt(std::pow(cMeanPrime, 7) / (std::pow(cMeanPrime, 7) + pow25to7));
    const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sc = 1 + 0.045 * cMeanPrime;
    const double sh = 1 + 0.015 * cMeanPrime * t;
    // Couples chroma and hue differences around hue 275, the blues; elsewhere deltaTheta fades and
    // the term with it.
    const double rt = -std::sin(Radians(2 * deltaTheta)) * rc;
    const double l = deltaL / sl;
    const double c = deltaC / sc;
    const double h = deltaBigH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

Engine::RgbaImage Simulate(const Engine::RgbaImage& image, Deficiency deficiency) {
    // The decoded value of each 8-bit level, looked up rather than computed per pixel.
    std::array<double, 256> decoded{};
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        decoded[i] = Decode(static_cast<double>(i) / 255);
    }
    const Matrix& m = MatrixFor(deficiency);
    Engine::RgbaImage seen = image;
    // The bound needs four whole bytes, so an incomplete pixel at the end is left as copied.
    for (std::size_t i = 0; i + 3 < seen.pixels.size(); i += 4) {
        // All three channels are read before the first is overwritten, because the result goes
        // back into the same pixel.
        const std::array<double, 3> linear{decoded[seen.pixels[i]], decoded[seen.pixels[i + 1]], decoded[seen.pixels[i + 2]]};
        for (std::size_t row = 0; row < 3; ++row) {
            const double value = m[row][0] * linear[0] + m[row][1] * linear[1] + m[row][2] * linear[2];
            // Encode returns 0 to 1, so the rounded value fits a byte.
            seen.pixels[i + row] = static_cast<std::uint8_t>(std::lround(Encode(value) * 255));
        }
    }
    return seen;
}

} // namespace ColourVision
