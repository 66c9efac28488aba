/*
 * Joins a wide play button and a smaller scores button in one sprite and reports a play through
 * playClicked. A touch on the banner gets there through onPlay and a dispatched button event
 * through dispatchButtonEvent, while the scores button opens a leaderboard directly. init makes
 * the banner first, because the scores button is placed from its measured size.
 */
#include "screens/levels/Day2Button.h"

#include "engine/core/Object.h"
#include "game/model/GameModel.h"
#include "game/services/HighScores.h"
#include "hearth/focus/RollOverHandler.h"
#include "screens/shop/ShopArt.h"

namespace screens {

void Day2Button::init() {
    engine::Sprite::init();
    _button = engine::make<hearth::GpuButton>(ShopArt::textureOr("day2Button", 0xE5D022, 520, 110));
    _button->setScaleWhenDown(PRESSED_SCALE);
    _button->setName("day2Button");
    _button->triggered.add(this, &Day2Button::onPlay);
    addChild(_button);

    _scoresButton = engine::make<hearth::GpuButton>(ShopArt::textureOr("day2ScoreButton", 0x3E3C2B, 100, 100));
    _scoresButton->setName("day2ScoreButton");
    _scoresButton->triggered.add(this, &Day2Button::onScores);
    const double bannerWidth = _button->width();
    const double bannerHeight = _button->height();
    const auto& art = _scoresButton->upState();
    const double height = bannerHeight * SCORES_HEIGHT;
    // Keeps the icon's proportions, or makes it square when the art has no height. For a 520 by
    // 110 banner and a square icon, the side is 71.5, x is 354.9 and y about 15.7.
    const double width = art->height() > 0 ? height * art->width() / art->height() : height;
    _scoresButton->setImageSize(width, height);
    _scoresButton->setPosition(bannerWidth * SCORES_RIGHT - width, bannerHeight / 2 - SCORES_RISE * height);
    _scoresButton->setVisible(!game::GameModel::disableLeaderboards);
    addChild(_scoresButton);

    _rollOver = engine::make<hearth::RollOverHandler>(hearth::RollOverTargets{_button, _scoresButton});
    _rollOver->enabled = true;
}

void Day2Button::destroy() {
    if (_rollOver) {
        _rollOver->destroy();
    }
    playClicked.removeAll();
    engine::Sprite::destroy();
}

void Day2Button::onScores() {
    // Read at each press, so the board follows the slot in use at that moment.
    const bool insane = game::GameModel::isSaveInsane();
    game::HighScores::getScores(insane ? game::HighScores::DAY2_INSANE_SCORES : game::HighScores::DAY2_SCORES, true);
}

void Day2Button::dispatchButtonEvent() {
    if (visible() && alpha() == 1) {
        playClicked.dispatch();
    }
}

}  // namespace screens
