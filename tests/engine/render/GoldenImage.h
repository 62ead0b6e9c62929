#pragma once
// Comparison of a drawn frame with a committed golden image in tests/engine/render/goldens/.
// Each channel may differ by GoldenTolerance. ZEMLO_UPDATE_GOLDENS=1 rewrites the golden from the
// frame instead (and skips the test), after a deliberate change of what is drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/PngFile.h"
#include "engine/render/RgbaImage.h"

namespace RenderTests {

inline constexpr int GoldenTolerance = 3;

inline void ExpectMatchesGolden(const Engine::RgbaImage& drawn, const std::string& name) {
    const std::filesystem::path golden = std::filesystem::path(ZEMLO_TESTS_SOURCE_DIR) / "engine" / "render" / "goldens" / (name + ".png");
    if (const char* update = std::getenv("ZEMLO_UPDATE_GOLDENS"); update && std::string(update) == "1") {
        Engine::PngFile::Write(golden, drawn);
        GTEST_SKIP() << "wrote " << golden;
    }
    ASSERT_TRUE(std::filesystem::exists(golden)) << golden << " is missing; make it with ZEMLO_UPDATE_GOLDENS=1";
    const Engine::RgbaImage expected = Engine::PngFile::Read(golden);
    ASSERT_EQ(drawn.width, expected.width);
    ASSERT_EQ(drawn.height, expected.height);
    int worst = 0;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < expected.pixels.size(); i += 4) {
        int pixelWorst = 0;
        for (std::size_t c = 0; c < 4; ++c) {
            pixelWorst = std::max(pixelWorst, std::abs(int(drawn.pixels[i + c]) - int(expected.pixels[i + c])));
        }
        worst = std::max(worst, pixelWorst);
        differing += pixelWorst > GoldenTolerance ? 1 : 0;
    }
    if (differing > 0) {
        const std::filesystem::path actual = std::filesystem::path(::testing::TempDir()) / (name + ".actual.png");
        Engine::PngFile::Write(actual, drawn);
        ADD_FAILURE() << differing << " pixels differ from " << golden << " by up to " << worst << "; the frame drawn is "
                      << actual;
    }
}

} // namespace RenderTests
