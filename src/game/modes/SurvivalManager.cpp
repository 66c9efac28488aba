#include "game/modes/SurvivalManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Timers.h"
#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Sounds.h"
#include "game/core/View.h"
#include "game/model/EnemyTypes.h"
#include "game/model/FollowerTypes.h"
#include "game/model/GameModel.h"
#include "game/town/Pickups.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/hero/Player.h"
#include "hearth/Delay.h"

namespace game {

/// What one survival match waits for in game time; its end ends them.
class SurvivalRun final : public engine::Object {
public:
    void summonFollower() { SurvivalManager::summonFollower(); }
};

namespace {
using namespace std::chrono_literals;

constexpr double SECONDS_PER_MS = 0.001;
// A bacon heals one hit point, and lies larger than the townsfolk's so that it is seen from afar.
constexpr double BACON_HEAL = 1;
constexpr double BACON_SCALE = 1.5;
// The music gives way to the war horn while a boss arrives, on the wall clock.
constexpr double HORN_MUSIC_VOLUME = 0.2;
constexpr engine::Ms HORN_MUSIC_BACK = 2000ms;

const std::vector<std::string> WEAK_POOL = {EnemyTypes::GOBLIN0, EnemyTypes::IMP, EnemyTypes::GOBLIN};
const std::vector<std::string> MEDIUM_POOL = {EnemyTypes::GOBLIN2, EnemyTypes::IMP2};
const std::vector<std::string> STRONG_POOL = {EnemyTypes::BEHOLDER2, EnemyTypes::SKELETON};
// Joins the strong pool after the first boss.
const std::vector<std::string> STRONG_LATER = {EnemyTypes::BEHOLDER, EnemyTypes::SKELETON2};
// Summoned in turn; past the end the turn starts over with one more of each.
const std::vector<std::vector<std::string>> BOSS_POOL = {
    {EnemyTypes::OGRE}, {EnemyTypes::FIRE_GOLEM}, {EnemyTypes::OGRE, EnemyTypes::FIRE_GOLEM}};

/// The followers by a roll in [0, 1): the first kind whose bound lies above it.
struct FollowerShare {
    double below;
    const std::string* kind;
};
const FollowerShare FOLLOWER_SHARES[] = {{0.3, &FollowerTypes::BRAWLER},
                                         {0.6, &FollowerTypes::BLACK_MAGE},
                                         {0.75, &FollowerTypes::NINJA},
                                         {1, &FollowerTypes::ARCHER}};

}  // namespace

void SurvivalManager::start() {
    destroy();
    _run = engine::make<SurvivalRun>();
    _time = 0;
    _bossProgress = 0;
    _currentLevel = 0;
    _baseEnemyCap = START_ENEMY_CAP;
    _weak = {WEAK_POOL, WEAK_INTERVAL, 0};
    _medium = {MEDIUM_POOL, MEDIUM_INTERVAL, 0};
    _strong = {STRONG_POOL, STRONG_INTERVAL, 0};
    _lastFollower = 0;
    _lastBacon = 0;
    _lastBoss = 0;
    _weakCount = 0;
    _bossIndex = 0;
    _bossLevel = 1;
    _baconCount = 0;
    _followerCount = 0;
    GameModel::match.survivalTime = 0;

    for (int i = 0; i < FIRST_FOLLOWERS; ++i) {
        hearth::Delay::call(_run.get(), &SurvivalRun::summonFollower, FIRST_FOLLOWERS_DELAY);
    }
    for (int i = 0; i < FIRST_WEAK; ++i) {
        summonEnemy(_weak);
    }
    for (int i = 0; i < FIRST_MEDIUM; ++i) {
        summonEnemy(_medium);
    }
}

void SurvivalManager::update() {
    const auto& hero = TownManager::hero();
    if (!_run || (hero && hero->isDead())) {
        return;
    }
    _time += Game::frameDelta * SECONDS_PER_MS;
    GameModel::match.survivalTime = _time;

    if (_time - _lastBacon > BACON_INTERVAL) {
        dropBacon();
        _lastBacon = _time;
    }
    if (_lastBoss == 0 || _time - _lastBoss > BOSS_PAUSE) {
        runRegularSummons();
    }
    _bossProgress = std::min(1.0, (_time - _lastBoss) / BOSS_INTERVAL);
    if (_bossProgress >= 1) {
        _lastBoss = _time;
        summonBoss();
        raiseDifficulty();
    }
}

void SurvivalManager::runRegularSummons() {
    // Each cap counts the foes of the moment, so a weak foe just sent counts against the medium one.
    if (_time - _weak.last > _weak.interval && enemiesAlive() < _baseEnemyCap) {
        _weak.last = _time;
        summonEnemy(_weak);
        if (++_weakCount == WEAK_SPEEDUP_COUNT) {
            _weak.interval = WEAK_SPEEDUP_INTERVAL;
        }
    }
    if (_time - _medium.last > _medium.interval && enemiesAlive() < _baseEnemyCap) {
        _medium.last = _time;
        summonEnemy(_medium);
    }
    if (_time - _strong.last > _strong.interval) {
        _strong.last = _time;
        summonEnemy(_strong);
    }
    if (_time - _lastFollower > FOLLOWER_INTERVAL) {
        _lastFollower = _time;
        summonFollower();
    }
}

int SurvivalManager::enemiesAlive() {
    return TownManager::enemies ? static_cast<int>(TownManager::enemies->size()) : 0;
}

void SurvivalManager::summonEnemy(const Tier& tier) {
    const std::string& kind =
        tier.pool[static_cast<std::size_t>(engine::random().nextInt(static_cast<int>(tier.pool.size())))];
    const auto enemy = TownManager::addEnemy(kind);
    TownManager::positionEnemyOffCamera(*enemy);
}

void SurvivalManager::summonFollower() {
    const double roll = engine::random().next();
    // The meat stack comes only with the guests, and only where the town can raise one.
    const bool guests = GameModel::enableIndieUnits && TownManager::canRaise(FollowerTypes::VUZE_DARIV);
    const std::string* kind = &FollowerTypes::VUZE_DARIV;
    if (!guests || roll >= GUEST_SHARE) {
        kind = std::find_if(std::begin(FOLLOWER_SHARES), std::end(FOLLOWER_SHARES), [roll](const FollowerShare& share) {
                   return roll < share.below;
               })->kind;
    }
    const auto follower = TownManager::addFollower(*kind);
    TownManager::positionAwayFromPlayer(*follower);
    ++_followerCount;
}

void SurvivalManager::dropBacon() {
    auto bacon = engine::make<BaconPowerup>(BACON_HEAL, false);
    if (bacon->view) {
        bacon->view->setScale(Game::scale * BACON_SCALE);
    }
    if (Game::game != nullptr) {
        auto* match = dynamic_cast<RiffwardenGame*>(Game::game);
        Game::game->addEntity(bacon, match != nullptr ? match->itemsLayer.get() : nullptr);
    }
    TownManager::positionAwayFromPlayer(*bacon);
    ++_baconCount;
    baconAdded.dispatch(bacon);
}

void SurvivalManager::summonBoss() {
    const std::vector<std::string>& entry = BOSS_POOL[_bossIndex];
    for (int copy = 0; copy < _bossLevel; ++copy) {
        for (auto kind = entry.rbegin(); kind != entry.rend(); ++kind) {
            const auto boss = TownManager::addEnemy(*kind);
            TownManager::positionAwayFromPlayer(*boss);
        }
    }
    if (++_bossIndex >= BOSS_POOL.size()) {
        _bossIndex = 0;
        ++_bossLevel;
    }
    Sounds::fadeMusic(HORN_MUSIC_VOLUME);
    Sounds::play(Sounds::FX_WAR_HORN, 1);
    // Belongs to the run: the music comes back even if the match has gone meanwhile.
    engine::after(engine::application(), HORN_MUSIC_BACK, [] { Sounds::fadeMusic(1); });
}

void SurvivalManager::raiseDifficulty() {
    ++_currentLevel;
    if (_baseEnemyCap < MAX_ENEMY_CAP) {
        _baseEnemyCap += ENEMY_CAP_STEP;
    }
    if (_currentLevel == 1) {
        _strong.pool.insert(_strong.pool.end(), STRONG_LATER.begin(), STRONG_LATER.end());
    }
    if (_weak.interval > FASTEST_WEAK) {
        _weak.interval -= 1;
    }
    if (_medium.interval >= MEDIUM_SHORTENS_FROM) {
        _medium.interval -= 1;
    }
    if (_strong.interval >= STRONG_SHORTENS_FROM) {
        _strong.interval -= 1;
    }
}

void SurvivalManager::destroy() {
    if (_run) {
        hearth::Delay::remove(_run.get(), &SurvivalRun::summonFollower);
        _run->destroy();
        _run.reset();
    }
}

}  // namespace game
