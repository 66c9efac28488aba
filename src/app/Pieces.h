#pragma once
/// The parts of the start-up that other layers of the game provide and that the entry hands in: the texture
/// groups with the curtain's atlas, the particle systems and the debug keys. A step whose part is not given goes
/// on at once and says so in the trace.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "game/services/ServicePlugins.h"
#include "game/services/Steamworks.h"
#include "hearth/views/TextureGroupLoader.h"
#include "screens/LoadingView.h"

namespace app {

class GameApp;

/// The texture groups as the start-up and the focus handlers use them.
class TexturePiece {
public:
    virtual ~TexturePiece() = default;
    /// Loads the curtain's own atlas; `done` runs once it is in, or `failed` with the file the game cannot start
    /// without.
    virtual void init(std::function<void()> done, std::function<void(const std::string& error)> failed) = 0;
    virtual hearth::TextureGroupLoader& groups() = 0;
    /// The curtain's pictures, once `init` is done.
    virtual screens::LoadingArt curtainArt() = 0;
    /// The loaders learn whether the application is inactive.
    virtual void setDeactivated(bool deactivated) = 0;
    /// The GPU context was made again: the pictures go back up.
    virtual void contextRestored() = 0;
    /// After the GPU context was made again, once every texture is back.
    virtual engine::Signal<>& texturesRestored() = 0;
};

struct Pieces {
    std::shared_ptr<TexturePiece> textures;
    /// Loads the particle systems; `done` runs when they are ready, or `failed` naming a file.
    std::function<void(std::function<void()> done, std::function<void(const std::string& error)> failed)> initParticles;
    std::function<void()> initDebugger;
    /// The store's client of the Steam build; this build links none.
    std::function<std::shared_ptr<game::ISteamService>()> steamClient;
    /// The platforms' plug-ins behind the other online services; this build links none.
    game::ServicePlugins services;

    /// Everything this build of the game has: the baked atlases and particle systems, decoded by `app`'s loader.
    static Pieces ofTheGame(GameApp& app);
};

}  // namespace app
