#include "engine/render/WindowPlacement.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/storage/PersistentStore.h"
#include "tests/engine/storage/StoreTestSupport.h"

namespace Engine {
inline void PrintTo(const PixelRect& r, std::ostream* out) {
    *out << "(" << r.x << ", " << r.y << ") " << r.width << "x" << r.height;
}
} // namespace Engine

namespace {

using Engine::PixelRect;
using Engine::WindowPlacement;

// A laptop's screen less a top panel, and a larger display to its right.
const PixelRect Laptop{0, 32, 1920, 1048};
const PixelRect Monitor{1920, 0, 2560, 1440};
constexpr Engine::Vector2Int DefaultSize{1280, 720};

TEST(WindowPlacementTest, ARememberedPlaceOnADisplayIsKeptAndAnyOtherFallsBackToTheDefaultCentred) {
    struct Case {
        const char* name;
        std::optional<PixelRect> saved;
        std::vector<PixelRect> displays;
        float scale;
        PixelRect expected;
    };
    const Case cases[] = {
        {"nothing remembered", std::nullopt, {Laptop, Monitor}, 1.0f, {320, 196, 1280, 720}},
        {"on the first display", PixelRect{100, 200, 1000, 600}, {Laptop, Monitor}, 1.0f, {100, 200, 1000, 600}},
        {"on the second display", PixelRect{2500, 300, 1600, 900}, {Laptop, Monitor}, 1.0f, {2500, 300, 1600, 900}},
        {"on a display unplugged since", PixelRect{2500, 300, 1600, 900}, {Laptop}, 1.0f, {320, 196, 1280, 720}},
        {"far outside every display", PixelRect{-9000, -9000, 800, 600}, {Laptop, Monitor}, 1.0f, {320, 196, 1280, 720}},
        {"hanging over the right edge is moved back on",
         PixelRect{3900, 1000, 1000, 600}, {Laptop, Monitor}, 1.0f, {3480, 840, 1000, 600}},
        {"under the top panel is moved below it", PixelRect{10, 0, 800, 600}, {Laptop}, 1.0f, {10, 32, 800, 600}},
        {"larger than its display is shrunk to it", PixelRect{0, 32, 3000, 2000}, {Laptop}, 1.0f, {0, 32, 1920, 1048}},
        {"the default grows with the display's scale", std::nullopt, {Monitor}, 1.5f, {2240, 180, 1920, 1080}},
        {"the scaled default still fits", std::nullopt, {Laptop}, 2.0f, {0, 32, 1920, 1048}},
        {"no display known: as remembered", PixelRect{5, 6, 800, 600}, {}, 1.0f, {5, 6, 800, 600}},
        {"no display known, nothing remembered", std::nullopt, {}, 1.0f, {0, 0, 1280, 720}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowPlacement::Restore(c.saved, c.displays, DefaultSize, c.scale), c.expected) << c.name;
    }
}

TEST(WindowPlacementTest, FittingKeepsASizeWithinTheDisplayAndAboveTheSmallest) {
    EXPECT_EQ(WindowPlacement::Fit({1280, 720}, Laptop), (Engine::Vector2Int{1280, 720}));
    EXPECT_EQ(WindowPlacement::Fit({5000, 100}, Laptop), (Engine::Vector2Int{1920, 240}));
    EXPECT_EQ(WindowPlacement::Fit({10, 10}, Laptop), WindowPlacement::MinimumSize);
    EXPECT_EQ(WindowPlacement::Fit({1280, 720}, PixelRect{0, 0, 300, 200}), (Engine::Vector2Int{300, 200}))
        << "a display smaller than the smallest window takes the whole display";
}

TEST(WindowPlacementTest, AMoveToADisplayOfAnotherScaleResizesByTheRatioAboutTheCentreAndFits) {
    struct Case {
        const char* name;
        PixelRect bounds;
        float from;
        float to;
        PixelRect display;
        PixelRect expected;
    };
    const Case cases[] = {
        {"to a display twice as dense", {2200, 100, 1000, 600}, 1.0f, 2.0f, Monitor, {1920, 0, 2000, 1200}},
        {"back to the plain one", {400, 300, 1600, 1000}, 2.0f, 1.0f, Laptop, {800, 550, 800, 500}},
        {"a quarter step", {2500, 300, 1280, 720}, 1.0f, 1.25f, Monitor, {2340, 210, 1600, 900}},
        {"too large for the new display is fitted", {100, 100, 1200, 800}, 1.0f, 2.0f, Laptop, {0, 32, 1920, 1048}},
        {"not below the smallest window", {100, 100, 400, 300}, 4.0f, 1.0f, Laptop, {140, 130, 320, 240}},
        {"the same scale: as it was", {5, 6, 800, 600}, 1.5f, 1.5f, Laptop, {5, 6, 800, 600}},
        {"an unknown scale: as it was", {5, 6, 800, 600}, 0.0f, 2.0f, Laptop, {5, 6, 800, 600}},
        {"the display's area unknown: scaled, not fitted", {0, 0, 800, 600}, 1.0f, 1.5f, PixelRect{},
         {-200, -150, 1200, 900}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowPlacement::Rescale(c.bounds, c.from, c.to, c.display), c.expected) << c.name;
    }
}

TEST(WindowPlacementTest, TheScaleFollowsTheDisplaysDotsPerInchInQuarters) {
    const std::pair<float, float> cases[] = {
        {96.0f, 1.0f},   {72.0f, 1.0f}, {120.0f, 1.25f}, {141.0f, 1.25f}, {144.0f, 1.5f},
        {192.0f, 2.0f},  {1000.0f, 4.0f}, {0.0f, 1.0f},   {-96.0f, 1.0f},
        {std::numeric_limits<float>::quiet_NaN(), 1.0f}, {std::numeric_limits<float>::infinity(), 1.0f},
    };
    for (const auto& [dpi, scale] : cases) {
        EXPECT_FLOAT_EQ(WindowPlacement::ScaleForDpi(dpi), scale) << dpi << " dpi";
    }
}

TEST(WindowPlacementTest, APlaceReadsBackFromTheStoreAndDamagedValuesReadAsNone) {
    EngineTests::TempDirectory directory;
    {
        Engine::PersistentStore store(directory.Path());
        EXPECT_EQ(WindowPlacement::Load(store), std::nullopt) << "a new store remembers no place";
        WindowPlacement::Save(store, {-40, 25, 1600, 900});
    }
    Engine::PersistentStore store(directory.Path());
    EXPECT_EQ(WindowPlacement::Load(store), (PixelRect{-40, 25, 1600, 900})) << "kept between runs";

    struct Damage {
        std::string_view key;
        const char* value;
    };
    const Damage damages[] = {
        {WindowPlacement::XKey, "left"},       {WindowPlacement::YKey, ""},
        {WindowPlacement::WidthKey, "1600.5"}, {WindowPlacement::HeightKey, "0"},
        {WindowPlacement::WidthKey, "-1600"},  {WindowPlacement::HeightKey, "99999999999"},
        {WindowPlacement::WidthKey, "100000"},
    };
    for (const Damage& damage : damages) {
        WindowPlacement::Save(store, {10, 20, 1600, 900});
        store.SetString(damage.key, damage.value);
        EXPECT_EQ(WindowPlacement::Load(store), std::nullopt) << damage.key << " = '" << damage.value << "'";
    }
    WindowPlacement::Save(store, {10, 20, 1600, 900});
    store.DeleteKey(WindowPlacement::YKey);
    EXPECT_EQ(WindowPlacement::Load(store), std::nullopt) << "a key missing";
}

} // namespace
