#pragma once
/// The town pet, bought in the shop: it trots after the hero and fetches coins lying about, carrying them back
/// until they come within the hero's reach and fly to him. Fully grown it fetches music notes too, and the bacon,
/// fish and gold sacks of the townsfolk, and when the hero is badly hurt it runs for the newest bacon wherever it
/// lies. Whatever it runs over it takes along with the rest of that drop, at any level. It blinks now and then.

#include <map>
#include <memory>

#include "engine/render/Geometry.h"
#include "game/units/townsfolk/BasePet.h"

namespace game {

class DirividView;
class EyeBlinker;
class Powerup;

class Dirivid final : public BasePet {
public:
    /// Game ms a pickup must have lain before the pet goes for it.
    static constexpr double MIN_AGE = 750;
    /// Unit sizes: it takes a pickup within this of its centre, and has reached a target within half of it.
    static constexpr double GRAB_DISTANCE = 1;
    static constexpr double ARRIVE_DISTANCE = 0.5;
    /// The hero's share of health at or under which the pet runs for bacon first.
    static constexpr double BACON_RUSH_HEALTH = 0.2;
    /// A hero or follower at or under this share of health makes bacon worth fetching.
    static constexpr double BACON_WANTED_HEALTH = 0.8;
    /// Of the pet's height, either way: how far a carried pickup may ride above or below its middle.
    static constexpr double CARRY_SPREAD = 0.25;
    /// The share of the way to its place that a carried pickup moves a frame.
    static constexpr double CARRY_EASE = 0.3;

    explicit Dirivid(std::shared_ptr<Player> hero) : BasePet(std::move(hero)) {}

    /// The pet's data, its view, its fetching pace and reach from the upgrade; it enters at the world's left edge,
    /// half way down.
    void init() override;
    void ready() override;
    /// Blinks, moves, picks up and carries, and looks for the next pickup to fetch.
    void update() override;
    void destroy() override;
    void releaseReferences() override;
    /// At rest it stops bringing anything back.
    void idle(bool random = false) override;

    /// The pickup to fetch next, if any (see the class comment).
    void chooseTargetPoint();
    /// Takes up the pickups it touches, lets go of those that fly to the hero, and carries the rest along.
    void attractPowerups();
    /// To its target, or beside the hero.
    void moveToTarget();

    void closeEyes();
    void openEyes();

    /// Whether the pet carries this pickup now.
    bool carries(const Powerup& pickup) const;
    /// The pickup it heads for; none while it follows the hero.
    std::shared_ptr<Powerup> target() const { return _target.lock(); }

    /// Its pace toward a pickup, as a factor of the hero's walking pace.
    double runSpeedFactor = 1;
    /// Fully upgraded: notes and the townsfolk's pickups too.
    bool canCollectPowerups = false;
    int powerupCount = 0;
    /// It brings back something other than coins and picks no new target until it rests.
    bool returnNow = false;
    std::shared_ptr<EyeBlinker> eyeBlinker;
    std::shared_ptr<DirividView> ratView;

private:
    struct Carried {
        std::weak_ptr<Powerup> pickup;
        engine::Point offset;
    };

    void take(const std::shared_ptr<Powerup>& touched);
    void letGo(const Powerup& pickup);
    void carry(Powerup& pickup, const engine::Point& offset) const;
    /// Drops carried pickups that have left the match some other way.
    void forgetGone();
    double distanceTo(const Powerup& pickup) const;
    /// The newest bacon of the list, or the nearest pickup that is not a coin and is worth fetching now.
    std::shared_ptr<Powerup> newestBacon() const;
    std::shared_ptr<Powerup> nearestExtra() const;
    bool worthFetching(const Powerup& pickup) const;

    std::weak_ptr<Powerup> _target;
    std::map<const Powerup*, Carried> _carried;
};

}  // namespace game
