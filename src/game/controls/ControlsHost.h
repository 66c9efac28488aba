#pragma once
/// What the in-match controls ask of the match they steer and of the screen that shows it, and of the HUD's solo
/// panel that their keys press. The match and the HUD hand these in; the controls know nothing else of them.

#include <string>

#include "engine/render/Geometry.h"

namespace game {

class ControlsHost {
public:
    virtual ~ControlsHost() = default;

    /// The match's mode ("normal", "survival", "endless") as it is now.
    virtual std::string mode() const = 0;
    /// A match runs and its screen is the one shown.
    virtual bool matchShown() const = 0;
    virtual bool isPaused() const = 0;
    /// The stage's size, in pixels.
    virtual int stageWidth() const = 0;
    virtual int stageHeight() const = 0;
    /// The match's unit of distance, in pixels.
    virtual double unitSize() const = 0;
    /// Where the pointer (the first touch, or the mouse) last was on the stage.
    virtual engine::Point pointer() const = 0;
    /// The hero's centre, on the stage.
    virtual engine::Point heroCentre() const = 0;

    /// A back while playing: the match screen opens its pause dialog.
    virtual void openPauseDialog() = 0;
    /// A back while paused: the pause dialog resumes the match.
    virtual void resumeFromPause() = 0;
    /// Steps the camera's base scale; the camera keeps it within its range.
    virtual void zoomCamera(double step) = 0;
    /// The pad of co-op seat `seat` has gone: the party's followers it drove go back to fighting alone.
    virtual void removeCoopPlayer(int seat) = 0;
};

/// The HUD's solo buttons. Each press is ignored when the mode or the button's charge does not allow it.
class SoloPanel {
public:
    virtual ~SoloPanel() = default;
    /// 0 attack, 1 speed, 2 defence.
    virtual void pressPowerSolo(int index) = 0;
    /// The summon cards 0 to 3.
    virtual void pressSummonSolo(int index) = 0;
    virtual void pressStunSolo() = 0;
};

}  // namespace game
