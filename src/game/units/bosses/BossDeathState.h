#pragma once
/// How a big boss dies: it slides to a halt and stops whatever attack was coming, flashes red for a few
/// seconds while it plays its fall, then bursts into its pieces with a shake and a bang, leaving a treasure chest
/// with its reward where it stood. In its own campaign wave the camera watches it go, and the game slows for a
/// heartbeat at the burst. When the last piece has faded the boss is gone and the camera is back on the hero.
///
/// Each boss that dies this way has its own dead state built on this one; it gives its campaign wave and may
/// start the sequence differently (`enter`). The boss's health bar and shadow stay until it is gone.

#include <memory>

#include "engine/core/Object.h"
#include "game/units/states/UnitState.h"

namespace game {

class BodyExploder;

class BossDeathState : public UnitState {
public:
    /// The flash: red and back this many times, each phase this long, on game time.
    static constexpr int DEATH_FLASHES = 20;
    static constexpr int FLASH_INTERVAL = 100;  // game ms
    /// Clip ms into "dead" at which the body bursts.
    static constexpr int EXPLODE_TIME = 1500;
    static constexpr double EXPLODE_SPEED = 0.8;  // of the standard push
    static constexpr double EXPLODE_VOLUME = 1.5;
    /// Where the chest's top lies, as a share of the boss's height below its top.
    static constexpr double CHEST_DROP = 0.6;
    /// The heartbeat of slow motion after the burst, in game ms from it, and its factor.
    static constexpr double SLOW_START = 350;
    static constexpr double SLOW_END = 500;
    static constexpr double SLOW_FACTOR = 0.7;

    /// `bossWave` is the campaign wave index in which this boss is the boss (the camera watches it only then).
    BossDeathState(BaseUnit* unit, int bossWave);

    /// Locks the machine, brings the boss to rest (dropping its pending attack) and starts the flash.
    void enter() override;
    /// Steps the pieces, once they fly.
    void update(double time) override;
    /// The end: the boss goes and the camera returns to the hero. Runs once, when the last piece has faded.
    void exit() override;
    void releaseReferences() override;

    /// The fall and the long red flash; the camera follows the boss in its own wave.
    void startDeathFlash();
    /// The burst: pieces, shake, sound, the chest and, when the camera watched, the slow heartbeat.
    void onExplodeReady();

    int bossWave() const { return _bossWave; }
    const std::shared_ptr<BodyExploder>& bodyExploder() const { return exploder; }
    /// The burst has happened.
    bool hasExploded() const { return exploder != nullptr; }

protected:
    std::shared_ptr<BodyExploder> exploder;

private:
    void onExploded();

    int _bossWave;
    bool _done = false;
};

}  // namespace game
