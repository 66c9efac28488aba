#pragma once
// A whole escape run on a 1280 x 720 desktop stage, on the baked pictures of the matches without a town: the hero
// stands in his spawn until a test sets the road moving.

#include "game/controls/GameInputs.h"
#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/RiffwardenMatchFixture.h"
#include "game/model/SaveGameData.h"
#include "game/modes/EndlessManager.h"
#include "game/town/TownManager.h"

namespace game::test {

class EndlessFixture : public RiffwardenMatchFixture {
protected:
    /// Game ms into the match by which the hero looks scared and his first blows' grace is over.
    static constexpr double SCARED_AT = 2600;

    std::string mode() const override { return "endless"; }
    const char* textureGroup() const override { return hearth::Textures::GAME_WITHOUT_TOWN_TEXTURE_GROUP; }

    /// The touch and keyboard scroll, whatever an earlier test left.
    void prepareSlot(SaveGameData&) override { GameInputs::bigPictureMode = false; }

    /// The hero's first push of the stick, once he stands scared and a blow can reach him.
    void startRun() {
        while (Game::time < SCARED_AT) {
            frame();
        }
        EndlessManager::startScrolling();
        frame();
    }
    /// The road run on in one step, so that the hero stands at world x `x`, in the middle of the screen.
    void jumpTo(double x) {
        const double left = x - Game::width / 2.0;
        Game::world->body->x = -left;
        Camera::viewPort.x = left;
        TownManager::innerBounds.x = left;
        hero->body->x = x;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }
};

}  // namespace game::test
