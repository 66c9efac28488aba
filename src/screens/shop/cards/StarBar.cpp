/*
 * Builds a row of equally wide star pictures and repaints it for a given level. init makes the
 * stars and a parallel list of their names, and setLevel then picks a picture for each star.
 * setLevel indexes both lists up to the star count, so init has to run before it. updateLayout
 * leaves the pictures alone and only scales and centres the row that holds them.
 */
#include "screens/shop/cards/StarBar.h"

#include "screens/shop/cards/CardArt.h"

namespace screens {
namespace {

constexpr double ROW_HEIGHT = 0.65;  // of the bar's height

const std::string STAR_DISABLED = "star_disabled";
const std::string STAR_ENABLED = "star_enabled";
const std::string STAR_NEXT = "star_next";
const std::string STAR_NEXT_RED = "star_next_red";

}  // namespace

StarBar::StarBar(int numStars, bool highlightNextLevel, bool enableBonusLevel, bool showBonusLevel)
    : _numStars(numStars),
      _highlightNextLevel(highlightNextLevel),
      _enableBonusLevel(enableBonusLevel),
      _showBonusLevel(showBonusLevel) {
    // Before the campaign is won, a bonus last level is not for sale and shows no star.
    if (_enableBonusLevel && !_showBonusLevel) {
        --_numStars;
    }
    if (_numStars < 0) {
        _numStars = 0;
    }
}

void StarBar::init() {
    SizableGpuView::init();
    setTouchable(false);
    _row = engine::make<engine::Sprite>();
    addChild(_row);
    const double starWidth = cardArt::texture(STAR_DISABLED)->width();
    for (int i = 0; i < _numStars; ++i) {
        auto star = cardArt::image(STAR_DISABLED);
        star->setX(i * starWidth);
        _row->addChild(star);
        _stars.push_back(star);
    }
    // One name per star, in the same order as _stars, so that setLevel can tell an unchanged star
    // and leave its texture alone.
    _names.assign(static_cast<std::size_t>(_numStars), STAR_DISABLED);
    setLevel(0);
}

void StarBar::setLevel(int value) {
    _level = value;
    const double starWidth = cardArt::texture(STAR_DISABLED)->width();
    for (int i = 0; i < _numStars; ++i) {
        const bool bonusStar = _enableBonusLevel && _showBonusLevel && i == _numStars - 1;
        std::string name = STAR_DISABLED;
        if (i < value) {
            name = STAR_ENABLED;
        } else if (bonusStar) {
            name = STAR_NEXT_RED;
        }
        // Checked last, so the mark replaces the plain picture. With five stars, the bonus star
        // shown, the mark on and value 2, the row reads enabled, enabled, next, disabled, next
        // red.
        if (_highlightNextLevel && i == value) {
            name = bonusStar ? STAR_NEXT_RED : STAR_NEXT;
        }
        auto& star = _stars[static_cast<std::size_t>(i)];
        if (_names[static_cast<std::size_t>(i)] != name) {
            star->setTexture(cardArt::texture(name));
            star->readjustSize();
            _names[static_cast<std::size_t>(i)] = name;
        }
        // Every star keeps the width of a plain one; its height follows its own picture.
        const double aspect = star->texture()->height() / star->texture()->width();
        star->setQuadSize(starWidth, starWidth * aspect);
    }
}

std::vector<std::string> StarBar::starNames() const {
    return _names;
}

void StarBar::updateLayout() {
    if (_stars.empty() || viewHeight() <= 0) {
        return;
    }
    // Measured at scale 1, or the previous layout's scale would enter the new one. A view 100 high
    // and a row 50 high give scale 1.3, a row 65 high and y 17.5.
    _row->setScale(1);
    const double rowHeight = _row->height();
    if (rowHeight <= 0) {
        return;
    }
    _row->setScale(viewHeight() * ROW_HEIGHT / rowHeight);
    _row->setY((viewHeight() - _row->height()) / 2);
}

}  // namespace screens
