/*
 * Plays a list of textures by turning elapsed time into a frame index and swapping the image's
 * texture when that index changes. Time and frame are kept in step by each method that sets either
 * one.
 */
#include "engine/display/MovieClip.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"

namespace engine {
namespace {

const std::shared_ptr<Texture>& first(const std::vector<std::shared_ptr<Texture>>& frames) {
    if (frames.empty() || !frames.front()) {
        throw Error("a frame clip needs at least one frame");
    }
    return frames.front();
}

}  // namespace

// The first frame is read for the base before the list is moved. A rate that is not above zero
// becomes 12.
MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps)
    : Image(first(frames)), _frames(std::move(frames)), _fps(fps > 0 ? fps : 12) {}

void MovieClip::setFps(double value) {
    if (value > 0) {
        _fps = value;
        // Keeps the frame shown: frame 6 at 12 a second is 0.5 s, at 24 it is 0.25 s.
        _time = _current / _fps;
    }
}

void MovieClip::show(int frame) {
    if (frame != _current) {
        _current = frame;
        setTexture(_frames[static_cast<std::size_t>(frame)]);
    }
}

void MovieClip::setCurrentFrame(int frame) {
    if (frame < 0 || frame >= numFrames()) {
        throw Error("frame " + std::to_string(frame) + " is out of range");
    }
    show(frame);
    _time = frame / _fps;
}

void MovieClip::play() {
    // A clip that stopped at its end starts again from the beginning.
    if (!_loop && _current == numFrames() - 1 && _time >= totalTime()) {
        _time = 0;
        show(0);
    }
    _playing = true;
}

void MovieClip::stop() {
    _playing = false;
    _time = 0;
    show(0);
}

void MovieClip::advanceTime(double seconds) {
    // Written as a negation so that NaN is turned away too.
    if (!_playing || !(seconds > 0)) {
        return;
    }
    const double total = totalTime();
    _time += seconds;
    bool ended = false;
    if (_time >= total) {
        ended = true;
        if (_loop) {
            // Carries the overshoot into the next round: 1.2 s of a 1 s clip goes on from 0.2 s.
            _time = std::fmod(_time, total);
        } else {
            _time = total;
            _playing = false;
        }
    }
    // At the very end the product can reach numFrames(), so it is held to the last frame: 10
    // becomes 9 of ten frames.
    const int frame = std::min(numFrames() - 1, static_cast<int>(toInt(_time * _fps)));
    show(frame);
    // Sent last, so a listener can call play or stop without being overwritten; several rounds in
    // one step still send it once.
    if (ended) {
        completed.dispatch();
    }
}

}  // namespace engine
