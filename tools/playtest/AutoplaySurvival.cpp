#include "AutoplaySurvival.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "game/core/Body.h"
#include "game/core/RiffwardenGame.h"
#include "game/hud/CameraMarkers.h"
#include "game/hud/GameHud.h"
#include "game/hud/SurvivalGameOver.h"
#include "game/model/GameMode.h"
#include "hearth/focus/FocusManager.h"

namespace playtest {

namespace {

constexpr double FLEE_RANGE = 6;      // in unit sizes: foes nearer than this are run from
constexpr double FLEE_STEP = 3;       // in unit sizes: how far ahead the hero aims when he runs
constexpr double FIELD_MARGIN = 1.5;  // in unit sizes: the hero keeps off the field's edges
constexpr double FETCH_SAFETY = 1.5;  // in unit sizes: a follower or bacon this near a foe waits
constexpr double FETCH_WEIGHT = 3;    // the pull toward a follower or bacon, against a flight's pull of 1
constexpr double READ_PANEL = 2500;   // ms the end panel is read before Try Again
constexpr int DEFEND_FOES = 1;        // foes on screen worth the defence solo

// The footwork: each of the eight ways and standing still is judged by where it leads over the next moments.
constexpr double PLAN_HORIZON = 1000;  // ms of the future that a step is judged by
constexpr double PLAN_TICK = 25;       // ms between the judged moments
constexpr double SHOT_REACH = 1.15;    // in unit sizes from the hero's middle: a shot nearer than this strikes
constexpr double SHOT_WORRY = 1.8;     // in unit sizes: a shot passing nearer is still too close
constexpr double FOE_REACH = 6;        // in unit sizes: nearer a foe than this, its shots come too quick to dodge
constexpr double BLAST_ROOM = 2.6;     // in unit sizes from a shell's shadow to the hero's middle: caught in it
constexpr double SWING_ROOM = 5;       // in unit sizes: a blow wound up nearer than this falls on the hero
constexpr double EDGE_ROOM = 4;        // in unit sizes: nearer the field's edge the hero can be cornered
constexpr double STRIKE_COST = 40;     // a shot that strikes at once; later strikes cost less
constexpr double WORRY_COST = 4;       // a shot that passes too close
constexpr double SWING_COST = 15;      // standing by a foe winding up a blow
constexpr double FOE_COST = 5;         // a foe at the hero's side, falling to 0 at its reach
constexpr double EDGE_COST = 3;        // standing at the field's edge
constexpr double TURN_COST = 2.5;      // turning round, or stopping; less for a smaller turn
constexpr double WANT_GAIN = 0.4;      // a step straight toward what the hero wants
constexpr const char* ATTACK_KEY = "U";
constexpr const char* DEFENCE_KEY = "O";

double distance(double x, double y) {
    return std::sqrt(x * x + y * y);
}

}  // namespace

void lookAtSurvival(BotSight& sight, const BotSight* previous) {
    const game::RiffwardenGame* match = game::RiffwardenGame::current();
    if (match == nullptr || game::Game::mode != game::GameMode::SURVIVAL || !match->hud || !match->hud->markers) {
        return;
    }
    sight.survival = true;
    // The panel's time up counts on from the previous sight; it starts at a frame's worth.
    const auto& panel = match->hud->survivalGameOver;
    if (panel && panel->parent() != nullptr) {
        const bool shownBefore = previous != nullptr && previous->gameOverShown > 0;
        sight.gameOverShown =
            shownBefore ? previous->gameOverShown + static_cast<double>((sight.time - previous->time).count()) : 1;
    }
    // A pointer stands for each follower waiting and each bacon: at the screen's edge while it is off screen,
    // and hidden over it while the screen shows it.
    for (const auto& marker : match->hud->markers->markers()) {
        const auto target = marker->target.lock();
        if (target && target->body && !target->isDestroyed()) {
            sight.waiting.push_back({reinterpret_cast<std::uintptr_t>(target.get()),
                                     target->body->x + target->body->width / 2,
                                     target->body->y + target->body->height / 2, false});
        }
    }
}

std::optional<SurvivalGoal> survivalGoal(const BotSight& sight) {
    if (!sight.survival) {
        return std::nullopt;
    }
    const double u = sight.unitSize;
    auto safe = [&](const BotSight::Thing& thing) {
        for (const BotSight::Thing& enemy : sight.enemies) {
            if (distance(enemy.x - thing.x, enemy.y - thing.y) < FETCH_SAFETY * u) {
                return false;
            }
        }
        return true;
    };
    const BotSight::Thing* nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (const BotSight::Thing& thing : sight.waiting) {
        const double d = distance(thing.x - sight.heroX, thing.y - sight.heroY);
        if (d < best && safe(thing)) {
            nearest = &thing;
            best = d;
        }
    }
    if (nearest != nullptr) {
        return SurvivalGoal{{nearest->x, nearest->y}, FETCH_WEIGHT};
    }
    // Otherwise away from the foes close by, so that only the party meets them, weighing the nearest most, and back
    // toward the middle when none are.
    double awayX = 0;
    double awayY = 0;
    for (const BotSight::Thing& enemy : sight.enemies) {
        const double dx = sight.heroX - enemy.x;
        const double dy = sight.heroY - enemy.y;
        const double d = distance(dx, dy);
        if (d < 1 || d > FLEE_RANGE * u) {
            continue;
        }
        awayX += dx / (d * d);
        awayY += dy / (d * d);
    }
    const double pull = distance(awayX, awayY);
    double x = (sight.left + sight.right) / 2;
    double y = (sight.top + sight.bottom) / 2;
    if (pull > 0) {
        x = sight.heroX + awayX / pull * FLEE_STEP * u;
        y = sight.heroY + awayY / pull * FLEE_STEP * u;
    }
    const double margin = FIELD_MARGIN * u;
    x = std::clamp(x, sight.left + margin, sight.right - margin);
    y = std::clamp(y, sight.top + margin, sight.bottom - margin);
    return SurvivalGoal{{x, y}, 1};
}

engine::Point survivalStep(const BotSight& sight, engine::Point want, const Footwork& feet) {
    const double u = sight.unitSize;
    const double wantLength = distance(want.x, want.y);
    std::vector<engine::Point> ways{{0, 0}};
    for (int i = 0; i < 8; ++i) {
        const double angle = i * std::numbers::pi / 4;
        ways.push_back({std::cos(angle), std::sin(angle)});
    }
    const engine::Point start{std::clamp(sight.heroX + feet.since.x, sight.left, sight.right),
                              std::clamp(sight.heroY + feet.since.y, sight.top, sight.bottom)};
    const bool moving = feet.held.x != 0 || feet.held.y != 0;
    engine::Point best{0, 0};
    double bestCost = std::numeric_limits<double>::infinity();
    for (const engine::Point& way : ways) {
        const bool still = way.x == 0 && way.y == 0;
        const double along = way.x * feet.held.x + way.y * feet.held.y;
        double cost = 0;
        // A person commits to a way for a moment rather than twitch between two.
        if (moving) {
            cost += still ? TURN_COST : TURN_COST * (1 - along) / 2;
        }
        const engine::Point hero{std::clamp(start.x + way.x * feet.pace * PLAN_HORIZON, sight.left, sight.right),
                                 std::clamp(start.y + way.y * feet.pace * PLAN_HORIZON, sight.top, sight.bottom)};
        for (const BotSight::Shot& shot : sight.shots) {
            if (shot.fan) {
                continue;
            }
            // The nearest the shot comes to the hero on this way, and when it strikes if it does.
            double nearest = std::numeric_limits<double>::infinity();
            double strikes = -1;
            engine::Point path = start;
            for (double t = feet.late + PLAN_TICK; t <= feet.late + PLAN_HORIZON; t += PLAN_TICK) {
                path = {std::clamp(path.x + way.x * feet.pace * PLAN_TICK, sight.left, sight.right),
                        std::clamp(path.y + way.y * feet.pace * PLAN_TICK, sight.top, sight.bottom)};
                const double gap = distance(path.x - (shot.x + shot.vx * t), path.y - (shot.y + shot.vy * t));
                nearest = std::min(nearest, gap);
                if (gap < SHOT_REACH * u) {
                    strikes = t - feet.late;
                    break;
                }
            }
            if (strikes >= 0) {
                cost += STRIKE_COST * (1.5 - strikes / PLAN_HORIZON);
            } else if (nearest < SHOT_WORRY * u) {
                cost += WORRY_COST * (1 - nearest / (SHOT_WORRY * u));
            }
        }
        // While a shell's shadow follows him, the hero keeps going: it stops where he is, and he is then away.
        if (sight.shellsAiming > 0) {
            cost += still ? STRIKE_COST / 2 : WORRY_COST * (1 - along);
        }
        // Out of a falling shell's burst, wherever the step leads.
        for (const BotSight::Thing& blast : sight.blasts) {
            const double gap = distance(hero.x - blast.x, hero.y - blast.y);
            if (gap < BLAST_ROOM * u) {
                cost += STRIKE_COST * (1.5 - gap / (BLAST_ROOM * u));
            }
        }
        for (const BotSight::Thing& windup : sight.windups) {
            const double gap = distance(hero.x - windup.x, hero.y - windup.y);
            if (gap < SWING_ROOM * u) {
                const double close = 1 - gap / (SWING_ROOM * u);
                cost += SWING_COST * close;
            }
        }
        // Where the step leads: out of the foes' reach and off the edges, where he could be cornered.
        for (const BotSight::Thing& enemy : sight.enemies) {
            const double gap = distance(hero.x - enemy.x, hero.y - enemy.y);
            if (gap < FOE_REACH * u) {
                const double close = 1 - gap / (FOE_REACH * u);
                cost += FOE_COST * close * close;
            }
        }
        const double edge =
            std::min({hero.x - sight.left, sight.right - hero.x, hero.y - sight.top, sight.bottom - hero.y});
        if (edge < EDGE_ROOM * u) {
            cost += EDGE_COST * (1 - edge / (EDGE_ROOM * u));
        }
        if (wantLength > 0) {
            cost -= WANT_GAIN * std::min(1.0, wantLength) * (way.x * want.x + way.y * want.y) / wantLength;
        }
        if (cost < bestCost) {
            bestCost = cost;
            best = way;
        }
    }
    return best;
}

bool survivalTriesAgain(const BotSight& sight) {
    return sight.survival && sight.gameOverShown > READ_PANEL && hearth::FocusManager::currentFocus() != nullptr &&
           hearth::FocusManager::currentFocus()->name() == "gameOverTryAgain";
}

const char* survivalSolo(const BotSight& sight) {
    if (!sight.survival) {
        return nullptr;
    }
    int onScreen = 0;
    for (const BotSight::Thing& enemy : sight.enemies) {
        onScreen += enemy.onMap ? 0 : 1;
    }
    if (sight.defenceFull && onScreen >= DEFEND_FOES) {
        return DEFENCE_KEY;
    }
    if (sight.attackFull && sight.followers > 0 && onScreen > 0) {
        return ATTACK_KEY;
    }
    return nullptr;
}

}  // namespace playtest
