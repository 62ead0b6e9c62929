#include "engine/render/internal/FrameChanges.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace Engine::Detail {

namespace {

// How far ahead, in items, a match is looked for after a difference.
constexpr std::size_t LookAhead = 48;
// More areas than this are merged into fewer.
constexpr std::size_t MostAreas = 8;
// Over this share of the screen the whole frame is drawn.
constexpr double MostShare = 0.5;

// Whether two rectangles are better drawn as the one around both.
bool Close(const PixelRect& a, const PixelRect& b) {
    const long long together = PixelRect::Bounding(a, b).Area();
    return !PixelRect::Intersection(a, b).Empty() || together <= a.Area() + b.Area() + 32 * 32;
}

// Adds `rect` to `areas`, merged with every area it is close to.
void Add(std::vector<PixelRect>& areas, PixelRect rect) {
    if (rect.Empty()) {
        return;
    }
    for (std::size_t i = 0; i < areas.size();) {
        if (Close(areas[i], rect)) {
            rect = PixelRect::Bounding(areas[i], rect);
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    areas.push_back(rect);
}

// Merges the two areas whose box grows least until at most `most` are left.
void Reduce(std::vector<PixelRect>& areas, std::size_t most) {
    while (areas.size() > most) {
        std::size_t bestA = 0;
        std::size_t bestB = 1;
        long long bestGrowth = std::numeric_limits<long long>::max();
        for (std::size_t a = 0; a < areas.size(); ++a) {
            for (std::size_t b = a + 1; b < areas.size(); ++b) {
                const long long growth = PixelRect::Bounding(areas[a], areas[b]).Area() - areas[a].Area() - areas[b].Area();
                if (growth < bestGrowth) {
                    bestGrowth = growth;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        const PixelRect merged = PixelRect::Bounding(areas[bestA], areas[bestB]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestB));
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestA));
        Add(areas, merged);
    }
}

} // namespace

std::optional<std::vector<PixelRect>> ChangedAreas(const FrameList& before, const FrameList& after) {
    if (before.Size() != after.Size() || !(before.Clear() == after.Clear()) || before.HasScaledWorld() || after.HasScaledWorld()) {
        return std::nullopt;
    }
    const std::vector<FrameItem>& a = before.Items();
    const std::vector<FrameItem>& b = after.Items();
    const auto same = [&](std::size_t i, std::size_t j) { return a[i].key == b[j].key && before.SameItem(a[i], after, b[j]); };

    std::vector<PixelRect> areas;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (same(i, j)) {
            ++i;
            ++j;
            continue;
        }
        // The nearest resumption: items of `before` left out, or items of `after` put in.
        std::size_t skipA = 0;
        std::size_t skipB = 0;
        for (std::size_t d = 1; d <= LookAhead; ++d) {
            if (i + d < a.size() && same(i + d, j)) {
                skipA = d;
                break;
            }
            if (j + d < b.size() && same(i, j + d)) {
                skipB = d;
                break;
            }
        }
        if (skipA == 0 && skipB == 0) {
            Add(areas, a[i++].bounds);
            Add(areas, b[j++].bounds);
            continue;
        }
        for (; skipA > 0; --skipA) {
            Add(areas, a[i++].bounds);
        }
        for (; skipB > 0; --skipB) {
            Add(areas, b[j++].bounds);
        }
    }
    for (; i < a.size(); ++i) {
        Add(areas, a[i].bounds);
    }
    for (; j < b.size(); ++j) {
        Add(areas, b[j].bounds);
    }

    // An item to be drawn whole (see FrameItem) that an area reaches into grows the area to hold it.
    for (bool grown = true; grown;) {
        grown = false;
        Reduce(areas, MostAreas);
        for (PixelRect& area : areas) {
            for (const FrameItem& item : b) {
                if (item.drawnWhole && !PixelRect::Intersection(item.bounds, area).Empty() && !area.Contains(item.bounds)) {
                    area = PixelRect::Bounding(area, item.bounds);
                    grown = true;
                }
            }
        }
    }

    long long total = 0;
    for (const PixelRect& area : areas) {
        total += area.Area();
    }
    const double screen = static_cast<double>(after.Size().x) * static_cast<double>(after.Size().y);
    if (static_cast<double>(total) > MostShare * screen) {
        return std::nullopt;
    }
    return areas;
}

} // namespace Engine::Detail
