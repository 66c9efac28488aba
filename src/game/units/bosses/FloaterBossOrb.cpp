/*
 * Keeps a separate unit on the ball of the floater's clip and hands blows and death on to the
 * floater. `init` borrows the floater's state machine, and `update` copies its health to the bar
 * and then follows the clip. The roll state switches it over with `showHealthbar` and `rotate`,
 * while `hitUnit` looks at the shared state itself to decide what a blow is worth.
 */
#include "game/units/bosses/FloaterBossOrb.h"

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/StateMachine.h"
#include "game/core/ViewSprite.h"
#include "game/effects/HitFlasher.h"
#include "game/hud/HealthBar.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/units/BaseUnitView.h"
#include "game/units/bosses/FloaterBoss.h"
#include "game/units/bosses/FloaterBossStates.h"
#include "game/units/bosses/FloaterBossView.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr int BOSS_BAR = 4;
constexpr double BAR_RAISE = 1.8;  // of the bar's height above the ball
}  // namespace

FloaterBossOrb::FloaterBossOrb(std::shared_ptr<FloaterBoss> boss)
    : BaseUnit(UnitTypes::ENEMY, 1), boss(std::move(boss)) {}

void FloaterBossOrb::init() {
    owner = boss;
    props = std::make_shared<UnitProps>();
    body = Body::create(this);
    // Takes the floater's hit points as they stand now, or 1 without a floater. They are not kept
    // level afterwards; the bar reads the floater's health instead.
    const double hits = boss && boss->health ? boss->health->hits() : 1;
    health = std::make_shared<Health>(this, static_cast<int>(engine::toInt(hits)));
    health->died.add(this, &FloaterBossOrb::onDied);
    view = engine::make<BaseUnitView>(this);
    unitView = std::static_pointer_cast<BaseUnitView>(view);
    view->setScale(boss && boss->view ? boss->view->scale() : Game::scale);
    orb = View::centredPicture(BALL, view->sprite.get());
    // The picture turns about its middle, so it is moved by half its size to bring its top left
    // corner to the sprite's origin, where the body begins.
    orb->setPosition(orb->quadWidth() / 2, orb->quadHeight() / 2);
    body->setSize(engine::toInt(orb->quadWidth() * view->scale()), engine::toInt(orb->quadHeight() * view->scale()));
    // Only the ball flashes, not a clip it does not have.
    unitView->hitFlasher->externalFlash = nullptr;
    unitView->hitFlasher->setTarget(orb);
    if (unitView->healthBar) {
        unitView->healthBar->setEnemyLevel(BOSS_BAR);
    }
    // Calls the base version, as the ball already has its plain picture and needs no change of
    // texture.
    BaseUnit::showHealthbar(false);
    isBoss = true;
    ignoreBounds = true;
    isSpawning = false;
    // The same machine and not a second one, which is why `destroy` lets go of it before the base
    // class can clean it up.
    state = boss ? boss->state : nullptr;
}

void FloaterBossOrb::showHealthbar(bool value) {
    if (unitView && unitView->healthBar && orb) {
        unitView->healthBar->setX(orb->quadWidth() / 2);
        unitView->healthBar->setY(-BAR_RAISE * unitView->healthBar->barHeight());
    }
    if (orb) {
        orb->setTexture(hearth::Textures::getTexture(value ? BALL_CHARGE : BALL));
    }
    BaseUnit::showHealthbar(value);
}

bool FloaterBossOrb::isDead() const {
    return !health || health->hits() <= 0;
}

void FloaterBossOrb::checkVisible() {
    // Shown or hidden with the ball it follows.
    if (body && Game::game != nullptr) {
        isVisible = Game::game->checkVisibility(*body);
        isFullyVisible = Game::game->checkVisibility(*body, true);
    }
}

bool FloaterBossOrb::hitUnit(double physical, Entity* attacker, Bullet* bullet, bool critical) {
    if (!boss || boss->isDestroyed()) {
        return false;
    }
    const bool rolling = boss->state && boss->state->isCurrent(stateClass<FloaterBossSwitchState>());
    // Outside the roll the blow still reaches the floater's `hitUnit`, but with a strength of 0.
    damageMultiplier = rolling ? 1 : 0;
    if (rolling && unitView && unitView->hitFlasher) {
        unitView->hitFlasher->flash();
    }
    // The blow may kill the floater and clear `boss` on the way, so a local pointer keeps it alive
    // until the call returns.
    std::shared_ptr<FloaterBoss> pinned = boss;
    return pinned->hitUnit(physical * damageMultiplier, attacker, bullet, critical);
}

void FloaterBossOrb::onDied(Entity*) {
    if (boss) {
        std::shared_ptr<FloaterBoss> pinned = boss;
        pinned->die();
    }
}

void FloaterBossOrb::rotate(const std::string& dir) {
    currentRotation = dir;
    // Each new spin starts slowly again, whatever speed the last one had reached.
    rv = START_RV;
}

void FloaterBossOrb::follow() {
    auto* shown = boss ? dynamic_cast<FloaterBossView*>(boss->unitView.get()) : nullptr;
    if (shown == nullptr || !orb) {
        return;
    }
    const auto place = shown->ballPlace(orb->quadWidth(), orb->quadHeight());
    // When the clip shows no ball, the orb keeps its last place and turn.
    if (!place) {
        return;
    }
    body->position(place->center.x - body->width / 2, place->center.y - body->height / 2);
    orb->setScaleX(place->scaleX);
    orb->setScaleY(place->scaleY);
    if (currentRotation == RIGHT || currentRotation == LEFT) {
        orb->setRotation(orb->rotation() + (currentRotation == RIGHT ? rv : -rv));
        if (rv < maxRv) {
            // Grows by a twentieth per call, from 0.05 to about 1.03 after 62 calls. The limit is
            // tested before the step, so the last step goes slightly past it.
            rv *= RV_GROWTH;
        }
    } else {
        // While not spinning it takes the clip's own angle, which also ends any turn left over
        // from a roll.
        orb->setRotation(place->rotation);
    }
}

void FloaterBossOrb::update() {
    auto pinned = self();
    if (boss && boss->health && unitView && unitView->healthBar && boss->health->maxHits() > 0) {
        unitView->healthBar->updateHits(boss->health->hits() / boss->health->maxHits());
    }
    follow();
    BaseUnit::update();
}

void FloaterBossOrb::destroy() {
    // The machine is the floater's: the orb's end must not empty it.
    engine::retire(std::move(state));
    state.reset();
    BaseUnit::destroy();
}

void FloaterBossOrb::releaseReferences() {
    BaseUnit::releaseReferences();
    // Lets go of the floater, which holds the orb in turn; otherwise neither would be freed.
    engine::retire(std::move(boss));
    boss.reset();
}

}  // namespace game
