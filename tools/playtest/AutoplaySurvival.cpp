#include "AutoplaySurvival.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
constexpr double FETCH_WEIGHT = 3;    // the pull toward a follower or bacon, against a shot's dodge of up to 3
constexpr double READ_PANEL = 2500;   // ms the end panel is read before Try Again
constexpr int DEFEND_FOES = 1;        // foes on screen worth the defence solo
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
