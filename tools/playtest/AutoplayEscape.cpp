// The bot's escape run: it sets the run going, keeps well ahead of the horde, picks the row of the road that is
// clear of lava for the next few steps (and has coins in it, when it can), crosses to it where no pit lies in the
// way, and steps aside from shots as it does in the town.

#include <algorithm>
#include <cmath>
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
#include "game/units/hero/Player.h"
#include "game/units/hero/PlayerSpawnState.h"

namespace playtest {

namespace {
constexpr double HOLD_AT = 0.45;         // of the screen's width from its left edge: where the hero runs
constexpr double DANGER_EDGE = 1.2;      // unit sizes from the horde: run right whatever lies ahead
constexpr double LOOK_AHEAD = 3.5;       // unit sizes of road ahead that count when choosing a row
constexpr double LOOK_BEHIND = 0.3;      // unit sizes behind the feet
constexpr double FOOT_CLEARANCE = 0.18;  // unit sizes kept between the feet and the lava
constexpr double ROW_STEP = 0.1;         // unit sizes between the rows weighed
constexpr double BLOCKED_AHEAD = 0.6;    // unit sizes: lava this near in the row stops the run forward
constexpr double CROSS_WEIGHT = 50;      // a pit in the way of a crossing, against one ahead in the row
constexpr double TRAVEL_WEIGHT = 0.15;   // per unit size of crossing
constexpr double COIN_BONUS = 0.4;       // a coin in the row
constexpr double COIN_ROW = 0.45;        // unit sizes of the row's middle within which a coin counts
constexpr double ARRIVED = 0.08;         // unit sizes: near enough to the chosen row
constexpr double STEER_SPAN = 0.3;       // unit sizes over which the push grows to full
constexpr double DODGE_SHARE = 0.6;      // of the town's dodging: lava matters more here
constexpr double KEY_SHARE = 0.38;
constexpr double STAND = 0.3;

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
    const double ahead = footX + foot.width + LOOK_AHEAD * u;
    const double behind = footX - LOOK_BEHIND * u;
    const double clearance = FOOT_CLEARANCE * u;

    // The cost of standing with the body's top at y: lava ahead in that row, and lava in the way there.
    auto rowCost = [&](double y) {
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
                overlaps(footX - clearance, footX + foot.width + clearance + u, pit.left, pit.right)) {
                cost += CROSS_WEIGHT;
            }
        }
        cost += TRAVEL_WEIGHT * std::abs(y - body.y) / u;
        if (game::TownManager::powerupList) {
            const double middle = y + body.height / 2;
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
    const double stayCost = rowCost(body.y);
    if (stayCost <= bestCost + TRAVEL_WEIGHT * ROW_STEP) {
        bestY = body.y;
    }

    // Forward unless lava lies just ahead in the feet's row; always away from the horde.
    const double footTop = body.y + footOffset - clearance;
    const double footBottom = body.y + footOffset + foot.height + clearance;
    const bool blocked = std::any_of(lava.begin(), lava.end(), [&](const Box& pit) {
        return overlaps(footTop, footBottom, pit.top, pit.bottom) &&
               overlaps(footX, footX + foot.width + BLOCKED_AHEAD * u, pit.left, pit.right);
    });
    const double holdX = left + HOLD_AT * game::Game::width;
    double x = std::clamp((holdX - body.midX()) / (STEER_SPAN * u), -1.0, 1.0);
    if (blocked && x > 0) {
        x = 0;
    }
    if (body.x < left + DANGER_EDGE * u && !blocked) {
        x = 1;
    }
    const double dy = bestY - body.y;
    double y = std::abs(dy) < ARRIVED * u ? 0 : std::clamp(dy / (STEER_SPAN * u), -1.0, 1.0);
    if (const BotSight* seen = reactTo(); seen != nullptr && seen->inMatch) {
        const Push away = dodge(*seen);
        x += DODGE_SHARE * away.x;
        // A dodge never leads into lava.
        const double dodged = body.y + DODGE_SHARE * away.y * u;
        if (rowCost(dodged) <= rowCost(body.y)) {
            y += DODGE_SHARE * away.y;
        }
    }
    (void)sight;
    const double strength = std::sqrt(x * x + y * y);
    std::set<std::string> keys;
    if (strength >= STAND) {
        if (x > KEY_SHARE * strength) {
            keys.insert("D");
        } else if (x < -KEY_SHARE * strength) {
            keys.insert("A");
        }
        if (y > KEY_SHARE * strength) {
            keys.insert("S");
        } else if (y < -KEY_SHARE * strength) {
            keys.insert("W");
        }
    }
    holdMoves(keys);
    return true;
}

}  // namespace playtest
