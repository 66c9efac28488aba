// The bot's escape run: it sets the run going, keeps well ahead of the horde, picks the row of the road that is
// clear of lava for the next few steps (and has coins in it, when it can), crosses to it where no pit lies in the
// way, and steps aside from shots as it does in the town.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>

#include "Autoplay.h"
#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/StateMachine.h"
#include "game/model/GameMode.h"
#include "game/modes/EndlessManager.h"
#include "game/town/EndlessChunkSpawner.h"
#include "game/town/EndlessPit.h"
#include "game/town/Powerup.h"
#include "game/town/TownManager.h"
#include "game/units/enemies/Imp.h"
#include "game/units/enemies/ImpEndlessAttackState.h"
#include "game/units/hero/Player.h"
#include "game/units/hero/PlayerSpawnState.h"

namespace playtest {

namespace {
constexpr double HOLD_AT = 0.6;          // of the screen's width from its left edge: where the hero runs
constexpr double LOOK_AHEAD = 3.5;       // unit sizes of road ahead that count when choosing a row
constexpr double LOOK_BEHIND = 0.3;      // unit sizes behind the feet
constexpr double FOOT_CLEARANCE = 0.18;  // unit sizes kept between the feet and the lava
constexpr double ROW_STEP = 0.1;         // unit sizes between the rows weighed
constexpr double CROSS_WEIGHT = 50;      // a pit in the way of a crossing, against one ahead in the row
constexpr double TRAVEL_WEIGHT = 0.15;   // per unit size of crossing
constexpr double FOE_BEHIND = 1.5;       // unit sizes behind the hero within which a foe's row counts
constexpr double FOE_AHEAD = 7;          // and ahead
constexpr double FOE_ROWS = 2;           // unit sizes above and below a foe that are shunned
constexpr double FOE_WEIGHT = 3;
constexpr double COIN_BONUS = 0.4;      // a coin in the row
constexpr double COIN_ROW = 0.45;       // unit sizes of the row's middle within which a coin counts
constexpr double ARRIVED = 0.12;        // unit sizes: near enough to the chosen row
constexpr double SWITCH_MARGIN = 0.5;   // how much better another row must be
constexpr double PLAN_TIME = 700;       // wall ms looked ahead for each way of moving
constexpr double PLAN_STEP = 50;        // wall ms
constexpr double VERTICAL_PACE = 0.75;  // the hero's pace up and down, of his pace across
constexpr double SHOT_REACH = 0.45;     // unit sizes beyond half his height at which a shot still hits
constexpr double SHOT_WEIGHT = 40;
constexpr double NEW_SHOT_PACE = 0.6;  // pixels a wall ms, about a thrown stone's
constexpr double LAVA_MARGIN = 0.05;   // unit sizes
constexpr double LAVA_WEIGHT = 200;
constexpr double IMP_MARGIN = 0.6;  // unit sizes either side of an imp's column
constexpr double IMP_WEIGHT = 80;
constexpr double HORDE_MARGIN = 1;  // unit sizes from the left edge
constexpr double HORDE_WEIGHT = 400;
constexpr double GOAL_WEIGHT = 1;
constexpr double BEHIND_WEIGHT = 2;  // falling behind the running place counts double
constexpr double EDGE_WEIGHT = 3;
constexpr double EDGE_ROOM = 0.8;  // unit sizes from the road's top or bottom that feel cramped
constexpr double ROW_WEIGHT = 2;   // the chosen row, against the running place

struct Box {
    double left, top, right, bottom;
};

bool overlaps(double a0, double a1, double b0, double b1) {
    return a0 <= b1 && b0 <= a1;
}

std::vector<Box> lavaOnScreen() {
    std::vector<Box> boxes;
    const auto& spawner = game::EndlessManager::chunkSpawner;
    if (!spawner) {
        return boxes;
    }
    const double right = game::Camera::viewPort.x + game::Camera::viewPort.width;
    for (const auto& pit : spawner->spawnedPits) {
        if (!pit || !pit->body || pit->isDestroyed() || pit->body->x > right) {
            continue;
        }
        const game::Body& body = *pit->body;
        boxes.push_back({body.x, body.y, body.x + body.width, body.y + body.height});
    }
    return boxes;
}
/// The columns of the imps that are winding up or throwing their volley: their rockets fly up and down them.
std::vector<Box> impColumns(double u) {
    std::vector<Box> columns;
    if (!game::TownManager::enemies) {
        return columns;
    }
    for (const auto& enemy : *game::TownManager::enemies) {
        const auto* imp = dynamic_cast<const game::Imp*>(enemy.get());
        if (imp == nullptr || imp->isDead() || !imp->body || !imp->state ||
            dynamic_cast<const game::ImpEndlessAttackState*>(imp->state->currentState().get()) == nullptr) {
            continue;
        }
        const game::Body& body = *imp->body;
        columns.push_back({body.x - IMP_MARGIN * u, 0, body.x + body.width + IMP_MARGIN * u, 0});
    }
    return columns;
}
}  // namespace

bool Autoplay::playEscape(const BotSight& sight) {
    if (game::Game::mode != game::GameMode::ENDLESS) {
        return false;
    }
    const game::RiffwardenGame* match = game::RiffwardenGame::current();
    if (match == nullptr || !match->player || !match->player->body || !match->player->footHitBox) {
        holdMoves({});
        return true;
    }
    const game::Player& hero = *match->player;
    if (hero.isDead() || match->isPaused || match->isEnding) {
        holdMoves({});
        return true;
    }
    // A push of the stick sets the run going.
    if (hero.state && dynamic_cast<const game::PlayerSpawnState*>(hero.state->currentState().get()) != nullptr) {
        _escapeRow = -1;
        holdMoves({"D"});
        return true;
    }
    const double u = game::Game::unitSize();
    const game::Body& body = *hero.body;
    const game::Body& foot = *hero.footHitBox;
    const double footX = foot.calculatedX();
    const double footOffset = foot.y;  // below the body's top
    const double left = game::Camera::viewPort.x;
    const auto lava = lavaOnScreen();
    const auto volleys = impColumns(u);
    const double ahead = footX + foot.width + LOOK_AHEAD * u;
    const double behind = footX - LOOK_BEHIND * u;
    const double clearance = FOOT_CLEARANCE * u;

    // The danger of standing with the body's top at y: lava ahead in that row, and lava in the way there.
    auto lavaCost = [&](double y) {
        const double top = y + footOffset - clearance;
        const double bottom = y + footOffset + foot.height + clearance;
        double cost = 0;
        for (const Box& pit : lava) {
            if (!overlaps(top, bottom, pit.top, pit.bottom) || !overlaps(behind, ahead, pit.left, pit.right)) {
                continue;
            }
            // The nearer the lava, the worse.
            cost += 1 + (ahead - std::max(pit.left, footX)) / u;
        }
        const double from = std::min(y, body.y) + footOffset - clearance;
        const double to = std::max(y, body.y) + footOffset + foot.height + clearance;
        for (const Box& pit : lava) {
            if (overlaps(from, to, pit.top, pit.bottom) &&
                overlaps(footX - clearance, footX + foot.width + clearance, pit.left, pit.right)) {
                cost += CROSS_WEIGHT;
            }
        }
        return cost;
    };
    // With the way there and the coins in the row.
    auto rowCost = [&](double y) {
        double cost = lavaCost(y);
        cost += TRAVEL_WEIGHT * std::abs(y - body.y) / u;
        const double middle = y + body.height / 2;
        // Pit goblins shoot at whoever comes near: their rows are passed wide.
        for (const BotSight::Thing& enemy : sight.enemies) {
            if (enemy.x > body.midX() - FOE_BEHIND * u && enemy.x < body.midX() + FOE_AHEAD * u) {
                cost += FOE_WEIGHT * std::max(0.0, 1 - std::abs(enemy.y - middle) / (FOE_ROWS * u));
            }
        }
        if (game::TownManager::powerupList) {
            for (const auto& coin : *game::TownManager::powerupList) {
                if (coin && coin->body && !coin->isComplete() && coin->body->x > footX && coin->body->x < ahead &&
                    std::abs(coin->body->midY() - middle) < COIN_ROW * u) {
                    cost -= COIN_BONUS;
                }
            }
        }
        return cost;
    };

    const double minY = game::TownManager::minY();
    const double maxY = game::TownManager::maxY() - body.height;
    double bestY = body.y;
    double bestCost = std::numeric_limits<double>::infinity();
    for (double y = minY; y <= maxY; y += ROW_STEP * u) {
        const double cost = rowCost(y);
        if (cost < bestCost) {
            bestCost = cost;
            bestY = y;
        }
    }
    // The row already chosen holds while it is clear of lava and nearly as good.
    if (_escapeRow >= minY && _escapeRow <= maxY && lavaCost(_escapeRow) == 0 &&
        rowCost(_escapeRow) <= bestCost + SWITCH_MARGIN) {
        bestY = _escapeRow;
    }
    _escapeRow = bestY;

    // Each way the keys can point is tried ahead of time against the shots in flight, the lava under the feet
    // and the horde at the left edge; the best of them also heads for the chosen row and the running place.
    const double pace = hero.walkSpeed() * game::Game::scale * game::Game::textureScale / game::Game::frameTarget *
                        game::Game::slowFactor * game::Game::fastFactor;
    const double scroll =
        game::EndlessManager::scrollSpeed() / game::Game::frameTarget * game::Game::slowFactor * game::Game::fastFactor;
    const double holdX = left + HOLD_AT * game::Game::width;
    const double reach = SHOT_REACH * u + body.height / 2;
    const double fieldLeft = left;
    const double fieldRight = left + game::TownManager::innerBounds.width - body.width;
    // A shot seen for the first time has no pace yet: it is taken to come straight at the hero.
    std::vector<BotSight::Shot> shots = sight.shots;
    for (BotSight::Shot& shot : shots) {
        if (shot.vx == 0 && shot.vy == 0) {
            const double dx = body.midX() - shot.x;
            const double dy = body.midY() - shot.y;
            const double length = std::max(1.0, std::hypot(dx, dy));
            shot.vx = dx / length * NEW_SHOT_PACE;
            shot.vy = dy / length * NEW_SHOT_PACE;
        }
    }
    double bestScore = -std::numeric_limits<double>::infinity();
    int bestX = 0;
    int bestDy = 0;
    for (int kx = -1; kx <= 1; ++kx) {
        for (int ky = -1; ky <= 1; ++ky) {
            const double norm = kx != 0 && ky != 0 ? std::sqrt(0.5) : 1.0;
            const double vx = kx * pace * norm;
            const double vy = ky * pace * norm * VERTICAL_PACE;
            double score = 0;
            for (double t = PLAN_STEP; t <= PLAN_TIME; t += PLAN_STEP) {
                const double px = std::clamp(body.x + vx * t, fieldLeft + scroll * t, fieldRight + scroll * t);
                const double py = std::clamp(body.y + vy * t, minY, maxY);
                const double cx = px + body.width / 2;
                const double cy = py + body.height / 2;
                const double weight = 1 - t / (PLAN_TIME + PLAN_STEP);
                for (const BotSight::Shot& shot : shots) {
                    const double miss = std::hypot(shot.x + shot.vx * t - cx, shot.y + shot.vy * t - cy);
                    if (miss < reach) {
                        score -= SHOT_WEIGHT * weight * (1 - miss / reach);
                    }
                }
                const double fx = px + (footX - body.x);
                const double fy = py + footOffset;
                for (const Box& pit : lava) {
                    if (overlaps(fx - LAVA_MARGIN * u, fx + foot.width + LAVA_MARGIN * u, pit.left, pit.right) &&
                        overlaps(fy - LAVA_MARGIN * u, fy + foot.height + LAVA_MARGIN * u, pit.top, pit.bottom)) {
                        score -= LAVA_WEIGHT * weight;
                    }
                }
                for (const Box& column : volleys) {
                    if (overlaps(px, px + body.width, column.left, column.right)) {
                        score -= IMP_WEIGHT * weight;
                    }
                }
                if (px < left + scroll * t + HORDE_MARGIN * u) {
                    score -= HORDE_WEIGHT * weight;
                }
            }
            const double endX = body.x + vx * PLAN_TIME;
            const double endY = std::clamp(body.y + vy * PLAN_TIME, minY, maxY);
            score -= GOAL_WEIGHT * std::abs(endX - holdX) / u * (endX < holdX ? BEHIND_WEIGHT : 1);
            // Room to dodge: the edges of the road are a trap.
            const double room = std::min({endY - minY, maxY - endY}) / u;
            score -= EDGE_WEIGHT * std::max(0.0, 1 - room / EDGE_ROOM);
            score -= GOAL_WEIGHT * ROW_WEIGHT * std::abs(endY - bestY) / u;
            if (score > bestScore + 1e-9) {
                bestScore = score;
                bestX = kx;
                bestDy = ky;
            }
        }
    }
    if (std::abs(bestY - body.y) < ARRIVED * u && bestDy != 0 && bestScore > -SHOT_WEIGHT * 0.01) {
        bestDy = 0;
    }
    std::set<std::string> keys;
    if (bestX > 0) {
        keys.insert("D");
    } else if (bestX < 0) {
        keys.insert("A");
    }
    if (bestDy > 0) {
        keys.insert("S");
    } else if (bestDy < 0) {
        keys.insert("W");
    }
    holdMoves(keys);
    return true;
}

}  // namespace playtest
