/*
 * Puts a text sprite into a one-sprite view and moves it by frame count: first the body climbs,
 * then the view's alpha falls until the entity destroys itself.
 */
#include "game/town/TextFloaty.h"

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/View.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/text/GpuText.h"

namespace game {

namespace {

/// A view of one text sprite, drawn at its body's corner.
class FloatyView final : public View {
public:
    using View::View;
    void init() override {
        View::init();
        sprite = makeSprite();
    }
};

}  // namespace

TextFloaty::TextFloaty(std::string value, std::uint32_t color, int fontSize)
    : value(std::move(value)), color(color), fontSize(fontSize < 0 ? hearth::DeviceUtils::fontSize() : fontSize) {}

void TextFloaty::create(ViewClass) {
    view = viewOf<FloatyView>(this);
    text = hearth::GpuText::getSprite(value, BOX_WIDTH * Game::unitSize(), fontSize, color);
    view->sprite->addChild(text);
    body = Body::create(this);
    // One unit wide whatever the text's width; the height is the text's own, and it sets the size
    // of each step up.
    body->setSize(Game::unitSize(), text->height());
}

void TextFloaty::update() {
    age += 1;
    // Ages 1 to 29 pass, so the climb is 29 steps of 0.01, or 0.29 of the height.
    if (age < RISE_FRAMES) {
        body->y -= body->height * RISE_STEP;
    }
    if (age > FADE_AFTER) {
        view->alpha -= FADE_STEP;
        if (view->alpha <= 0) {
            destroy();
        }
    }
}

}  // namespace game
