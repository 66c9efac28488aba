/*
 * Fills the hand-over structure with the parts this build has, wiring each to the app's loader or
 * to the game's static classes. The particle systems answer through two static signals, which are
 * turned here into one pair of callbacks.
 */
#include "app/Pieces.h"

#include "app/AtlasTextures.h"
#include "app/GameApp.h"
#include "engine/core/Object.h"
#include "game/debug/Debugger.h"
#include "game/effects/Particles.h"
#include "game/model/GameModel.h"

namespace app {

Pieces Pieces::ofTheGame(GameApp& app) {
    Pieces pieces;
    pieces.textures = std::make_shared<AtlasTextures>(app.loader(), [] {
        // Asked when the textures call it, not now: the saves are read later in the start-up, and
        // until then the answer is "fullscreen".
        return game::GameModel::gameSaves ? game::GameModel::gameSaves->currentWindowSize : std::string("fullscreen");
    });
    engine::Loader* loader = &app.loader();
    pieces.initParticles = [loader](std::function<void()> done, std::function<void(const std::string&)> failed) {
        // The answers come once, from the loader's delivery; the one that does not come is dropped with the other.
        auto owner = engine::make<engine::Object>();
        // The listener's own capture keeps the owner alive until an answer comes.
        game::Particles::initComplete().addOnce(owner.get(), [owner, done = std::move(done)] {
            game::Particles::initFailed().removeOwner(owner.get());
            done();
        });
        game::Particles::initFailed().addOnce(owner.get(),
                                              [owner, failed = std::move(failed)](const std::string& error) {
                                                  game::Particles::initComplete().removeOwner(owner.get());
                                                  failed(error);
                                              });
        // Both listeners are in place before the loading starts, so an answer given within this
        // call is heard too.
        game::Particles::init(*loader);
    };
    pieces.initDebugger = [] {
        game::Debugger::enabled = true;
        game::Debugger::init();
    };
    return pieces;
}

}  // namespace app
