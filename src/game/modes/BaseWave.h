#pragma once
/// One wave of the campaign as the wave file describes it: its groups of enemies, how fast its paced members leave
/// and how many of them may be alive at once. A group draws its members' kinds when the file is read, so two
/// reads of the same file may field different enemies.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Numbers.h"

namespace pugi {
class xml_node;
}

namespace game {

/// One `unit` element: `count` members, each of a kind drawn from the comma list `type`.
class WaveGroup {
public:
    /// Reads the element and draws every member's kind.
    static std::shared_ptr<WaveGroup> read(const pugi::xml_node& element);
    std::shared_ptr<WaveGroup> clone() const;

    std::string type;
    int count = 0;
    /// Wave ms at which the whole group leaves at once; NaN for a paced group.
    double time = engine::NaN;
    /// 0 top, 1 middle, 2 bottom; NaN picks a lane per member.
    double lane = engine::NaN;
    double progress = engine::NaN;
    bool mainBoss = false;
    /// The drawn kinds, one a member.
    std::vector<std::string> types;
};

/// One queued member of the wave being played.
struct WaveEnemy {
    std::string type;
    /// -1 for a paced member, else the group's time.
    double time = -1;
    double lane = engine::NaN;
    double progress = -1;
    bool mainBoss = false;
};

/// One `wave` element.
class BaseWave {
public:
    static std::shared_ptr<BaseWave> read(const pugi::xml_node& element);
    /// The same wave with the same draws, without a forced game speed.
    std::shared_ptr<BaseWave> clone() const;

    bool bossWave = false;
    /// Match ms before which no paced member leaves.
    int spawnStart = 0;
    /// The pause after a paced release, in ms: `spawnDelay`, plus an edge-hugging random share of the difference
    /// up to `spawnDelayMax` when that is above 0.
    int spawnDelay = 0;
    int spawnDelayMax = 0;
    int maxUnits = 1;
    /// The game speed the wave sets when it starts; NaN leaves it alone.
    double forcedGameSpeed = engine::NaN;
    /// Wave ms, counted from the wave's first frame.
    double time = 0;
    std::vector<std::shared_ptr<WaveGroup>> units;
};

}  // namespace game
