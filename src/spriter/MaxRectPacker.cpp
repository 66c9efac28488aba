/*
 * Places pictures one at a time in a bin, working on a list of free rectangles that may overlap
 * one another. `quickInsert` scans the list, takes the top-left corner of the chosen rectangle,
 * then has `split` cut the picture out of the free space and `prune` drop rectangles lying inside
 * others. The split comes first because its parts are what end up nested. `init` starts the list
 * again with the whole bin.
 */
#include "spriter/MaxRectPacker.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace spriter {

namespace {

constexpr std::int32_t NO_FIT = std::numeric_limits<std::int32_t>::max();

}  // namespace

void MaxRectPacker::init(double width, double height) {
    binWidth = width;
    binHeight = height;
    freeRectangles.assign(1, Rect{0, 0, width, height});
}

std::optional<Rect> MaxRectPacker::quickInsert(double width, double height) {
    double bestScore = NO_FIT;
    Rect best;
    for (const Rect& free : freeRectangles) {
        if (free.width >= width && free.height >= height) {
            const double leftover = free.width * free.height - width * height;
            // The score is kept in whole pixels, so a later rectangle must beat the earlier one rounded down.
            if (leftover < bestScore) {
                best = Rect{free.x, free.y, width, height};
                bestScore = std::floor(leftover);
            }
        }
    }
    // Height 0 marks that nothing was chosen, so a picture of height 0 gets no place either.
    if (best.height == 0) {
        return std::nullopt;
    }
    split(best);
    prune();
    return best;
}

void MaxRectPacker::split(const Rect& placed) {
    std::vector<Rect> kept;
    std::vector<Rect> parts;
    kept.reserve(freeRectangles.size());
    for (const Rect& free : freeRectangles) {
        if (!placed.overlaps(free)) {
            kept.push_back(free);
            continue;
        }
        // Parts keep the full width or height and may overlap: a 30 × 20 picture in the corner of
        // a free 100 × 100 leaves 100 × 80 below and 70 × 100 to the right.
        if (placed.y > free.y && placed.y < free.bottom()) {
            parts.push_back({free.x, free.y, free.width, placed.y - free.y});
        }
        if (placed.bottom() < free.bottom()) {
            parts.push_back({free.x, placed.bottom(), free.width, free.bottom() - placed.bottom()});
        }
        if (placed.x > free.x && placed.x < free.right()) {
            parts.push_back({free.x, free.y, placed.x - free.x, free.height});
        }
        if (placed.right() < free.right()) {
            parts.push_back({placed.right(), free.y, free.right() - placed.right(), free.height});
        }
    }
    kept.insert(kept.end(), parts.begin(), parts.end());
    freeRectangles = std::move(kept);
}

void MaxRectPacker::prune() {
    std::size_t i = 0;
    while (i < freeRectangles.size()) {
        bool removed = false;
        std::size_t j = i + 1;
        while (j < freeRectangles.size()) {
            if (freeRectangles[i].within(freeRectangles[j])) {
                // The next rectangle slides into place i, so i must not advance. Of two equal
                // rectangles the earlier goes and the later stays.
                freeRectangles.erase(freeRectangles.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
                break;
            }
            if (freeRectangles[j].within(freeRectangles[i])) {
                freeRectangles.erase(freeRectangles.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
        if (!removed) {
            ++i;
        }
    }
}

}  // namespace spriter
