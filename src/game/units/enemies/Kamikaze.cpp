/*
 * Runs a unit that hurries west and spends itself on the first target it meets. init builds it and
 * starts its move state; update then scans the targets each frame until one of them sets off
 * suicide, which deals the damage, dispatches died and hands the view's pieces to a BodyExploder.
 * From then on isExploding turns update over to driving that exploder, whose complete signal leads
 * to onPiecesFaded and the unit's destruction.
 */
#include "game/units/enemies/Kamikaze.h"

#include <algorithm>

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/Physics.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/StateMachine.h"
#include "game/core/Weapon.h"
#include "game/effects/BodyExploder.h"
#include "game/effects/GroundSmashEffect.h"
#include "game/model/FollowerTypes.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/units/BaseUnitView.h"
#include "game/units/enemies/EnemyTown.h"
#include "game/units/enemies/KamikazeMoveState.h"
#include "game/units/enemies/KamikazeView.h"
#include "game/units/hero/Player.h"

namespace game {

Kamikaze::Kamikaze(int level) : BaseUnit(UnitTypes::ENEMY, level) {}

void Kamikaze::init() {
    ignoreBounds = true;
    props = UnitProps::create("kamikaze", level);
    props->scaleToWave();
    create(&viewOf<KamikazeView>);
    // The move state must be primed before it is noted as the chase state and entered, and all
    // three need the state machine, which is used only after create.
    state->primeStates(engine::make<KamikazeMoveState>(this));
    chaseState = stateClass<KamikazeMoveState>();
    changeState<KamikazeMoveState>();
    if (weapon) {
        // Whatever it kills bursts into pieces.
        weapon->isExplosive = true;
    }
}

bool Kamikaze::allowKnockback(int, int, Entity* attacker, Bullet*) {
    // A null attacker casts to null, so a blow with no unit behind it never pushes this one back.
    const auto* source = dynamic_cast<const BaseUnit*>(attacker);
    return source != nullptr && source->props && source->props->type == FollowerTypes::WIZARD;
}

void Kamikaze::update() {
    BaseUnit::update();
    // The base update can end with the unit destroyed, so this is asked before its body, shadow or
    // targets are touched.
    if (isDestroyed()) {
        return;
    }
    if (isExploding) {
        if (bodyExploder) {
            // The exploder's last update can fire complete, and onPiecesFaded then destroys both
            // it and the unit; this reference keeps the exploder alive until its own update has
            // returned.
            std::shared_ptr<BodyExploder> pinned = bodyExploder;
            pinned->update();
        }
        if (shadow() != nullptr) {
            // From alpha 1, at 0.05 an update, the shadow is gone after about 20 updates; the
            // clamp keeps it from going below zero.
            shadow()->setAlpha(std::max(0.0, shadow()->alpha() - SHADOW_FADE));
        }
        return;
    }
    if (isDead() || !targets || !body) {
        return;
    }
    // The copy holds its own references, so the target handed to suicide stays valid even if the
    // blow takes it off the shared list.
    const EntityList scan = *targets;
    for (auto it = scan.rbegin(); it != scan.rend(); ++it) {
        const std::shared_ptr<Entity>& target = *it;
        const auto* other = dynamic_cast<const BaseUnit*>(target.get());
        if (!target || !target->body || target->isDead() || (other != nullptr && other->isSpawning)) {
            continue;
        }
        // Only what stands in its way west sets it off.
        if (Body::testBoxCollisionByBody(*target->body, *body, CONTACT_PADDING) && target->body->x < body->x) {
            suicide(target);
            return;
        }
    }
}

void Kamikaze::suicide(const std::shared_ptr<Entity>& target) {
    // The isExploding test makes the end happen once: a repeated call while the pieces fly deals
    // no second blow.
    if (isDead() || isExploding) {
        return;
    }
    auto pinned = self();
    // The null test keeps a call without a target from matching a town centre that is itself null;
    // such a call takes the blast.
    if (target && target == EnemyTown::townCenter()) {
        // Against the fountain: a double blow and no more.
        if (weapon) {
            std::shared_ptr<Weapon> blow = weapon;
            // The doubling lasts for one hit: a weapon of 10 strikes for 20 and is then set back
            // to 10.
            const double damage = blow->physicalDamage;
            blow->physicalDamage = damage * FOUNTAIN_DAMAGE;
            blow->hitEntity(target);
            blow->physicalDamage = damage;
        }
    } else {
        blast();
    }
    // Set before died goes out, so a listener that calls suicide again is turned away.
    isExploding = true;
    died.dispatch(*this);
    const BodyExploder::Pieces pieces = unitView ? unitView->getPieces() : BodyExploder::Pieces{};
    if (unitView && unitView->spriter) {
        unitView->spriter->stop();
        for (const auto& piece : pieces) {
            unitView->spriter->excludePiece(piece->name());
        }
    }
    if (unitView) {
        unitView->showHealthbar(false);
    }
    if (physics) {
        physics->drag = 0;
    }
    if (auto* match = dynamic_cast<RiffwardenGame*>(Game::game)) {
        match->shake();
    }
    bodyExploder = engine::make<BodyExploder>();
    // Subscribed before explode, so that a completion during that call would not be missed.
    bodyExploder->complete.addOnce(this, &Kamikaze::onPiecesFaded);
    bodyExploder->explode(pieces);
    // With no view or no pieces there is nothing to fade, so the unit is destroyed at once.
    if (bodyExploder->numPieces() == 0) {
        onPiecesFaded();
    }
}

void Kamikaze::blast() {
    if (!body) {
        return;
    }
    // The smoke is centred on the middle of the body's bottom edge; a body 70 wide gives a cloud
    // 280 wide.
    const engine::Point center{static_cast<double>(body->midX()), body->y + body->height};
    const auto width = static_cast<int>(engine::toInt(BLAST_WIDTHS * body->width));
    auto smoke = engine::make<GroundSmashEffect>(center, width, nullptr, nullptr, GroundSmashEffect::SMOKE);
    if (auto* match = dynamic_cast<RiffwardenGame*>(Game::game)) {
        match->addEntity(smoke, match->explodeLayer.get());
    } else if (Game::game != nullptr) {
        Game::game->addEntity(smoke);
    }
    if (player() && health) {
        player()->addXp(health->maxHits());
    }
    // Experience and reward come before the checks below, so they are given even when there is no
    // weapon or nobody to hit. The fountain branch of suicide does not pass through here.
    dropReward();
    if (!targets || !weapon || !smoke->body) {
        return;
    }
    // Hits can kill, and a death may change the shared list, so the loop walks a copy. The smoke's
    // body, not the unit's own, decides who is caught.
    const EntityList scan = *targets;
    std::shared_ptr<Weapon> blow = weapon;
    for (auto it = scan.rbegin(); it != scan.rend(); ++it) {
        const std::shared_ptr<Entity>& caught = *it;
        if (caught && caught->body && !caught->isDead() &&
            Body::testBoxCollisionByBody(*caught->body, *smoke->body, BLAST_PADDING)) {
            blow->hitEntity(caught);
        }
    }
}

void Kamikaze::onPiecesFaded() {
    // Keeps the unit alive to the end of this method, even if destroy lets go of its last other
    // owner.
    auto pinned = self();
    if (bodyExploder) {
        bodyExploder->destroy();
    }
    destroy();
}

}  // namespace game
