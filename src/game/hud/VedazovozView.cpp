/*
 * Shows a bubble and a picture as one button over a dark strip, and shares the game's text when it
 * is tapped. init() must come before updateLayout(), which fits the parts to the view's width,
 * notes the height they take and starts the bubble's endless pulse on its first full run.
 */
#include "game/hud/VedazovozView.h"

#include <algorithm>

#include "engine/core/Tween.h"
#include "game/model/Colors.h"
#include "game/model/GameModel.h"
#include "game/services/Social.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* SHARE_TITLE = "Riffwarden";
// In parts of the bubble.
constexpr double PET_LEFT = 0.05;
constexpr double PET_TOP = 0.75;
constexpr double PET_WIDTH = 1.0;
// In parts of the pet's height.
constexpr double STRIP_HEIGHT = 0.15;
// Together with STRIP_HEIGHT this comes to 1, so the strip ends level with the pet's bottom edge.
constexpr double STRIP_TOP = 0.85;
constexpr double INSET = 0.1;  // of the button's width
}  // namespace

void VedazovozView::init() {
    hearth::SizableGpuView::init();
    _strip = engine::make<engine::Quad>(1, 1, Colors::TEXT_ALMOST_BLACK);
    _strip->setTouchable(false);
    addChild(_strip);
    _content = engine::make<engine::Sprite>();
    _bubble = hearth::Textures::getImage("hud/dirividShareBubble");
    _pet = hearth::Textures::getImage("hud/dirividShare");
    _content->addChild(_bubble);
    _content->addChild(_pet);
    _button = engine::make<hearth::SpriteButton>(_content);
    _button->scaleWhenDown = 1;
    _button->setName("shareResult");
    _button->triggered.add(this, &VedazovozView::onTapped);
    addChild(_button);
}

void VedazovozView::destroy() {
    // The pulse repeats without end and its callbacks use this view, so it has to be stopped here.
    engine::tweens().cancelOwner(this);
    if (_button) {
        _button->triggered.removeAll();
    }
    hearth::SizableGpuView::destroy();
}

void VedazovozView::updateLayout() {
    const double width = viewWidth();
    const auto& bubble = *_bubble->texture();
    // Without a width there is no scale to work out; the pulse isn't started either, and a later
    // layout can do both.
    if (bubble.width() <= 0) {
        return;
    }
    // The button is inset by a tenth of its width.
    const double inset = width * INSET;
    const double inner = width - 2 * inset;
    _bubbleScale = inner / bubble.width();
    // While the pulse runs, the tween sets the bubble's scale.
    if (!_pulsing) {
        _bubble->setScale(_bubbleScale);
    }
    const auto& pet = *_pet->texture();
    _pet->setScale(pet.width() > 0 ? inner * PET_WIDTH / pet.width() : 1);
    // For a view 200 wide the inset is 20 and the inner width 160. A bubble texture of 320 x 200
    // is scaled by 0.5, which puts the pet at 8, 75.
    _pet->setPosition(inner * PET_LEFT, bubble.height() * _bubbleScale * PET_TOP);
    _button->setPosition(inset, 0);
    const double petHeight = _pet->height();
    const double bottom = _pet->y() + petHeight;
    // The strip is a 1 x 1 quad, so its scale is its size.
    _strip->setScaleX(std::max(_screenWidth, width));
    _strip->setScaleY(petHeight * STRIP_HEIGHT);
    _strip->setPosition(0, _pet->y() + petHeight * STRIP_TOP);
    _contentHeight = bottom;
    if (!_pulsing) {
        _pulsing = true;
        engine::Property scale{_bubble.get(), "scale", [this] { return _bubble->scaleX(); },
                               [this](double value) { _bubble->setScale(value); }};
        engine::tweens().to(this, PULSE, {{scale, _bubbleScale * PULSE_SCALE}}, {.repeats = -1, .yoyo = true});
    }
}

void VedazovozView::onTapped() {
    Social::shareGeneric(SHARE_TITLE, GameModel::getShareText());
}

}  // namespace game
