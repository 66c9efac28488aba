/*
 * Builds the shop scene, lays it out for the device, and slides it between the store view and the
 * party view. Layout records where each top-level child stands, and the slides start from and
 * return to those places. The shopkeeper runs his own loop of idling, smoking and sleeping,
 * chained through animation ends and timers. A picked card moves into a pop-up layer and goes back
 * to its strip when it closes. Slides and the pop-up share the flag _inTransition, so one can't
 * start while the other is moving.
 */
#include "screens/shop/ShopScreenView.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/display/DisplayProperties.h"
#include "engine/display/touch/TouchEvent.h"
#include "game/controls/GameInputs.h"
#include "game/core/Sounds.h"
#include "game/effects/Particles.h"
#include "game/model/Colors.h"
#include "game/model/GameModel.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/focus/FocusManager.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"
#include "hearth/views/FocusLink.h"
#include "screens/shop/ShopArt.h"
#include "screens/shop/SupportGameView.h"

namespace screens {

namespace {
using namespace std::chrono_literals;

// The counter's top edge above the bottom, in touch hit sizes.
constexpr const char* HAND_PIECE = "hand_desk";
constexpr const char* SKULL_PIECE = "skull";
// With a hit size of 100 px in a view 800 px high, 1.2 puts the counter's top at y 680, 1.75 at
// 625 and 1.5 at 650.
constexpr double COUNTER_RISE = 1.2;
constexpr double COUNTER_RISE_BIG_PICTURE = 1.75;
constexpr double COUNTER_RISE_TABLET = 1.5;
// The wall has to be wider than the view because it slides left in slideToParty. In a view 1000 px
// wide it moves 375 px, so its right edge at 1500 comes to 1125 and no gap opens.
constexpr double WALL_SPAN = 1.5;  // view widths
// In parts of the view's height and width.
constexpr double GOLD_SIGN_HEIGHT = 0.16;
constexpr double GOLD_TEXT_SIZE = 0.05;
constexpr double CALENDAR_HEIGHT = 0.22;
constexpr double SHELF_HEIGHT = 0.2;
constexpr double PANEL_LEFT = 0.2;
constexpr double PANEL_RIGHT = 0.985;
constexpr double PANEL_TOP = 0.02;
constexpr double PANEL_BELOW_COUNTER = 0.04;
constexpr double KEEPER_HEIGHT = 0.8;
constexpr double KEEPER_LEFT = -0.04;
constexpr double KEEPER_SINK = 0.1;       // of his height, below the counter's top
constexpr double KEEPER_STEP_OUT = 0.1;   // of his width, the most of his back that leaves the view
constexpr double KEEPER_CARD_GAP = 0.01;  // of the view's height, between his candle and the first cards
constexpr double CANDLE_X = 0.26;
constexpr double CANDLE_HEIGHT = 0.14;
constexpr double CANDLE_FLAME = 0.1;  // of the candle's height, from its top
constexpr double GLOW_SIZE = 1.5;     // of the candle's height
constexpr double SACK_HEIGHT = 0.16;
constexpr double BUTTON_HEIGHT = 0.85;  // of a hit size
constexpr double BUTTON_HEIGHT_BIG_PICTURE = 1.15;
constexpr double BUTTON_MARGIN = 0.015;
constexpr double PLAY_CAPTION = 0.6;
constexpr double BACK_CAPTION = 0.45;
constexpr double DISABLED_ALPHA = 0.5;
constexpr double LOADOUT_HIDDEN_DROP = 50;   // px below the counter's top
// The last tenth of the loadout panel stays below the counter's top even when risen. The counter
// is added to the scene after the panel, so it covers that strip and the panel seems to stand
// behind it.
constexpr double LOADOUT_RISE = 0.9;         // of its height above the counter's top
constexpr double LOADOUT_TOP_MARGIN = 0.02;  // of the view's height, above the risen panel
// The endless tweens: the sack's pulse, the large glow's breath and the small glow's flicker.
constexpr double SACK_PULSE = 1.05;
constexpr engine::Ms SACK_PULSE_TIME{2000};
constexpr double GLOW_BREATH = 1.3;
constexpr engine::Ms GLOW_BREATH_TIME{5000};
constexpr double FLICKER = 3;
constexpr engine::Ms FLICKER_WIDTH_TIME{350};
constexpr engine::Ms FLICKER_HEIGHT_TIME{250};
constexpr engine::Ms FLICKER_HEIGHT_DELAY{300};
constexpr double SMALL_GLOW_ALPHA = 0.35;
// The slides.
constexpr engine::Ms SLIDE{1000};
constexpr engine::Ms SLIDE_NOW{10};
// The wall and the upgrade panel move less than the counter, which gives the slide its depth.
constexpr double WALL_SHARE = 0.75;  // of the store's slide that the wall and the panel take
constexpr engine::Ms PIPE_GLOW_FADE{1000};
constexpr engine::Ms EXHALE_TIME{800};
// The card pop-up.
constexpr double POP_UP_UNDERLAY_ALPHA = 0.8;
constexpr engine::Ms POP_UP_FADE{500};
constexpr engine::Ms CARD_GROW{650};
constexpr engine::Ms CARD_SHRINK{300};
constexpr engine::Ms DETAILS_AFTER{400};
constexpr engine::Ms FLIP_AFTER{150};
constexpr engine::Ms CLIP_AFTER_FLIP{100};
constexpr engine::Ms OPEN_CLIP{100};
constexpr engine::Ms OPEN_AFTER_DOOR{300};
constexpr double SWISH_VOLUME = 2;
constexpr double CARD_HEIGHT = 0.8;  // of the view's height
constexpr double CARD_HEIGHT_TABLET = 0.7;
constexpr double CARD_HEIGHT_SQUARE = 0.63;
constexpr double CARD_RIGHT = 0.95;  // of the view's width
constexpr double CARD_RIGHT_TABLET = 0.9;
constexpr double CARD_TOP_SQUARE = 0.4;  // of its height above the middle
constexpr double OPEN_CLIP_LEFT = 9;     // px
constexpr double CLOSED_CLIP_TOP = 0.1;  // of the view's height

// Serves only to measure how long init takes, as the difference of two readings.
double wallMs() {
    return static_cast<double>(engine::toInt(engine::clock().now().count()));
}

/// A picture's width over its height, or 1 while it is missing.
double aspect(const engine::Texture& texture) {
    // A picture of 2 px or less counts as missing, the same test the wall and the hand use. A 240
    // by 96 picture gives 2.5.
    return texture.height() > 2 ? texture.width() / texture.height() : 1;
}

// The width follows from the texture, not from the object's present size, so repeated layouts
// don't build up rounding or distortion. At a height of 100, a 240 by 96 texture makes the object
// 250 wide.
void sizeByHeight(engine::DisplayObject& object, const engine::Texture& texture, double height) {
    object.setHeight(height);
    object.setWidth(height * aspect(texture));
}

// A system that fails to load is logged and comes back null, so the scene still opens. The code
// that starts, stops, advances or places a system therefore tests the pointer first.
std::shared_ptr<engine::ParticleSystem> particles(const char* type, bool autoStart) {
    try {
        return game::Particles::createSystem(type, autoStart);
    } catch (const engine::Error& error) {
        engine::log("[ShopScreenView] {}", error.what());
        return nullptr;
    }
}
}  // namespace

// The order of addChild calls is the drawing order: wall, panels, keeper, counter, then the things
// standing on the counter, the buttons, the pop-up layer and the gold. Moving a block here changes
// what covers what.
void ShopScreenView::init() {
    hearth::SizableGpuView::init();
    const double started = wallMs();
    enterFrame.add(this, &ShopScreenView::onFrame);
    // These signals are static and outlive the view, so destroy has to remove each of them. This
    // one is connected before the gold label exists, which is why onGoldChanged tests the label.
    game::GameModel::goldChanged.add(this, &ShopScreenView::onGoldChanged);
    hearth::FocusManager::focusMoveFailed().add(this, &ShopScreenView::onFocusMoveFailed);
    hearth::FocusManager::focusMoved().add(this, &ShopScreenView::onFocusMoved);

    buildWall();
    buildPanels();
    buildKeeper();

    // The counter comes after the panels and the keeper so that it hides the bottom of the upgrade
    // panel, the lowered loadout panel and the keeper's lower part. It ignores touches so that it
    // doesn't take them from what lies beneath.
    _counterTopLayer = engine::make<engine::Sprite>();
    const auto desk = ShopArt::textureOr("desk", game::Colors::GAME_GROUND_DIRT, 64, 32);
    _desk1 = engine::make<engine::Image>(desk);
    _desk2 = engine::make<engine::Image>(desk);
    _counterTopLayer->addChild(_desk1);
    _counterTopLayer->addChild(_desk2);
    _counterTopLayer->setTouchable(false);
    addChild(_counterTopLayer);

    _hand = ShopArt::image("oldman/hand_desk");
    _skullCandle = ShopArt::image("oldman/skull");
    if (_oldMan) {
        // The hand and the candle rest on the counter, in front of it, not in the keeper's clip.
        for (const char* piece : {HAND_PIECE, SKULL_PIECE}) {
            // When the clip has its own drawing of a piece, the loose image takes that texture.
            // The choice of image compares addresses, which works because the loop runs over the
            // very constants it compares with.
            if (auto texture = _oldMan->getTexture(piece)) {
                (piece == HAND_PIECE ? _hand : _skullCandle)->setTexture(texture);
            }
        }
    }
    for (const auto& image : {_hand, _skullCandle}) {
        image->setTouchable(false);
        // Without the keeper's clip the scene stands its own on the counter.
        image->setVisible(!_oldMan);
        addChild(image);
    }
    _candleGlow = ShopArt::image("candleglow");
    _candleGlow2 = ShopArt::image("candleglow");
    _candleGlow2->setAlpha(SMALL_GLOW_ALPHA);
    for (const auto& glow : {_candleGlow, _candleGlow2}) {
        // The glows turn on their middle, so the endless tweens swell them evenly around the flame
        // and placeCandle can position them by the flame's point alone.
        glow->setPivot(glow->texture()->width() / 2, glow->texture()->height() / 2);
        glow->setTouchable(false);
        addChild(glow);
    }

    _tweetSac = engine::make<hearth::GpuButton>(ShopArt::texture("tweetSac"));
    _tweetSac->setName("tweetSac");
    // The sack starts hidden; showTwitterSac swaps it in for the candle.
    _tweetSac->setVisible(false);
    _tweetSac->triggered.add(this, &ShopScreenView::onTweetSacClicked);
    addChild(_tweetSac);

    const auto buttonArt = ShopArt::textureOr("button_bg", game::Colors::TEXT_BLACK_BROWN, 240, 96);
    _backButton = engine::make<hearth::StrokedButton>(hearth::getString("BTN_BACK", true), buttonArt,
                                                      game::Colors::TEXT_BRIGHT_RED, 0x000000, BACK_CAPTION);
    _backButton->setName("backButton");
    _backButton->triggered.add(this, &ShopScreenView::onBackClicked);
    addChild(_backButton);
    _playButton = engine::make<hearth::StrokedButton>(hearth::getString("BTN_PLAY", true), buttonArt,
                                                      game::Colors::TEXT_GREEN, 0x000000, PLAY_CAPTION);
    _playButton->setName("playButton");
    _playButton->setAlphaWhenDisabled(DISABLED_ALPHA);
    _playButton->triggered.add(this, &ShopScreenView::onPlayClicked);
    addChild(_playButton);

    _popUpContent = engine::make<engine::Sprite>();
    addChild(_popUpContent);
    // A single pixel that openCard stretches to the view's size. It isn't added here: it joins the
    // scene only while a card is open, so at other times it can't catch touches meant for the
    // shop.
    _popUpUnderlay = engine::make<engine::Quad>(1, 1, 0x000000);
    _popUpUnderlay->setAlpha(0);
    _popUpUnderlay->touched.add(this, &ShopScreenView::onUnderlayTouched);

    // Added after the pop-up layer, the gold sign and its count stay in front of the dark
    // underlay, so the player sees the gold while a card is open.
    _goldSign = engine::make<engine::Image>(ShopArt::textureOr("gold", game::Colors::TEXT_BLACK_BROWN, 200, 90));
    _goldSign->setTouchable(false);
    addChild(_goldSign);
    _goldText =
        hearth::GpuText::getRegular(1, 1, game::Colors::TEXT_GOLD, engine::HAlign::Center, engine::VAlign::Center);
    _goldText->setName("goldText");
    addChild(_goldText);

    // The starting view is set directly, not through showView, since nothing has been laid out yet
    // and there is nothing to slide.
    _currentView = STORE_VIEW;
    engine::log("[ShopScreenView] Children Created: {}", wallMs() - started);
}

void ShopScreenView::buildWall() {
    _wallLayer = engine::make<engine::Sprite>();
    _wallLayer->setTouchable(false);
    addChild(_wallLayer);
    _calendar = ShopArt::image("bg_calendar");
    _shelf = ShopArt::image("bg_shelf");
}

void ShopScreenView::buildPanels() {
    _upgrades = engine::make<ShopUpgradePanel>();
    _upgrades->cardClicked.add(this, &ShopScreenView::onCardSelected);
    _upgrades->tabChanged.add(this, &ShopScreenView::onTabChanged);
    addChild(_upgrades);
    _loadout = engine::make<ShopLoadoutPanel>();
    // The loadout stays hidden until the first slide to the party view, which also checks its
    // locks.
    _loadout->setVisible(false);
    _loadout->loadoutSelected.add(this, &ShopScreenView::onLoadoutSelected);
    _loadout->focusOrderChanged.add(this, &ShopScreenView::onLoadoutFocusChanged);
    addChild(_loadout);
}

void ShopScreenView::layOutPanels() {
    const double width = viewWidth();
    const double height = viewHeight();
    const double top = height * PANEL_TOP;
    _upgrades->setPosition(width * PANEL_LEFT, top);
    // The panel reaches a little below the counter's top so that no wall shows between the two. In
    // a view 1000 by 800 with the counter at 680, it is 785 wide and runs from y 16 to y 712.
    _upgrades->setSize(static_cast<int>(engine::toInt(width * (PANEL_RIGHT - PANEL_LEFT))),
                       static_cast<int>(engine::toInt(_counterTop + height * PANEL_BELOW_COUNTER - top)));
    // Shares of the view's width and height for the loadout panel. The cases are tested in order,
    // so a square screen wins over big picture mode, and that over a wide screen.
    double share[2] = {0.7, 0.8};
    if (hearth::DeviceUtils::isSquarescreen()) {
        share[0] = 0.8, share[1] = 0.66;
    } else if (game::GameInputs::bigPictureMode) {
        share[0] = 0.64, share[1] = 0.88;
    } else if (hearth::DeviceUtils::isWidescreen()) {
        share[0] = 0.6, share[1] = 0.88;
    }
    // Where the counter stands tall, as on a phone, the panel stays low enough for its title to show.
    const double loadoutHeight =
        std::min(height * share[1], (_counterTop - height * LOADOUT_TOP_MARGIN) / LOADOUT_RISE);
    _loadout->setSize(static_cast<int>(engine::toInt(width * share[0])),
                      static_cast<int>(engine::toInt(loadoutHeight)));
    _loadout->setX((width - _loadout->viewWidth()) / 2);
    // Until the first layout is done, and in the store view, the panel waits under the counter. In
    // the party view a new layout puts it at its risen height, the same place slideToParty moves
    // it to.
    if (_currentView == STORE_VIEW || !_laidOut) {
        _loadout->setY(_counterTop + LOADOUT_HIDDEN_DROP);
    } else {
        _loadout->setY(_counterTop - LOADOUT_RISE * _loadout->viewHeight());
    }
}

void ShopScreenView::buildKeeper() {
    _oldManContainer = engine::make<engine::Sprite>();
    _oldManContainer->setTouchable(false);
    addChild(_oldManContainer);
    // The scene works without the keeper's clip. _oldMan then stays null, the loose candle and
    // hand stand in for his, and scheduleAPuff ends the smoking loop before it begins.
    try {
        _oldMan = hearth::Textures::getSpriterClip("oldman");
    } catch (const engine::Error& error) {
        engine::log("[ShopScreenView] {}", error.what());
    }
    if (_oldMan) {
        _oldMan->playback().constantTimeline = true;
        _oldMan->play("idle");
        _oldManContainer->addChild(_oldMan);
    }
    // The pipe smoke runs from the start, while the exhaled cloud waits for the callback in
    // takeAPuff.
    _smokeParticles = particles(game::Particles::TITLE_OLD_MAN_SMOKE, true);
    _exhaleParticles = particles(game::Particles::TITLE_OLD_MAN_EXHALE, false);
    for (const auto& system : {_smokeParticles, _exhaleParticles}) {
        if (system) {
            _oldManContainer->addChild(system);
        }
    }
    // The first puff has its own timer id, apart from the list that addTimeout keeps. It is set to
    // 0 on firing so that destroy doesn't cancel a timer that is already spent.
    _firstPuff = engine::after(this, FIRST_PUFF, [this] {
        _firstPuff = 0;
        scheduleAPuff();
    });
}

// The static signals go first, so nothing outside can call into a view that is being taken down.
// Timers and endless tweens follow, because their callbacks use the children, and only then are
// the panels, the particles and the children released.
void ShopScreenView::destroy() {
    enterFrame.remove(this, &ShopScreenView::onFrame);
    game::GameModel::goldChanged.remove(this, &ShopScreenView::onGoldChanged);
    hearth::FocusManager::focusMoveFailed().remove(this, &ShopScreenView::onFocusMoveFailed);
    hearth::FocusManager::focusMoved().remove(this, &ShopScreenView::onFocusMoved);
    // The sack stands for the whole group of buttons. Init makes it before the others, and without
    // init none of them exists.
    if (_tweetSac) {
        _tweetSac->triggered.removeAll();
        _backButton->triggered.removeAll();
        _playButton->triggered.removeAll();
        _popUpUnderlay->touched.removeAll();
    }
    for (engine::TweenId id : _endlessTweens) {
        engine::tweens().cancel(id);
    }
    engine::cancel(_firstPuff);
    for (engine::TimerId id : _timeoutIds) {
        engine::cancel(id);
    }
    for (engine::TimerId id : _popUpTimers) {
        engine::cancel(id);
    }
    _timeoutIds.clear();
    _popUpTimers.clear();
    backClicked.removeAll();
    playClicked.removeAll();
    tweetSacClicked.removeAll();
    if (_upgrades) {
        _upgrades->destroy();
    }
    if (_loadout) {
        _loadout->destroy();
    }
    if (_supportGameView) {
        _supportGameView->destroy();
    }
    for (const auto& system : {_smokeParticles, _exhaleParticles}) {
        game::Particles::destroySystem(system, true);
    }
    removeChildren();
    hearth::SizableGpuView::destroy();
}

// The order of the steps matters. The counter's top comes first because panels, keeper and candle
// are measured from it. The gold sign precedes the wall, whose calendar hangs below it, and the
// panels precede the keeper, who must stop short of the cards. The origins are recorded last, from
// the finished places.
void ShopScreenView::updateLayout() {
    const double width = viewWidth();
    const double height = viewHeight();
    const double hit = hearth::DeviceUtils::hitSize();
    double rise = COUNTER_RISE;
    if (game::GameInputs::bigPictureMode) {
        rise = COUNTER_RISE_BIG_PICTURE;
    } else if (hearth::DeviceUtils::isTablet() && !hearth::DeviceUtils::isWidescreen()) {
        rise = COUNTER_RISE_TABLET;
    }
    _counterTop = height - hit * rise;

    // The gold sign in the top-left corner, the count centred on it.
    sizeByHeight(*_goldSign, *_goldSign->texture(), height * GOLD_SIGN_HEIGHT);
    _goldSign->setPosition(width * 0.01, height * 0.01);
    _goldText->setBoxSize(_goldSign->width(), _goldSign->height());
    _goldText->setFontSize(height * GOLD_TEXT_SIZE);
    _goldText->setPosition(_goldSign->x(), _goldSign->y());
    onGoldChanged();

    layOutWall();
    layOutPanels();

    // The counter runs along the bottom at twice the view's width.
    const double deskHeight = height - _counterTop;
    for (const auto& desk : {_desk1, _desk2}) {
        desk->setWidth(width);
        desk->setHeight(deskHeight);
    }
    _desk2->setX(width);
    _counterTopLayer->setPosition(0, _counterTop);

    layOutKeeper(_counterTop);

    const double buttonHeight = hit * (game::GameInputs::bigPictureMode ? BUTTON_HEIGHT_BIG_PICTURE : BUTTON_HEIGHT);
    const double margin = height * BUTTON_MARGIN;
    for (const auto& button : {_backButton, _playButton}) {
        // The scale is reset first so that height() gives the natural height; otherwise each
        // layout would scale the result of the last. With a target of 85 px and a natural height
        // of 170, the scale is 0.5.
        button->setScale(1);
        const double natural = button->height();
        button->setScale(natural > 0 ? buttonHeight / natural : 1);
    }
    _backButton->setPosition(margin, height - _backButton->height() - margin);
    _playButton->setPosition(width - _playButton->width() - margin, height - _playButton->height() - margin);

    // The endless tweens start once, after the first layout, because their end values are
    // multiples of the scales that layout has just set.
    if (!_laidOut) {
        startEndlessTweens();
    }
    _laidOut = true;
    recordOrigins();
    updateFocusOrder();
    if (_playButton->stage() != nullptr) {
        hearth::FocusManager::setFocus(_playButton.get());
    }
}

void ShopScreenView::layOutWall() {
    const double width = viewWidth();
    const double height = viewHeight();
    // The tiles are made on the first layout only; later ones just place the calendar and the
    // shelf. With a 512 px tile and a view 1000 by 720, the columns start at 0, 512 and 1024 and
    // the rows at 0 and 512, so six images cover the wall.
    if (_wallLayer->numChildren() == 0) {
        const auto tile = ShopArt::texture("bgTexture");
        // Without the tile texture, a single plain coloured image fills the whole span, so each
        // loop runs once.
        const bool drawn = tile->width() > 2;
        const double tileWidth = drawn ? tile->width() : width * WALL_SPAN;
        const double tileHeight = drawn ? tile->height() : height;
        for (double y = 0; y < height; y += tileHeight) {
            for (double x = 0; x < width * WALL_SPAN; x += tileWidth) {
                auto image = engine::make<engine::Image>(drawn ? tile : hearth::Textures::getColor(0x3E3931));
                image->setPosition(x, y);
                image->setWidth(tileWidth);
                image->setHeight(tileHeight);
                _wallLayer->addChild(image);
            }
        }
        // The calendar and the shelf join the layer after the tiles, or the tiles would cover
        // them.
        _wallLayer->addChild(_calendar);
        _wallLayer->addChild(_shelf);
    }
    sizeByHeight(*_calendar, *_calendar->texture(), height * CALENDAR_HEIGHT);
    _calendar->setPosition(width * 0.03, _goldSign->y() + _goldSign->height() * 1.05);
    sizeByHeight(*_shelf, *_shelf->texture(), height * SHELF_HEIGHT);
    _shelf->setPosition(width * 0.02, _calendar->y() + _calendar->height() * 1.05);
}

void ShopScreenView::layOutKeeper(double counterTop) {
    const double width = viewWidth();
    const double height = viewHeight();
    if (_oldMan) {
        // The keeper is put into the first pose of his idle clip at scale 1 before he is measured.
        // Otherwise his bounds would depend on the pose and scale he happened to have, and his
        // size would change from one layout to the next.
        _oldMan->play("idle");
        _oldMan->update(0, true);
        _oldMan->setScale(1);
        const engine::Rect bounds = _oldMan->getBounds(_oldMan.get());
        double scale = bounds.height > 0 ? height * KEEPER_HEIGHT / bounds.height : 1;
        double left = width * KEEPER_LEFT;
        // On a squarer screen his pipe and candle would reach over the cards: he steps further out of the
        // view, and then stands smaller.
        const double cardsLeft = _upgrades->x() + _upgrades->unitStrip()->x() - height * KEEPER_CARD_GAP;
        // Say the view is 1200 by 1000, his bounds 400 by 500 and the cards' limit 400. His scale
        // of 1.6 would take him from -48 to 592, so it becomes 448 / 360, about 1.24. He is then
        // about 498 wide and starts near -98, which is a tenth of his width further out.
        if (bounds.width > 0 && left + bounds.width * scale > cardsLeft) {
            scale = std::max(0.0, cardsLeft - left) / (bounds.width * (1 - KEEPER_STEP_OUT));
            // Stepping out may leave more room than he needs, so the scale never goes above the
            // one for his full height.
            scale = std::min(scale, height * KEEPER_HEIGHT / std::max(bounds.height, 1.0));
            left = cardsLeft - bounds.width * scale;
        }
        _oldMan->setScale(scale);
        // The offsets of his bounds are taken out, because his own origin need not be their
        // corner. His feet end a tenth of his height below the counter's top: at 800 px tall, 80
        // px below it.
        _oldMan->setPosition(left - bounds.x * scale,
                             counterTop + bounds.height * scale * KEEPER_SINK - (bounds.y + bounds.height) * scale);
        _pipeGlow = _oldMan->getImage("burn");
        // The particles come from the middle of the pipe's glow, measured in the container that
        // also holds the particle systems. That is why this follows the scaling and placing of the
        // clip.
        if (auto* mouth = _oldMan->getImage("burn")) {
            const engine::Rect pipe = mouth->getBounds(_oldManContainer.get());
            for (const auto& system : {_smokeParticles, _exhaleParticles}) {
                if (system) {
                    system->setEmitterPosition(pipe.x + pipe.width / 2, pipe.y + pipe.height / 2);
                }
            }
        }
    }
    if (_hand->texture()->width() <= 2 || _oldMan) {
        _hand->setVisible(false);
    }
    sizeByHeight(*_skullCandle, *_skullCandle->texture(), height * CANDLE_HEIGHT);
    _skullCandle->setPosition(width * CANDLE_X, counterTop - _skullCandle->height() * 0.9);
    const double candleHeight = _skullCandle->height();
    for (const auto& glow : {_candleGlow, _candleGlow2}) {
        // A glow or sack that a tween is already scaling keeps its scale, since setting it here
        // would fight the tween.
        if (!engine::tweens().isTweening(glow.get())) {
            glow->setScale(candleHeight * GLOW_SIZE / std::max(glow->texture()->height(), 1.0));
        }
    }
    const double sackHeight = height * SACK_HEIGHT;
    if (!engine::tweens().isTweening(_tweetSac.get())) {
        _tweetSac->setScale(1);
        const double natural = _tweetSac->height();
        _tweetSac->setScale(natural > 0 ? sackHeight / natural : 1);
    }
    _tweetSac->setPosition(width * CANDLE_X, counterTop - _tweetSac->height() * 0.9);
    placeCandle();
}

// Runs on each frame as well as after a layout, because the keeper's animation can move the candle
// in his clip. The glows, and the sack when it shows, follow the candle's foot.
void ShopScreenView::placeCandle() {
    engine::Image* clipSkull = _oldMan ? _oldMan->getImage(SKULL_PIECE) : nullptr;
    // Where the candle stands on the counter, and how tall it is with its flame.
    engine::Point foot{_skullCandle->x() + _skullCandle->width() / 2, _skullCandle->y() + _skullCandle->height()};
    double height = _skullCandle->height();
    if (clipSkull != nullptr) {
        // The sack takes the candle's place on the counter.
        clipSkull->setVisible(!_tweetSac->visible());
        // The piece is drawn on the keeper's whole canvas; its pivot is the candle's foot.
        foot = globalToLocal(clipSkull->localToGlobal({clipSkull->pivotX(), clipSkull->pivotY()}));
        height = viewHeight() * CANDLE_HEIGHT;
    }
    // The flame sits a tenth of the candle's height below its top. For a candle 100 px tall
    // standing at y 700, the glow is centred at y 610.
    const double glowY = foot.y - height * (1 - CANDLE_FLAME);
    _candleGlow->setPosition(foot.x, glowY);
    _candleGlow2->setPosition(foot.x, glowY);
    if (_tweetSac->visible()) {
        // The sack is placed by the middle of its bottom edge, from its present size. As its pulse
        // changes that size, this keeps it standing on the counter instead of growing down and to
        // the right.
        _tweetSac->setPosition(foot.x - _tweetSac->width() / 2, foot.y - _tweetSac->height());
    }
}

void ShopScreenView::startEndlessTweens() {
    auto& tweens = engine::tweens();
    // Each tween runs to its end value and back without end, so a full pulse takes twice the given
    // time: four seconds for the sack.
    const engine::TweenOptions forever{.ease = engine::Ease::QuadInOut, .repeats = -1, .yoyo = true};
    _endlessTweens.push_back(tweens.to(this, SACK_PULSE_TIME,
                                       {{engine::scaleXOf(*_tweetSac), _tweetSac->scaleX() * SACK_PULSE},
                                        {engine::scaleYOf(*_tweetSac), _tweetSac->scaleY() * SACK_PULSE}},
                                       forever));
    _endlessTweens.push_back(tweens.to(this, GLOW_BREATH_TIME,
                                       {{engine::scaleXOf(*_candleGlow), _candleGlow->scaleX() * GLOW_BREATH},
                                        {engine::scaleYOf(*_candleGlow), _candleGlow->scaleY() * GLOW_BREATH}},
                                       forever));
    // The small glow's width and height run on separate tweens with different lengths and a delay,
    // so they drift out of step and the light flickers instead of pulsing.
    _endlessTweens.push_back(tweens.to(this, FLICKER_WIDTH_TIME,
                                       {{engine::scaleXOf(*_candleGlow2), _candleGlow2->scaleX() * FLICKER}}, forever));
    engine::TweenOptions flicker = forever;
    flicker.delay = FLICKER_HEIGHT_DELAY;
    _endlessTweens.push_back(tweens.to(this, FLICKER_HEIGHT_TIME,
                                       {{engine::scaleYOf(*_candleGlow2), _candleGlow2->scaleY() * FLICKER}}, flicker));
}

void ShopScreenView::recordOrigins() {
    // These are the places the slides count from and return to. Only direct children of the view
    // are recorded, so anything that slides by its origin has to be one.
    _originPositions.clear();
    for (const auto& child : children()) {
        _originPositions[child.get()] = {child->x(), child->y()};
    }
}

void ShopScreenView::transitionIn() {
    onGoldChanged();
    _upgrades->checkLocks();
}

void ShopScreenView::onGoldChanged() {
    if (_goldText) {
        _goldText->setText(std::to_string(static_cast<long long>(engine::toInt(game::GameModel::gold()))));
    }
}

void ShopScreenView::onFrame(double seconds) {
    if (_oldMan) {
        _oldMan->advanceTime(seconds);
    }
    // The panel, the candle and the particles are driven by hand from here, so none of them moves
    // unless the view receives its frame signal. The particles run on their own speed factor.
    _upgrades->update();
    placeCandle();
    for (const auto& system : {_smokeParticles, _exhaleParticles}) {
        if (system) {
            system->advanceTime(seconds * PARTICLE_SPEED);
        }
    }
}

// ---- Views and buttons ----

void ShopScreenView::onBackClicked() {
    if (_inTransition) {
        return;
    }
    // In the party view Back is handled here and returns to the store. Only from the store does it
    // reach the screen through backClicked.
    if (_currentView == PARTY_VIEW) {
        showView(STORE_VIEW);
    } else {
        backClicked.dispatch();
    }
    game::Sounds::click();
}

void ShopScreenView::onPlayClicked() {
    if (_inTransition) {
        return;
    }
    playClicked.dispatch();
    game::Sounds::click();
}

void ShopScreenView::onLoadoutSelected(bool valid) {
    // The loadout's validity governs Play only in the party view. In the store Play stays usable
    // whatever the loadout holds, and slideToStore enables it again on the way back.
    if (_currentView == PARTY_VIEW) {
        _playButton->setEnabled(valid);
    }
}

std::vector<engine::DisplayObject*> ShopScreenView::storeMovers(bool withGold) const {
    std::vector<engine::DisplayObject*> movers{_oldManContainer.get(), _hand.get(),       _tweetSac.get(),
                                               _skullCandle.get(),     _candleGlow.get(), _candleGlow2.get()};
    // The gold is left out once the campaign is complete, so it then stays in its corner during
    // both slides.
    if (withGold) {
        movers.push_back(_goldSign.get());
        movers.push_back(_goldText.get());
    }
    return movers;
}

void ShopScreenView::tweenX(engine::DisplayObject& object, double x, engine::Ms duration, engine::Ease ease,
                            engine::Ms delay) {
    engine::tweens().to(this, duration, {{engine::xOf(object), x}}, {.delay = delay, .ease = ease});
}

// A call during a slide or while a card moves is dropped, not queued. _currentView changes at
// once, before the slide, so the focus targets set at the end already belong to the new view.
// Without animation the same slides run with a duration of 10 ms, so the flag is still released by
// a callback.
void ShopScreenView::showView(const std::string& view, bool animate) {
    if (_inTransition) {
        return;
    }
    _inTransition = true;
    const engine::Ms duration = animate ? SLIDE : SLIDE_NOW;
    const std::string previous = _currentView;
    _currentView = view;
    if (view == PARTY_VIEW) {
        if (previous == STORE_VIEW) {
            slideToParty(duration);
        } else {
            // Asking for the party view while already there moves nothing; the flag is just
            // released after the usual time.
            engine::after(this, duration, [this] { _inTransition = false; });
        }
    } else {
        slideToStore(duration);
    }
    updateFocusOrder();
}

void ShopScreenView::slideToParty(engine::Ms duration) {
    // In a view 1000 px wide the counter and the things on it move 500 px left, and the wall and
    // the upgrade panel 375 px. The counter is 2000 px wide, so it still covers the view from edge
    // to edge.
    const double width = viewWidth();
    // The counter slides half a view: three quarters of its width less the view's.
    const double distance = 0.75 * (2 * width) - width;
    const bool withGold = !game::GameModel::isCampaignComplete();
    _loadout->checkLocks();
    _loadout->setVisible(true);
    auto origin = [this](engine::DisplayObject* object) { return _originPositions[object].x; };
    for (engine::DisplayObject* layer : {static_cast<engine::DisplayObject*>(_wallLayer.get()),
                                         static_cast<engine::DisplayObject*>(_upgrades.get())}) {
        tweenX(*layer, origin(layer) - WALL_SHARE * distance, duration, engine::Ease::QuadIn);
    }
    for (engine::DisplayObject* mover : storeMovers(withGold)) {
        tweenX(*mover, origin(mover) - distance, duration, engine::Ease::QuadIn);
    }
    tweenX(*_counterTopLayer, -distance, duration, engine::Ease::QuadOut);
    const engine::Ms half = duration / 2;
    // While it moves left, the upgrade panel also sinks to the counter's top in half the time. Its
    // clip rectangles have to be refreshed at each step, as they don't follow the panel by
    // themselves.
    engine::tweens().to(this, half, {{engine::yOf(*_upgrades), _counterTop}},
                        {.ease = engine::Ease::QuadIn, .onStep = [this] { _upgrades->updateClipRects(); }});
    _loadout->setY(_counterTop);
    // This tween ends last, so it closes the whole transition. With a slide of 1000 ms it starts
    // at 750 and ends at 1250, after the sideways moves are over. Only then are the store's pieces
    // hidden, Play set by the loadout and the flag released.
    engine::tweens().to(this, half, {{engine::yOf(*_loadout), _counterTop - LOADOUT_RISE * _loadout->viewHeight()}},
                        {.delay = duration * 3 / 4, .ease = engine::Ease::QuadIn, .onComplete = [this] {
                             _oldManContainer->setVisible(false);
                             _hand->setVisible(false);
                             _upgrades->setVisible(false);
                             _playButton->setEnabled(_loadout->isValid());
                             _inTransition = false;
                             updateFocusOrder();
                         }});
}

// What slideToParty hid must be visible before it slides back in. The loadout sinks first, the
// scene returns after it, and the upgrade panel rises last.
void ShopScreenView::slideToStore(engine::Ms duration) {
    _oldManContainer->setVisible(true);
    // The keeper's clip carries his own hand; the loose one stands in only without the clip.
    _hand->setVisible(!_oldMan && _hand->texture()->width() > 2);
    _upgrades->setVisible(true);
    const bool withGold = !game::GameModel::isCampaignComplete();
    const engine::Ms delay = duration * 7 / 10;
    auto back = [this, duration, delay](engine::DisplayObject* object) {
        tweenX(*object, _originPositions[object].x, duration, engine::Ease::QuadOut, delay);
    };
    back(_wallLayer.get());
    back(_upgrades.get());
    for (engine::DisplayObject* mover : storeMovers(withGold)) {
        back(mover);
    }
    back(_counterTopLayer.get());
    const engine::Ms half = duration / 2;
    engine::tweens().to(this, half, {{engine::yOf(*_loadout), _counterTop + LOADOUT_HIDDEN_DROP}},
                        {.delay = engine::Ms{400}, .ease = engine::Ease::QuadIn});
    // The last tween of the return, which closes the transition. With a slide of 1000 ms the
    // sideways moves run from 700 to 1700, and this one from 1500 to 2000. The loadout is hidden
    // only here, when it has long gone below the counter.
    engine::tweens().to(this, half, {{engine::yOf(*_upgrades), _originPositions[_upgrades.get()].y}},
                        {.delay = duration * 3 / 2,
                         .ease = engine::Ease::QuadOut,
                         .onStep = [this] { _upgrades->updateClipRects(); },
                         .onComplete =
                             [this] {
                                 _loadout->setVisible(false);
                                 _playButton->setEnabled(true);
                                 _inTransition = false;
                                 updateFocusOrder();
                             }});
}

// ---- Focus ----

hearth::FocusTargets ShopScreenView::currentTargets() const {
    hearth::FocusTargets targets{_playButton, _backButton};
    if (_currentView == STORE_VIEW) {
        targets.push_back(_tweetSac);
        const auto cards = _upgrades->focusButtons();
        targets.insert(targets.end(), cards.begin(), cards.end());
    } else {
        targets.insert(targets.end(), _loadout->focusOrder().begin(), _loadout->focusOrder().end());
    }
    return targets;
}

void ShopScreenView::restoreFocus(bool selectDefault) {
    hearth::FocusLink::setTargets(currentTargets());
    if (selectDefault) {
        hearth::FocusLink::setFocus(_playButton.get());
    }
}

void ShopScreenView::updateFocusOrder() {
    hearth::FocusManager::setAllowFreeForm(_currentView == PARTY_VIEW);
    _loadout->setLeadingFocus({_playButton, _backButton});
    // While a card is open its back holds the focus, so the scene must not take the targets over.
    // Off the stage it leaves the focus to whatever is shown.
    if (_selectedCard == nullptr && stage() != nullptr) {
        hearth::FocusManager::setFocusTargets(currentTargets(), nullptr, false);
    }
}

void ShopScreenView::onLoadoutFocusChanged() {
    if (_currentView == PARTY_VIEW && stage() != nullptr) {
        // The loadout can change its order while the player is on one of its items, so the present
        // focus is passed along with the new targets.
        const auto focused = hearth::FocusManager::currentFocus();
        hearth::FocusManager::setFocusTargets(currentTargets(), focused.get(), true);
    }
}

bool ShopScreenView::storeHasFocus() const {
    // Not while a board or a dialog over the scene holds the focus.
    const auto focused = hearth::FocusManager::currentFocus();
    return _currentView == STORE_VIEW && _selectedCard == nullptr && stage() != nullptr && focused &&
           contains(focused.get());
}

void ShopScreenView::onFocusMoveFailed(const std::string& direction) {
    if (!storeHasFocus()) {
        return;
    }
    const auto focused = hearth::FocusManager::currentFocus();
    // Down from a card leads to Play when the manager finds nothing below. Back is left out, so
    // pressing down there doesn't jump across the screen.
    if (direction == hearth::FocusManager::DOWN && focused != _backButton) {
        hearth::FocusManager::setFocus(_playButton.get());
    } else if (focused == _tweetSac && direction == hearth::FocusManager::LEFT) {
        hearth::FocusManager::setFocus(_backButton.get());
    } else if (focused == _tweetSac && direction == hearth::FocusManager::RIGHT) {
        hearth::FocusManager::setFocus(_playButton.get());
    }
}

void ShopScreenView::onFocusMoved(const std::string&, engine::DisplayObject* target) {
    if (!storeHasFocus() || !_tweetSac->visible()) {
        return;
    }
    // A move straight between Play and Back is turned aside to the sack. Landing on the sack
    // matches neither pair, and leaving it makes the sack the previous focus, so the next move
    // goes through and the focus isn't caught.
    const auto previous = hearth::FocusManager::prevFocus();
    const bool playToBack = previous == _playButton && target == _backButton.get();
    const bool backToPlay = previous == _backButton && target == _playButton.get();
    if (playToBack || backToPlay) {
        // The sack stands on the counter between the two.
        hearth::FocusManager::setFocus(_tweetSac.get());
    }
}

// ---- The sack, the offer and the developer's unlock ----

void ShopScreenView::showTwitterSac() {
    // The loose candle and the glows are hidden here; the candle in the keeper's clip follows when
    // placeCandle next runs and sees the sack.
    _tweetSac->setVisible(true);
    for (const auto& piece : {_skullCandle, _candleGlow, _candleGlow2}) {
        piece->setVisible(false);
    }
}

void ShopScreenView::hideTwitterSac() {
    _tweetSac->setVisible(false);
    // The keeper's clip carries his own candle; the loose one stands in only without the clip.
    _skullCandle->setVisible(!_oldMan);
    for (const auto& glow : {_candleGlow, _candleGlow2}) {
        glow->setVisible(true);
    }
}

// Counts how many copies of a piece are showing, the loose one and the one in the keeper's clip,
// so the answer is 0, 1 or 2. A name other than the hand's is looked up as the candle among the
// loose images.
int ShopScreenView::shownOnCounter(const std::string& piece) const {
    const engine::Image* loose = piece == HAND_PIECE ? _hand.get() : _skullCandle.get();
    int shown = loose->visible() ? 1 : 0;
    if (_oldMan && _oldManContainer->visible()) {
        const engine::Image* inClip = _oldMan->getImage(piece);
        shown += inClip != nullptr && inClip->visible() ? 1 : 0;
    }
    return shown;
}

void ShopScreenView::showSupportGameView() {
    // The offer is made on its first showing and kept for later ones. Without a maker, or if it
    // returns nothing, the call ends with no change to the scene.
    if (!_supportGameView && makeSupportGameView) {
        _supportGameView = makeSupportGameView();
    }
    if (!_supportGameView) {
        return;
    }
    _supportGameView->setSize(viewWidth(), viewHeight());
    addChild(_supportGameView);
    _supportGameView->transitionIn();
    // Another kind of view may be supplied here, and only the real offer has a closed signal. The
    // listener works once and is added again at each showing.
    if (auto* offer = dynamic_cast<SupportGameView*>(_supportGameView.get())) {
        offer->closed.addOnce(this, [this] { restoreFocus(true); });
    }
}

bool ShopScreenView::supportGameViewShown() const {
    return _supportGameView && _supportGameView->stage() != nullptr;
}

void ShopScreenView::onUnlockAllClicked() {
    game::GameModel::unlockCurrentSave();
    game::Sounds::play(game::Sounds::STORE_UPGRADE_SOLO);
    _upgrades->checkLocks();
    _loadout->checkLocks();
}

// ---- The shopkeeper ----

void ShopScreenView::addTimeout(engine::Ms delay, std::function<void()> call) {
    // The callback needs its own id, which is known only after engine::after returns, so both
    // share it through a pointer. Each timer removes its id as it fires, and the list holds just
    // the pending ones for destroy to cancel.
    auto id = std::make_shared<engine::TimerId>(0);
    *id = engine::after(this, delay, [this, id, call = std::move(call)] {
        std::erase(_timeoutIds, *id);
        call();
    });
    _timeoutIds.push_back(*id);
}

void ShopScreenView::scheduleAPuff() {
    if (!_oldMan) {
        return;
    }
    // The puff waits for the running idle animation to end, so the keeper doesn't jump from the
    // middle of one pose into another.
    _oldMan->animationComplete.addOnce(this, [this](spriter::SpriterClip&) { takeAPuff(); });
}

// Reached at the end of an idle or of a sleep. The pipe glows up as he draws, the smoke pauses,
// and at EXHALE_AT the glow fades and the cloud comes out. The end of the clip leads to
// onSmokeEnded, which picks the next step and keeps the loop going.
void ShopScreenView::takeAPuff() {
    _asleep = false;
    _oldMan->play("smoke");
    // The glow image is fetched again after play, since the pointer belongs to the clip and may
    // differ, or be null, in the new animation.
    _pipeGlow = _oldMan->getImage("burn");
    if (_pipeGlow != nullptr) {
        _pipeGlow->setAlpha(0);
        engine::tweens().to(this, PIPE_GLOW_FADE, {{engine::alphaOf(*_pipeGlow), 1}});
    }
    if (_smokeParticles) {
        _smokeParticles->stop();
        addTimeout(SMOKE_RESTART, [this] { _smokeParticles->start(); });
    }
    _oldMan->addCallback(
        this,
        [this] {
            if (_pipeGlow != nullptr) {
                engine::tweens().to(this, PIPE_GLOW_FADE, {{engine::alphaOf(*_pipeGlow), 0}},
                                    {.ease = engine::Ease::QuartOut});
            }
            if (_exhaleParticles) {
                // The particle system takes seconds, so 800 ms is passed as 0.8.
                _exhaleParticles->start(static_cast<double>(EXHALE_TIME.count()) / 1000);
            }
        },
        EXHALE_AT);
    _oldMan->animationComplete.addOnce(this, [this](spriter::SpriterClip&) { onSmokeEnded(); });
}

void ShopScreenView::onSmokeEnded() {
    _oldMan->play("idle");
    // _forceSleep is tested first and cleared once used, so it brings on one sleep and chance
    // decides again after that.
    if (_forceSleep || engine::random().next() < SLEEP_CHANCE) {
        _forceSleep = false;
        if (_pipeGlow != nullptr) {
            _pipeGlow->setAlpha(0);
        }
        addTimeout(SLEEP_AFTER, [this] { fallAsleep(); });
        return;
    }
    // The pause before the next puff is the minimum plus a random part of the spread: a draw of
    // 0.5 adds half of it. scheduleAPuff then also waits for the idle animation to end.
    const double spread = static_cast<double>(NEXT_PUFF_SPREAD.count()) * engine::random().next();
    addTimeout(NEXT_PUFF_MIN + engine::Ms{engine::toInt(spread)}, [this] { scheduleAPuff(); });
}

void ShopScreenView::fallAsleep() {
    _asleep = true;
    if (_smokeParticles) {
        _smokeParticles->stop();
    }
    _oldMan->play("sleep");
    // He wakes when the sleep clip ends and goes straight to a puff, without an idle between.
    _oldMan->animationComplete.addOnce(this, [this](spriter::SpriterClip&) { takeAPuff(); });
}

// ---- The card pop-up ----

void ShopScreenView::addPopUpTimer(engine::Ms delay, std::function<void()> call) {
    auto id = std::make_shared<engine::TimerId>(0);
    *id = engine::after(this, delay, [this, id, call = std::move(call)] {
        std::erase(_popUpTimers, *id);
        call();
    });
    _popUpTimers.push_back(*id);
}

void ShopScreenView::onCardSelected(ShopCard* picked) {
    // Only one card can be out at a time. An open door leads to the pop-up, a closed and locked
    // one does nothing, and a closed but unlocked one opens first.
    if (_selectedCard != nullptr || picked == nullptr) {
        return;
    }
    auto card = std::static_pointer_cast<ShopCard>(picked->shared());
    if (!card->isDoorClosed()) {
        openCard(card);
        return;
    }
    if (card->isLocked()) {
        return;
    }
    card->openDoor([this, card] {
        // The unit is opened in the model as soon as the door is open, before the pause and the
        // pop-up. It therefore stays opened even if openCard then turns the card away because
        // another is selected.
        game::GameModel::openUnit(card->item()->followerType);
        addPopUpTimer(OPEN_AFTER_DOOR, [this, card] { openCard(card); });
    });
}

void ShopScreenView::openCard(const std::shared_ptr<ShopCard>& card) {
    if (_inTransition || _selectedCard != nullptr) {
        return;
    }
    _inTransition = true;
    card->back()->restoreFocus(true);
    _selectedCard = card.get();
    // The shared reference keeps the card alive while it is moved between parents; the plain
    // pointer serves for the comparisons.
    _selectedCardRef = card;
    card->flipToBack();
    game::Sounds::play(game::Sounds::STORE_SWISH, SWISH_VOLUME);
    game::Sounds::click();

    const double width = viewWidth();
    const double height = viewHeight();
    _popUpUnderlay->setAlpha(0);
    _popUpUnderlay->setScaleX(width);
    _popUpUnderlay->setScaleY(height);
    // The underlay goes directly beneath the pop-up layer, so it darkens the shop but not the
    // card.
    addChildAt(_popUpUnderlay, childIndex(_popUpContent.get()));
    engine::tweens().to(this, POP_UP_FADE, {{engine::alphaOf(*_popUpUnderlay), POP_UP_UNDERLAY_ALPHA}});

    // The card leaves its strip for the pop-up layer where it stands, so it does not jump.
    _selectedCardParent = card->parent();
    // The card's place has to be read before addChild, which takes it out of its strip and changes
    // what its coordinates mean. The result, in the pop-up layer's coordinates, is also where
    // closeCard shrinks it back to.
    const engine::Point global = card->localToGlobal({0, 0});
    _cardOrigin = _popUpContent->globalToLocal(global);
    _popUpContent->addChild(card);
    card->setPosition(_cardOrigin.x, _cardOrigin.y);

    const bool square = hearth::DeviceUtils::isSquarescreen();
    const bool tablet = hearth::DeviceUtils::isTablet();
    const double share = square ? CARD_HEIGHT_SQUARE : tablet ? CARD_HEIGHT_TABLET : CARD_HEIGHT;
    const double cardHeight = card->cardHeight() > 0 ? card->cardHeight() : 1;
    // In a view 1000 by 800, a card 200 by 320 is scaled by 2 to 400 by 640 and ends at x 550, y
    // 80. On a square screen its height is 504, and y is 400 less 0.4 of that, about 198.
    const double scale = height * share / cardHeight;
    const double scaledWidth = card->cardWidth() * scale;
    const double scaledHeight = cardHeight * scale;
    const double x = width * (tablet ? CARD_RIGHT_TABLET : CARD_RIGHT) - scaledWidth;
    const double y = square ? height / 2 - CARD_TOP_SQUARE * scaledHeight : (height - scaledHeight) / 2;
    // The flag is released only when the card has grown, at 650 ms. The details appear at 400 ms,
    // so a close can't come before them.
    engine::tweens().to(this, CARD_GROW,
                        {{engine::scaleOf(*card), scale}, {engine::xOf(*card), x}, {engine::yOf(*card), y}},
                        {.ease = engine::Ease::BackOut, .onComplete = [this] { _inTransition = false; }});
    addPopUpTimer(DETAILS_AFTER, [this, card] {
        if (_selectedCard != card.get()) {
            return;
        }
        game::Sounds::play(game::Sounds::STORE_PANEL_OPEN);
        card->back()->showDetails();
        card->back()->closeClicked.add(this, &ShopScreenView::onCloseCardClicked);
    });
    // While it grows it stays above the counter.
    _popUpContent->setClipRect(engine::Rect{OPEN_CLIP_LEFT, 0, width, _counterTop});
    addPopUpTimer(OPEN_CLIP, [this] { _popUpContent->setClipRect(std::nullopt); });
}

// The card is turned first and shrunk after 150 ms, and finishClosingCard runs when the shrinking
// ends, 450 ms after the click. The flag stays set all that time, so a second click on the
// underlay does nothing.
void ShopScreenView::closeCard() {
    if (_inTransition || _selectedCard == nullptr) {
        return;
    }
    _inTransition = true;
    auto card = _selectedCardRef;
    card->back()->hideDetails();
    card->back()->closeClicked.removeAll();
    card->setSelected(false);
    game::Sounds::play(game::Sounds::STORE_SWISH, SWISH_VOLUME);
    addPopUpTimer(FLIP_AFTER, [this, card] {
        card->flipToFront();
        // From here on the shrinking card is cut off at the counter and near the top of the view,
        // as it was in its strip. The clip is left in place afterwards; openCard replaces it.
        addPopUpTimer(CLIP_AFTER_FLIP, [this] {
            const double top = viewHeight() * CLOSED_CLIP_TOP;
            _popUpContent->setClipRect(engine::Rect{0, top, static_cast<double>(viewWidth()), _counterTop - top});
        });
        engine::tweens().to(this, POP_UP_FADE, {{engine::alphaOf(*_popUpUnderlay), 0}},
                            {.ease = engine::Ease::QuadOut});
        engine::tweens().to(
            this, CARD_SHRINK,
            {{engine::scaleOf(*card), 1}, {engine::xOf(*card), _cardOrigin.x}, {engine::yOf(*card), _cardOrigin.y}},
            {.ease = engine::Ease::QuadOut, .onComplete = [this] { finishClosingCard(); }});
    });
}

void ShopScreenView::finishClosingCard() {
    auto card = _selectedCardRef;
    // Two origins are in play: _cardOrigin is in the pop-up layer's coordinates, card->origin in
    // those of the strip. The second applies now that the card goes back to its parent.
    card->setPosition(card->origin.x, card->origin.y);
    if (_selectedCardParent != nullptr) {
        _selectedCardParent->addChild(card);
    }
    _popUpUnderlay->removeFromParent();
    restoreFocus();
    // The focus returns to the card the player opened, not to Play. _selectedCard is still set
    // here, so storeHasFocus answers false and the scene's own focus handlers leave this move
    // alone.
    hearth::FocusManager::setFocus(card.get());
    _inTransition = false;
    _selectedCard = nullptr;
    _selectedCardRef.reset();
    _selectedCardParent = nullptr;
}

void ShopScreenView::onUnderlayTouched(engine::TouchEvent& event) {
    const engine::Touch* touch = event.getTouch(_popUpUnderlay.get(), engine::TouchPhase::Ended);
    // Only a completed touch on the underlay closes the card; one that the system cancelled does
    // not.
    if (touch != nullptr && !touch->cancelled) {
        closeCard();
    }
}

}  // namespace screens
