#pragma once
/// A timed spell on one unit (a slow, a weakness, a curse). The unit carries it in its list and runs it once a
/// frame; it ends once match time passes its end or the unit dies, and the unit drops it when it reports complete.
/// Kinds lower the unit's slow factor or raise its weakness each frame they run.

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"

namespace game {

class BaseUnit;

class BaseStatusEffect : public engine::Object {
public:
    /// Ends `duration` game ms from now; kinds build their parts in `init`, from the target alone.
    explicit BaseStatusEffect(std::shared_ptr<BaseUnit> target, int duration = 0);

    /// Without a target it is done; past its end, or on a dead target, it stops, once.
    virtual void update();
    /// Ends at once here; kinds may let their particles fade first.
    virtual void stop();
    bool isComplete() const { return _isComplete; }
    void setIsComplete(bool value) { _isComplete = value; }
    void destroy() override;
    /// The match clock was moved by `delta` ms: every time the effect waits for keeps its distance from now.
    virtual void shiftTime(double delta) { endTime += delta; }

    /// Game ms; creators may move it to keep the effect on.
    double endTime;

protected:
    std::shared_ptr<BaseUnit> target;
    engine::Signal<BaseStatusEffect&> ended;
    bool _isComplete = false;
    bool isEnding = false;
};

}  // namespace game
