#include "RexFight.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace playtest {

namespace {
using namespace std::chrono_literals;

// Rex throws eggs at a hero nearer than 7 unit sizes, measured across only, and bombs at one farther off.
constexpr double LURE = 7.6;  // in unit sizes left of the beast's middle
// The bomb is aimed where the hero stands as it leaves the rider's hand: while it winds up he runs in, so that it
// comes down within a blast of the beast.
constexpr double DASH = 2;  // in unit sizes left of the beast's middle
// The rider falls off to the left of the beast and low, where the hero brings the party before he lands.
constexpr double RIDER_FALLS_X = -7.9;  // in unit sizes from the beast's middle
constexpr double RIDER_FALLS_Y = 1.5;
constexpr double STRIKE_BACK = 1;  // in unit sizes left of the rider: the party stands around the hero
// The mini map marks the beast by its hind end, about half its length left of its middle.
constexpr double MARKER_BEHIND = 2.6;  // in unit sizes
// A bomb burns some six seconds after landing; once it blinks fast, or has lain long, its lines are left.
constexpr engine::Ms BOMB_ALERT = 4000ms;
constexpr double ARM_REACH = 3.6;  // in unit sizes along a line of the cross from its middle
constexpr double ARM_BAND = 1.3;   // in unit sizes across a line
// Where a bomb's cross reaches the beast's middle from, along a line and across it.
constexpr double BLAST_LONG = 4.3;  // in unit sizes
constexpr double BLAST_WIDE = 1.7;
constexpr double BOMB_WEIGHT = 2.5;
// Foes this near the fountain are met before the beast; nearer while its gem is whole, farther once it cracks.
constexpr double TOWN_GUARD = 5;           // in unit sizes right of the fountain
constexpr double CRACKED_TOWN_GUARD = 12;  // once the gem has lost half its light
constexpr int BADLY_CRACKED = 2;
constexpr double GUARD_SHORT = 3.5;         // in unit sizes short of the foe, on the town's side
constexpr double GUARD_OFF_FOUNTAIN = 3.5;  // in unit sizes right of the fountain's middle, at the least
}  // namespace

std::optional<RexFight::Step> RexFight::goal(const BotSight& sight, const BotSight::Thing* nearestFoe) {
    // Walking in from beyond the town, it is marked at the map's left end.
    if (!sight.rex || (sight.rex->onMap && sight.rex->x <= sight.left)) {
        return std::nullopt;
    }
    const double u = sight.unitSize;
    const Step beast =
        sight.rex->onMap ? Step{sight.rex->x + MARKER_BEHIND * u, sight.rex->y} : Step{sight.rex->x, sight.rex->y};
    // A bomb that lies within a blast of the beast will throw it.
    const bool aboutToReel = std::any_of(sight.bombs.begin(), sight.bombs.end(), [&](const BotSight::Thing& bomb) {
        const double dx = std::abs(bomb.x - beast.x);
        const double dy = std::abs(bomb.y - beast.y);
        return (dx < BLAST_LONG * u && dy < BLAST_WIDE * u) || (dx < BLAST_WIDE * u && dy < BLAST_LONG * u);
    });
    // The fountain can take many blows, but not a whole wave's: foes at its door are met first, unless the beast
    // reels or is about to, which is the moment to strike.
    if (nearestFoe != nullptr && sight.fountainX && !sight.rexReels && !aboutToReel &&
        nearestFoe->x <
            *sight.fountainX + (sight.fountainCracks >= BADLY_CRACKED ? CRACKED_TOWN_GUARD : TOWN_GUARD) * u) {
        // Rex lobs bombs at the hero wherever he stands, and a blast cracks the gem as readily as it burns the
        // party: he meets the foe short of it, but never on the fountain's steps.
        return Step{std::max(*sight.fountainX + GUARD_OFF_FOUNTAIN * u, nearestFoe->x - GUARD_SHORT * u),
                    nearestFoe->y};
    }
    if (sight.rider) {
        return Step{sight.rider->x - STRIKE_BACK * u, sight.rider->y};
    }
    if (sight.rexReels || aboutToReel) {
        return Step{beast.x + (RIDER_FALLS_X - STRIKE_BACK) * u, beast.y + RIDER_FALLS_Y * u};
    }
    return Step{beast.x - (sight.rexWindsUpBomb ? DASH : LURE) * u, beast.y};
}

RexFight::Step RexFight::clearBombs(const BotSight& sight) {
    Step push;
    std::set<std::uintptr_t> seen;
    const double reach = ARM_REACH * sight.unitSize;
    const double band = ARM_BAND * sight.unitSize;
    for (const BotSight::Thing& bomb : sight.bombs) {
        seen.insert(bomb.id);
        const engine::Ms landed = _landed.try_emplace(bomb.id, sight.time).first->second;
        if (!bomb.blinksFast && sight.time - landed < BOMB_ALERT) {
            continue;
        }
        const double dx = sight.heroX - bomb.x;
        const double dy = sight.heroY - bomb.y;
        // Out of its row up or down, out of its column sideways; the nearer its middle, the harder.
        if (std::abs(dy) < band && std::abs(dx) < reach) {
            const double away = dy != 0 ? dy : (sight.top + sight.bottom) / 2 - sight.heroY;
            push.y += (away >= 0 ? 1 : -1) * BOMB_WEIGHT * (1.2 - std::abs(dy) / band);
        } else if (std::abs(dx) < band && std::abs(dy) < reach) {
            push.x += (dx >= 0 ? 1 : -1) * BOMB_WEIGHT * (1.2 - std::abs(dx) / band);
        }
    }
    std::erase_if(_landed, [&](const auto& entry) { return !seen.contains(entry.first); });
    return push;
}

void RexFight::reset() {
    _landed.clear();
}

}  // namespace playtest
