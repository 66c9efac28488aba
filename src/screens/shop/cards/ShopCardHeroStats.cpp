/*
 * Shows one upgrade's icon with either a title above a pair of numbers or a single line of words.
 * The fixed parts are built on the first call of `updateLayout` or `updateData`, whichever comes
 * first. `updateData` then throws away the value texts and makes new ones from the item's state
 * and the view's size, so after a resize it has to run again for them to follow. `_currentText`
 * and `_nextText` keep the strings last shown.
 */
#include "screens/shop/cards/ShopCardHeroStats.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "game/model/Colors.h"
#include "game/model/ShopItemType.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "screens/shop/cards/CardArt.h"

namespace screens {
namespace {

// In parts of the view.
constexpr double BG_SIZE = 0.95;
constexpr double ICON_WIDTH = 0.2;
constexpr double TITLE_WIDTH = 0.7;
constexpr double TITLE_SIZE = 0.28;
constexpr double TITLE_TOP = 0.2;
constexpr double TEXT_LEFT = 1.15;  // in icon widths
constexpr double VALUE_WIDTH = 0.7;
constexpr double VALUE_SIZE = 0.4;
constexpr double VALUE_TOP = 0.5;
constexpr double LEVEL_TEXT_SIZE = 0.8;  // of the value's size
constexpr double LEVEL_TEXT_TOP = 0.35;

}  // namespace

double ShopCardHeroStats::displayValue(const std::string& type, double value) {
    double shown = value;
    if (type == game::ShopItemType::DEFENCE_BUFF) {
        shown = value * 100;
    } else if (type == game::ShopItemType::SPEED_BUFF || type == game::ShopItemType::ATTACK_BUFF) {
        shown = (value - 1) * 100;
    }
    return engine::toInt(shown);
}

void ShopCardHeroStats::build() {
    _bg = cardArt::image("card_upgrade_stats_bg");
    addChild(_bg);
    // An item without a picture of its own for the stats borrows the one from the card's face.
    _icon = cardArt::image(_item->statsImage.empty() ? _item->frontImage : _item->statsImage);
    addChild(_icon);
    _title = hearth::GpuText::getRegular(1, 1, game::Colors::TEXT_TAN);
    _title->setText(_item->statsTitle);
    addChild(_title);
    // The value texts get their own layer so that `updateData` can clear them all without touching
    // the background, icon and title.
    _values = engine::make<engine::Sprite>();
    _values->setTouchable(false);
    addChild(_values);
}

void ShopCardHeroStats::updateLayout() {
    if (!_bg) {
        build();
    }
    const double w = viewWidth();
    const double h = viewHeight();
    _bg->setQuadSize(w * BG_SIZE, h * BG_SIZE);
    const auto& texture = _icon->texture();
    // Height over width, so the icon keeps its shape at a fixed width. In a view 400 by 100, a
    // texture 100 by 80 gives an icon 80 by 64, placed 18 from the top.
    const double aspect = texture->width() > 0 ? texture->height() / texture->width() : 1;
    _icon->setQuadSize(w * ICON_WIDTH, w * ICON_WIDTH * aspect);
    _icon->setPosition(0, (h - _icon->quadHeight()) / 2);
    _title->setBoxSize(w * TITLE_WIDTH, engine::toInt(h * TITLE_SIZE));
    _title->setFontSize(engine::toInt(h * TITLE_SIZE));
    // The title starts at 0.2 * 1.15 = 0.23 of the width and its box ends at 0.93, inside the
    // background's 0.95.
    _title->setPosition(_icon->quadWidth() * TEXT_LEFT, h * TITLE_TOP);
}

void ShopCardHeroStats::updateData(double current, double next) {
    // The values are lined up with the title's x, so the parts must be built and placed first.
    if (!_bg) {
        updateLayout();
    }
    _values->removeChildren();
    const double w = viewWidth() * VALUE_WIDTH;
    const double size = engine::toInt(viewHeight() * VALUE_SIZE);
    auto first = hearth::GpuText::getRegular(w, size, game::Colors::TEXT_TAN);
    _values->addChild(first);
    _nextText.clear();

    if (_item->upgradeText && !_item->upgradeText->empty()) {
        // An upgrade that tells its levels in words shows the words of the level it sells next.
        const auto& texts = *_item->upgradeText;
        // The words take the title's place, higher up than the numbers would stand.
        _title->setVisible(false);
        // One line, shrunk to the cell when long, so that no word is left alone on a second line.
        first->setWordWrap(false);
        first->setShrinkToFit(true);
        first->setFontSize(size * LEVEL_TEXT_SIZE);
        first->setPosition(_title->x(), viewHeight() * LEVEL_TEXT_TOP);
        if (_item->isFullyUpgraded()) {
            _currentText = hearth::getString("SHOP_MAXED_OUT");
        } else {
            // The level is also the index of the text for the next purchase, held within the list:
            // with three texts, level 0 takes the first, level 2 the last, and level 5 still the
            // last. The check for an empty list above keeps `size() - 1` from wrapping around.
            const std::size_t index =
                std::min(static_cast<std::size_t>(std::max(_item->currentLevel, 0)), texts.size() - 1);
            _currentText = texts[index];
            first->setColor(game::Colors::TEXT_GOLD);
        }
        first->setText(_currentText);
        return;
    }

    const double shownCurrent = displayValue(_item->type, current);
    const double shownNext = displayValue(_item->type, next);
    first->setPosition(_title->x(), viewHeight() * VALUE_TOP);
    const std::string currentNumber = std::to_string(engine::toInt(shownCurrent));
    // The cut values are compared, not the raw ones, so a step too small to change the whole
    // number shows one value. An attack buff going from 1.25 to 1.5 with the unit "%" reads "25-"
    // and then "50%" in gold.
    if (shownNext != 0 && shownNext != shownCurrent) {
        _currentText = currentNumber + "-";
        _nextText = std::to_string(engine::toInt(shownNext)) + _item->statsUnit;
        first->setText(_currentText);
        auto second = hearth::GpuText::getRegular(w, size, game::Colors::TEXT_GOLD);
        second->setText(_nextText);
        // Measured after the text is set, so the second number starts right where the dash ends.
        const engine::Rect letters = first->textBounds();
        second->setPosition(first->x() + letters.x + letters.width, first->y());
        _values->addChild(second);
    } else {
        _currentText = currentNumber + _item->statsUnit;
        first->setText(_currentText);
    }
}

}  // namespace screens
