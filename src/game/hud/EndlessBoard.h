#pragma once
/// The escape run's board at the top of the screen: the distance run so far in large figures, and the best
/// distance beside it, which follows the run live once the run beats it.

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "game/hud/AbstractScoreboard.h"

namespace game {

class EndlessBoard : public AbstractScoreboard {
public:
    explicit EndlessBoard(int width);
    void init() override;

    void update(Game* game) override;

    const engine::TextField& timeText() const { return *_timeText; }
    const engine::TextField& highScoreText() const { return *_highScoreText; }
    const engine::TextField& highScoreLabel() const { return *_highScoreLabel; }

private:
    std::shared_ptr<engine::TextField> _timeText;
    std::shared_ptr<engine::TextField> _highScoreLabel;
    std::shared_ptr<engine::TextField> _highScoreText;
};

}  // namespace game
