#pragma once
/// Where the hero's party stands and in what order it joins. The back row walks in pairs behind the hero, one
/// column a pair, a lone last member centred; the front row marches ahead of the hero in rows of three. Offsets are
/// whole world pixels in the hero's heading frame: positive x behind the hero, negative ahead of it.
///
/// Joining keeps the heavy end of the line last: zombombs and tanks go to the back of the list, anyone else goes in
/// before the first of them, or before the last member when there is none, so the first to join stays at the end.

#include <cstddef>
#include <vector>

namespace game {

struct FormationSlot {
    int offsetX = 0;
    int offsetY = 0;
};

/// The slots of a party given each member's row (true: back row), in list order. `followDistance` is the hero's
/// spacing factor, `unitSize` the match's unit length in pixels.
std::vector<FormationSlot> formationSlots(const std::vector<bool>& isBackRow, double followDistance, int unitSize);

/// The index at which a newcomer joins a party of `size` members. `heavy` says whether the newcomer is a zombomb or
/// a tank, `firstHeavy` the index of the first such member already in the party (`size` when none).
std::size_t joinIndex(std::size_t size, bool heavy, std::size_t firstHeavy);

}  // namespace game
