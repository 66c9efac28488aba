#pragma once
/// The parts of the start-up that other layers of the game provide: the texture groups with the curtain's atlas,
/// the text factory, focus navigation, the key bindings, the particle systems and the in-match controls. The entry
/// hands in whichever the build links; a step whose part is not given goes on at once and says so in the trace.

#include <functional>
#include <memory>

#include "engine/core/Signal.h"
#include "hearth/views/TextureGroupLoader.h"
#include "screens/LoadingView.h"

namespace app {

/// The texture groups as the start-up and the focus handlers use them.
class TexturePiece {
public:
    virtual ~TexturePiece() = default;
    /// Loads the curtain's own atlas; `done` runs once it is in.
    virtual void init(std::function<void()> done) = 0;
    virtual hearth::TextureGroupLoader& groups() = 0;
    /// The curtain's pictures, once `init` is done.
    virtual screens::LoadingArt curtainArt() = 0;
    /// The loaders learn whether the application is inactive.
    virtual void setDeactivated(bool deactivated) = 0;
    /// After the GPU context was made again, once every texture is back.
    virtual engine::Signal<>& texturesRestored() = 0;
};

struct Pieces {
    std::shared_ptr<TexturePiece> textures;
    /// The text factory's fonts.
    std::function<void()> initText;
    /// Focus navigation, with the glow colour of the focused control.
    std::function<void(std::uint32_t glow)> initFocus;
    std::function<void()> initKeyBindings;
    /// Loads the particle systems; `done` runs when they are ready.
    std::function<void(std::function<void()> done)> initParticles;
    /// The controller-friendly layouts, on for desktop builds and TVs.
    std::function<void(bool bigPicture)> setBigPictureMode;
    std::function<void()> initDebugger;
};

}  // namespace app
