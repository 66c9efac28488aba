/*
 * Shows what an upgrade is and what its next level brings, in a panel sized by its frame picture.
 * The item's followerType decides the form: a unit gets ShopCardStats and its own name as title,
 * anything else gets ShopCardHeroStats and a subtitle. The views are made in init but the texts
 * only in the first updateLayout with a size, so state set earlier, such as being sold out, is
 * kept in a field and applied when they appear. updateStats and transitionIn are called by the
 * owner once the panel is opening. Closing runs the other way: onClose pulls the button up and
 * then signals the owner.
 */
#include "screens/shop/cards/ShopCardDetails.h"

#include <chrono>

#include "engine/core/Numbers.h"
#include "engine/core/Timers.h"
#include "engine/display/DisplayProperties.h"
#include "engine/display/filters/GlowFilter.h"
#include "game/core/Sounds.h"
#include "game/model/Colors.h"
#include "game/model/GameModel.h"
#include "game/model/UnitProps.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "screens/shop/cards/CardArt.h"

namespace screens {
namespace {
using namespace std::chrono_literals;

// In parts of the frame's height.
constexpr double TITLE_TOP = 0.06;
constexpr double TITLE_SIZE = 0.08;
constexpr double SUBTITLE_TOP = 0.22;
constexpr double SUBTITLE_SIZE = 0.09;
constexpr double DESC_TOP_WITH_SUBTITLE = 0.32;
constexpr double DESC_TOP = 0.25;
constexpr double DESC_SIZE = 0.07;
constexpr double DESC_HEIGHT = 0.26;
constexpr double NEXT_LEVEL_TOP = 0.59;
constexpr double NEXT_LEVEL_SIZE = 0.08;
constexpr double UNIT_STATS_TOP = 0.685;
constexpr double HERO_STATS_TOP = 0.65;
constexpr double STATS_HEIGHT = 0.22;
// In parts of the frame's width.
constexpr double DESC_WIDTH = 0.85;
constexpr double STATS_LEFT = 0.11;
constexpr double STATS_WIDTH = 0.9;
constexpr double CLOSE_WIDTH = 0.45;

constexpr std::uint32_t TEXT_COLOR = 0xB3AE9F;
constexpr double TITLE_GLOW_STRENGTH = 3;
constexpr double TITLE_GLOW_BLUR = 0.5;

constexpr auto CLOSE_DROP = 1000ms;
constexpr double CLOSE_DROP_VOLUME = 0.6;
constexpr auto CLOSE_RISE = 250ms;
constexpr double CLOSE_RISE_HEIGHTS = 1.5;  // its top ends this many of its heights above the frame's bottom
// Shorter than the rise of 250 ms, so the owner hears of the closing while the button still has
// 100 ms to travel.
constexpr auto CLOSE_SIGNAL_DELAY = 150ms;

}  // namespace

void ShopCardDetails::init() {
    SizableGpuView::init();
    _closeButton = engine::make<ShopCloseButton>();
    _closeButton->setName("closeButton");
    // Rolled up until transitionIn. The button is added before the frame and so lies behind it,
    // which lets onClose draw it up out of sight.
    _closeButton->setScaleY(0);
    _closeButton->triggered.add(this, &ShopCardDetails::onClose);
    addChild(_closeButton);
    _bg = engine::make<hearth::FillTexture>("card_upgrade_slider", cardArt::frames());
    addChild(_bg);
    // Exactly one of the two stats views is made here, and updateLayout and updateStats rely on
    // that: where _unitStats is null they use _heroStats unchecked.
    if (!_item->followerType.empty()) {
        _unitStats = engine::make<ShopCardStats>();
        addChild(_unitStats);
    } else {
        _heroStats = engine::make<ShopCardHeroStats>(_item);
        addChild(_heroStats);
    }
    _rollOver = engine::make<hearth::RollOverHandler>(hearth::RollOverTargets{_closeButton});
}

void ShopCardDetails::destroy() {
    if (_rollOver) {
        _rollOver->destroy();
    }
    closeClicked.removeAll();
    if (_closeButton) {
        _closeButton->triggered.removeOwner(this);
    }
    _unitStats = nullptr;
    _heroStats = nullptr;
    SizableGpuView::destroy();
}

double ShopCardDetails::frameWidth() const {
    return _bg->width();
}

double ShopCardDetails::frameHeight() const {
    return _bg->height();
}

// Runs once, from the first layout with a size. The boxes of 1 by 1 are placeholders that
// updateLayout replaces straight away.
void ShopCardDetails::createText() {
    const bool unit = !_item->followerType.empty();
    _title = hearth::GpuText::getRegular(1, 1, TEXT_COLOR, engine::HAlign::Center, engine::VAlign::Top);
    _title->setText(hearth::toUpperCase(unit ? _item->name : hearth::getString("DAVU_NAME")));
    _title->setFilter(std::make_shared<engine::GlowFilter>(0x000000, 1, TITLE_GLOW_BLUR, TITLE_GLOW_STRENGTH));
    addChild(_title);
    if (!unit) {
        _subtitle = hearth::GpuText::getRegular(1, 1, TEXT_COLOR, engine::HAlign::Center, engine::VAlign::Top);
        _subtitle->setText(_item->name);
        addChild(_subtitle);
    }
    _desc = hearth::GpuText::getRegular(1, 1, TEXT_COLOR, engine::HAlign::Center, engine::VAlign::Top);
    _desc->setWordWrap(true);
    _desc->setShrinkToFit(true);
    _desc->setText(_item->desc);
    addChild(_desc);
    _nextLevel =
        hearth::GpuText::getRegular(1, 1, game::Colors::TEXT_GOLD, engine::HAlign::Center, engine::VAlign::Top);
    _nextLevel->setText(hearth::getString("SHOP_NEXT_LEVEL"));
    // setSoldOut may have been called before this label existed, so the remembered value is
    // applied now.
    _nextLevel->setVisible(!_soldOut);
    addChild(_nextLevel);
}

void ShopCardDetails::updateLayout() {
    _bg->setScale(1);
    if (_bg->width() <= 0 || viewWidth() <= 0) {
        return;
    }
    // The width alone sets the scale, and the height follows from the picture. The owner therefore
    // passes a height of 0 and reads frameHeight afterwards.
    _bg->setScale(viewWidth() / _bg->width());
    if (!_title) {
        createText();
    }
    const double w = _bg->width();
    const double h = _bg->height();
    auto place = [w](engine::TextField& text, double top, double size, double width, double height) {
        text.setFontSize(size);
        text.setBoxSize(width, height);
        text.setPosition((w - width) / 2, top);
    };
    // The box is 1.3 times the font size, which leaves room for the whole line. In a frame 400
    // high the title is 32 in size, in a box 41.6 high that starts at 24.
    place(*_title, h * TITLE_TOP, h * TITLE_SIZE, w, h * TITLE_SIZE * 1.3);
    if (_subtitle) {
        place(*_subtitle, h * SUBTITLE_TOP, h * SUBTITLE_SIZE, w, h * SUBTITLE_SIZE * 1.3);
    }
    // With a subtitle the description covers 0.32 to 0.58 of the height and ends just above the
    // next-level line at 0.59; without one it moves up to 0.25.
    place(*_desc, h * (_subtitle ? DESC_TOP_WITH_SUBTITLE : DESC_TOP), h * DESC_SIZE, w * DESC_WIDTH, h * DESC_HEIGHT);
    place(*_nextLevel, h * NEXT_LEVEL_TOP, h * NEXT_LEVEL_SIZE, w, h * NEXT_LEVEL_SIZE * 1.3);

    hearth::SizableGpuView& stats = _unitStats ? static_cast<hearth::SizableGpuView&>(*_unitStats) : *_heroStats;
    stats.setPosition(w * STATS_LEFT, h * (_unitStats ? UNIT_STATS_TOP : HERO_STATS_TOP));
    stats.setSize(engine::toInt(w * STATS_WIDTH), engine::toInt(h * STATS_HEIGHT));

    // The vertical scale is the state of the unrolling, 0 while the button is rolled up, so it is
    // put back after measuring at scale 1. Otherwise a layout would make a hidden button appear.
    const double scaleY = _closeButton->scaleY();
    _closeButton->setScale(1);
    const double natural = _closeButton->width();
    if (natural > 0) {
        _closeButton->setScaleX(w * CLOSE_WIDTH / natural);
    }
    _closeButton->setScaleY(scaleY);
    _closeButton->setX((w - _closeButton->width()) / 2);
    _closeButton->setY(h);
}

void ShopCardDetails::updateStats() {
    if (_unitStats) {
        const std::string& type = _item->followerType;
        int level = game::GameModel::getFollowerLevel(type);
        auto current = game::UnitProps::create(type, level, false);
        // A level past the unit's data reads as its last level, and there is nothing beyond it to show.
        const int known = current->healthUpgrades ? static_cast<int>(current->healthUpgrades->size()) : 0;
        if (known > 0 && level > known) {
            level = known;
            current = game::UnitProps::create(type, level, false);
        }
        // With 5 known levels, a saved 7 is read as 5, and since 6 is past the data, current and
        // next are the same. At level 4 the next one is 5 and is shown.
        const bool nothingNext = _item->isFullyUpgraded() || (known > 0 && level + 1 > known);
        auto next = nothingNext ? current : game::UnitProps::create(type, level + 1, false);
        _unitStats->updateData(*current, *next);
    } else {
        const int level = _item->currentLevel;
        const double current = game::ShopItemData::getItemValue(_item->type, level);
        // A finished item gets its current value twice, so no value past its last level is asked
        // for.
        const double next =
            _item->isFullyUpgraded() ? current : game::ShopItemData::getItemValue(_item->type, level + 1);
        _heroStats->updateData(current, next);
    }
}

void ShopCardDetails::setSoldOut(bool value) {
    _soldOut = value;
    if (_nextLevel) {
        _nextLevel->setVisible(!value);
    }
}

void ShopCardDetails::transitionIn() {
    // The vertical scale ends at the horizontal one, so the button keeps its proportions: a width
    // scaled by 0.5 gives a height scaled by 0.5.
    const double scaleX = _closeButton->scaleX();
    // onClose left the button up behind the frame, so each entrance first sets it back on the
    // bottom edge.
    _closeButton->setY(_bg->height());
    engine::tweens().fromTo(this, CLOSE_DROP, {{engine::scaleYOf(*_closeButton), 0, scaleX}},
                            {.ease = engine::Ease::BounceOut});
    game::Sounds::play(game::Sounds::STORE_BUTTON_OPEN, CLOSE_DROP_VOLUME);
}

void ShopCardDetails::onClose() {
    const double buttonHeight = _closeButton->height();
    // For a frame 400 high and a button of 40 the top ends at 340 and the bottom at 380, wholly
    // behind the frame. Only then is it rolled up, ready for the next entrance.
    const double top = _bg->height() - CLOSE_RISE_HEIGHTS * buttonHeight;
    engine::tweens().to(this, CLOSE_RISE, {{engine::yOf(*_closeButton), top}},
                        {.ease = engine::Ease::QuadIn, .onComplete = [this] { _closeButton->setScaleY(0); }});
    game::Sounds::click();
    // Both the tween and this timer are bound to the panel, as their callbacks use it directly.
    engine::after(this, CLOSE_SIGNAL_DELAY, [this] { closeClicked.dispatch(); });
}

}  // namespace screens
