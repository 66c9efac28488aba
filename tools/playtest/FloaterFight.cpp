#include "FloaterFight.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace playtest {

namespace {

constexpr double WALL_WEIGHT = 4;      // the pull toward a wall's gap, above every other push
constexpr double FAN_WEIGHT = 3.5;     // the pull out of a fan's lines
constexpr double SAME_WALL = 0.3;      // in unit sizes: blocks this near across belong to one wall
constexpr double GAP_ROWS = 1.5;       // in rows: a space this high between two blocks of a wall is its gap
constexpr double IN_GAP = 0.25;        // in unit sizes from the gap's middle: the hero stands and lets it pass
constexpr double PASSED = 0.6;         // in unit sizes: a wall this far behind the hero has gone by
constexpr double FAN_SLANT = 0.55;     // rad: between the fan's straight shots (0.25) and its slanting ones (0.79)
constexpr double FAN_CLEARANCE = 1.3;  // in unit sizes: the hero's half height and a shot's
constexpr double EDGE_MARGIN = 0.8;    // in unit sizes: no standing against the playfield's edges
constexpr double STEADY = 0.15;        // in unit sizes: near enough to the safe height to stand

double sign(double value) {
    return value >= 0 ? 1 : -1;
}

}  // namespace

std::optional<FloaterFight::Step> FloaterFight::avoid(const BotSight& sight) {
    if (auto step = outOfWalls(sight)) {
        _fanSide = 0;
        return step;
    }
    return outOfFan(sight);
}

std::optional<FloaterFight::Step> FloaterFight::outOfWalls(const BotSight& sight) {
    const double u = sight.unitSize;
    // Each wall is a column of blocks; which way it sweeps shows from frame to frame.
    struct Wall {
        double x = 0;
        double dir = 0;
        std::vector<double> rows;
    };
    std::vector<Wall> walls;
    std::map<std::uintptr_t, double> seenX;
    for (const BotSight::Thing& block : sight.fireBlocks) {
        seenX[block.id] = block.x;
        double dir = 0;
        if (const auto before = _blockX.find(block.id); before != _blockX.end() && before->second != block.x) {
            dir = sign(block.x - before->second);
        }
        auto wall = std::find_if(walls.begin(), walls.end(),
                                 [&](const Wall& known) { return std::abs(known.x - block.x) < SAME_WALL * u; });
        if (wall == walls.end()) {
            walls.push_back({block.x, dir, {}});
            wall = std::prev(walls.end());
        }
        if (wall->dir == 0) {
            wall->dir = dir;
        }
        wall->rows.push_back(block.y);
    }
    _blockX = std::move(seenX);
    // The nearest wall that still comes at the hero.
    const Wall* coming = nullptr;
    double nearest = std::numeric_limits<double>::infinity();
    for (const Wall& wall : walls) {
        // A wall not yet seen moving sweeps away from the floater that raised it.
        double dir = wall.dir;
        if (dir == 0) {
            dir = sight.floater ? sign(sight.heroX - sight.floater->x) : sign(sight.heroX - wall.x);
        }
        const double ahead = (sight.heroX - wall.x) * dir;
        if (ahead > -PASSED * u && ahead < nearest) {
            nearest = ahead;
            coming = &wall;
        }
    }
    if (coming == nullptr) {
        return std::nullopt;
    }
    std::vector<double> rows = coming->rows;
    std::sort(rows.begin(), rows.end());
    // The gap nearest the hero's height; with none in sight, the hero goes toward the larger unseen part of the
    // wall, where it must be. He keeps his ground meanwhile: backing away would leave the floater its distance.
    std::optional<double> gapY;
    for (std::size_t index = 1; index < rows.size(); ++index) {
        if (rows[index] - rows[index - 1] > GAP_ROWS * u) {
            const double middle = (rows[index] + rows[index - 1]) / 2;
            if (!gapY || std::abs(middle - sight.heroY) < std::abs(*gapY - sight.heroY)) {
                gapY = middle;
            }
        }
    }
    double dy = 0;
    if (gapY) {
        dy = *gapY - sight.heroY;
        if (std::abs(dy) < IN_GAP * u) {
            return Step{};
        }
    } else {
        const double above = rows.front() - sight.top;
        const double below = sight.bottom - rows.back();
        dy = above > below ? -1 : 1;
    }
    return Step{0, sign(dy) * WALL_WEIGHT};
}

std::optional<FloaterFight::Step> FloaterFight::outOfFan(const BotSight& sight) {
    const double u = sight.unitSize;
    const double low = sight.top + EDGE_MARGIN * u;
    const double high = sight.bottom - EDGE_MARGIN * u;
    // Where the fan's shots in flight will cross the hero's column.
    std::vector<double> crossings;
    for (const BotSight::Shot& shot : sight.shots) {
        if (!shot.fan || std::abs(shot.vx) < 1e-3) {
            continue;
        }
        const double when = (sight.heroX - shot.x) / shot.vx;
        if (when < -FAN_CLEARANCE * u / std::abs(shot.vx)) {
            continue;
        }
        crossings.push_back(shot.y + shot.vy * std::max(0.0, when));
    }
    const bool windsUp =
        sight.floater && std::any_of(sight.windups.begin(), sight.windups.end(),
                                     [&](const BotSight::Thing& windup) { return windup.id == sight.floater->id; });
    double targetY = 0;
    if (!crossings.empty()) {
        // The nearest height that every line misses by a shot's width.
        const double clearance = FAN_CLEARANCE * u;
        std::vector<double> edges{low - clearance};
        edges.insert(edges.end(), crossings.begin(), crossings.end());
        edges.push_back(high + clearance);
        std::sort(edges.begin(), edges.end());
        double best = std::numeric_limits<double>::infinity();
        for (std::size_t index = 1; index < edges.size(); ++index) {
            const double from = edges[index - 1] + clearance;
            const double to = edges[index] - clearance;
            if (from > to) {
                continue;
            }
            const double y = std::clamp(sight.heroY, from, to);
            if (std::abs(y - sight.heroY) < std::abs(best - sight.heroY)) {
                best = y;
            }
        }
        if (!std::isfinite(best)) {
            return std::nullopt;
        }
        targetY = best;
    } else if (windsUp) {
        // The fan goes out level with the floater: the hero stands between its straight and slanting lines.
        const double reach = std::tan(FAN_SLANT) * std::abs(sight.heroX - sight.floater->x);
        if (_fanSide == 0) {
            const double up = sight.floater->y - reach;
            const double down = sight.floater->y + reach;
            const bool upFits = up > low;
            const bool downFits = down < high;
            _fanSide = upFits && (!downFits || std::abs(sight.heroY - up) < std::abs(sight.heroY - down)) ? -1 : 1;
        }
        targetY = std::clamp(sight.floater->y + _fanSide * reach, low, high);
    } else {
        _fanSide = 0;
        return std::nullopt;
    }
    const double dy = targetY - sight.heroY;
    if (std::abs(dy) < STEADY * u) {
        return Step{};
    }
    return Step{0, sign(dy) * FAN_WEIGHT};
}

void FloaterFight::reset() {
    _blockX.clear();
    _fanSide = 0;
}

}  // namespace playtest
