#include "game/units/followers/VuzeDariv.h"

#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Experience.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Sounds.h"
#include "game/core/Weapon.h"
#include "game/hud/HealthBar.h"
#include "game/model/FollowerTypes.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/units/followers/VuzeDarivBlood.h"
#include "game/units/followers/VuzeDarivTearsView.h"
#include "game/units/followers/VuzeDarivView.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/device/PerformanceProfile.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr double SHOT_VOLUME = 0.4;
constexpr double HIT_VOLUME = 0.4;
constexpr int TEAR_STEPS = 1;          // target frames ahead of the muzzle
constexpr double HIT_AREA_DROP = 0.3;  // of the body's height, below its top
constexpr double FIRST_DROP = 100;     // game ms after it is made
constexpr const char* SCATTER = "vuzedariv/Vuzedariv_scatter";
// Weaker devices bleed less often and less long; phones less often again.
constexpr double WEAK_INTERVAL = 2;
constexpr double WEAK_DURATION = 0.75;
constexpr double PHONE_INTERVAL = 2;
// A drop falls about its feet, a little to one side of its middle.
constexpr double DROP_X = 0.1;           // of the drop's width, left of the middle
constexpr double DROP_X_SPREAD = 0.2;    // of the drop's width
constexpr double DROP_Y = 1.1;           // of its height, from its top
constexpr double DROP_Y_SPREAD = 0.3;    // of the drop's height
constexpr double DROP_PAUSE_BASE = 0.5;  // of the interval, plus up to one interval at random
// Small drops: at the end of a bleed, and while it is only hurt.
constexpr double BLEED_END = 500;  // game ms before the bleed's end
constexpr double SMALL_DROP = 0.35;
constexpr double SMALL_DROP_CRITICAL = 0.5;
constexpr double SMALL_LIFETIME = 0.5;
// Its blows grow by the health lost, and by a quarter more near death.
constexpr double CRITICAL_DAMAGE = 1.25;
constexpr double HURT_FIRE_RATE = 2;
constexpr double CRITICAL_FIRE_RATE = 3;
}  // namespace

VuzeDariv::VuzeDariv(int level) : BaseUnit(UnitTypes::FOLLOWER, level) {}

void VuzeDariv::init() {
    props = UnitProps::create(FollowerTypes::VUZE_DARIV, level);
    bulletViewClass = &viewOf<VuzeDarivTearsView>;
    create(&viewOf<VuzeDarivView>);
    if (weapon) {
        weapon->shotSound = Sounds::FX_SHOOT_BOW;
        weapon->shotVolume = SHOT_VOLUME;
        weapon->hitSound = Sounds::FX_HIT_BOW;
        weapon->hitVolume = HIT_VOLUME;
        weapon->autoSteps = TEAR_STEPS;
    }
    isBackRow = false;
    hitArea = body->clone();
    body->hitAreas = {hitArea};
    hitArea->position(body->x, body->y + HIT_AREA_DROP * body->height);
    nextBloodTime = Game::time + FIRST_DROP;
    if (hearth::DeviceUtils::performanceProfile() < hearth::PerformanceProfile::HIGH) {
        BLEED_INTERVAL *= WEAK_INTERVAL;
        BLEED_DURATION *= WEAK_DURATION;
    }
    if (!hearth::DeviceUtils::onDesktop()) {
        BLEED_INTERVAL *= PHONE_INTERVAL;
    }
    _scatter = hearth::Textures::getTextures(SCATTER);
}

void VuzeDariv::onLevelUp() {
    if (unitView && unitView->healthBar && experience) {
        unitView->healthBar->setLevel(experience->level());
    }
    hitUnit(0);
}

bool VuzeDariv::hitUnit(double physical, Entity* attacker, Bullet* bullet, bool critical) {
    _isBleeding = true;
    stopBleedTime = Game::time + BLEED_DURATION;
    if (physical == 0) {
        return false;
    }
    return BaseUnit::hitUnit(physical, attacker, bullet, critical);
}

double VuzeDariv::healthShare() const {
    return health && health->maxHits() > 0 ? health->percentFull() : 1;
}

bool VuzeDariv::isDamaged() const {
    const auto* shown = dynamic_cast<const VuzeDarivView*>(unitView.get());
    return shown != nullptr && shown->isDamaged();
}

bool VuzeDariv::isCritical() const {
    const double share = healthShare();
    return share > 0 && share < CRITICAL_SHARE;
}

void VuzeDariv::update() {
    // Pinned: a state may end the unit.
    auto pinned = self();
    BaseUnit::update();
    if (isDestroyed() || isDead() || !body) {
        return;
    }
    if (hitArea) {
        hitArea->x = body->x;
        hitArea->y = body->y + HIT_AREA_DROP * body->height;
    }
    if ((_isBleeding || isDamaged()) && Game::time > nextBloodTime) {
        dropBlood();
    }
    const double share = healthShare();
    const bool critical = isCritical();
    if (weapon && props) {
        weapon->physicalDamage = (props->damage() + (1 - share)) * (critical ? CRITICAL_DAMAGE : 1);
        weapon->cooldownBoost2 = isDamaged() ? (critical ? CRITICAL_FIRE_RATE : HURT_FIRE_RATE) : 1;
    }
    if (auto* shown = dynamic_cast<VuzeDarivView*>(unitView.get())) {
        if (share < DAMAGE_THRESHOLD && !shown->isDamaged()) {
            shown->setDamaged(true);
        } else if (share > DAMAGE_THRESHOLD && shown->isDamaged()) {
            shown->setDamaged(false);
        }
    }
    faceAttackTarget();
}

void VuzeDariv::dropBlood() {
    if (_scatter.empty()) {
        return;
    }
    const auto pick = static_cast<std::size_t>(engine::random().nextInt(static_cast<int>(_scatter.size())));
    auto drop = engine::make<VuzeDarivBlood>(_scatter[pick]);
    const Body& spot = *drop->body;
    drop->body->position(body->midX() - DROP_X * spot.width + engine::random().next() * DROP_X_SPREAD * spot.width,
                         body->y + DROP_Y * body->height + engine::random().next() * DROP_Y_SPREAD * spot.height);
    if (auto* match = dynamic_cast<RiffwardenGame*>(Game::game)) {
        match->addEntity(drop, match->groundTopLayer.get());
    } else if (Game::game != nullptr) {
        Game::game->addEntity(drop);
    }
    nextBloodTime = Game::time + BLEED_INTERVAL * (DROP_PAUSE_BASE + engine::random().next());
    if (!_isBleeding || stopBleedTime - Game::time < BLEED_END) {
        if (drop->view) {
            drop->view->setScale(drop->view->scale() * (isCritical() ? SMALL_DROP_CRITICAL : SMALL_DROP));
        }
        drop->lifetime *= SMALL_LIFETIME;
    }
    if (Game::time > stopBleedTime) {
        _isBleeding = false;
    }
}

}  // namespace game
