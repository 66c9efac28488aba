/*
 * Turns elapsed milliseconds into frame steps and shows the current frame through one child image.
 * update() collects time, moves the index and handles the end of a pass, then leaves the drawing
 * to showFrame(), which the direct jumps and single steps use as well.
 */
#include "game/effects/ImageClip.h"

#include "engine/core/Error.h"

namespace game {

namespace {
constexpr double MS_PER_SECOND = 1000;
}  // namespace

ImageClip::ImageClip(Frames frames, double fps) : _frames(std::move(frames)) {
    // Rejecting an empty list here lets init() take the first frame unchecked.
    if (_frames.empty()) {
        throw engine::Error("U MAD BRO?");
    }
    setFps(fps);
}

void ImageClip::init() {
    engine::Sprite::init();
    _image = engine::make<engine::Image>(_frames.front());
    addChild(_image);
}

void ImageClip::setFps(double value) {
    _fps = value;
    _frameLength = MS_PER_SECOND / value;
    _elapsed = 0;
}

void ImageClip::update(double elapsedMs) {
    if (!_isPlaying || _frames.empty()) {
        return;
    }
    // The update that uses up the pause shows no progress and its surplus is dropped: a pause of
    // 50 with updates of 20 ms holds for three updates.
    if (_pendingDelay > 0) {
        _pendingDelay -= elapsedMs;
        return;
    }
    const int last = numFrames() - 1;
    _elapsed += elapsedMs;
    // At 10 fps a frame lasts 100 ms: 250 ms advance two frames and keep 50, while exactly 200
    // advance one and keep 100.
    while (_elapsed > _frameLength) {
        ++_currentFrame;
        if (_currentFrame > last) {
            completed.dispatch();
            if (loop) {
                _currentFrame = 0;
                // Frames that this pass still owes are shown first; the pause starts with the next update.
                if (loopDelay > 0) {
                    _pendingDelay = loopDelay;
                }
            } else {
                _currentFrame = last;
                _isPlaying = false;
                _elapsed = 0;
                break;
            }
        }
        _elapsed -= _frameLength;
    }
    showFrame();
}

void ImageClip::showFrame() {
    if (!_image || _frames.empty()) {
        return;
    }
    const int last = numFrames() - 1;
    int shown = _currentFrame;
    // The goto methods store any number unchecked. Below the range the last frame is shown, above
    // it the first, and the index itself stays as set.
    if (shown < 0) {
        shown = last;
    } else if (shown > last) {
        shown = 0;
    }
    if (_image->texture() != _frames[shown]) {
        _image->setTexture(_frames[shown]);
        // Frames may differ in size, so the image is refitted after each change of texture.
        _image->readjustSize();
    }
}

void ImageClip::gotoAndStop(int frame) {
    _currentFrame = frame - 1;
    showFrame();
    stop();
}

void ImageClip::nextFrame() {
    _currentFrame = _currentFrame + 1 > numFrames() - 1 ? 0 : _currentFrame + 1;
    showFrame();
}

void ImageClip::prevFrame() {
    _currentFrame = _currentFrame - 1 < 0 ? numFrames() - 1 : _currentFrame - 1;
    showFrame();
}

double ImageClip::clipWidth() const {
    return _frames.empty() ? 0 : _frames.front()->width() * scaleX();
}

double ImageClip::clipHeight() const {
    return _frames.empty() ? 0 : _frames.front()->height() * scaleY();
}

void ImageClip::destroy() {
    stop();
    completed.removeAll();
    _frames.clear();
    if (_image) {
        _image->removeFromParent();
        _image.reset();
    }
    engine::Sprite::destroy();
}

}  // namespace game
