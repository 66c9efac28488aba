#pragma once
/// One behaviour of a unit (idle, chasing, attacking, dying), switched to and from by its state machine. States are
/// lifetime objects: they own the clip callbacks and listeners that drive them.

#include "engine/core/Object.h"

namespace game {

class IState : public engine::Object {
public:
    virtual void enter() = 0;
    virtual void exit() = 0;
    /// One frame; `time` is the frame's game ms.
    virtual void update(double time) = 0;
    /// Drops what the state keeps of other entities (a chase target, a marker) once its unit has been destroyed.
    virtual void releaseReferences() {}
    /// Whether this is a unit's end, which it never leaves: asked of every unit many times a frame.
    virtual bool isDeadState() const { return false; }
};

}  // namespace game
