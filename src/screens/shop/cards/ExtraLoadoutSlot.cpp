/*
 * Builds the covered slot, sells it for gold and takes its cover away. A tap on the gem and
 * dispatchButtonEvent lead to the same purchase, which charges the gold, unlocks the slot in the
 * game model, starts the animation and then notifies the listeners of unlocked. The layers and the
 * gem are made in init, so sizing and unlocking must come after it.
 */
#include "screens/shop/cards/ExtraLoadoutSlot.h"

#include <chrono>

#include "engine/core/Tween.h"
#include "engine/display/DisplayProperties.h"
#include "game/core/Sounds.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "screens/shop/cards/CardArt.h"

namespace screens {
namespace {
using namespace std::chrono_literals;

constexpr std::uint32_t CAPTION_COLOR = 0xFFFFFF;
constexpr double CAPTION_SIZE = 0.2;  // of the gem's height
constexpr auto GEM_FADE = 500ms;
// As long as the gem's fade, so the cover starts to move when the gem is gone; the whole change
// takes 500 + 350 = 850 ms.
constexpr auto COVER_DELAY = 500ms;
constexpr auto COVER_SLIDE = 350ms;

bool ownsSlot() {
    const auto& save = game::GameModel::currentSave();
    return save && save->is4thSlotUnlocked;
}

}  // namespace

void ExtraLoadoutSlot::init() {
    engine::Sprite::init();
    setName("extraSlot");
    _bottom = cardArt::image("4thSlotFrameBottom");
    _middle = cardArt::image("4thSlotFrameMiddle");
    _top = cardArt::image("4thSlotFrameTop");
    addChild(_bottom);
    addChild(_middle);
    addChild(_top);
    // 50000 / 1000 gives 50, hence "50,000G"; the fixed zeros fit only a cost in whole thousands.
    _gem = engine::make<hearth::StrokedButton>(std::to_string(SLOT_COST / 1000) + ",000G",
                                               cardArt::texture("4thSlotGem"), CAPTION_COLOR, 0x000000, CAPTION_SIZE);
    _gem->setName("extraSlotGem");
    _gem->setPosition((_bottom->width() - _gem->width()) / 2, (_bottom->height() - _gem->height()) / 2);
    _gem->triggered.add(this, &ExtraLoadoutSlot::onGemClicked);
    addChild(_gem);
}

void ExtraLoadoutSlot::destroy() {
    if (_gem) {
        _gem->triggered.removeOwner(this);
    }
    unlocked.removeAll();
    engine::Sprite::destroy();
}

void ExtraLoadoutSlot::setSlotWidth(double width) {
    if (_bottom->width() > 0) {
        setScale(width / _bottom->width());
    }
}

void ExtraLoadoutSlot::dispatchButtonEvent() {
    onGemClicked();
}

void ExtraLoadoutSlot::onGemClicked() {
    if (ownsSlot() || _unlocked || game::GameModel::gold() < SLOT_COST) {
        return;
    }
    game::GameModel::setGold(game::GameModel::gold() - SLOT_COST);
    // One write holds both the lower gold and the slot.
    game::GameModel::unlockExtraSlot();
    game::Sounds::upgradeSolo();
    game::Sounds::play(game::Sounds::STORE_UPGRADE_COINS);
    game::Sounds::click();
    unlock(true);
    unlocked.dispatch();
}

// The animated path ends by calling this again without animation, which hides the middle layer and
// the gem for good.
void ExtraLoadoutSlot::unlock(bool animate) {
    _unlocked = true;
    _gem->setTouchable(false);
    if (!animate) {
        _middle->setVisible(false);
        _gem->setVisible(false);
        return;
    }
    engine::tweens().to(this, GEM_FADE, {{engine::alphaOf(*_gem), 0}}, {.ease = engine::Ease::QuadOut});
    engine::tweens().to(this, COVER_SLIDE, {{engine::scaleXOf(*_middle), 0}},
                        {.delay = COVER_DELAY, .ease = engine::Ease::QuadOut, .onComplete = [this] { unlock(false); }});
}

}  // namespace screens
