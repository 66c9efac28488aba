/*
 * Runs a match's waves as a small state machine: idle, sending while members are queued, waiting
 * while enemies or chests remain, then complete. Starting a wave turns its groups into a queue,
 * and the per-frame update drains that queue through paced and timed releases until the wave can
 * be won. Wave indexes count across both days, while the list holds one day's waves, so lookups
 * convert between the two. The wall-clock timers hang on one scope object, and replacing or
 * destroying it cancels them.
 */
#include "game/modes/WaveManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Timers.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/MathUtils.h"
#include "game/model/DataFiles.h"
#include "game/model/EnemyTypes.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "game/modes/WaveFile.h"
#include "game/services/TestFlight.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "hearth/Delay.h"

namespace game {

namespace {

constexpr double DEADLY_HIT = 10000;  // kills any enemy
constexpr double INSANE_GOLEM_HITS = 0.5;
constexpr double INSANE_FLOATER_HITS = 2;
constexpr int TOP_LANE = 0;
constexpr int BOTTOM_LANE = 2;
constexpr int LANES = 3;

// A unit without health is left alone. A factor of 0.5 turns 40 hits into 20.
void scaleHits(BaseUnit& unit, double factor) {
    if (unit.health) {
        unit.health->assignHits(unit.health->hits() * factor);
    }
}

}  // namespace

// The old scope goes first, so a pending timer of the previous match cannot start or complete a
// wave in this one. The day must be settled before the file is chosen, and the index ends one
// before the start wave because startNextWave advances it.
void WaveManager::init() {
    resetScope();
    // Only the campaign has days: a challenge chosen after a second day plays its own rules, not the day's.
    day2Mode = GameModel::match.mode == GameMode::NORMAL &&
               (GameModel::selectedWave >= DAY2_FIRST_WAVE || GameModel::startWave >= DAY2_FIRST_WAVE);
    _nextPacedTime = 0;
    _startWaveIndex = chosenStartWave();
    GameModel::updateTimeOfDay(_startWaveIndex);
    const std::string& name = day2Mode ? WaveFile::SECOND_DAY : WaveFile::FIRST_DAY;
    _waves = WaveFile::read(*DataFiles::getXml(name), name);
    if (day2Mode) {
        WaveFile::addDay2Rounds(_waves, Game::moveSpeed);
    }
    _read = true;
    _currentWave.reset();
    _pool.clear();
    _released.clear();
    setIndex(_startWaveIndex - 1);
    _state = IDLE;
}

int WaveManager::chosenStartWave() {
    return GameModel::startWave > 0 ? GameModel::startWave : GameModel::selectedWave;
}

void WaveManager::setIndex(int index) {
    // The model tells the units' wave scaling and the match's statistics where the match stands.
    _currentWaveIndex = index;
    GameModel::match.currentWaveIndex = index;
    GameModel::match.day2Mode = day2Mode;
}

// Sets the index again, so the first wave is right even if it moved since init. After destroy
// there is no scope, and the timer needs one as its owner.
void WaveManager::start() {
    setIndex(_startWaveIndex - 1);
    if (!_scope) {
        resetScope();
    }
    engine::after(_scope.get(), engine::Ms{FIRST_WAVE_DELAY}, [] { startNextWave(); });
}

void WaveManager::destroy() {
    waveStarted.removeAll();
    waveComplete.removeAll();
    allWavesComplete.removeAll();
    if (_scope) {
        _scope->destroy();
        _scope.reset();
    }
    _nextPacedTime = 0;
    _pool.clear();
    _released.clear();
    // Nothing of this match's waves moves until the next match reads its own.
    _state = IDLE;
}

void WaveManager::resetScope() {
    if (_scope) {
        _scope->destroy();
    }
    _scope = engine::make<engine::Object>();
}

// On the second day index 20 gives 0 and index 23 gives 3. The result is not clamped: index 5
// gives -15 there, which isBossWave answers with false.
int WaveManager::listPosition(int index) {
    return day2Mode ? index - DAY2_FIRST_WAVE : index;
}

bool WaveManager::onBossWave() {
    return _currentWave && _currentWave->bossWave;
}

bool WaveManager::isBossWave(int index) {
    const int position = listPosition(index);
    if (!_read || position < 0 || position >= static_cast<int>(_waves.size())) {
        return false;
    }
    return _waves[static_cast<std::size_t>(position)]->bossWave;
}

// A bonus entry with an empty name counts as no bonus.
std::optional<std::string> WaveManager::getWaveBonus(int index) {
    const auto found = GameModel::waveBonuses.find(index);
    if (found == GameModel::waveBonuses.end() || found->second.empty()) {
        return std::nullopt;
    }
    return found->second;
}

void WaveManager::startNextWave(int forcedWave) {
    if (forcedWave > 0) {
        setIndex(forcedWave - 1);
    }
    // The index is still that of the previous wave here. It stays there when the list is
    // exhausted, since only the path below advances it.
    const int next = listPosition(_currentWaveIndex + 1);
    if (next >= static_cast<int>(_waves.size())) {
        engine::log("YOU WIN!! ALL WAVES COMPLETED!!");
        _state = ALL_WAVES_COMPLETE;
        if (day2Mode && _scope) {
            hearth::Delay::call(
                _scope.get(),
                [] {
                    if (Game::game != nullptr) {
                        Game::game->winGame();
                    }
                },
                DAY2_WIN_DELAY);
        }
        return;
    }
    _state = SENDING;
    setIndex(_currentWaveIndex + 1);
    engine::log("[WaveManager] Starting Wave: {}", _currentWaveIndex);
    TestFlight::checkpoint("Wave " + std::to_string(_currentWaveIndex));
    _currentWave = _waves[static_cast<std::size_t>(next)];
    // The speed is not put back when the wave ends, so the other waves of a second-day round keep
    // the speed set by its first.
    if (engine::isSet(_currentWave->forcedGameSpeed)) {
        Game::moveSpeed = _currentWave->forcedGameSpeed;
    }
    _pool.clear();
    _released.clear();
    for (const auto& group : _currentWave->units) {
        // The smaller of count and number of drawn kinds decides: a count of 5 with 3 kinds queues
        // 3 members. A member without a time gets -1, which marks it as paced.
        for (int k = 0; k < group->count && k < static_cast<int>(group->types.size()); ++k) {
            WaveEnemy enemy;
            enemy.type = group->types[static_cast<std::size_t>(k)];
            enemy.time = engine::isSet(group->time) ? group->time : -1;
            enemy.lane = group->lane;
            _pool.push_back(enemy);
        }
    }
    // Lets the first paced member go without a pause, provided spawnStart has passed.
    _nextPacedTime = Game::time;
    waveStarted.dispatch(_currentWaveIndex);
}

// The early return also protects the use of _currentWave, which is unset until a wave has started.
// Once the queue empties, the same frame goes on to the test for a won wave.
void WaveManager::update() {
    if (_state != SENDING && _state != WAITING) {
        return;
    }
    _currentWave->time += Game::frameDelta;
    if (_state == SENDING && releaseUnits()) {
        _state = WAITING;
    }
    if (_state == WAITING) {
        if (TownManager::enemies->empty() && TownManager::treasureCount() == 0) {
            completeWave(listPosition(_currentWaveIndex) >= static_cast<int>(_waves.size()) - 1);
        }
        releaseUnits();
    }
}

// Changing the state at once keeps update from completing the wave again while the timer runs. The
// index is captured by value, so the signal names the won wave even if the current index has moved
// on.
void WaveManager::completeWave(bool last) {
    _state = last ? ALL_WAVES_COMPLETE : WAVE_COMPLETE;
    const int index = _currentWaveIndex;
    engine::after(_scope.get(), engine::Ms{COMPLETE_DELAY}, [index, last] {
        waveComplete.dispatch(index);
        if (last) {
            allWavesComplete.dispatch();
        }
    });
}

bool WaveManager::releaseUnits() {
    // Nobody of the wave is alive: the next paced member need not wait out the pause.
    if (_released.empty()) {
        _nextPacedTime = Game::time;
    }
    if (!_pool.empty()) {
        sendPaced();
        sendTimed();
    }
    // Pruning comes after the sends, so a boss released in this frame already counts as alive.
    pruneReleased();
    return _pool.empty();
}

// Sends at most one member a frame. Members sent by time also sit in _released and so use up room
// under maxUnits.
void WaveManager::sendPaced() {
    const BaseWave& wave = *_currentWave;
    if (!(Game::time > wave.spawnStart && _nextPacedTime <= Game::time &&
          static_cast<int>(_released.size()) < wave.maxUnits)) {
        return;
    }
    const auto paced = std::find_if(_pool.begin(), _pool.end(), [](const WaveEnemy& e) { return e.time <= 0; });
    if (paced == _pool.end()) {
        return;
    }
    const WaveEnemy enemy = *paced;
    _pool.erase(paced);
    _nextPacedTime = Game::time + wave.spawnDelay;
    if (wave.spawnDelayMax > 0) {
        _nextPacedTime += MathUtils::outerRandom(wave.spawnDelayMax - wave.spawnDelay);
    }
    sendUnit(enemy.type, enemy.lane, true);
}

// Timed members ignore maxUnits and the pause: all that are due leave in the same frame. One with
// time 3000 goes in the first frame where the wave's own clock has passed 3000.
void WaveManager::sendTimed() {
    for (int i = static_cast<int>(_pool.size()) - 1; i >= 0; --i) {
        // Keeps the index in range should a send shorten the queue by more than the one member.
        if (i >= static_cast<int>(_pool.size())) {
            continue;
        }
        // A copy, because the erase below would leave a reference pointing at another member or
        // past the end.
        const WaveEnemy enemy = _pool[static_cast<std::size_t>(i)];
        if (enemy.time >= 0 && enemy.time < _currentWave->time) {
            _pool.erase(_pool.begin() + i);
            sendUnit(enemy.type, enemy.lane, true);
        }
    }
}

void WaveManager::pruneReleased() {
    int bosses = 0;
    // Running backwards lets an erase shift only entries that were already looked at.
    for (int i = static_cast<int>(_released.size()) - 1; i >= 0; --i) {
        const auto& unit = _released[static_cast<std::size_t>(i)];
        if (unit->isDead() || unit->isDestroyed()) {
            _released.erase(_released.begin() + i);
        } else if (unit->isBoss) {
            ++bosses;
        }
    }
    // The boss's death ends the releases: the escorts still queued stay home.
    if (_currentWave && _currentWave->bossWave && bosses == 0) {
        _pool.clear();
    }
}

void WaveManager::sendUnit(const std::string& type, double lane, bool delayedUnit) {
    const bool insane = GameModel::isGameInsane();
    // The header's "any lane" is normalised to -1 and passed on, except for an insane ogre, whose
    // lane must be known here so that its golem gets the same one.
    if (!engine::isSet(lane) || lane == -1) {
        // Drawn here when the ogre's golem must share it.
        lane = insane && type == EnemyTypes::OGRE ? engine::random().nextInt(LANES) : -1;
    }
    const std::shared_ptr<BaseUnit> unit = TownManager::addEnemy(type);
    TownManager::positionEnemyByLane(*unit, lane);
    if (delayedUnit) {
        _released.push_back(unit);
    }
    if (!insane) {
        return;
    }
    // An insane campaign's bosses come with company, or tougher.
    if (type == EnemyTypes::OGRE) {
        // Added directly and not through sendUnit, so this golem is not split in two. It also
        // stays out of _released, and neither fills maxUnits nor counts as a living boss there.
        TownManager::positionEnemyByLane(*TownManager::addEnemy(EnemyTypes::FIRE_GOLEM), lane);
    } else if (type == EnemyTypes::FIRE_GOLEM) {
        // One golem becomes two with half the hits each, in lanes 0 and 2, whatever lane was asked
        // for. Only the first can be in _released.
        scaleHits(*unit, INSANE_GOLEM_HITS);
        TownManager::positionEnemyByLane(*unit, TOP_LANE);
        const std::shared_ptr<BaseUnit> second = TownManager::addEnemy(EnemyTypes::FIRE_GOLEM);
        scaleHits(*second, INSANE_GOLEM_HITS);
        TownManager::positionEnemyByLane(*second, BOTTOM_LANE);
    } else if (type == EnemyTypes::FLOATER_BOSS) {
        scaleHits(*unit, INSANE_FLOATER_HITS);
    }
}

void WaveManager::killAll() {
    // Works on a copy of the list, so a death that removes a unit from the town's list cannot
    // upset the loop. The cast requires every entry to be a BaseUnit.
    const EntityList snapshot = *TownManager::enemies;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        static_cast<BaseUnit&>(**it).hitUnit(DEADLY_HIT);
    }
}

void WaveManager::skipWave() {
    killAll();
    // Logged before the clear, so the number is that of the members still queued, not of the
    // enemies just hit.
    engine::log("Skipping Wave ({} enemies)", _pool.size());
    _pool.clear();
}

}  // namespace game
