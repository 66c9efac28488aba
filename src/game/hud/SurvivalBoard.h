#pragma once
/// Survival's board at the top of the screen: the time survived as a clock, the best time beside it (which follows
/// the run once the run beats it), and a meter under the clock that fills as the next boss draws near.

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "game/hud/AbstractScoreboard.h"

namespace game {

class SurvivalBoard : public AbstractScoreboard {
public:
    explicit SurvivalBoard(int width);
    void init() override;

    void update(Game* game) override;

    /// The meter's fill, 0 to 1; above 1 the meter shows empty.
    double bossProgress() const { return _bossProgress; }
    void setBossProgress(double value);

    const engine::TextField& timeText() const { return *_timeText; }
    const engine::TextField& highScoreText() const { return *_highScoreText; }
    const engine::Image& bossMeterBg() const { return *_bossMeterBg; }
    const engine::Sprite& bossMeterFill() const { return *_bossMeterFill; }

private:
    /// The time, the label and the best, under one dark rim.
    std::shared_ptr<engine::Sprite> _texts;
    std::shared_ptr<engine::TextField> _timeText;
    std::shared_ptr<engine::TextField> _highScoreLabel;
    std::shared_ptr<engine::TextField> _highScoreText;
    std::shared_ptr<engine::Image> _bossText;
    std::shared_ptr<engine::Image> _bossMeterBg;
    std::shared_ptr<engine::Sprite> _bossMeterFill;
    double _bossProgress = 0;
};

}  // namespace game
