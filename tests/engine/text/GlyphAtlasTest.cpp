// The glyph atlas: packing, growth, the cache, underlay variants.

#include <gtest/gtest.h>

#include <algorithm>

#include "TextTestSupport.h"

namespace TextTests {
namespace {

using Engine::AtlasGlyph;
using Engine::GlyphAtlas;

using GlyphAtlasTest = TextTest;

bool Overlap(const AtlasGlyph& a, const AtlasGlyph& b, int gap) {
    return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap &&
           b.y < a.y + a.height + gap;
}

TEST_F(GlyphAtlasTest, ManyGlyphsFillSeveralPagesWithoutOverlapOrStrayPixels) {
    GlyphAtlas atlas(Fonts(), 128, 128);
    const Engine::FontFaceId face = Family("Noto Sans");
    std::vector<AtlasGlyph> placed;
    for (std::uint32_t glyph = 1; glyph <= 150; ++glyph) {
        placed.push_back(atlas.Glyph(face, glyph, 20 + static_cast<float>(glyph % 3) * 6));
    }
    ASSERT_GT(atlas.PageCount(), 1);
    EXPECT_EQ(atlas.GlyphCount(), placed.size());

    std::vector<std::vector<bool>> covered(static_cast<std::size_t>(atlas.PageCount()));
    for (int page = 0; page < atlas.PageCount(); ++page) {
        covered[static_cast<std::size_t>(page)].assign(128 * 128, false);
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const AtlasGlyph& glyph = placed[i];
        if (glyph.page < 0) {
            continue;
        }
        SCOPED_TRACE(i + 1);
        ASSERT_LT(glyph.page, atlas.PageCount());
        const Engine::AtlasPage& page = atlas.Page(glyph.page);
        EXPECT_GE(glyph.x, 1);
        EXPECT_GE(glyph.y, 1);
        EXPECT_LE(glyph.x + glyph.width, page.width - 1);
        EXPECT_LE(glyph.y + glyph.height, page.height - 1);
        for (std::size_t j = 0; j < i; ++j) {
            if (placed[j].page == glyph.page) {
                EXPECT_FALSE(Overlap(glyph, placed[j], 1)) << "glyph " << j + 1;
            }
        }
        int ink = 0;
        for (int y = glyph.y; y < glyph.y + glyph.height; ++y) {
            for (int x = glyph.x; x < glyph.x + glyph.width; ++x) {
                covered[static_cast<std::size_t>(glyph.page)]
                       [static_cast<std::size_t>(y * 128 + x)] = true;
                ink += page.pixels[static_cast<std::size_t>(y * page.width + x)];
            }
        }
        EXPECT_GT(ink, 0);
    }
    for (int page = 0; page < atlas.PageCount(); ++page) {
        const Engine::AtlasPage& pixels = atlas.Page(page);
        for (std::size_t p = 0; p < pixels.pixels.size(); ++p) {
            if (!covered[static_cast<std::size_t>(page)][p]) {
                ASSERT_EQ(pixels.pixels[p], 0) << "page " << page << " pixel " << p;
            }
        }
    }
    EXPECT_GE(atlas.MemoryUsed(), static_cast<std::size_t>(atlas.PageCount()) * 128 * 128);
}

TEST_F(GlyphAtlasTest, ACachedGlyphComesBackWithoutTouchingThePage) {
    GlyphAtlas atlas(Fonts());
    const Engine::FontFaceId face = Family("Noto Sans");
    const AtlasGlyph first = atlas.Glyph(face, 40, 24);
    ASSERT_EQ(first.page, 0);
    const std::uint64_t version = atlas.Page(0).version;
    const std::size_t memory = atlas.MemoryUsed();

    const AtlasGlyph again = atlas.Glyph(face, 40, 24);
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.y, first.y);
    EXPECT_EQ(atlas.Page(0).version, version);
    EXPECT_EQ(atlas.GlyphCount(), 1u);
    EXPECT_EQ(atlas.MemoryUsed(), memory);

    const AtlasGlyph larger = atlas.Glyph(face, 40, 48);
    EXPECT_GT(larger.height, first.height);
    EXPECT_GT(atlas.Page(0).version, version);
    EXPECT_EQ(atlas.GlyphCount(), 2u);
}

TEST_F(GlyphAtlasTest, AGlyphLargerThanAPageGetsAPageOfItsOwn) {
    GlyphAtlas atlas(Fonts(), 64, 64);
    const AtlasGlyph glyph = atlas.Glyph(Family("Noto Sans"), 40, 300);
    ASSERT_GE(glyph.page, 0);
    const Engine::AtlasPage& page = atlas.Page(glyph.page);
    EXPECT_GT(glyph.height, 64);
    EXPECT_LE(glyph.y + glyph.height, page.height);
    EXPECT_LE(glyph.x + glyph.width, page.width);
}

TEST_F(GlyphAtlasTest, UnderlayVariantsGrowByTheirDilateAndSoftness) {
    GlyphAtlas atlas(Fonts());
    const Engine::FontFaceId face = Family("Noto Sans");
    const AtlasGlyph plain = atlas.Glyph(face, 40, 32);
    const AtlasGlyph dilated = atlas.Glyph(face, 40, 32, {3, 0});
    const AtlasGlyph soft = atlas.Glyph(face, 40, 32, {3, 2});

    // Stroking adds about the radius on each side; FreeType rounds outwards.
    EXPECT_NEAR(dilated.width, plain.width + 6, 2);
    EXPECT_NEAR(dilated.height, plain.height + 6, 2);
    EXPECT_NEAR(dilated.left, plain.left - 3, 1);
    EXPECT_NEAR(dilated.top, plain.top + 3, 1);
    // Two box blurs of radius 2 spread 4 pixels each way.
    EXPECT_EQ(soft.width, dilated.width + 8);
    EXPECT_EQ(soft.left, dilated.left - 4);
    EXPECT_EQ(soft.top, dilated.top + 4);
}

TEST_F(GlyphAtlasTest, AGlyphTheFaceDoesNotHaveIsCachedAsEmpty) {
    GlyphAtlas atlas(Fonts());
    const AtlasGlyph missing = atlas.Glyph(Family("Noto Sans"), 0xFFFFFF, 24);
    EXPECT_EQ(missing.page, -1);
    EXPECT_EQ(atlas.PageCount(), 0);
    EXPECT_EQ(atlas.GlyphCount(), 1u);
}

} // namespace
} // namespace TextTests
