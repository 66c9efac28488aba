/*
 * Turns a rocket's hit into a ground blast that takes over the weapon's targets, except on the
 * town centre, which gets the ordinary weapon hit. The blast is placed by the struck target's
 * body, not by the rocket's position.
 */
#include "game/units/enemies/ImpRocketWeapon.h"

#include "engine/core/Numbers.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Sounds.h"
#include "game/effects/GroundSmashEffect.h"
#include "game/projectiles/Bullet.h"
#include "game/units/enemies/EnemyTown.h"

namespace game {

namespace {
constexpr double BLAST_DEPTH = 0.7;  // of the target's height, from its top: the blast is at its feet
constexpr double SHAKE = 0.3;        // of the blast's size
}  // namespace

ImpRocketWeapon::ImpRocketWeapon(Entity* entity, int cooldownTime, double speed)
    : TripleShotWeapon(entity, cooldownTime, speed) {
    // Starts as a single shot; Imp::init turns the triple on after the weapon is made.
    tripleShotMode = false;
}

void ImpRocketWeapon::bulletHit(const std::shared_ptr<Entity>& target, Bullet* bullet) {
    if (!target || !target->body) {
        return;
    }
    if (target == EnemyTown::townCenter()) {
        Weapon::bulletHit(target, bullet);
        return;
    }
    const Body& struck = *target->body;
    // A target at y 100 and 50 tall puts the centre at 135, level with its lower part.
    const engine::Point center{static_cast<double>(struck.midX()), struck.y + BLAST_DEPTH * struck.height};
    const int width = static_cast<int>(engine::toInt(size * Game::unitSize()));
    auto blast = engine::make<GroundSmashEffect>(center, width, std::static_pointer_cast<Weapon>(self()), targets,
                                                 GroundSmashEffect::IMP);
    // The explosion layer and the shake belong to this kind of game; any other running game just
    // receives the blast. A size of 2 shakes by 0.6.
    if (auto* match = dynamic_cast<RiffwardenGame*>(Game::game)) {
        match->addEntity(blast, match->explodeLayer.get());
        match->shake(SHAKE * size);
    } else if (Game::game != nullptr) {
        Game::game->addEntity(blast);
    }
    if (bullet != nullptr && !bullet->hitSound.empty()) {
        Sounds::play(bullet->hitSound, bullet->hitVolume);
    }
}

}  // namespace game
