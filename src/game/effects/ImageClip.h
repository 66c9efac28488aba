#pragma once
/// A picture that flips through frames: the stars circling a stunned unit, the bomb's blast, the lava's bubbles.
/// Its owner drives it with elapsed milliseconds, or puts it on the display's animation clock. It loops by
/// default, may pause before each new loop, and says `completed` each time it passes its last frame.

#include <memory>
#include <vector>

#include "engine/core/AnimationClock.h"
#include "engine/core/Signal.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"

namespace game {

class ImageClip : public engine::Sprite, public engine::Animatable {
public:
    using Frames = std::vector<std::shared_ptr<engine::Texture>>;

    /// Playing from the first frame; an empty list is an error.
    explicit ImageClip(Frames frames, double fps = 12);
    void init() override;

    /// Advances by `elapsedMs`: whole frames of the frame length, strictly exceeded, each.
    void update(double elapsedMs);
    void advanceTime(double seconds) override { update(seconds * 1000); }

    void play() { _isPlaying = true; }
    void stop() { _isPlaying = false; }
    /// Shows the frame (counted from 1) at once and stops.
    void gotoAndStop(int frame);
    /// Makes the frame (counted from 1) current; the next update shows it.
    void gotoAndPlay(int frame) { _currentFrame = frame - 1; }
    /// One frame on or back, shown at once; past either end to the other.
    void nextFrame();
    void prevFrame();
    /// Stopped, no listeners, no frames, no image.
    void destroy() override;

    double fps() const { return _fps; }
    /// Also restarts the time of the current frame.
    void setFps(double value);
    int currentFrame() const { return _currentFrame; }
    bool isPlaying() const { return _isPlaying; }
    int numFrames() const { return static_cast<int>(_frames.size()); }
    /// The first frame's size times the clip's scale.
    double clipWidth() const;
    double clipHeight() const;
    const std::shared_ptr<engine::Image>& image() const { return _image; }

    bool loop = true;
    /// Ms of pause before a looping clip starts again.
    int loopDelay = 0;
    /// Each time the clip passes its last frame.
    engine::Signal<> completed;

private:
    void showFrame();

    Frames _frames;
    std::shared_ptr<engine::Image> _image;
    double _fps = 12;
    double _frameLength = 0;   // ms
    double _elapsed = 0;       // ms into the current frame
    double _pendingDelay = 0;  // ms still to wait before the next loop
    int _currentFrame = 0;
    bool _isPlaying = true;
};

}  // namespace game
