/*
 * Turns the poses computed by the playback into engine images inside one container. The calls that
 * step, swap or tint go to the playback first and then through `pose`, which finds or makes the
 * image of each pose, puts it at its place in the stack and copies the values over. Images are
 * found by the address of their pose, textures by their atlas name. `init` has to run before the
 * first `play`, since it makes the container.
 */
#include "spriter/SpriterClip.h"

#include <cmath>

#include "engine/core/Numbers.h"

namespace spriter {

// The playback asks this clip whether a texture exists. `_atlas` and `_textures` are declared
// before `_playback`, so both are built before the playback can use them.
SpriterClip::SpriterClip(std::shared_ptr<const AnimationSet> animations, TextureLookup atlas)
    : _atlas(std::move(atlas)),
      _playback(std::move(animations), [this](const std::string& name) { return atlasTexture(name) != nullptr; }) {}

void SpriterClip::init() {
    Sprite::init();
    _container = engine::make<engine::Sprite>();
    addChild(_container);
    setTouchable(false);
    _container->setTouchable(false);
    _playback.animationComplete.add(this, &SpriterClip::onComplete);
}

// Images already made keep their texture until their pose shows another name, because `pose`
// compares names and not textures.
void SpriterClip::setAtlas(TextureLookup atlas) {
    _atlas = std::move(atlas);
    _textures.clear();
}

std::shared_ptr<engine::Texture> SpriterClip::atlasTexture(const std::string& name) {
    if (const auto found = _textures.find(name); found != _textures.end()) {
        return found->second;
    }
    std::shared_ptr<engine::Texture> texture = _atlas ? _atlas(name) : nullptr;
    // A miss is not kept, so a missing name is asked of the atlas again at the next call.
    if (texture) {
        _textures.emplace(name, texture);
    }
    return texture;
}

std::shared_ptr<engine::Texture> SpriterClip::getTexture(const std::string& pieceName) {
    return atlasTexture(_playback.textureName(pieceName));
}

void SpriterClip::play(const std::string& name, int startPosition, bool clearCallbacks) {
    const auto keep = self();
    // Checked before anything is cleared, so an unknown name leaves the current images on screen.
    if (!_playback.animations()->getByName(name)) {
        return;
    }
    if (!_playback.constantTimeline) {
        _container->removeChildren();
        // The keys are pose addresses; an entry left behind could be taken for the image of a new
        // pose at the same address.
        _images.clear();
    }
    _playback.play(name, startPosition, clearCallbacks);
    pose();
}

void SpriterClip::update(double elapsed, bool forceNextFrame) {
    // A listener of the completion may drop the last hold on this clip.
    const auto keep = self();
    _playback.update(elapsed, forceNextFrame);
    pose();
}

void SpriterClip::advanceTime(double seconds) {
    update(seconds * 1000);
}

void SpriterClip::onComplete(ClipPlayback&) {
    animationComplete.dispatch(*this);
}

void SpriterClip::pose() {
    const std::vector<PiecePose*>& stack = _playback.stack();
    for (std::size_t place = 0; place < stack.size(); ++place) {
        const PiecePose& pose = *stack[place];
        Shown& shown = _images[&pose];
        // Names are compared by address, which spares a text comparison for each piece in each
        // frame. `shown.texture` is set only after a texture was found, so a failed lookup is
        // tried again at the next pose.
        if (shown.texture != pose.texture || !shown.image) {
            std::shared_ptr<engine::Texture> texture = atlasTexture(*pose.texture);
            if (!texture) {
                continue;  // the playback has checked every name it shows; a changed atlas may still lack one
            }
            if (!shown.image) {
                shown.image = engine::make<engine::Image>(std::move(texture));
                shown.image->setName(pose.name());
            } else {
                shown.image->setTexture(std::move(texture));
                shown.image->readjustSize();
            }
            shown.texture = pose.texture;
        }
        engine::Image& image = *shown.image;
        const auto index = static_cast<int>(place);
        // An image already in its place is not touched. When poses were skipped for want of a
        // texture, the container can be shorter than the place: with the first skipped and no
        // children yet, place 1 is capped to 0.
        if (index >= _container->numChildren() || _container->getChildAt(index).get() != &image) {
            _container->addChildAt(shown.image, std::min(index, _container->numChildren()));
        }
        // Exclusion covers only the placing, turning and fading; stacking, texture, visibility and
        // tint still follow the playback.
        if (!pose.excluded) {
            image.setPivot(pose.pivotX, pose.pivotY);
            image.setPosition(pose.x, pose.y);
            image.setScaleX(pose.scaleX);
            image.setScaleY(pose.scaleY);
            image.setRotation(pose.rotation);
            image.setAlpha(pose.alpha);
        }
        image.setVisible(pose.visible);
        if (!std::isnan(pose.tint)) {
            image.setColor(static_cast<std::uint32_t>(engine::toInt(pose.tint)));
        }
    }
    // Poses without an image are left out, so an index here can differ from the one in the
    // playback's list.
    _childImages.clear();
    for (const PiecePose* pose : _playback.childImages()) {
        if (engine::Image* image = imageOf(pose)) {
            _childImages.push_back(image);
        }
    }
}

engine::Image* SpriterClip::imageOf(const PiecePose* pose) const {
    if (pose == nullptr) {
        return nullptr;
    }
    const auto found = _images.find(pose);
    return found == _images.end() ? nullptr : found->second.image.get();
}

engine::Image* SpriterClip::getImage(const std::string& pieceName, bool matchPartial) const {
    return imageOf(_playback.getImage(pieceName, matchPartial));
}

engine::Image* SpriterClip::getImageByTimeline(std::size_t timeline) const {
    return imageOf(_playback.imageOfTimeline(timeline));
}

void SpriterClip::excludePiece(const std::string& pieceName, bool ignore) {
    // No `pose` follows, so the images change only with the next one.
    _playback.excludePiece(pieceName, ignore);
}

void SpriterClip::swapPiece(const std::string& pieceName, const std::string& newPiece) {
    _playback.swapPiece(pieceName, newPiece);
    // Posed at once, so the swap shows even while the clip is stopped.
    pose();
}

void SpriterClip::unswapPiece(const std::string& pieceName) {
    _playback.unswapPiece(pieceName);
    pose();
}

void SpriterClip::unswapAll() {
    _playback.unswapAll();
    pose();
}

void SpriterClip::setColor(std::uint32_t rgb) {
    _playback.setColor(rgb);
    pose();
}

}  // namespace spriter
