#include "game/units/hero/PartyFormation.h"

#include <cmath>

#include "engine/core/Numbers.h"

namespace game {

namespace {
constexpr double SPACING = 1.1;            // of the follow distance, in unit sizes
constexpr double COLUMN = 0.8;             // of the spacing, between two columns
constexpr double GAP = 0.65;               // in unit sizes, between the hero and the front row
constexpr double BACK_ROW_SPREAD = 0.5;    // of the spacing, either side of the heading
constexpr double FRONT_ROW_SPREAD = 0.75;  // of the spacing, a full row's outer members
constexpr double SHORT_ROW_SPREAD = 0.5;   // of the spacing, a last row of two
constexpr int ROW = 3;                     // front-row members a row

int ceilHalf(int n) {
    return (n + 1) / 2;
}
int ceilThird(int n) {
    return (n + ROW - 1) / ROW;
}
}  // namespace

std::vector<FormationSlot> formationSlots(const std::vector<bool>& isBackRow, double followDistance, int unitSize) {
    const double s = followDistance * unitSize * SPACING;
    const double column = COLUMN * s;
    const double gap = engine::toInt32(GAP * unitSize);

    int backCount = 0;
    for (bool back : isBackRow) {
        backCount += back ? 1 : 0;
    }
    const int frontCount = static_cast<int>(isBackRow.size()) - backCount;
    const int shortRow = frontCount % ROW;

    std::vector<FormationSlot> slots;
    slots.reserve(isBackRow.size());
    int b = 0;
    int f = 0;
    for (bool back : isBackRow) {
        FormationSlot slot;
        if (back) {
            ++b;
            double y = 0;
            if (!(b == backCount && backCount % 2 == 1)) {
                y = b % 2 == 1 ? -s * BACK_ROW_SPREAD : s * BACK_ROW_SPREAD;
            }
            slot.offsetX = engine::toInt32(ceilHalf(b) * column);
            slot.offsetY = engine::toInt32(y);
        } else {
            ++f;
            double y = 0;
            if (shortRow != 0 && f > frontCount - shortRow) {
                if (shortRow == 2) {
                    y = f == frontCount ? -SHORT_ROW_SPREAD * s : SHORT_ROW_SPREAD * s;
                }
            } else if (f % ROW == 0) {
                y = -FRONT_ROW_SPREAD * s;
            } else if (f % 2 == 0) {
                y = 0;
            } else {
                y = FRONT_ROW_SPREAD * s;
            }
            slot.offsetX = engine::toInt32(-gap - ceilThird(f) * column);
            slot.offsetY = engine::toInt32(y);
        }
        slots.push_back(slot);
    }
    return slots;
}

std::size_t joinIndex(std::size_t size, bool heavy, std::size_t firstHeavy) {
    if (heavy || size == 0) {
        return size;
    }
    if (firstHeavy < size) {
        return firstHeavy;
    }
    return size - 1;
}

}  // namespace game
