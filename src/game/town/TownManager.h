#pragma once
/// The registry and factory of a match's world. It keeps the live lists of the party, the enemies, the zombombs,
/// the turrets, the pickups and the chests, and the one list of everything enemies may attack; it knows the
/// playfield and its three enemy lanes; and it makes every follower and enemy of the match, tuned for the mode.
/// It has no instances: the match director rebuilds it with `init` and `start` for every match and ends it with
/// `destroy`. Its lists only refer to entities; the match owns them.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Numbers.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/render/Geometry.h"
#include "game/core/Entity.h"

namespace game {

class BaseUnit;
class Body;
class Player;
class Powerup;
class TownBuildings;
class TreasureChest;

/// The list of the match's pickups; a spill of coins replaces it with a longer one, so readers fetch it anew.
using PowerupList = std::vector<std::shared_ptr<Powerup>>;

class TownManager {
public:
    TownManager() = delete;

    /// Which guild a follower comes out of, and whose upgrade sets its first experience level.
    enum class Guild { Fighters, Mages };

    struct FollowerKind {
        /// Builds the follower at its shop level.
        std::function<std::shared_ptr<BaseUnit>(int level)> make;
    };
    /// The mages' kinds (the black mage, healer, wizard, tank, necromancer and voodoo) are the college's; every
    /// other kind is the barracks'.
    static Guild guildOf(const std::string& kind);
    /// What the per-mode tuning of an enemy depends on besides its id.
    enum class EnemyFamily { Goblin, Imp, Skeleton, Beholder, Varo, Kamikaze, Ogre, FireGolem, FloaterBoss, Rex };
    struct EnemyKind {
        EnemyFamily family = EnemyFamily::Goblin;
        std::function<std::shared_ptr<BaseUnit>()> make;
    };

    /// The follower kinds by id; a kind not in the table cannot be summoned.
    static std::map<std::string, FollowerKind>& followerKinds();
    /// Whether the town can raise a follower of `type` (a summon of any other kind would fail).
    static bool canRaise(const std::string& type) { return followerKinds().contains(type); }
    /// The enemy kinds by id, as the wave files name them.
    static std::map<std::string, EnemyKind>& enemyKinds();

    /// The most engineer turrets standing at once.
    static constexpr int maxTurretCount = 21;

    /// Takes the match's hero (none: the running match's), builds the town and the playfield of the mode, posts the
    /// roof guards of a fully built college and barracks, and lays the ground's decorations.
    static void init(std::shared_ptr<Player> hero = nullptr);
    /// From now on `update` runs.
    static void start();
    /// One frame while the hero lives: finished pickups leave, and `allTargets` is rebuilt in place.
    static void update();
    /// Empties every list, ends the town and forgets the hero and every listener of `unitAdded`.
    static void destroy();

    /// A follower of the kind at its shop level, out of its guild's door; with `guardDuty` a roof guard that
    /// joins no list. Throws for a kind not in the table.
    static std::shared_ptr<BaseUnit> addFollower(const std::string& type, bool guardDuty = false);
    /// An enemy of the id, in `enemies`, tuned for the mode; the caller places it. Throws for an unknown id.
    static std::shared_ptr<BaseUnit> addEnemy(const std::string& type);

    /// Coins worth the reward times the gold multiplier, scattered about the point; returns them.
    static PowerupList addCoins(int reward, int x, int y, bool skipTween = false, bool isPersistant = false);
    /// The coins a spill of `amount` gold is made of, largest first: 250s while five of them remain, 25s while
    /// two remain, then 5s and 1s.
    static std::vector<int> coinValues(int amount);
    /// `count` notes of one each, scattered in a ring about the point.
    static void addNotes(int count, int x, int y);
    /// A rising, fading text whose bottom is at y, centred on x (shifted a little at random with `randomizeX`);
    /// -1 for white and the device's font size. Nothing without a running match.
    static void floatText(int x, int y, const std::string& value, double color = -1, bool randomizeX = true,
                          int size = -1, bool useHudLayer = false);

    static void registerTurret(const std::shared_ptr<Entity>& turret);
    static void unregisterTurret(const Entity& turret);
    static void registerZombie(const std::shared_ptr<Entity>& zombie);
    static void unregisterZombie(const Entity& zombie);
    static void addChest(const std::shared_ptr<TreasureChest>& chest);
    static void removeChest(const TreasureChest& chest);
    static int treasureCount() { return static_cast<int>(treasureChestList.size()); }

    static double minX() { return innerBounds.x; }
    static double maxX() { return innerBounds.x + innerBounds.width; }
    static double minY() { return innerBounds.y; }
    static double maxY() { return innerBounds.y + innerBounds.height; }
    /// Clamps the body into the playfield, or only against its left edge.
    static void fixBounds(Entity& unit, bool leftOnly = false);
    /// The body lies wholly inside the playfield.
    static bool checkInnerBounds(const Entity& unit);
    static bool isOutOnLeft(const Body& body);
    static bool isOutOnRight(const Body& body);

    static void positionAtPlayer(Entity& entity, int x = 0, int y = 0);
    /// Beyond the world's right edge in the lane (-1 or NaN: any), for the enemy to walk in.
    static void positionEnemyByLane(BaseUnit& enemy, double lane = -1);
    /// Inside the playfield, off the screen and out of its middle.
    static void positionEnemyOffCamera(Entity& enemy);
    /// Inside the playfield, far from the hero.
    static void positionAwayFromPlayer(Entity& unit);
    /// Every enemy but the rider dies; one that fails to die does not stop the others.
    static void killEnemies();

    /// The playfield of the mode over the match's world.
    static engine::Rect playfield(const std::string& mode);
    /// No town in survival and the escape run.
    static bool hideBuildings();
    static const std::shared_ptr<Player>& hero() { return _hero; }

    /// The party on the field (roof guards are not in it); each member's group.
    static inline std::shared_ptr<EntityList> followers;
    /// Every unit `addEnemy` made; each one's group, and every follower's targets.
    static inline std::shared_ptr<EntityList> enemies;
    static inline std::shared_ptr<EntityList> zombies;
    static inline std::shared_ptr<EntityList> turrets;
    /// Every enemy's targets: the party, zombombs, turrets, the hero and, in the campaign, the fountain.
    static inline std::shared_ptr<EntityList> allTargets;
    static inline std::shared_ptr<PowerupList> powerupList;
    static inline std::vector<std::shared_ptr<TreasureChest>> treasureChestList;
    static inline std::shared_ptr<TownBuildings> buildings;
    /// The playfield in world pixels.
    static inline engine::Rect innerBounds;
    static inline int turretCount = 0;
    static inline int townCollegeLevel = 0;
    static inline int townBarracksLevel = 0;

    /// Every unit either factory makes.
    static inline engine::Signal<const std::shared_ptr<BaseUnit>&> unitAdded;

private:
    static void createLists();
    static void postRoofGuards();
    static void postRoofGuard(const std::string& kind, double xShare, double yShare, double scale);
    static void comeOutOfGuild(BaseUnit& unit, Guild guild);
    static void tuneForSurvival(BaseUnit& follower);
    static void tuneEnemy(BaseUnit& enemy, EnemyFamily family, const std::string& type);
    static void pruneDead(EntityList& list, const char* message);
    /// The owner of this match's game-time calls.
    static engine::Object* scope();

    static inline bool _started = false;
    static inline std::shared_ptr<Player> _hero;
    static inline std::shared_ptr<Entity> _drunk;
    static inline std::shared_ptr<EntityList> _scratch;
    /// Owns the game-time calls of one match.
    static inline std::shared_ptr<engine::Object> _scope;
};

}  // namespace game
