/*
 * Registers read-only fields on the driver's registry that report the shop, the save and the
 * running match as JSON. The lambdas look up the current view, slot or match when a field is read,
 * so nothing here is cached between reads. A field answers null when what it looks at is absent,
 * and lists of kinds go out as one comma-joined string. Career.cpp reads some of these fields to
 * steer its play.
 */
#include "CardCommands.h"

#include <memory>
#include <string>

#include "Driver.h"
#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "game/hud/GameHud.h"
#include "game/hud/SoloButton.h"
#include "game/hud/SoloButtons.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "game/model/ShopItemType.h"
#include "hearth/views/ViewManager.h"
#include "screens/shop/ShopScreen.h"
#include "screens/shop/ShopScreenView.h"
#include "screens/shop/cards/ShopLoadoutPanel.h"
#include "screens/shop/cards/ShopUpgradePanel.h"

namespace playtest {
namespace {
// The cast gives null while another view, or none, is current, and the panel getters below pass
// that null on. The pointer is borrowed from the screen, so use it at once and don't keep it.
screens::ShopScreenView* shopView() {
    auto* shop = dynamic_cast<screens::ShopScreen*>(hearth::ViewManager::currentView().get());
    return shop != nullptr ? shop->shopView().get() : nullptr;
}

screens::ShopUpgradePanel* upgrades() {
    auto* view = shopView();
    return view != nullptr ? view->upgrades().get() : nullptr;
}

screens::ShopLoadoutPanel* loadout() {
    auto* view = shopView();
    return view != nullptr ? view->loadout().get() : nullptr;
}

nlohmann::json joined(const std::vector<std::string>& kinds) {
    std::string text;
    for (const std::string& kind : kinds) {
        // The comma goes in front of each word but the first: "a" and "b" give "a,b".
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
    registry.addField("shopTab", []() -> nlohmann::json {
        auto* panel = upgrades();
        // A panel may exist before a tab is chosen, which also reads as null.
        if (!panel || !panel->currentTab()) {
            return nullptr;
        }
        if (panel->currentTab() == panel->heroButton().get()) {
            return "hero";
        }
        // Whatever is neither the hero nor the support button counts as units. Career::openTab
        // compares these three words, so both places must change together.
        return panel->currentTab() == panel->supportButton().get() ? "town" : "units";
    });
    for (const std::string& type : upgradeTypes()) {
        // The type is captured by value, since the lambda runs after this loop is over.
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
        // An empty loadout gives an empty string, while null means that no slot is loaded.
        return save ? joined(save->lastLoadout) : nlohmann::json(nullptr);
    });
    registry.addField("partyCounter", []() -> nlohmann::json {
        auto* panel = loadout();
        return panel ? nlohmann::json(panel->counterText()) : nlohmann::json(nullptr);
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
        // Career::playMatch splits this string at its commas.
        return joined(kinds);
    });
}

}  // namespace playtest
