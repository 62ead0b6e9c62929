#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextShaper.h"
#include "engine/text/internal/LineBreaker.h"
#include "engine/text/internal/SpriteTags.h"
#include "engine/text/internal/Unicode.h"
#include "engine/text/internal/VisualOrder.h"

namespace Engine {

namespace {

constexpr float DefaultFontSize = 36;
constexpr float FitTolerance = 0.01f; // pixels

// `value` clamped to [min, max]; `fallback` when it is not a number.
float Sanitised(float value, float min, float max, float fallback) {
    return std::isnan(value) ? fallback : std::clamp(value, min, max);
}

// The text as laid out: the stored reversal undone, line and paragraph separators made
// newlines, tabs spaces, other control characters invisible, sprite tags replaced by U+FFFC.
SpriteMarkup Prepare(std::string_view text, bool storedReversed) {
    std::u32string decoded;
    if (storedReversed) {
        // Sprite tags put into the stored text keep their reading order: only the text between
        // them is reversed, and the pieces swap places.
        const std::u16string units = TextUnicode::Utf8ToUtf16(text);
        const std::u16string tagStart = u"<sprite";
        std::u16string ordered;
        ordered.reserve(units.size());
        std::size_t end = units.size();
        while (end > 0) {
            const std::size_t tag = end >= tagStart.size() ? units.rfind(tagStart, end - 1) : std::u16string::npos;
            const std::size_t close = tag != std::u16string::npos ? units.find(u'>', tag) : std::u16string::npos;
            if (close == std::u16string::npos || close >= end) {
                ordered.append(units.rbegin() + static_cast<std::ptrdiff_t>(units.size() - end), units.rend());
                break;
            }
            ordered.append(units.rbegin() + static_cast<std::ptrdiff_t>(units.size() - end),
                           units.rbegin() + static_cast<std::ptrdiff_t>(units.size() - (close + 1)));
            ordered.append(units, tag, close + 1 - tag);
            end = tag;
        }
        decoded = TextUnicode::DecodeUtf16(ordered);
    } else {
        decoded = TextUnicode::DecodeUtf8(text);
    }
    for (char32_t& c : decoded) {
        if (c == U'\t') {
            c = U' ';
        } else if (c == U'\u2028' || c == U'\u2029') {
            c = U'\n';
        } else if ((c < 0x20 && c != U'\n') || (c >= 0x7F && c < 0xA0)) {
            c = U'\u2060'; // a word joiner: draws nothing, breaks nothing
        }
    }
    return ParseSpriteTags(decoded);
}

struct Paragraph {
    std::uint32_t offset; // its first code point in the laid-out text
    ShapedParagraph shaped;
    LineBreaks breaks;
};

// One run's glyphs on one line.
struct Piece {
    std::uint8_t level;
    std::vector<ShapedGlyph> glyphs;
};

class Composer {
public:
    Composer(const TextLayoutSettings& settings, const SpriteMarkup& markup, FontMetrics metrics,
             std::vector<Paragraph> paragraphs)
        : settings(settings), markup(markup), metrics(metrics),
          lineSpacing(Sanitised(settings.lineSpacing, 0, 100, 1)),
          paragraphs(std::move(paragraphs)) {}

    using Lines = std::vector<std::vector<LineSpan>>; // per paragraph

    Lines Break(float size) const {
        const float maxWidth = settings.wordWrapping && settings.width > 0
                                   ? settings.width / size
                                   : std::numeric_limits<float>::infinity();
        Lines lines;
        lines.reserve(paragraphs.size());
        for (const Paragraph& paragraph : paragraphs) {
            lines.push_back(BreakLines(paragraph.breaks, maxWidth));
        }
        return lines;
    }

    float Height(const Lines& lines, float size) const {
        std::size_t count = 0;
        for (const auto& paragraphLines : lines) {
            count += paragraphLines.size();
        }
        if (count == 0) {
            return 0;
        }
        return (metrics.ascender - metrics.descender) * size +
               static_cast<float>(count - 1) * metrics.lineHeight * lineSpacing * size;
    }

    // Whether every line breaks between words and stays within the width.
    bool KeepsWordsWhole(const Lines& lines, float size) const {
        for (const auto& paragraphLines : lines) {
            for (const LineSpan& line : paragraphLines) {
                if (line.splitsWord ||
                    (settings.width > 0 && line.width * size > settings.width + FitTolerance)) {
                    return false;
                }
            }
        }
        return true;
    }

    bool Fits(const Lines& lines, float size) const {
        if (settings.height > 0 && Height(lines, size) > settings.height + FitTolerance) {
            return false;
        }
        return KeepsWordsWhole(lines, size);
    }

    bool FitsAt(float size) const { return Fits(Break(size), size); }

    // Whether the lines at `size` keep words whole, the height not looked at.
    bool KeepsWordsWholeAt(float size) const { return KeepsWordsWhole(Break(size), size); }

    void Emit(const Lines& lines, float size, GlyphAtlas& atlas, TextLayoutResult& result) const {
        result.fontSize = size;
        result.height = Height(lines, size);
        result.fits = Fits(lines, size);
        for (const auto& paragraphLines : lines) {
            for (const LineSpan& line : paragraphLines) {
                result.width = std::max(result.width, line.width * size);
            }
        }
        float top = 0;
        if (settings.height > 0) {
            if (settings.verticalAlignment == VerticalAlignment::Middle) {
                top = (settings.height - result.height) / 2;
            } else if (settings.verticalAlignment == VerticalAlignment::Bottom) {
                top = settings.height - result.height;
            }
        }
        const float areaWidth = settings.width > 0 ? settings.width : result.width;
        const float pitch = metrics.lineHeight * lineSpacing * size;
        std::size_t lineIndex = 0;
        for (std::size_t p = 0; p < paragraphs.size(); ++p) {
            for (const LineSpan& line : lines[p]) {
                const float baseline = std::round(top + metrics.ascender * size +
                                                  static_cast<float>(lineIndex) * pitch);
                const float width = line.width * size;
                float left = 0;
                if (settings.horizontalAlignment == HorizontalAlignment::Centre) {
                    left = (areaWidth - width) / 2;
                } else if (settings.horizontalAlignment == HorizontalAlignment::Right) {
                    left = areaWidth - width;
                }
                EmitLine(paragraphs[p], line, size, left, baseline, atlas, result);
                result.lines.push_back(
                    {paragraphs[p].offset + line.start, line.end - line.start, width, baseline});
                ++lineIndex;
            }
        }
    }

private:
    void EmitLine(const Paragraph& paragraph, const LineSpan& line, float size, float left,
                  float baseline, GlyphAtlas& atlas, TextLayoutResult& result) const {
        std::vector<Piece> pieces;
        std::vector<std::uint8_t> levels;
        for (const ShapedRun& run : paragraph.shaped.runs) {
            if (run.start >= line.contentEnd || run.start + run.length <= line.start) {
                continue;
            }
            Piece piece{run.level, {}};
            for (const ShapedGlyph& glyph : run.glyphs) {
                if (glyph.cluster >= line.start && glyph.cluster < line.contentEnd) {
                    piece.glyphs.push_back(glyph);
                }
            }
            levels.push_back(run.level);
            pieces.push_back(std::move(piece));
        }
        float pen = left;
        for (std::size_t index : VisualOrder(levels)) {
            for (const ShapedGlyph& glyph : pieces[index].glyphs) {
                const float x = pen + glyph.xOffset * size;
                const float y = baseline - glyph.yOffset * size;
                const std::uint32_t character = paragraph.offset + glyph.cluster;
                if (glyph.face.IsValid()) {
                    EmitGlyph(glyph, x, y, character, size, atlas, result);
                } else {
                    EmitSprite(character, x, baseline, size, result);
                }
                pen += glyph.advance * size;
            }
        }
    }

    void EmitGlyph(const ShapedGlyph& glyph, float x, float y, std::uint32_t character, float size,
                   GlyphAtlas& atlas, TextLayoutResult& result) const {
        const float originX = std::round(x);
        const float originY = std::round(y);
        const AtlasGlyph placed = atlas.Glyph(glyph.face, glyph.glyph, size);
        if (placed.page >= 0) {
            result.glyphs.push_back(Quad(placed, originX, originY, settings.colour, character));
        }
        if (!settings.underlay) {
            return;
        }
        const TextUnderlay& underlay = *settings.underlay;
        const AtlasGlyph grown =
            atlas.Glyph(glyph.face, glyph.glyph, size, {underlay.dilate, underlay.softness});
        if (grown.page >= 0) {
            result.underlay.push_back(Quad(grown, originX + underlay.offsetX,
                                           originY + underlay.offsetY, underlay.colour, character));
        }
    }

    // The quad of an atlas glyph whose origin (pen position on the baseline) is at x, y.
    static GlyphQuad Quad(const AtlasGlyph& glyph, float x, float y, Color32 colour,
                          std::uint32_t character) {
        GlyphQuad quad;
        quad.rect = {x + static_cast<float>(glyph.left), y - static_cast<float>(glyph.top),
                     static_cast<float>(glyph.width), static_cast<float>(glyph.height)};
        quad.page = glyph.page;
        quad.uv = glyph.uv;
        quad.colour = colour;
        quad.character = character;
        return quad;
    }

    void EmitSprite(std::uint32_t character, float x, float baseline, float size,
                    TextLayoutResult& result) const {
        const auto found = std::lower_bound(
            markup.sprites.begin(), markup.sprites.end(), character,
            [](const SpriteTag& tag, std::uint32_t position) { return tag.position < position; });
        if (found == markup.sprites.end() || found->position != character) {
            return; // a U+FFFC of the text itself: room kept, nothing drawn
        }
        const float box = (metrics.ascender - metrics.descender) * size;
        SpriteQuad sprite;
        sprite.rect = {x, baseline - metrics.ascender * size, box, box};
        sprite.sheet = found->sheet;
        sprite.index = found->index;
        sprite.name = found->name;
        sprite.tinted = found->tinted;
        sprite.colour = found->tinted ? settings.colour : Color32{255, 255, 255, settings.colour.a};
        result.sprites.push_back(std::move(sprite));
    }

    const TextLayoutSettings& settings;
    const SpriteMarkup& markup;
    FontMetrics metrics;
    float lineSpacing;
    std::vector<Paragraph> paragraphs;
};

// The largest whole size in [low, high] at which `holds` (true at low, false above high's
// neighbour, monotonic), given that it holds at `low`.
template <class Predicate>
float LargestWholeSize(float low, float high, Predicate holds) {
    ++high; // invariant: low holds, high does not
    while (high - low > 1) {
        const float middle = std::floor((low + high) / 2);
        (holds(middle) ? low : high) = middle;
    }
    return low;
}

// The largest whole size in [min, max] (or max itself) at which the text fits. When none fits
// and the floor would split a word, the largest size below the floor that keeps every word
// whole on a line within the width: a long word shrinks rather than break. Else min.
float BestFitSize(const Composer& composer, float min, float max) {
    if (composer.FitsAt(max)) {
        return max;
    }
    float low = std::ceil(min);
    float high = std::floor(max);
    if (high >= max) {
        --high; // max itself does not fit
    }
    if (low <= high && composer.FitsAt(low)) {
        return LargestWholeSize(low, high, [&](float size) { return composer.FitsAt(size); });
    }
    if (composer.KeepsWordsWholeAt(min)) {
        return min;
    }
    const float below = std::ceil(min) - 1;
    if (below < 1 || !composer.KeepsWordsWholeAt(1)) {
        return min;
    }
    return LargestWholeSize(1, below, [&](float size) { return composer.KeepsWordsWholeAt(size); });
}

} // namespace

TextLayoutResult TextLayout::Layout(std::string_view text, const TextLayoutSettings& settings) {
    TextLayoutResult result;
    const std::vector<FontFaceId> faces =
        settings.families.empty()
            ? fonts.FacesForLanguage(settings.languageTag, &result.missingFamilies, settings.bold)
            : fonts.FindFamilies(settings.families, &result.missingFamilies, settings.bold);
    if (faces.empty()) {
        result.fits = false;
        return result;
    }

    const SpriteMarkup markup = Prepare(text, settings.storedReversed);
    const FontMetrics metrics = fonts.Metrics(faces.front());
    const float objectAdvance = metrics.ascender - metrics.descender;
    std::vector<Paragraph> paragraphs;
    const std::u32string_view all = markup.text;
    std::size_t start = 0;
    while (start <= all.size()) {
        std::size_t end = all.find(U'\n', start);
        if (end == std::u32string_view::npos) {
            end = all.size();
        }
        Paragraph paragraph{static_cast<std::uint32_t>(start),
                            TextShaper::Shape(fonts, all.substr(start, end - start), faces,
                                              settings.languageTag, settings.rightToLeft,
                                              objectAdvance),
                            {}};
        paragraph.breaks = AnalyseBreaks(paragraph.shaped);
        paragraphs.push_back(std::move(paragraph));
        start = end + 1;
    }
    if (all.empty()) {
        paragraphs.clear(); // no text, no lines
    }

    const Composer composer(settings, markup, metrics, std::move(paragraphs));
    float size = Sanitised(settings.fontSize, 1, GlyphAtlas::MaxPixelSize, DefaultFontSize);
    if (settings.bestFit) {
        const float min = Sanitised(settings.minFontSize, 1, GlyphAtlas::MaxPixelSize, 1);
        const float max = Sanitised(settings.maxFontSize, min, GlyphAtlas::MaxPixelSize, min);
        size = BestFitSize(composer, min, max);
    }
    composer.Emit(composer.Break(size), size, atlas, result);
    return result;
}

} // namespace Engine
