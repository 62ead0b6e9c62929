#include "engine/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <unordered_map>

#include "engine/core/Exceptions.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/internal/FontFace.h"

namespace Engine {

namespace {

constexpr int Padding = 1;    // empty pixels around every glyph, so sampling never bleeds
constexpr int MaxEffect = 64; // dilate and softness are clamped to this many pixels

struct Key {
    std::uint32_t face;
    std::uint32_t glyph;
    std::int32_t size;   // 26.6 pixels
    std::int32_t dilate; // 26.6 pixels
    std::int32_t softness;

    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        std::uint64_t hash = 1469598103934665603ull;
        for (std::uint32_t part :
             {key.face, key.glyph, static_cast<std::uint32_t>(key.size),
              static_cast<std::uint32_t>(key.dilate), static_cast<std::uint32_t>(key.softness)}) {
            hash = (hash ^ part) * 1099511628211ull;
        }
        return static_cast<std::size_t>(hash);
    }
};

// Pixels clamped to [0, max] in units of 1/scale pixel; NaN counts as 0.
std::int32_t Quantise(float pixels, float max, float scale) {
    if (!(pixels > 0)) {
        return 0;
    }
    return static_cast<std::int32_t>(std::lround(std::min(pixels, max) * scale));
}

// A rasterised glyph before packing.
struct Bitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> pixels;
};

Bitmap CopyBitmap(const FT_Bitmap& source, int left, int top) {
    Bitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), left, top, {}};
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        const unsigned char* row = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
        std::uint8_t* out = bitmap.pixels.data() + static_cast<std::size_t>(y) * bitmap.width;
        for (int x = 0; x < bitmap.width; ++x) {
            switch (source.pixel_mode) {
            case FT_PIXEL_MODE_GRAY:
                out[x] = row[x];
                break;
            case FT_PIXEL_MODE_MONO:
                out[x] = (row[x >> 3] & (0x80 >> (x & 7))) != 0 ? 255 : 0;
                break;
            case FT_PIXEL_MODE_BGRA:
                out[x] = row[x * 4 + 3];
                break;
            default:
                out[x] = 0;
                break;
            }
        }
    }
    return bitmap;
}

// One pass of a box blur of the given radius along x (step 1) or y (step width).
void BoxBlur(std::vector<std::uint8_t>& pixels, int width, int height, int radius, bool vertical) {
    const int lines = vertical ? width : height;
    const int length = vertical ? height : width;
    const std::ptrdiff_t step = vertical ? width : 1;
    const std::ptrdiff_t lineStep = vertical ? 1 : width;
    std::vector<int> line(static_cast<std::size_t>(length));
    const int window = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        std::uint8_t* base = pixels.data() + l * lineStep;
        for (int i = 0; i < length; ++i) {
            line[static_cast<std::size_t>(i)] = base[i * step];
        }
        int sum = 0;
        for (int i = -radius; i <= radius; ++i) {
            sum += i >= 0 && i < length ? line[static_cast<std::size_t>(i)] : 0;
        }
        for (int i = 0; i < length; ++i) {
            base[i * step] = static_cast<std::uint8_t>(sum / window);
            const int leaving = i - radius;
            const int entering = i + radius + 1;
            sum -= leaving >= 0 ? line[static_cast<std::size_t>(leaving)] : 0;
            sum += entering < length ? line[static_cast<std::size_t>(entering)] : 0;
        }
    }
}

// Two box blurs each way: close enough to a Gaussian for a soft underlay.
void Soften(Bitmap& bitmap, int radius) {
    const int margin = 2 * radius;
    const int width = bitmap.width + 2 * margin;
    const int height = bitmap.height + 2 * margin;
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(width) * height, 0);
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(padded.data() + static_cast<std::size_t>(y + margin) * width + margin,
                    bitmap.pixels.data() + static_cast<std::size_t>(y) * bitmap.width,
                    static_cast<std::size_t>(bitmap.width));
    }
    for (int pass = 0; pass < 2; ++pass) {
        BoxBlur(padded, width, height, radius, false);
        BoxBlur(padded, width, height, radius, true);
    }
    bitmap = {width, height, bitmap.left - margin, bitmap.top + margin, std::move(padded)};
}

Bitmap Rasterise(FontFace& font, const Key& key) {
    const FT_Face face = font.Face();
    if (FT_Set_Char_Size(face, 0, key.size, 72, 72) != 0) {
        return {};
    }
    if (key.dilate == 0 && key.softness == 0) {
        if (FT_Load_Glyph(face, key.glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_COLOR) != 0 ||
            FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0) {
            return {};
        }
        return CopyBitmap(face->glyph->bitmap, face->glyph->bitmap_left, face->glyph->bitmap_top);
    }

    if (FT_Load_Glyph(face, key.glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (key.dilate > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(face->glyph->library, &stroker) == 0) {
            FT_Stroker_Set(stroker, key.dilate, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                           0);
            FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
            FT_Stroker_Done(stroker);
        }
    }
    Bitmap bitmap;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_LIGHT, nullptr, true) == 0) {
        const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(glyph);
        bitmap = CopyBitmap(rendered->bitmap, rendered->left, rendered->top);
    }
    FT_Done_Glyph(glyph);
    if (key.softness > 0 && bitmap.width > 0 && bitmap.height > 0) {
        Soften(bitmap, key.softness);
    }
    return bitmap;
}

} // namespace

struct GlyphAtlas::Impl {
    struct Shelf {
        int y;
        int height;
        int nextX;
    };
    struct PageState {
        AtlasPage page;
        std::vector<Shelf> shelves;
        int nextShelfY = 0;
    };

    FontLibrary& fonts;
    int pageWidth;
    int pageHeight;
    std::vector<PageState> pages;
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs;

    Impl(FontLibrary& fonts, int pageWidth, int pageHeight)
        : fonts(fonts), pageWidth(pageWidth), pageHeight(pageHeight) {}

    // Finds room for a slot of the given size: the shelf that wastes least height, else a new
    // shelf, else a new page. Returns the page index and the slot's corner.
    std::tuple<int, int, int> Allocate(int width, int height) {
        int bestPage = -1;
        Shelf* best = nullptr;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            for (Shelf& shelf : pages[p].shelves) {
                const bool fits =
                    shelf.height >= height && shelf.nextX + width <= pages[p].page.width;
                const bool snug = shelf.height <= height + height / 4 + 2;
                if (fits && snug && (best == nullptr || shelf.height < best->height)) {
                    best = &shelf;
                    bestPage = static_cast<int>(p);
                }
            }
        }
        if (best == nullptr) {
            for (std::size_t p = 0; p < pages.size() && best == nullptr; ++p) {
                PageState& state = pages[p];
                if (state.nextShelfY + height <= state.page.height && width <= state.page.width) {
                    state.shelves.push_back({state.nextShelfY, height, 0});
                    state.nextShelfY += height;
                    best = &state.shelves.back();
                    bestPage = static_cast<int>(p);
                }
            }
        }
        if (best == nullptr) {
            PageState state;
            state.page.width = std::max(pageWidth, width);
            state.page.height = std::max(pageHeight, height);
            state.page.pixels.assign(static_cast<std::size_t>(state.page.width) * state.page.height,
                                     0);
            state.shelves.push_back({0, height, 0});
            state.nextShelfY = height;
            pages.push_back(std::move(state));
            bestPage = static_cast<int>(pages.size() - 1);
            best = &pages.back().shelves.back();
        }
        const int x = best->nextX;
        best->nextX += width;
        return {bestPage, x, best->y};
    }

    AtlasGlyph Place(const Bitmap& bitmap) {
        AtlasGlyph placed;
        placed.left = bitmap.left;
        placed.top = bitmap.top;
        if (bitmap.width == 0 || bitmap.height == 0) {
            return placed;
        }
        auto [page, slotX, slotY] =
            Allocate(bitmap.width + 2 * Padding, bitmap.height + 2 * Padding);
        AtlasPage& target = pages[static_cast<std::size_t>(page)].page;
        placed.page = page;
        placed.x = slotX + Padding;
        placed.y = slotY + Padding;
        placed.width = bitmap.width;
        placed.height = bitmap.height;
        for (int row = 0; row < bitmap.height; ++row) {
            std::memcpy(target.pixels.data() +
                            static_cast<std::size_t>(placed.y + row) * target.width + placed.x,
                        bitmap.pixels.data() + static_cast<std::size_t>(row) * bitmap.width,
                        static_cast<std::size_t>(bitmap.width));
        }
        const auto width = static_cast<float>(target.width);
        const auto height = static_cast<float>(target.height);
        placed.uv = {static_cast<float>(placed.x) / width, static_cast<float>(placed.y) / height,
                     static_cast<float>(placed.x + placed.width) / width,
                     static_cast<float>(placed.y + placed.height) / height};
        ++target.version;
        return placed;
    }
};

GlyphAtlas::GlyphAtlas(FontLibrary& fonts, int pageWidth, int pageHeight) {
    if (pageWidth <= 2 * Padding || pageHeight <= 2 * Padding) {
        throw ArgumentError("An atlas page must be larger than its glyph padding.");
    }
    impl = std::make_unique<Impl>(fonts, pageWidth, pageHeight);
}

GlyphAtlas::~GlyphAtlas() = default;

AtlasGlyph GlyphAtlas::Glyph(FontFaceId face, std::uint32_t glyph, float pixelSize,
                             GlyphEffect effect) {
    const Key key{face.value, glyph, std::max(64, Quantise(pixelSize, MaxPixelSize, 64)),
                  Quantise(effect.dilate, MaxEffect, 64), Quantise(effect.softness, MaxEffect, 1)};
    auto found = impl->glyphs.find(key);
    if (found != impl->glyphs.end()) {
        return found->second;
    }
    FontFace* font = impl->fonts.Open(face);
    const Bitmap bitmap = font != nullptr ? Rasterise(*font, key) : Bitmap{};
    return impl->glyphs.emplace(key, impl->Place(bitmap)).first->second;
}

std::size_t GlyphAtlas::GlyphCount() const {
    return impl->glyphs.size();
}

int GlyphAtlas::PageCount() const {
    return static_cast<int>(impl->pages.size());
}

const AtlasPage& GlyphAtlas::Page(int index) const {
    if (index < 0 || index >= PageCount()) {
        throw ArgumentError("The atlas has no page of that index.");
    }
    return impl->pages[static_cast<std::size_t>(index)].page;
}

std::size_t GlyphAtlas::MemoryUsed() const {
    std::size_t bytes = 0;
    for (const Impl::PageState& state : impl->pages) {
        bytes += state.page.pixels.capacity() + state.shelves.capacity() * sizeof(Impl::Shelf);
    }
    // Each cache entry: its key and value in a node, the node's link and its bucket.
    const std::size_t entry = sizeof(Key) + sizeof(AtlasGlyph) + 2 * sizeof(void*);
    return bytes + impl->glyphs.size() * entry + impl->glyphs.bucket_count() * sizeof(void*);
}

} // namespace Engine
