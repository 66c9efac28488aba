/*
 * Offers a reward for sharing and pays it only once a share is reported complete. init() builds
 * the screen, sizes it and starts its entrance by itself. A share button first subscribes
 * onShared() to the completion signals of both services and then starts the share; the first
 * completion books the coins on the application and calls close(). close() works once: it sets
 * _closed, ends the subscriptions, takes the view down and tells the listeners of closed.
 */
#include "game/dialogs/OgresShareScreen.h"

#include "engine/core/Numbers.h"
#include "engine/core/Tween.h"
#include "engine/display/DisplayProperties.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Sounds.h"
#include "game/model/Colors.h"
#include "game/model/GameModel.h"
#include "game/services/Analytics.h"
#include "game/services/Social.h"
#include "game/town/TownManager.h"
#include "game/units/hero/Player.h"
#include "hearth/Delay.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr double LAYER_HEIGHT = 0.7;    // of the view's height
constexpr double ROW = 0.88;            // the buttons' centre, of the picture's height
constexpr double MARGIN = 0.08;         // of the picture's width
constexpr double BUTTON_HEIGHT = 0.17;  // of the picture's height
constexpr double TITLE_TOP = 0.05;
constexpr double TITLE_SIZE = 0.065;
constexpr double GOLD_HEIGHT = 0.24;

}  // namespace

void OgresShareScreen::init() {
    hearth::SizableGpuView::init();
    _underlay = engine::make<hearth::GpuButton>(hearth::Textures::getColor(0x000000));
    _underlay->setScaleWhenDown(1);
    _underlay->setName("ogreShareUnderlay");
    addChild(_underlay);
    _layer = engine::make<engine::Sprite>();
    _picture = hearth::Textures::getImage(TWEET_PICTURE);
    _layer->addChild(_picture);
    _cancel = engine::make<hearth::GpuButton>(hearth::Textures::getTexture("ogreShare/ogreShareCancel"));
    _cancel->setName("ogreShareCancel");
    _twitter = engine::make<hearth::GpuButton>(hearth::Textures::getTexture("ogreShare/ogreShareTwitter"));
    _twitter->setName("ogreShareTwitter");
    _facebook = engine::make<hearth::GpuButton>(hearth::Textures::getTexture("ogreShare/ogreShareFacebook"));
    _facebook->setName("ogreShareFacebook");
    _gold = hearth::Textures::getImage("ogreShare/ogreShareGold");
    // The sack is added after the buttons and overlaps them, so it must let presses through to the
    // button beneath.
    _gold->setTouchable(false);
    for (const auto& button : {_cancel, _twitter, _facebook}) {
        _layer->addChild(button);
    }
    _layer->addChild(_gold);
    addChild(_layer);
    _cancel->triggered.add(this, &OgresShareScreen::close);
    _twitter->triggered.add(this, &OgresShareScreen::onTwitter);
    _facebook->triggered.add(this, &OgresShareScreen::onFacebook);
    setFocusOrder({_twitter, _facebook, _cancel});
    // The size has to be set before the entrance, because transitionIn() reads the view's height
    // and the picture's height for its start and end.
    setSize(_width, _height);
    transitionIn();
}

// The completion signals are static and outlive this view, so they must not keep a subscription to
// it.
void OgresShareScreen::destroy() {
    stopListening();
    closed.removeAll();
    hearth::SizableGpuView::destroy();
}

void OgresShareScreen::updateLayout() {
    const double width = viewWidth();
    const double height = viewHeight();
    _underlay->setImageSize(width, height);
    const auto& texture = *_picture->texture();
    const double pictureHeight = height * LAYER_HEIGHT;
    const double pictureWidth =
        texture.height() > 0 ? pictureHeight * texture.width() / texture.height() : pictureHeight;
    _picture->setWidth(pictureWidth);
    _picture->setHeight(pictureHeight);
    if (!_title) {
        _title = hearth::GpuText::getStrokedText(hearth::getString("OGRE_SHARE_TITLE", true),
                                                 pictureHeight * TITLE_SIZE, Colors::TEXT_GOLD, 0x000000);
        _title->setTouchable(false);
        _layer->addChild(_title);
    }
    // Shrinks a title wider than 90% of the picture. The scale goes back to 1 before measuring, as
    // width() includes the current scale: in a picture 1000 wide, a title of 1200 gets 900 / 1200
    // = 0.75.
    if (_title->width() > pictureWidth * 0.9) {
        _title->setScale(1);
        _title->setScale(pictureWidth * 0.9 / _title->width());
    }
    _title->setPosition((pictureWidth - _title->width()) / 2, pictureHeight * TITLE_TOP);
    const double margin = pictureWidth * MARGIN;
    for (const auto& button : {_cancel, _twitter, _facebook}) {
        // Measured unscaled, so that repeated layouts do not build on the last scale. In a picture
        // 700 high the target is 119, so a button 238 high gets 0.5, and its top lies at 616 -
        // 59.5 = 556.5. A button without height keeps scale 1 rather than divide by zero.
        button->setScale(1);
        if (button->height() > 0) {
            button->setScale(pictureHeight * BUTTON_HEIGHT / button->height());
        }
        button->setY(pictureHeight * ROW - button->height() / 2);
    }
    _cancel->setX(margin);
    // Facebook is placed before Twitter, whose x is counted from it. In a picture 1000 wide the
    // margin is 80, so with buttons 200 wide Facebook starts at 720 and Twitter at 720 - 40 - 200
    // = 480.
    _facebook->setX(pictureWidth - margin - _facebook->width());
    _twitter->setX(_facebook->x() - margin / 2 - _twitter->width());
    const auto& sack = *_gold->texture();
    const double goldHeight = pictureHeight * GOLD_HEIGHT;
    _gold->setHeight(goldHeight);
    _gold->setWidth(sack.height() > 0 ? goldHeight * sack.width() / sack.height() : goldHeight);
    // Centred on the gap between the two share buttons: with Twitter ending at 680 and Facebook
    // starting at 720, the sack's middle is at 700. Six tenths of it rise above the buttons' top
    // edge.
    _gold->setPosition(_facebook->x() - margin / 4 - _gold->width() / 2, _facebook->y() - goldHeight * 0.6);
    _layer->setX((width - pictureWidth) / 2);
    // While the entrance runs, its tween owns the layer's y; a layout then changes only sizes and
    // x.
    if (!engine::tweens().isTweening(_layer.get())) {
        _layer->setY((height - pictureHeight) / 2);
    }
}

// The layer starts just under the view's lower edge and rises past its resting place before
// settling, while the underlay darkens over the same 1000 ms.
void OgresShareScreen::transitionIn() {
    auto& tweens = engine::tweens();
    _underlay->setAlpha(0);
    tweens.to(this, FADE, {{engine::alphaOf(*_underlay), UNDERLAY_ALPHA}});
    const double resting = (viewHeight() - _picture->height()) / 2;
    _layer->setY(viewHeight());
    tweens.to(this, RISE, {{engine::yOf(*_layer), resting}}, {.ease = engine::Ease::BackOut});
    restoreFocus(true);
}

// A cancelled share leaves these subscriptions waiting, so the next press may find them in place;
// the checks keep onShared() from being added twice. Either service's completion counts, whichever
// button was pressed.
void OgresShareScreen::listenForShares() {
    if (!Social::twitterCompleted.has(this, &OgresShareScreen::onShared)) {
        Social::twitterCompleted.addOnce(this, &OgresShareScreen::onShared);
    }
    if (!Social::facebookCompleted.has(this, &OgresShareScreen::onShared)) {
        Social::facebookCompleted.addOnce(this, &OgresShareScreen::onShared);
    }
}

void OgresShareScreen::stopListening() {
    Social::twitterCompleted.remove(this, &OgresShareScreen::onShared);
    Social::facebookCompleted.remove(this, &OgresShareScreen::onShared);
}

void OgresShareScreen::onTwitter() {
    // Subscribed before the share starts, so that a completion reported from within the call is
    // not missed. The analytics event below counts the attempt, not the completed share.
    listenForShares();
    Social::shareTwitter(TWEET + GameModel::appDownloadLink, TWEET_PICTURE);
    Analytics::event(Analytics::SOCIABLE, {{"type", "twitter-ogre"}});
}

void OgresShareScreen::onFacebook() {
    listenForShares();
    Social::shareFacebook(GameModel::appDownloadLink, pictureUrl);
    Analytics::event(Analytics::SOCIABLE, {{"type", "facebook-ogre"}});
}

void OgresShareScreen::onShared() {
    if (_closed) {
        return;
    }
    // Booked on the application because close() below takes this view away before the 500 ms of
    // game time are over.
    hearth::Delay::call(
        engine::application(),
        [] {
            // The match is looked up when the delay ends, not captured beforehand, since it may
            // have ended or changed by then. Without a match, a player or a body no coins are
            // paid.
            RiffwardenGame* match = RiffwardenGame::current();
            if (match == nullptr || !match->player || !match->player->body) {
                return;
            }
            const Body& hero = *match->player->body;
            // The coins appear one unit along x from the hero's position and 1.5 body heights
            // along y: a y of 200 and a height of 40 give 260.
            TownManager::addCoins(REWARD, engine::toInt32(hero.x + Game::unitSize()),
                                  engine::toInt32(hero.y + 1.5 * hero.height));
            Sounds::play(Sounds::STORE_UPGRADE_COINS);
        },
        REWARD_DELAY_MS);
    close();
}

void OgresShareScreen::close() {
    if (_closed) {
        return;
    }
    // Set before anything else, so that a call arriving during the teardown returns at once.
    _closed = true;
    // A share that completes after the offer has gone pays nothing.
    stopListening();
    removeChildren();
    removeFromParent();
    // Dispatched last, so the listeners find the view already off its parent and no longer waiting
    // for a share.
    closed.dispatch();
}

}  // namespace game
