#pragma once
/// Chooses where each picture goes in an atlas: the free space is kept as the list of the largest free
/// rectangles, a picture takes the one it fills best (the least area left over, the earlier one on a tie), and is
/// never turned.

#include <optional>
#include <vector>

namespace spriter {

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool overlaps(const Rect& other) const {
        return x < other.right() && right() > other.x && y < other.bottom() && bottom() > other.y;
    }
    bool within(const Rect& other) const {
        return x >= other.x && y >= other.y && right() <= other.right() && bottom() <= other.bottom();
    }
    bool operator==(const Rect&) const = default;
};

class MaxRectPacker {
public:
    MaxRectPacker(double width, double height) { init(width, height); }
    /// Empties the bin for reuse.
    void init(double width, double height);

    /// The place of a width × height picture, or nothing when no free rectangle holds it.
    std::optional<Rect> quickInsert(double width, double height);

    std::vector<Rect> freeRectangles;
    double binWidth = 0;
    double binHeight = 0;

private:
    void split(const Rect& placed);
    void prune();
};

}  // namespace spriter
