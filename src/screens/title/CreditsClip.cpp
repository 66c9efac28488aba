/*
 * Lays out the credits from top to bottom: a running y passes each text's measured height on to
 * the next, so longer translations push everything below them down. The optional link buttons come
 * after the paragraphs and the closing hint after those, which fixes the page height. Only then
 * are the rim and board sized and slipped in behind. The link buttons alone take touches; the
 * texts and panels are set untouchable.
 */
#include "screens/title/CreditsClip.h"

#include <algorithm>

#include "engine/display/Quad.h"
#include "game/model/Colors.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"
#include "screens/title/TitleLinks.h"

namespace screens {

namespace {
using game::Colors;

constexpr std::uint32_t BOARD = 0x2B2F60;  // navy
constexpr std::uint32_t RIM = 0x1FB5A8;    // teal
constexpr double RIM_WIDTH = 10;
constexpr double MARGIN = 60;
constexpr double TITLE_SIZE = 64;
constexpr double LINE_SIZE = 30;
constexpr double LINE_GAP = 14;
constexpr double LINK_WIDTH = 400;
constexpr double LINK_GAP = 30;

/// The credits' paragraphs, top to bottom.
constexpr const char* LINES[] = {"CREDITS_MADE_BY", "CREDITS_FONT",    "CREDITS_SOUNDFONT", "CREDITS_LIBRARIES",
                                 "CREDITS_TOOLS",   "CREDITS_NOTICES", "CREDITS_THANKS"};
}  // namespace

void CreditsClip::init() {
    engine::Sprite::init();
    auto title = hearth::GpuText::getStrokedText(hearth::getString("CREDITS_TITLE", true), TITLE_SIZE,
                                                 Colors::TEXT_ORANGE, 0x000000);
    title->setTouchable(false);
    title->setPosition((WIDTH - title->width()) / 2, MARGIN / 2);
    addChild(title);

    double y = MARGIN / 2 + title->height() + LINE_GAP;
    const double textWidth = WIDTH - 2 * MARGIN;
    for (const char* key : LINES) {
        // Compares pointers, not text, which works because key is copied from this same array.
        const bool last = key == LINES[std::size(LINES) - 1];
        auto paragraph =
            hearth::GpuText::getSprite(hearth::getString(key), textWidth, LINE_SIZE,
                                       last ? Colors::TEXT_GOLD : Colors::TEXT_ALMOST_WHITE, engine::HAlign::Center);
        paragraph->setTouchable(false);
        paragraph->setPosition(MARGIN, y);
        addChild(paragraph);
        y += paragraph->height() + LINE_GAP;
    }

    if (_withLinks) {
        const TitleLinks& pages = TitleLinks::pages();
        // Centres two columns: (1000 - 800 - 30) / 2 = 85, so the second column starts at 515 and
        // ends at 915, 85 short of the right edge.
        const double left = (WIDTH - 2 * LINK_WIDTH - LINK_GAP) / 2;
        const double top = y + LINE_GAP;
        addLink("qfButton", "Riffwarden", &pages.makerSite, left, top);
        addLink("squidsworthButton", "Squidsworth", &pages.squidsworthSite, left + LINK_WIDTH + LINK_GAP, top);
        // Needs the first link to be in _links already, since its height sets where the second row
        // goes.
        const double second = top + _links.front()->height() + LINK_GAP;
        addLink("dreadbackButton", "Dreadback", &pages.dreadbackPage, left, second);
        addLink("meatButton", "VuzeDariv", &pages.meatSite, left + LINK_WIDTH + LINK_GAP, second);
        y = second + _links.back()->height() + LINE_GAP;
    }

    auto close = hearth::GpuText::getSprite(hearth::getString("CREDITS_CLOSE"), textWidth, LINE_SIZE * 0.8,
                                            Colors::TEXT_LIGHT_GREY, engine::HAlign::Center);
    close->setTouchable(false);
    // A long translation or the links make the page taller; the hint always closes it, below everything.
    _pageHeight = std::max(_withLinks ? MOBILE_HEIGHT : HEIGHT, y + LINE_GAP + close->height() + MARGIN / 2);
    // With y at 500, no links and a hint 24 high, the words need 568, so the page keeps 600 and
    // the hint sits at 546; with y at 700 the page grows to 768 and the hint sits at 714.
    close->setPosition(MARGIN, _pageHeight - MARGIN / 2 - close->height());
    addChild(close);

    auto rim = engine::make<engine::Quad>(WIDTH, _pageHeight, RIM);
    rim->setTouchable(false);
    addChildAt(rim, 0);
    auto board = engine::make<engine::Quad>(WIDTH - 2 * RIM_WIDTH, _pageHeight - 2 * RIM_WIDTH, BOARD);
    board->setPosition(RIM_WIDTH, RIM_WIDTH);
    board->setTouchable(false);
    addChildAt(board, 1);
}

void CreditsClip::addLink(const char* name, const std::string& caption, const std::string* url, double x, double y) {
    auto button = engine::make<hearth::GpuButton>(hearth::Textures::getTexture("play_btn"), caption);
    button->setName(name);
    const auto& art = button->upState();
    // The height follows the art's proportions: art of 200 by 50 becomes 400 by 100, and the
    // caption's font size is 0.4 of that height, 40.
    button->setImageSize(LINK_WIDTH, LINK_WIDTH * art->height() / art->width());
    button->setFontColor(Colors::TEXT_LIGHTER_TAN);
    button->setFontSize(LINK_WIDTH * art->height() / art->width() * 0.4);
    button->setText(caption);
    button->setPosition(x, y);
    // The handler keeps the pointer, not a copy, so the string must outlive the button.
    button->triggered.add(this, [url] { TitleLinks::open(*url); });
    addChild(button);
    _links.push_back(button);
}

void CreditsClip::destroy() {
    for (const auto& link : _links) {
        link->triggered.removeAll();
    }
    engine::Sprite::destroy();
}

}  // namespace screens
