#pragma once
/// The town drunk, bought in the shop: he weaves up and down one line of the town from lane to lane, stands about
/// at each lane for a while and then is sick on the road. His puddle slows the enemies who wade through it and,
/// from the upgrade's second level, makes them take more damage. He takes no part in fights: nobody targets him,
/// and no spell or bound holds him.

#include <array>
#include <memory>

#include "game/units/BaseUnit.h"

namespace spriter {
class SpriterClip;
}  // namespace spriter

namespace game {

class TownDrunk final : public BaseUnit {
public:
    /// His pace, as a factor of the hero's walking pace.
    static constexpr double WALK_SPEED = 0.2;
    /// Unit sizes from his aim at which he has arrived.
    static constexpr double SLOW_DISTANCE = 0.5;
    /// Game ms he stands at a lane before he is sick.
    static constexpr double WAIT_TIME = 4000;
    /// Ms into "puke" at which the puddle lands.
    static constexpr int PUDDLE_TIME = 700;
    /// Of the world's size: his line, where he starts, and the three lanes.
    static constexpr double LINE_X = 0.6;
    static constexpr double START_Y = 0.2;
    static constexpr std::array<double, 3> LANES{0.15, 0.52, 0.78};

    /// The drunk of the upgrade's `level`, in `hero`'s town.
    TownDrunk(std::shared_ptr<Player> hero, int level = 1);

    /// His data, view and place; he sets out for the first lane.
    void init() override;
    /// Walks toward his lane unless he stands there.
    void update() override;

    /// Throws up; the puddle lands part way through, and then he walks on.
    void puke();
    /// A puddle under his feet, handed to the match beneath the units.
    void addPukePuddle();
    /// The next lane of the round: 0, 1, 2, then 0 again.
    void chooseTargetLane();
    /// The step toward (toX, toY), the aim of his top-left corner, at his own pace.
    void moveTo(int toX, int toY);

    int tx = 0;
    int ty = 0;
    double d = 0;
    double moveAngle = 0;
    double slowDistance = 0;
    double innX = 0;
    std::array<double, 3> lanePositions{};
    int targetLane = -1;
    /// Standing still: waiting at a lane, or being sick.
    bool isPuking = false;

private:
    void onPukeComplete(spriter::SpriterClip& clip);
};

}  // namespace game
