#pragma once
// Line breaking of a shaped paragraph: break opportunities after spaces and on either side of
// CJK characters and inline objects (with the usual exceptions for closing and opening
// punctuation, and none inside a run of katakana, which spells one word), never inside a cluster; lines filled greedily, a word longer than a line broken
// between clusters. Widths in em, so one analysis serves every font size.

#include <cstdint>
#include <vector>

#include "engine/text/TextShaper.h"

namespace Engine {

struct LineBreaks {
    std::vector<float> advances;     // em per code point: a cluster's whole advance on its first
    std::vector<bool> clusterStarts; // whether a cluster begins at the code point
    std::vector<bool> breakBefore;   // whether a line may begin at the code point
    std::vector<bool> spaces;        // whether the code point is a breaking space
};

struct LineSpan {
    std::uint32_t start = 0;      // first code point
    std::uint32_t contentEnd = 0; // end of the drawn part: trailing spaces excluded
    std::uint32_t end = 0;        // where the next line starts
    float width = 0;              // em, of the drawn part
    bool splitsWord = false;      // the line had to break without a break opportunity
};

LineBreaks AnalyseBreaks(const ShapedParagraph& paragraph);

// Lines no wider than `maxWidth` em where breaks allow; one line when wrapping is off (pass
// infinity). An empty paragraph is one empty line.
std::vector<LineSpan> BreakLines(const LineBreaks& breaks, float maxWidth);

} // namespace Engine
