#include "CardCommands.h"

#include <chrono>
#include <memory>
#include <string>

#include "Driver.h"
#include "engine/core/Timers.h"
#include "engine/display/Stage.h"
#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "game/hud/GameHud.h"
#include "game/hud/SoloButton.h"
#include "game/hud/SoloButtons.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "game/model/ShopItemType.h"
#include "hearth/focus/FocusManager.h"
#include "hearth/views/ViewManager.h"
#include "screens/shop/ShopScreen.h"
#include "screens/shop/ShopScreenView.h"
#include "screens/shop/cards/ShopLoadoutPanel.h"
#include "screens/shop/cards/ShopUpgradePanel.h"

namespace playtest {
namespace {
using namespace std::chrono_literals;

constexpr double OPEN_CARD_HEIGHT = 0.62;  // of the stage's height
constexpr auto OPEN_DELAY = 300ms;

/// The panels over the current screen, with a stand-in for the shop's card pop-up: a picked card comes to the
/// middle, turns to its back and slides its details out; its close button puts it back.
class CardHost final : public engine::Sprite {
public:
    void init() override {
        engine::Sprite::init();
        setName("cardHost");
        _popup = engine::make<engine::Sprite>();
        enterFrame.add(this, [this](double) {
            if (_upgrades) {
                _upgrades->update();
            }
        });
    }

    void showStore(engine::Stage& stage) {
        clear();
        _upgrades = engine::make<screens::ShopUpgradePanel>();
        addChild(_upgrades);
        const double w = stage.stageWidth();
        const double h = stage.stageHeight();
        _upgrades->setPosition(w * 0.03, h * 0.1);
        _upgrades->setSize(static_cast<int>(w * 0.62), static_cast<int>(h * 0.84));
        _upgrades->updateClipRects();
        _upgrades->checkLocks();
        _upgrades->cardClicked.add(this, [this](screens::ShopCard* card) { onCardClicked(card); });
        _upgrades->tabChanged.add(this, [this] { storeFocus(); });
        addChild(_popup);
        storeFocus();
    }

    void showParty(engine::Stage& stage) {
        clear();
        _loadout = engine::make<screens::ShopLoadoutPanel>();
        addChild(_loadout);
        const double w = stage.stageWidth();
        const double h = stage.stageHeight();
        _loadout->setPosition(w * 0.08, h * 0.12);
        _loadout->setSize(static_cast<int>(w * 0.62), static_cast<int>(h * 0.72));
        _loadout->checkLocks();
        hearth::FocusManager::setAllowFreeForm(true);
        _loadout->restoreFocus(true);
    }

    void clear() {
        closeCard(false);
        if (_upgrades) {
            _upgrades->destroy();
            _upgrades->removeFromParent();
            _upgrades = nullptr;
        }
        if (_loadout) {
            _loadout->destroy();
            _loadout->removeFromParent();
            _loadout = nullptr;
        }
        _popup->removeFromParent();
        hearth::FocusManager::setAllowFreeForm(false);
    }

    const std::shared_ptr<screens::ShopUpgradePanel>& upgrades() const { return _upgrades; }
    const std::shared_ptr<screens::ShopLoadoutPanel>& loadout() const { return _loadout; }
    screens::ShopCard* openCard() const { return _open.get(); }

private:
    void storeFocus() {
        if (!_open && _upgrades) {
            hearth::FocusManager::setFocusTargets(_upgrades->focusButtons(), _upgrades->currentTab());
        }
    }

    void onCardClicked(screens::ShopCard* card) {
        if (_open || !card) {
            return;
        }
        if (card->isDoorClosed()) {
            if (card->isLocked()) {
                return;
            }
            const std::string type = card->item()->followerType;
            std::weak_ptr<screens::ShopCard> weak = std::static_pointer_cast<screens::ShopCard>(card->shared());
            card->openDoor([this, type, weak] {
                game::GameModel::openUnit(type);
                engine::after(this, OPEN_DELAY, [this, weak] {
                    if (auto opened = weak.lock()) {
                        open(opened);
                    }
                });
            });
            return;
        }
        open(std::static_pointer_cast<screens::ShopCard>(card->shared()));
    }

    void open(const std::shared_ptr<screens::ShopCard>& card) {
        if (_open) {
            return;
        }
        _open = card;
        _home = card->parent();
        const engine::Point at = card->localToGlobal({0, 0});
        card->removeFromParent();
        _popup->addChild(card);
        const double scale = stage()->stageHeight() * OPEN_CARD_HEIGHT / card->viewHeight();
        card->setScale(scale);
        card->setPosition(at.x, at.y);
        card->setPosition(stage()->stageWidth() * 0.62 - card->viewWidth() * scale / 2,
                          (stage()->stageHeight() - card->viewHeight() * scale) / 2);
        card->flipToBack();
        card->back()->showDetails();
        card->back()->closeClicked.add(this, [this] { closeCard(true); });
        card->back()->restoreFocus(true);
    }

    void closeCard(bool animate) {
        if (!_open) {
            return;
        }
        auto card = _open;
        _open = nullptr;
        card->back()->closeClicked.removeOwner(this);
        card->back()->hideDetails(animate);
        card->flipToFront();
        card->setSelected(false);
        card->removeFromParent();
        card->setScale(1);
        card->setPosition(card->origin.x, card->origin.y);
        if (_home) {
            _home->addChild(card);
        }
        _home = nullptr;
        storeFocus();
    }

    std::shared_ptr<screens::ShopUpgradePanel> _upgrades;
    std::shared_ptr<screens::ShopLoadoutPanel> _loadout;
    std::shared_ptr<engine::Sprite> _popup;
    std::shared_ptr<screens::ShopCard> _open;
    engine::DisplayObjectContainer* _home = nullptr;
};

std::shared_ptr<CardHost>& host() {
    static std::shared_ptr<CardHost> made;
    return made;
}

/// The shop's own panels when it shows them, else the host's.
screens::ShopUpgradePanel* upgrades() {
    if (auto* shop = dynamic_cast<screens::ShopScreen*>(hearth::ViewManager::currentView().get())) {
        if (shop->shopView() && shop->shopView()->upgrades() && shop->shopView()->upgrades()->stage()) {
            return shop->shopView()->upgrades().get();
        }
    }
    return host() && host()->upgrades() && host()->stage() ? host()->upgrades().get() : nullptr;
}

screens::ShopLoadoutPanel* loadout() {
    if (auto* shop = dynamic_cast<screens::ShopScreen*>(hearth::ViewManager::currentView().get())) {
        if (shop->shopView() && shop->shopView()->loadout() && shop->shopView()->loadout()->stage()) {
            return shop->shopView()->loadout().get();
        }
    }
    return host() && host()->loadout() && host()->stage() ? host()->loadout().get() : nullptr;
}

nlohmann::json joined(const std::vector<std::string>& kinds) {
    std::string text;
    for (const std::string& kind : kinds) {
        text += (text.empty() ? "" : ",") + kind;
    }
    return text;
}

const std::vector<std::string>& upgradeTypes() {
    using T = game::ShopItemType;
    static const std::vector<std::string> types = {
        T::ARCHER,      T::BRAWLER,       T::BLACK_MAGE,   T::SQUIDSWORTH,  T::DREAD_BACK, T::VUZE_DARIV,
        T::HEALER,      T::WIZARD,        T::NINJA,        T::NECROMANCER,  T::TANK,       T::VOODOO,
        T::ENGINEER,    T::DWARF,         T::STORM_KNIGHT, T::HEALTHY,      T::SPEED,      T::BODYSPRAY,
        T::NOTEWORTHY,  T::START_NOTES,   T::PARTY_ON,     T::ATTACK_BUFF,  T::SPEED_BUFF, T::DEFENCE_BUFF,
        T::TOWN_HEALTH, T::TOWN_BARRACKS, T::TOWN_COLLEGE, T::TOWN_FRIENDS, T::TOWN_PET,   T::TOWN_DRUNK,
    };
    return types;
}

}  // namespace

void addCardCommands(Driver& driver) {
    Registry& registry = driver.registry();
    registry.addCommand("cards", [](const Args& args) {
        if (args.size() != 1) {
            return false;
        }
        const auto& view = hearth::ViewManager::currentView();
        engine::Stage* stage = view ? view->stage() : nullptr;
        if (!stage) {
            throw Failure("cards: no screen is shown");
        }
        if (!host()) {
            host() = engine::make<CardHost>();
        }
        if (args[0] == "close") {
            host()->clear();
            host()->removeFromParent();
            return true;
        }
        stage->addChild(host());
        if (args[0] == "store") {
            host()->showStore(*stage);
        } else if (args[0] == "party") {
            host()->showParty(*stage);
        } else {
            throw Failure("cards: store, party or close, not " + args[0]);
        }
        return true;
    });
    registry.addField("shopTab", []() -> nlohmann::json {
        auto* panel = upgrades();
        if (!panel || !panel->currentTab()) {
            return nullptr;
        }
        if (panel->currentTab() == panel->heroButton().get()) {
            return "hero";
        }
        return panel->currentTab() == panel->supportButton().get() ? "town" : "units";
    });
    for (const std::string& type : upgradeTypes()) {
        registry.addField("level." + type, [type]() -> nlohmann::json {
            if (!game::GameModel::currentSave()) {
                return nullptr;
            }
            auto item = game::GameModel::getShopItem(type);
            return item ? nlohmann::json(item->currentLevel) : nlohmann::json(nullptr);
        });
    }
    registry.addField("goldenAxe", []() -> nlohmann::json {
        return game::GameModel::currentSave() ? nlohmann::json(game::GameModel::isGoldenAxeEnabled())
                                              : nlohmann::json(nullptr);
    });
    registry.addField("fourthSlot", []() -> nlohmann::json {
        const auto& save = game::GameModel::currentSave();
        return save ? nlohmann::json(save->is4thSlotUnlocked) : nlohmann::json(nullptr);
    });
    registry.addField("party", []() -> nlohmann::json {
        const auto& save = game::GameModel::currentSave();
        return save ? joined(save->lastLoadout) : nlohmann::json(nullptr);
    });
    registry.addField("partyCounter", []() -> nlohmann::json {
        auto* panel = loadout();
        return panel ? nlohmann::json(panel->counterText()) : nlohmann::json(nullptr);
    });
    registry.addField("openCard", []() -> nlohmann::json {
        if (auto* shop = dynamic_cast<screens::ShopScreen*>(hearth::ViewManager::currentView().get())) {
            if (shop->shopView() && shop->shopView()->selectedCard()) {
                return shop->shopView()->selectedCard()->type();
            }
        }
        return host() && host()->openCard() ? nlohmann::json(host()->openCard()->type()) : nlohmann::json(nullptr);
    });
    registry.addField("summons", []() -> nlohmann::json {
        auto* match = dynamic_cast<game::RiffwardenGame*>(game::Game::game);
        if (!match || !match->hud || !match->hud->soloButtons) {
            return nullptr;
        }
        std::vector<std::string> kinds;
        for (const auto& button : match->hud->soloButtons->unitButtons()) {
            kinds.push_back(button->followerType());
        }
        return joined(kinds);
    });
}

}  // namespace playtest
