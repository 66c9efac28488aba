#pragma once
/// A skeletal animation on the screen: a container of one image per piece, posed from the clip's playback after
/// every step and stacked in the order the animation gives. Its owner plays animations by name, advances it (or
/// puts it on the animation clock), places and flips it, and may add overlays to `container()`.
///
/// The images are made once per piece and posed from then on, so a playing clip allocates nothing in a frame.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/AnimationClock.h"
#include "engine/core/Signal.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "spriter/ClipPlayback.h"

namespace spriter {

class SpriterClip : public engine::Sprite, public engine::Animatable {
public:
    /// The atlas: the texture of a name, or null when it has none.
    using TextureLookup = std::function<std::shared_ptr<engine::Texture>(const std::string& name)>;

    SpriterClip(std::shared_ptr<const AnimationSet> animations, TextureLookup atlas);
    void init() override;

    /// Holds the piece images in drawing order, and any overlays of the owner.
    engine::Sprite& container() const { return *_container; }
    /// The timing, position, speed and measured size, which owners read and set.
    ClipPlayback& playback() { return _playback; }
    const ClipPlayback& playback() const { return _playback; }
    /// Replaces where textures come from; meant for before the first `play`.
    void setAtlas(TextureLookup atlas);

    /// Starts the named animation and shows its first pose; a name the set lacks is ignored. Unless the playback
    /// keeps a constant timeline, the container is emptied first, overlays too.
    void play(const std::string& name, int startPosition = 0, bool clearCallbacks = false);
    void stop() { _playback.stop(); }
    bool isPlaying() const { return _playback.isPlaying(); }
    /// Advances by whole milliseconds and poses the images.
    void update(double elapsed = 0, bool forceNextFrame = false);
    void advanceTime(double seconds) override;

    template <class C, class R>
    void addCallback(C* owner, R (C::*method)(), engine::Ms time, bool addOnce = true) {
        _playback.addCallback(owner, method, time, addOnce);
    }
    template <class F>
    void addCallback(const engine::Object* owner, F&& call, engine::Ms time, bool addOnce = true) {
        _playback.addCallback(owner, std::forward<F>(call), time, addOnce);
    }
    template <class C, class R>
    void removeCallback(C* owner, R (C::*method)()) {
        _playback.removeCallback(owner, method);
    }
    void clearCallbacks() { _playback.clearCallbacks(); }

    /// The texture of a piece name (with the set's prefix rule), or null. Found ones are kept.
    std::shared_ptr<engine::Texture> getTexture(const std::string& pieceName);
    /// The image made last for that piece, or with `matchPartial` one whose name contains it; null otherwise.
    engine::Image* getImage(const std::string& pieceName, bool matchPartial = false) const;
    engine::Image* getImageByTimeline(std::size_t timeline) const;
    /// The images of the current mainline key, in its order.
    const std::vector<engine::Image*>& childImages() const { return _childImages; }

    /// An excluded piece's image is left to its owner to move.
    void excludePiece(const std::string& pieceName, bool ignore = true);
    void includePiece(const std::string& pieceName) { excludePiece(pieceName, false); }
    void swapPiece(const std::string& pieceName, const std::string& newPiece);
    void unswapPiece(const std::string& pieceName);
    void unswapAll();
    /// Tints every piece, those made later too (0xRRGGBB).
    void setColor(std::uint32_t rgb);

    /// After every pass through the end of the animation, carrying the clip.
    engine::Signal<SpriterClip&> animationComplete;

private:
    struct Shown {
        std::shared_ptr<engine::Image> image;
        const std::string* texture = nullptr;
    };

    void onComplete(ClipPlayback&);
    /// Copies the poses into the images, making an image for a pose seen for the first time.
    void pose();
    engine::Image* imageOf(const PiecePose* pose) const;
    /// The texture of an atlas name (already prefixed), or null.
    std::shared_ptr<engine::Texture> atlasTexture(const std::string& name);

    TextureLookup _atlas;
    std::unordered_map<std::string, std::shared_ptr<engine::Texture>> _textures;
    ClipPlayback _playback;
    std::shared_ptr<engine::Sprite> _container;
    std::unordered_map<const PiecePose*, Shown> _images;
    std::vector<engine::Image*> _childImages;
};

}  // namespace spriter
