#pragma once
/// A picture that flips through frames at a frame rate: a coin spinning, a splash of blood. It moves when added
/// to an engine::AnimationClock; it loops or stops on its last frame, and reports `completed` each time it
/// reaches the end.

#include <memory>
#include <vector>

#include "engine/core/AnimationClock.h"
#include "engine/core/Signal.h"
#include "engine/display/Image.h"

namespace engine {

class MovieClip : public Image, public Animatable {
public:
    /// At least one frame; `fps` frames a second.
    MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps = 12);

    Signal<> completed;

    int numFrames() const { return static_cast<int>(_frames.size()); }
    int currentFrame() const { return _current; }
    void setCurrentFrame(int frame);
    double fps() const { return _fps; }
    void setFps(double value);
    /// The seconds of one pass through all frames.
    double totalTime() const { return numFrames() / _fps; }

    bool loop() const { return _loop; }
    void setLoop(bool value) { _loop = value; }
    bool isPlaying() const { return _playing; }
    void play();
    void pause() { _playing = false; }
    /// Pauses and goes back to the first frame.
    void stop();

    void advanceTime(double seconds) override;

private:
    void show(int frame);

    std::vector<std::shared_ptr<Texture>> _frames;
    double _fps;
    double _time = 0;  // seconds into the current pass
    int _current = 0;
    bool _loop = true;
    bool _playing = true;
};

}  // namespace engine
