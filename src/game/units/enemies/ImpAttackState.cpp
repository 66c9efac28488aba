/*
 * Times an imp's attack by Game::time. enter sets the wind-up, the first update after it calls
 * startVolley, and later updates work through the queued shot times until endAttackTime sends the
 * imp walking. Each shot has two steps, a throb of the head and then a delayed release, which
 * looks the imp up again through a weak reference. Subclasses can change the timing and the kind
 * of shot by overriding startVolley and releaseShot.
 */
#include "game/units/enemies/ImpAttackState.h"

#include <algorithm>

#include "engine/core/Timers.h"
#include "game/core/Game.h"
#include "game/model/GameModel.h"
#include "game/units/enemies/Imp.h"
#include "game/units/enemies/ImpView.h"
#include "hearth/Delay.h"

namespace game {

namespace {
constexpr int SHOTS = 3;
constexpr int INSANE_SHOTS = 5;
}  // namespace

ImpAttackState::ImpAttackState(BaseUnit* unit) : UnitState(unit) {}

Imp& ImpAttackState::imp() const {
    return static_cast<Imp&>(*unit);
}

std::shared_ptr<Imp> ImpAttackState::liveImp() const {
    auto held = std::static_pointer_cast<Imp>(_imp.lock());
    return held && !held->isDestroyed() && !held->isDead() ? held : nullptr;
}

void ImpAttackState::enter() {
    // Held weakly, so a release still pending does not keep the imp alive.
    _imp = unit->weakSelf();
    unit->faceAttackTarget();
    unit->idle();
    attackTimes.clear();
    attackStarted = false;
    if (ImpView* shown = imp().impView()) {
        shown->setIsGlowing(true);
    }
    attackTime = Game::time + WIND_UP;
}

void ImpAttackState::exit() {
    // Drops shots whose throb has not begun; a release already scheduled is not in this list.
    attackTimes.clear();
}

void ImpAttackState::update(double) {
    if (!attackStarted) {
        if (Game::time > attackTime) {
            attackStarted = true;
            startVolley();
        }
        return;
    }
    // Each due shot leaves, oldest first; the list may shrink as they go.
    while (!attackTimes.empty() && attackTimes.front() < Game::time) {
        // Removed before firing, because fireBullet takes an empty list to mean the last shot and
        // puts the glow out.
        attackTimes.erase(attackTimes.begin());
        fireBullet();
    }
    if (endAttackTime < Game::time) {
        endAttack();
    }
}

void ImpAttackState::startVolley() {
    const double now = Game::time;
    if (unit->level >= 2) {
        fireRocket();
        // No times are queued for a rocket, so update just waits for the end.
        endAttackTime = now + ROCKET_TIME;
        return;
    }
    const bool insane = GameModel::isGameInsane();
    const double interval = insane ? INSANE_SHOT_INTERVAL : SHOT_INTERVAL;
    const int shots = insane ? INSANE_SHOTS : SHOTS;
    // From a start at 10000 the shots fall at 10001, 10750 and 11500, and the end at 12250. In an
    // insane campaign five fall from 10001 to 11600, and the end is at 12000.
    attackTimes.push_back(now + 1);
    for (int shot = 1; shot < shots; ++shot) {
        attackTimes.push_back(now + shot * interval);
    }
    endAttackTime = now + shots * interval;
}

void ImpAttackState::fireBullet() {
    ImpView* shown = imp().impView();
    if (shown != nullptr) {
        shown->pulseHead();
        if (attackTimes.empty()) {
            shown->setIsGlowing(false);
        }
    }
    hearth::Delay::call(this, &ImpAttackState::releaseShot, SHOT_DELAY);
}

void ImpAttackState::releaseShot() {
    if (auto shooter = liveImp()) {
        shooter->fireball();
    }
}

void ImpAttackState::fireRocket() {
    if (ImpView* shown = imp().impView()) {
        shown->setIsGlowing(false);
        shown->pulseHead();
    }
    // On the imp's own wall timer: its end cancels the rocket.
    engine::after(unit, engine::Ms(SHOT_DELAY), [this] { releaseRocket(); });
}

void ImpAttackState::releaseRocket() {
    if (auto shooter = liveImp()) {
        shooter->rocketAttack();
    }
}

void ImpAttackState::endAttack() {
    // Once the target is cleared, a fireball released later finds none and does not fire.
    unit->attackTarget.reset();
    unit->startMoving();
}

}  // namespace game
