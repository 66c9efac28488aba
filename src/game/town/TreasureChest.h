#pragma once
/// A boss's reward chest (and the tutorial's). It opens when the hero touches it, throws its gold up as a fountain
/// of coins that fall around it, and then fades on the ground. While it stands, or its coins still fly, the wave is
/// not over; only once every coin has landed may the hero draw them in.

#include <memory>
#include <vector>

#include "game/core/Entity.h"
#include "spriter/SpriterClip.h"

namespace game {

class CoinPowerup;
class Powerup;

class TreasureChest final : public Entity {
public:
    /// The chest's size in world units, and its view scale before the world's.
    static constexpr double WIDTH = 1.8;
    static constexpr double HEIGHT = 1.2;
    static constexpr double VIEW_SCALE = 1.5;
    /// Game ms between two coins leaving the chest.
    static constexpr double COIN_STAGGER = 10;
    /// The chest shrinks to this share of its size for each coin that lands.
    static constexpr double SHRINK_PER_COIN = 0.998;

    /// Moves one coin of the burst: up and out, then down under gravity until it lands.
    class CoinParticle {
    public:
        /// In world units per frame factor: the pull down, and the fall speed past which a coin lands.
        static constexpr double GRAVITY = 0.01;
        static constexpr double LANDING_SPEED = 0.15;
        /// The share of the sideways speed lost per frame factor.
        static constexpr double FRICTION = 0.085;

        explicit CoinParticle(std::shared_ptr<CoinPowerup> coin);
        void update();

        std::shared_ptr<CoinPowerup> coin;
        double vx = 0;
        double vy = 0;
        double gravity;
        double friction = FRICTION;
        double startTime = 0;
        bool isComplete = false;
    };

    /// The gold inside, before the gold multiplier; the chest joins the town's list of chests at once.
    explicit TreasureChest(int reward);
    void init() override;
    void create(ViewClass viewClass = nullptr) override;
    void update() override;
    bool isDead() const override { return _isDead; }
    void destroy() override;
    void releaseReferences() override;

    int reward;
    std::shared_ptr<spriter::SpriterClip> chest;
    bool isOpen = false;
    /// The coins still flying; none before they exist and once all have landed (`burstOver`).
    std::vector<CoinParticle> coinParticles;
    std::vector<std::shared_ptr<Powerup>> coins;

private:
    void open();
    void onSpawnComplete(spriter::SpriterClip& clip);
    void onOpenComplete(spriter::SpriterClip& clip);
    void burst();
    /// The last coin has landed, or there were none: the chest's work is done.
    void finish();
    bool _isDead = false;
    bool _bursting = false;
};

}  // namespace game
