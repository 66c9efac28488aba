/*
 * Lays out three icons, health and range in the upper row and attack below, and writes a value
 * beside each. The icons are built and placed by the first `updateLayout`, which `updateData`
 * calls itself if need be, since `addText` takes each text's place from its icon. Every
 * `updateData` clears the texts and `_cells` and fills both again in the order health, range,
 * attack.
 */
#include "screens/shop/cards/ShopCardStats.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "game/model/FollowerTypes.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "screens/shop/cards/CardArt.h"

namespace screens {
namespace {

// In parts of the view.
constexpr double ICON_WIDTH = 0.09;
constexpr double RANGE_X = 0.43;
constexpr double FIRST_ROW = 0.05;
constexpr double SECOND_ROW = 0.55;
constexpr double TEXT_WIDTH = 0.35;
constexpr double TEXT_SIZE = 0.3;
constexpr double TEXT_LEFT = 1.15;  // in icon widths
constexpr double TEXT_DROP = 0.05;  // of the icon's height
constexpr std::uint32_t VALUE_COLOR = 0xB3AE9F;
constexpr std::uint32_t NEXT_COLOR = 0x4DA63C;

// Writes the shortest decimal that reads back as the same value, so 7.5 stays "7.5" with no
// trailing zeros.
std::string number(double value) {
    return fmt::format("{}", value);
}

}  // namespace

// With a damage of 4 a brawler's cell shows 12, an engineer's 6, and a kind not named here 4.
double ShopCardStats::attackFactor(const std::string& followerType) {
    using game::FollowerTypes;
    if (followerType == FollowerTypes::BRAWLER || followerType == FollowerTypes::NINJA) {
        return 3;
    }
    return followerType == FollowerTypes::ENGINEER ? 1.5 : 1;
}

void ShopCardStats::build() {
    _bg = cardArt::image("card_upgrade_stats_bg");
    addChild(_bg);
    _health = cardArt::image("UnitStatIcons/health");
    _range = cardArt::image("UnitStatIcons/range");
    _attack = cardArt::image("UnitStatIcons/attack");
    addChild(_health);
    addChild(_range);
    addChild(_attack);
    _values = engine::make<engine::Sprite>();
    _values->setTouchable(false);
    addChild(_values);
}

void ShopCardStats::updateLayout() {
    if (!_bg) {
        build();
    }
    const double w = viewWidth();
    const double h = viewHeight();
    _bg->setQuadSize(w, h);
    for (engine::Image* icon : {_health.get(), _range.get(), _attack.get()}) {
        const auto& texture = icon->texture();
        // The icons share one width, and each takes its height from its own texture.
        const double aspect = texture->width() > 0 ? texture->height() / texture->width() : 1;
        icon->setQuadSize(w * ICON_WIDTH, w * ICON_WIDTH * aspect);
    }
    _health->setPosition(0, h * FIRST_ROW);
    _range->setPosition(w * RANGE_X, h * FIRST_ROW);
    _attack->setPosition(0, h * SECOND_ROW);
}

void ShopCardStats::updateData(const game::UnitProps& current, const game::UnitProps& next) {
    if (!_bg) {
        updateLayout();
    }
    _values->removeChildren();
    _cells.clear();
    // The factor comes from the current unit and serves both values, so `next` has to be the same
    // kind at another level.
    const double factor = attackFactor(current.type);
    addText(*_health, number(current.health()), number(next.health()));
    // The empty second string means that the range never shows a next value.
    addText(*_range, hearth::toUpperCase(current.rangeText), "");
    addText(*_attack, number(current.damage() * factor), number(next.damage() * factor));
}

void ShopCardStats::addText(const engine::Image& icon, const std::string& current, const std::string& next) {
    // An unchanged or empty next value is not worth showing.
    const bool showNext = !next.empty() && next != current && next != "0";
    const double w = viewWidth() * TEXT_WIDTH;
    const double size = engine::toInt(viewHeight() * TEXT_SIZE);
    auto first = hearth::GpuText::getRegular(w, size, VALUE_COLOR);
    // A long range word ("MEDIUM") shrinks to its cell rather than breaking over two lines.
    first->setWordWrap(false);
    first->setShrinkToFit(true);
    // Going from 40 to 48 gives "40-" here and "48" in the second text; an unchanged 40 stands
    // alone, without the dash.
    first->setText(showNext ? current + "-" : current);
    first->setPosition(icon.x() + icon.width() * TEXT_LEFT, icon.y() + icon.height() * TEXT_DROP);
    _values->addChild(first);
    if (showNext) {
        auto second = hearth::GpuText::getRegular(w, size, NEXT_COLOR);
        second->setText(next);
        // The bounds are those of the letters just set, dash included, so the next value follows
        // without a gap.
        const engine::Rect letters = first->textBounds();
        second->setPosition(first->x() + letters.x + letters.width, first->y());
        _values->addChild(second);
    }
    // The cell keeps the bare values, without the dash, and an empty `next` when none is shown.
    _cells.push_back({current, showNext ? next : std::string{}});
}

}  // namespace screens
