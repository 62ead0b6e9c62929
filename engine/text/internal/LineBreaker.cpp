#include "engine/text/internal/LineBreaker.h"

#include "engine/text/internal/Unicode.h"

namespace Engine {

namespace {

constexpr float WidthTolerance = 1e-4f; // em: rounding in advances must not force a break

bool BreaksAround(char32_t c) {
    return TextUnicode::IsCjkBreakable(c) || c == TextUnicode::ObjectReplacement;
}

// Katakana spell one word (a name, a loanword) the way Latin letters do, so a run of them is
// kept whole: "オーストラリア" breaks before or after, never inside, unless it alone is wider
// than the line. The middle dot between the words of a name ("・") still allows a break.
bool IsKatakanaLetter(char32_t c) {
    return (c >= 0x30A1 && c <= 0x30FA) || (c >= 0x30FC && c <= 0x30FF) || (c >= 0xFF66 && c <= 0xFF9F);
}

} // namespace

LineBreaks AnalyseBreaks(const ShapedParagraph& paragraph) {
    const std::u32string_view text = paragraph.text;
    const std::size_t length = text.size();
    LineBreaks breaks{std::vector<float>(length, 0.0f), std::vector<bool>(length, false),
                      std::vector<bool>(length, false), std::vector<bool>(length, false)};
    for (const ShapedRun& run : paragraph.runs) {
        for (const ShapedGlyph& glyph : run.glyphs) {
            if (glyph.cluster < length) {
                breaks.advances[glyph.cluster] += glyph.advance;
                breaks.clusterStarts[glyph.cluster] = true;
            }
        }
    }
    for (std::size_t i = 0; i < length; ++i) {
        breaks.spaces[i] = TextUnicode::IsBreakingSpace(text[i]);
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!breaks.clusterStarts[i] || breaks.spaces[i]) {
            continue;
        }
        const char32_t before = text[i - 1];
        const char32_t after = text[i];
        breaks.breakBefore[i] =
            breaks.spaces[i - 1] || ((BreaksAround(before) || BreaksAround(after)) &&
                                     !(IsKatakanaLetter(before) && IsKatakanaLetter(after)) &&
                                     !TextUnicode::ProhibitedAtLineStart(after) &&
                                     !TextUnicode::ProhibitedAtLineEnd(before));
    }
    return breaks;
}

std::vector<LineSpan> BreakLines(const LineBreaks& breaks, float maxWidth) {
    const auto length = static_cast<std::uint32_t>(breaks.advances.size());
    std::vector<LineSpan> lines;
    std::uint32_t start = 0;
    do {
        LineSpan line{start, length, length, 0.0f, false};
        float width = 0;
        bool hasContent = false; // a non-space since the line's start
        std::uint32_t lastBreak = start;
        for (std::uint32_t i = start; i < length; ++i) {
            if (i > start && hasContent && breaks.breakBefore[i]) {
                lastBreak = i;
            }
            if (i > start && breaks.clusterStarts[i] && !breaks.spaces[i] &&
                width + breaks.advances[i] > maxWidth + WidthTolerance) {
                line.end = lastBreak > start ? lastBreak : i;
                line.splitsWord = lastBreak == start;
                break;
            }
            hasContent = hasContent || !breaks.spaces[i];
            width += breaks.advances[i];
        }
        line.contentEnd = line.end;
        while (line.contentEnd > start && breaks.spaces[line.contentEnd - 1]) {
            --line.contentEnd;
        }
        for (std::uint32_t i = start; i < line.contentEnd; ++i) {
            line.width += breaks.advances[i];
        }
        lines.push_back(line);
        start = line.end;
    } while (start < length);
    return lines;
}

} // namespace Engine
