#pragma once
/// The loading curtain: two heavy doors that slam shut over the screen between scenes, latch with a turn of the
/// skull on their badge, and swing apart again once the next scene is in. Before a match the lower door carries a
/// gameplay tip. Keys and pads cannot move the focus from the moment the doors start to close until they have
/// opened again. One curtain serves the whole run; it takes itself off the screen when it has opened.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Timers.h"
#include "engine/core/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Texture.h"
#include "hearth/ui/FillTexture.h"
#include "hearth/views/SizableGpuView.h"
#include "screens/TipStrip.h"

namespace screens {

/// The curtain's pictures, from the loading atlas that stays loaded for the whole run.
struct LoadingArt {
    std::shared_ptr<engine::Texture> bar;
    std::shared_ptr<engine::Texture> barShading;
    std::shared_ptr<engine::Texture> centerBuckle;
    std::shared_ptr<engine::Texture> centerTab;
    std::shared_ptr<engine::Texture> sideTab;
    std::shared_ptr<engine::Texture> spinner;
    std::shared_ptr<engine::Texture> skull;
    std::shared_ptr<engine::Texture> tipStripBg;
    /// Every picture whose name begins with "scratch", in name order.
    std::vector<std::shared_ptr<engine::Texture>> scratches;
    TipStrip::TextMaker tipText;
    /// For the trace.
    std::string atlasName = "loadingTextures";

    /// Every picture by its name in the loading atlas.
    static LoadingArt fromAtlas(const std::function<std::shared_ptr<engine::Texture>(const std::string&)>& byName,
                                const hearth::TexturesByPrefix& byPrefix, TipStrip::TextMaker tipText);
};

class LoadingView final : public hearth::SizableGpuView {
public:
    explicit LoadingView(LoadingArt art) : _art(std::move(art)) {}
    void init() override;

    /// Shuts the doors, with the tip on the lower one (none hides the strip, an empty one keeps the last text).
    /// `callback` runs once they have shut, and `doorsClosed` follows 100 ms later, never during this call. A
    /// close cancels an opening still running, and what that opening would have done at its end.
    void closeDoors(std::optional<std::string> tip = std::nullopt, std::function<void()> callback = {});
    /// Swings the doors apart; `doorsOpened` comes when they are fully open, then the curtain leaves its parent.
    void openDoors();

    engine::Signal<> doorsClosed;
    engine::Signal<> doorsOpened;

    void updateLayout() override;

    // The pieces, for whoever needs to find them (and for tests).
    engine::Sprite& layerTop() const { return *_top; }
    engine::Sprite& layerBottom() const { return *_bottom; }
    TipStrip& tipStrip() const { return *_tipStrip; }
    engine::Image& skull() const { return *_skull; }
    engine::Image& spinner() const { return *_spinner; }
    engine::Sprite& badge() const { return *_middle; }
    const std::vector<std::shared_ptr<engine::Image>>& topScratches() const { return _topScratches; }
    const std::vector<std::shared_ptr<engine::Image>>& bottomScratches() const { return _bottomScratches; }
    /// The shading strips of both doors; empty while the width is 0.
    int shadingTiles() const { return _topShading->numChildren() + _bottomShading->numChildren(); }

private:
    struct Door {
        std::shared_ptr<engine::Quad> background;
        std::shared_ptr<engine::Sprite> shading;
        std::shared_ptr<engine::Image> bar;
    };
    std::shared_ptr<engine::Image> image(const std::shared_ptr<engine::Texture>& texture) const;
    void buildDoor(engine::Sprite& layer, Door& door, std::vector<std::shared_ptr<engine::Image>>& scratches);
    void layOutDoor(Door& door, int width, int height, bool flipped);
    void layOutShading(engine::Sprite& strip, int width, double y);
    void placeScratches(std::vector<std::shared_ptr<engine::Image>>& scratches, int width, double baseline,
                        bool hanging);
    void onBottomDoorShut();
    void onDoorsClosed();
    void onDoorsOpened();
    /// Ends the close or open under way, and what it would still do.
    void stopMotion();
    engine::TweenId track(engine::TweenId id);
    int doorHeight() const;
    double latchScale() const;

    LoadingArt _art;
    std::shared_ptr<engine::Sprite> _top;
    std::shared_ptr<engine::Sprite> _bottom;
    Door _topDoor;
    Door _bottomDoor;
    std::shared_ptr<engine::Sprite> _topShading;
    std::shared_ptr<engine::Sprite> _bottomShading;
    std::shared_ptr<engine::Image> _centerTab;
    std::shared_ptr<engine::Image> _centerBuckle;
    std::shared_ptr<engine::Sprite> _middle;
    std::shared_ptr<engine::Image> _spinner;
    std::shared_ptr<engine::Image> _skull;
    std::shared_ptr<engine::Image> _leftTab;
    std::shared_ptr<engine::Image> _rightTab;
    std::vector<std::shared_ptr<engine::Image>> _topScratches;
    std::vector<std::shared_ptr<engine::Image>> _bottomScratches;
    std::shared_ptr<TipStrip> _tipStrip;

    std::function<void()> _doorClosedCallback;
    std::vector<engine::TweenId> _motion;
    engine::TimerId _openStart = 0;
    engine::TimerId _closedNotice = 0;
};

}  // namespace screens
