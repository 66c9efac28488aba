/*
 * Runs a side-scrolling chase on static state: start sets it up, startScrolling gives the road its
 * speed, update advances it by a frame and destroy lets it go. While the speed is 0 update returns
 * at once, so distance, level rises and new chunks wait for startScrolling. A frame moves the
 * world first, then measures the distance, tests for death, culls what was left behind and lays
 * new chunks at the right edge. Delays and the score listener are registered on one scope object,
 * which destroy gives up.
 */
#include "game/modes/EndlessManager.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Timers.h"
#include "game/controls/GameInputs.h"
#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Physics.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Sounds.h"
#include "game/model/EnemyTypes.h"
#include "game/model/FollowerTypes.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "game/model/UnitProps.h"
#include "game/modes/DavuGhost.h"
#include "game/modes/EndlessDistanceSign.h"
#include "game/modes/EndlessHorde.h"
#include "game/projectiles/Bullet.h"
#include "game/services/Achievements.h"
#include "game/services/HighScores.h"
#include "game/town/EndlessChunkSpawner.h"
#include "game/town/EndlessChunkTypes.h"
#include "game/town/EndlessGround.h"
#include "game/town/EndlessPit.h"
#include "game/town/Ground.h"
#include "game/town/Powerup.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/BaseUnitView.h"
#include "game/units/hero/Player.h"
#include "game/units/hero/PlayerView.h"
#include "game/units/states/DeadState.h"
#include "hearth/Delay.h"
#include "hearth/StringUtils.h"
#include "hearth/debug/Logger.h"
#include "hearth/locale/Strings.h"

namespace game {

namespace {
using namespace std::chrono_literals;

constexpr double HERO_DAMPING = 0.75;           // of the hero's vertical pace
constexpr double HERO_BATTERED = 0.1;           // the hero's look: as if all but dead
constexpr double FIRST_CHUNK_AT = 1.1;          // screen widths
constexpr double GHOST_Y = 0.1;                 // of the screen's height
constexpr double SIGN_Y = 0.5;                  // unit sizes
constexpr double GUEST_Y = 1;                   // unit sizes
constexpr double LETHAL = 100;                  // a hit no hero survives
constexpr double CULL_BEHIND = 2;               // unit sizes behind the left edge
constexpr auto LEVEL2_BEHOLDER_DELAY = 3500ms;  // wall time
constexpr int BEHOLDER_LEVEL = 2;
constexpr double SMALL_BONUS_CHANCE = 0.1;
constexpr double LONG_PIT_CHANCE = 0.25;
constexpr int DISTANCE_DIGITS = 5;
// The beholder comes in from just past the right edge, somewhere in the screen's lower nine tenths.
constexpr double BEHOLDER_TOP = 0.1;
constexpr double BEHOLDER_BOTTOM = 0.9;

double draw() {
    return engine::random().next();
}
double u() {
    return Game::unitSize();
}

/// Whatever the run leaves behind and nobody needs any more.
bool isCullable(const Entity& entity) {
    // The hero is ruled out first, so that no later test can make him cullable. Types not listed
    // below, such as the signs and the horde, are left alone by the cleanup.
    if (dynamic_cast<const Player*>(&entity) != nullptr) {
        return false;
    }
    return dynamic_cast<const Bullet*>(&entity) != nullptr || dynamic_cast<const BaseUnit*>(&entity) != nullptr ||
           dynamic_cast<const EndlessPit*>(&entity) != nullptr || dynamic_cast<const Powerup*>(&entity) != nullptr;
}
}  // namespace

// One row a level. The rows are filled by position, so reordering the fields of Level would
// silently change what each number does. setLevel never moves the index past MAX_LEVEL, so the
// last row also serves the rest of a long run.
const std::array<EndlessManager::Level, EndlessManager::MAX_LEVEL + 1>& EndlessManager::levels() {
    static const std::array<Level, MAX_LEVEL + 1> table = {{
        {0.03, 0.04, 0.85, 2.5, 0.5, 1, 0, 0},
        {0.035, 0.045, 1, 2.2, 0.55, 0.75, 0.5, 0},
        {0.037, 0.047, 1.15, 2, 0.6, 0.75, 0.15, 0.05},
        {0.039, 0.049, 1.25, 1.7, 0.65, 0.65, 0.2, 0.07},
        {0.042, 0.052, 1.2, 1.5, 0.75, 0.55, 0.25, 0.1},
    }};
    return table;
}

// Made on first use and dropped by destroy, so each run registers its delays and its listener on
// an owner of its own.
engine::Object* EndlessManager::scope() {
    if (!_scope) {
        _scope = engine::make<engine::Object>();
    }
    return _scope.get();
}

void EndlessManager::start() {
    _game = RiffwardenGame::current();
    _player = _game != nullptr ? _game->player : nullptr;
    // Without a match or a hero the run does not begin: _game stays null, and update returns on
    // that.
    if (_game == nullptr || !_player) {
        _game = nullptr;
        return;
    }
    Player& hero = *_player;
    hero.showHealthbar(false);
    if (hero.physics) {
        hero.physics->dampenVyAmt = HERO_DAMPING;
    }
    if (hero.playerView) {
        hero.playerView->setHealthLevel(HERO_BATTERED);
    }
    // The zero mark of the run. Signs and the ghost are placed at this x plus metres times
    // meterSize, and update turns the hero's x back into metres with the same two values, so both
    // must be set before anything is placed.
    _startX = hero.body->x;
    killedByPit = false;
    killedByHorde = false;
    distance = 0;
    GameModel::match.endlessDistance = 0;
    meterSize = u() / METRES_PER_UNIT;
    _nextChunk = EndlessChunkTypes::INTRO;
    dreadBackUnit.reset();
    // This has to precede setLevel, which takes a speed above 0 for a road in motion and would
    // start the scrolling right away.
    _scrollSpeed = 0;
    _bigPicture = GameInputs::bigPictureMode;
    Game::slowFactor = START_SLOW_FACTOR;
    // The death flags are read when the hook is called, not here, so it reports the cause of the
    // death that has just happened.
    DeadState::endlessDeathAnimation = [] { return getDeathAnimation(); };

    setLevel(0);
    if (hero.props) {
        hero.props->walkSpeed = levels()[0].runSpeed;
    }
    _scrollSpeed = 0;
    _chunkSpacing = levels()[0].spacing * u();
    // On a screen 1000 wide the first chunk is due at 1100, so a camera starting at 0 has to move
    // 100 before it is laid.
    _nextChunkX = engine::toInt32(Game::width * FIRST_CHUNK_AT);

    endlessGround = engine::make<EndlessGround>(_game);
    _game->addEntity(endlessGround, Ground::layer1 ? Ground::layer1.get() : nullptr);

    const auto save = GameModel::currentSave();
    const int best = save ? save->endlessHiScore() : 0;
    addDistanceSign(hearth::Strings::getString("ENDLESS_SIGN_TITLE"), best, BEST_SIGN_AT);

    endlessHorde = engine::make<EndlessHorde>(_game);
    _game->addEntity(endlessHorde, _game->townLayerTop.get());
    endlessHorde->transitionIn();

    // Without an earlier score there is no ghost. Otherwise he stands where the counter reaches
    // the best distance, since his x uses the same start and metre size.
    if (best > 0) {
        auto ghost = engine::make<DavuGhost>();
        ghost->body->position(_startX + best * meterSize, Game::height * GHOST_Y);
        _game->addEntity(ghost, Ground::layer3 ? Ground::layer3.get() : nullptr);
    }

    // The listener is added before the scores are asked for, so that an answer given at once is
    // not missed.
    HighScores::friendsScoresLoaded.add(scope(),
                                        [](const std::vector<HighscoreData>& data) { onFriendsScoresLoaded(data); });
    HighScores::loadFriendsScores(HighScores::ENDLESS_SCORES);

    chunkSpawner = std::make_shared<EndlessChunkSpawner>(_game);
    hearth::Delay::call(scope(), traceEntities, TRACE_INTERVAL);
    placeGuest();
}

void EndlessManager::traceEntities() {
    // How long runs keep their entity count down; ends with the run.
    if (!running()) {
        return;
    }
    // The debug trace only: the developer overlay stays free of it.
    hearth::Logger::log(fmt::format("Total Entities: {}", _game->entities().size()), true);
    hearth::Delay::call(scope(), traceEntities, TRACE_INTERVAL);
}

void EndlessManager::placeGuest() {
    const std::string& kind = FollowerTypes::DREAD_BACK;
    if (!GameModel::enableIndieUnits || !GameModel::isUnitCaged(kind)) {
        return;
    }
    // A build whose town cannot raise him has no cage on the road.
    if (!TownManager::canRaise(kind)) {
        engine::log("[EndlessManager] No cage on the road: the town cannot raise {}", kind);
        return;
    }
    dreadBackUnit = TownManager::addFollower(kind);
    if (dreadBackUnit && dreadBackUnit->body) {
        // Counted from the world's origin, so he waits a little short of the 2000 m mark.
        dreadBackUnit->body->position(GUEST_AT * meterSize, GUEST_Y * u());
    }
    if (dreadBackUnit && dreadBackUnit->view) {
        dreadBackUnit->view->setFaceRight(true);
    }
}

// The table holds speeds in unit sizes: 0.04 with a unit of 100 makes 4 pixels a frame at a frame
// factor of 1. Calling this is what wakes update.
void EndlessManager::startScrolling() {
    const Level& row = levels()[static_cast<std::size_t>(_currentLevel)];
    _scrollSpeed = (_bigPicture ? row.bigPictureScroll : row.scrollSpeed) * u();
}

// update asks for the current level plus one, so after the last level each rise arrives here as
// MAX_LEVEL + 1. The row then stays the same and only Game::slowFactor climbs, while the time of
// the next rise is still set anew.
void EndlessManager::setLevel(int level) {
    if (level <= MAX_LEVEL) {
        _currentLevel = level;
    } else {
        Game::slowFactor += LATE_LEVEL_SPEEDUP;
    }
    _nextLevelUpTime = Game::time + LEVEL_DURATION + LEVEL_GRACE;
    const Level& row = levels()[static_cast<std::size_t>(_currentLevel)];
    // Before the first move the road stands still, whatever the level.
    if (_scrollSpeed > 0) {
        startScrolling();
    }
    if (_player && _player->props) {
        _player->props->walkSpeed = row.runSpeed;
    }
    _chunkSpacing = row.spacing * u();
    _pitSpawnChance = row.pitSpawnChance;
    _impSpawnChance = row.impSpawnChance;
    // Level 1 keeps level 0's beholder chance, which is none.
    if (level != 1) {
        _beholderSpawnChance = row.beholderSpawnChance;
    }
    if (level == BEHOLDER_LEVEL) {
        // This beholder comes whatever the chances say. The run may end during the wait, so the
        // callback asks again whether it is still on.
        engine::after(scope(), LEVEL2_BEHOLDER_DELAY, [] {
            if (running()) {
                addBeholder();
            }
        });
    }
}

void EndlessManager::update() {
    if (_game == nullptr || !_player || _player->isDead() || _scrollSpeed == 0) {
        return;
    }
    Player& hero = *_player;
    if (endlessHorde && endlessHorde->body) {
        endlessHorde->body->x = Camera::viewPort.x - 1;
    }
    const double step = _scrollSpeed * Game::frameFactor;
    if (Game::world && Game::world->body) {
        // The world moves left and the viewport is its negative: a world at -300 is seen from x
        // 300. The tests further down, for the horde, the culling and the next chunk, all rely on
        // this new value.
        Game::world->body->x -= step;
        Camera::viewPort.x = -Game::world->body->x;
    }
    // The hero's bounds are this very rectangle: he is clamped to where it stood before this frame's step.
    TownManager::innerBounds.x = Camera::viewPort.x;

    // With a metre of 25 pixels and the hero 1010 past the start this gives 40. Only a higher
    // value is stored, so running back costs no distance.
    const int metres = engine::toInt32((hero.body->x - _startX) / meterSize);
    if (metres > distance) {
        distance = metres;
        GameModel::match.endlessDistance = distance;
    }
    // The flag keeps the achievement from being posted on every frame past the mark; start does
    // not clear it.
    if (!_achievementPosted && distance >= THREE_MILES) {
        _achievementPosted = true;
        HighScores::postAchievement(Achievements::THREE_MILE);
    }
    rescueGuest();
    // The cause is noted before the hit, so that it is known by the time the hit makes somebody
    // ask for the death animation. The same order holds in testPits.
    if (hero.body->x < Camera::viewPort.x) {
        killedByHorde = true;
        hero.hitUnit(LETHAL);
    }
    if (chunkSpawner) {
        chunkSpawner->currentLevel = _currentLevel;
        chunkSpawner->enemySpawnRate = levels()[static_cast<std::size_t>(_currentLevel)].enemySpawnChance;
    }
    testPits();
    cleanupEntities();
    // A rise is celebrated with a large bonus as the next chunk, which replaces one still waiting
    // in _nextChunk.
    if (Game::time > _nextLevelUpTime) {
        setLevel(_currentLevel + 1);
        _nextChunk = EndlessChunkTypes::GOLD_BONUS_LARGE;
    }
    // At most one chunk is laid a frame. On a screen 1000 wide with the view at 400, one due at
    // 1390 is laid now, because 1400 is past it.
    if (Camera::viewPort.x + Game::width > _nextChunkX) {
        layNextChunk();
    }
}

// Frees the guest once the hero's x reaches his while the cage is still locked. There is no guest
// when placeGuest put none on the road or when the cleanup has already taken him.
void EndlessManager::rescueGuest() {
    if (!dreadBackUnit) {
        return;
    }
    BaseUnit& guest = *dreadBackUnit;
    if (!guest.unitView || !guest.unitView->isCageLocked || !guest.body || _player->body->x < guest.body->x) {
        return;
    }
    guest.unitView->lockCage(false);
    GameModel::unlockSpecialUnit(FollowerTypes::DREAD_BACK, 1);
    Sounds::play(Sounds::STORE_UPGRADE_SOLO2);
}

// Tests the hero's foot box and not his whole body, so his upper part may overlap a pit unharmed.
// The horde may have killed him earlier in the same frame; without the test for that, a pit under
// him would set killedByPit as well, which getDeathAnimation prefers.
void EndlessManager::testPits() {
    if (!chunkSpawner || _player->isDead() || !_player->footHitBox) {
        return;
    }
    const auto& pits = chunkSpawner->spawnedPits;
    for (auto it = pits.rbegin(); it != pits.rend(); ++it) {
        const auto& pit = *it;
        if (pit && pit->body && Body::testBoxCollisionByBody(*pit->body, *_player->footHitBox, 1)) {
            killedByPit = true;
            _player->hitUnit(LETHAL);
            return;
        }
    }
}

void EndlessManager::cleanupEntities() {
    // With a unit of 100 and the view at 1000 the limit is 800: a body whose right edge is at 790
    // goes, one at 805 stays. Bodies wholly above or below the screen go too, but none goes for
    // being too far right, since chunks are laid ahead of the camera.
    const double left = Camera::viewPort.x - CULL_BEHIND * u();
    const double bottom = Camera::viewPort.height;
    // A snapshot: each end takes its entity out of the match's list.
    const EntityList entities = _game->entities();
    for (auto it = entities.rbegin(); it != entities.rend(); ++it) {
        Entity& entity = **it;
        // The snapshot can still hold an entity that ended earlier in this loop, and one without a
        // body has no place to test.
        if (!entity.body || entity.isDestroyed() || !isCullable(entity)) {
            continue;
        }
        const Body& body = *entity.body;
        if (body.x + body.width >= left && body.y <= bottom && body.y + body.height >= 0) {
            continue;
        }
        // Whatever still reads these lists finds the entity gone from them.
        if (const auto* pit = dynamic_cast<const EndlessPit*>(&entity); pit != nullptr && chunkSpawner) {
            chunkSpawner->forget(*pit);
        }
        if (TownManager::powerupList) {
            std::erase_if(*TownManager::powerupList, [&](const auto& pickup) { return pickup.get() == &entity; });
        }
        if (dreadBackUnit.get() == &entity) {
            dreadBackUnit.reset();
        }
        if (currentBeholder.get() == &entity) {
            currentBeholder.reset();
        }
        entity.destroy();
    }
}

void EndlessManager::layNextChunk() {
    // A queued chunk comes first and without a draw: the intro at the start of the run, a large
    // bonus after a level rise. It is cleared so that it is laid once.
    if (!_nextChunk.empty()) {
        const std::string type = _nextChunk;
        _nextChunk.clear();
        spawnChunk(type);
        return;
    }
    // This draw comes before the others and ends the choice, so the level's chances apply to the
    // remaining nine tenths: a chance of 0.5 is really 0.45 a call.
    if (draw() < SMALL_BONUS_CHANCE) {
        spawnChunk(EndlessChunkTypes::GOLD_BONUS_SMALL);
        return;
    }
    // One draw serves all three tests. With an imp chance of 0.2 and a pit chance of 0.6, a draw
    // of 0.1 lays imp pits, 0.4 a pit and 0.7 nothing, so plain pits get only the difference of
    // 0.4. A beholder chance of 0.05 is met only by draws that lay imp pits as well.
    const double r = draw();
    if (r < _impSpawnChance) {
        spawnChunk(EndlessChunkTypes::IMP_PITS);
    } else if (r < _pitSpawnChance) {
        const bool tall = draw() < LONG_PIT_CHANCE && _currentLevel > 0;
        spawnChunk(tall ? EndlessChunkTypes::PIT_LONG_VT : EndlessChunkTypes::BASIC_PIT);
    }
    // A draw past both lays nothing; the next frame chooses again.
    const bool beholderGone = !currentBeholder || currentBeholder->isDestroyed();
    if (r < _beholderSpawnChance && beholderGone) {
        addBeholder();
    }
}

// The gap after a chunk is one to two spacings: with a spacing of 200 and 1500 returned by the
// spawner, the next is due between 1700 and 1899.
void EndlessManager::spawnChunk(const std::string& type) {
    _nextChunkX = chunkSpawner->spawn(type, _nextChunkX);
    _nextChunkX = engine::toInt32(_nextChunkX + _chunkSpacing * (1 + draw()));
}

void EndlessManager::addBeholder() {
    if (_game == nullptr) {
        return;
    }
    auto beholder = TownManager::addEnemy(EnemyTypes::BEHOLDER);
    Body& body = *beholder->body;
    body.x = Camera::viewPort.x + Camera::viewPort.width + u();
    // On a screen 800 high a beholder 100 tall gets a y from 80 to just under 700. Its height is
    // taken off the range, so its lower edge stays on the screen.
    body.y = Game::height * BEHOLDER_TOP + draw() * (Game::height * BEHOLDER_BOTTOM - body.height);
    currentBeholder = beholder;
}

// A position of 0 or more decides where the sign stands, and the score is then only written on it;
// with a negative one the sign stands at the score itself. An empty name gives no sign, so callers
// must expect null.
std::shared_ptr<EndlessDistanceSign> EndlessManager::addDistanceSign(const std::string& name, double score,
                                                                     double position) {
    if (name.empty() || _game == nullptr) {
        return nullptr;
    }
    auto sign = engine::make<EndlessDistanceSign>(name, formatDistance(score));
    sign->body->position(_startX + (position >= 0 ? position : score) * meterSize, SIGN_Y * u());
    _game->addEntity(sign, Ground::layer1 ? Ground::layer1.get() : nullptr);
    return sign;
}

void EndlessManager::onFriendsScoresLoaded(const std::vector<HighscoreData>& data) {
    // The signs are laid from left to right, which the edge below depends on, so a copy is sorted
    // by rising score. Equal scores keep the order they came in.
    std::vector<HighscoreData> sorted = data;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.score < b.score; });
    int edge = 0;
    for (const HighscoreData& entry : sorted) {
        engine::log("[EndlessManager] Score Loaded: {}, {}", entry.name, entry.score);
        const auto sign = addDistanceSign(entry.name, entry.score);
        if (!sign) {
            continue;
        }
        // Friends' signs stand in a row, never over one another.
        if (sign->body->x <= edge) {
            sign->body->x = edge;
        }
        edge = engine::toInt32(sign->body->x + sign->body->width);
    }
}

// The listener and the scope go first, so that a late answer or delay does not reach a run half
// taken down. The horde, the guest and the beholder are only released here, not destroyed. The
// distance and the death flags stay readable until the next start resets them.
void EndlessManager::destroy() {
    if (_scope) {
        HighScores::friendsScoresLoaded.removeOwner(_scope.get());
        _scope->destroy();
        _scope.reset();
    }
    if (chunkSpawner) {
        chunkSpawner->destroy();
        chunkSpawner.reset();
    }
    if (endlessGround) {
        endlessGround->destroy();
        endlessGround.reset();
    }
    endlessHorde.reset();
    dreadBackUnit.reset();
    currentBeholder.reset();
    _player.reset();
    _game = nullptr;
    _scrollSpeed = 0;
    // Without this, a death after the run would still ask for the run's animations.
    DeadState::endlessDeathAnimation = nullptr;
}

std::string EndlessManager::formatDistance(double value) {
    // A distance of 42 becomes 00042, followed by the localized unit.
    return hearth::StringUtils::padZeros(engine::toInt(value), DISTANCE_DIGITS) +
           hearth::Strings::getString("BODYSPRAY_STATS_UNIT");
}

std::string EndlessManager::getDeathAnimation() {
    // The pit wins when both flags are set; a death with neither, such as one by an enemy's hit,
    // gets the last animation.
    if (killedByPit) {
        return "dead4";
    }
    return killedByHorde ? "dead5" : "dead2";
}

}  // namespace game
