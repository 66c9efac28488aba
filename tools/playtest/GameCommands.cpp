/*
 * Registers fields that report which screen is up, what lies over it and what the save data holds,
 * and a command that writes a prepared save into slot 1. The save has to be written before the
 * engine starts, because the game reads its saves at start-up; writeSlot refuses to run later.
 * Fields look up the current view or save anew at each read, so they follow the game from screen
 * to screen. A field that belongs to one screen or to a loaded save generally gives null while
 * that is absent.
 */
#include "GameCommands.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "Devices.h"
#include "Driver.h"
#include "app/Bootstrapper.h"
#include "app/GameData.h"
#include "app/Main.h"
#include "app/Startup.h"
#include "game/controls/KeyBindings.h"
#include "game/core/Sounds.h"
#include "game/model/GameModel.h"
#include "game/model/GameStats.h"
#include "game/model/SaveData.h"
#include "game/model/SaveGameData.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/focus/FocusManager.h"
#include "hearth/locale/Strings.h"
#include "hearth/views/ViewManager.h"
#include "screens/SceneLoader.h"
#include "screens/match/MatchScreen.h"
#include "screens/settings/DesktopSettingsView.h"
#include "screens/shop/ShopScreen.h"
#include "screens/title/SaveSlots.h"
#include "screens/title/TitleScreen.h"

namespace playtest {

namespace {

// Reads a whole number for a slot field, with the field's name kept for the message. An empty
// text, trailing characters as in "12a" and a value beyond int are refused; a negative number
// passes, so a caller with a lower bound has to check it.
int integer(const std::string& field, const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw Failure("slot: " + field + " is not a whole number: " + text);
    }
    return value;
}

// Takes the field's own word or "yes" for true and only "no" for false. Anything else throws, so
// that a misspelt value isn't read as false.
bool yes(const std::string& field, const std::string& text, const char* yesWord) {
    if (text == yesWord || text == "yes") {
        return true;
    }
    if (text == "no") {
        return false;
    }
    throw Failure("slot: " + field + " is " + yesWord + " or no, not " + text);
}

// Splits at the commas and drops empty items: "a,,b" gives a and b, and an empty text gives an
// empty list.
std::vector<std::string> list(const std::string& text) {
    std::vector<std::string> items;
    std::size_t at = 0;
    while (at <= text.size()) {
        // find returns npos after the last comma, and min turns that into the end of the text, so
        // the last item is cut like the others. Then `at` becomes size + 1 and the loop ends.
        const std::size_t comma = std::min(text.find(',', at), text.size());
        if (comma > at) {
            items.push_back(text.substr(at, comma - at));
        }
        at = comma + 1;
    }
    return items;
}

// Sets levels in the slot's purchases by type. Items are applied in the order given and a later
// one overwrites an earlier, so "max,TYPE:0" buys everything and then takes that one upgrade back
// to none.
void buyUpgrade(game::SaveGameData& slot, const std::string& item) {
    if (item == "max") {
        for (const auto& upgrade : game::GameModel::allShopItems) {
            slot.purchasesByType()[upgrade->type] = upgrade->numLevels;
        }
        return;
    }
    const std::size_t colon = item.find(':');
    const auto known = std::ranges::find_if(game::GameModel::allShopItems, [&](const auto& upgrade) {
        // The colon is tested first because substr with npos would return the whole item, and a
        // bare type without a level would then count as known.
        return colon != std::string::npos && upgrade->type == item.substr(0, colon);
    });
    if (known == game::GameModel::allShopItems.end()) {
        throw Failure("slot: upgrades takes max or TYPE:LEVEL of a shop upgrade, not " + item);
    }
    const int level = integer("upgrades", item.substr(colon + 1));
    // Both ends are allowed: an upgrade with 3 levels takes 0, 1, 2 or 3.
    if (level < 0 || level > (*known)->numLevels) {
        throw Failure("slot: " + (*known)->type + " has levels 0 to " + std::to_string((*known)->numLevels));
    }
    slot.purchasesByType()[(*known)->type] = level;
}

// Builds a new save in slot 1 from `field=value` arguments and writes it out. The order matters:
// the game data is read first, then the saves are loaded, the empty slot is put in place, the
// arguments fill it from left to right, and the file is written last. A bad argument throws before
// saveGame is reached. With no arguments the result is a fresh slot.
void writeSlot(const engine::Host& host, const Args& args) {
    if (app::Bootstrapper::engineStarted()) {
        throw Failure("slot: the game has read its saves already; write the slot before anything runs");
    }
    // The waves' unlocks and the upgrades' levels come from the tuning and the shop's catalogue.
    app::GameData::read(host.system().applicationFolder);
    game::GameModel::loadSaves(false);
    auto& root = *game::GameModel::gameSaves;
    // Replaces whatever slot 1 held, so nothing of an earlier run leaks into the test. The rest of
    // the root stays as loadSaves left it.
    root.slot1 = std::make_shared<game::SaveGameData>();
    game::GameModel::setCurrentSave(root.slot1);
    game::SaveGameData& slot = *root.slot1;
    // Has to come before the arguments are applied, since `waves` and `party` unlock units on top
    // of this first state.
    slot.initLockedUnits();
    for (const std::string& arg : args) {
        // Splits at the first equals sign, so a value may hold more of them. An empty value gets
        // through here and is left to the field: `party=` gives an empty party, while `gold=` is
        // refused as a number.
        const std::size_t equals = arg.find('=');
        if (equals == std::string::npos) {
            throw Failure("slot: not a field=value: " + arg);
        }
        const std::string field = arg.substr(0, equals);
        const std::string value = arg.substr(equals + 1);
        if (field == "gold") {
            slot.playerGold = integer(field, value);
        } else if (field == "waves") {
            // The model knows its device only once the game runs; the desktops are the devices made by "Linux".
            const bool desktop = host.system().manufacturer == simulatedDevice("desktop").manufacturer;
            const auto& bonuses = game::GameModel::waveBonusesFor(desktop);
            // The value is the number of waves done and the waves count from 0, so `waves=3`
            // completes 0, 1 and 2 and unlocks the unit that each of them brings, if it has one.
            // With 0 the loop does nothing.
            for (int wave = 0; wave < integer(field, value); ++wave) {
                slot.completeWave(wave, 1);
                const auto bonus = bonuses.find(wave);
                if (bonus != bonuses.end()) {
                    slot.unlockUnit(bonus->second);
                }
            }
        } else if (field == "games") {
            slot.stats->gamesStarted = integer(field, value);
        } else if (field == "tutorial") {
            slot.tutorialCompleted = yes(field, value, "done");
        } else if (field == "insane") {
            slot.insaneMode = yes(field, value, "yes");
        } else if (field == "party") {
            slot.lastLoadout = list(value);
            for (const std::string& kind : slot.lastLoadout) {
                // A party member has to be unlocked and marked as opened as well as listed, so
                // that the loadout doesn't name a unit the slot still holds locked.
                slot.unlockUnit(kind);
                slot.openedUnits[kind] = true;
            }
        } else if (field == "freed") {
            // Guests already let out of their cages, at their first level.
            for (const std::string& kind : list(value)) {
                // Stored in the same map that `upgrades` writes to, so if both name one kind, the
                // later argument decides its level.
                slot.purchasesByType()[kind] = 1;
            }
        } else if (field == "upgrades") {
            // `max` buys every level of everything; `TYPE:LEVEL` one upgrade's, after whatever came before.
            for (const std::string& item : list(value)) {
                buyUpgrade(slot, item);
            }
        } else {
            throw Failure("slot: no field is called " + field);
        }
    }
    // The game takes this slot as its current one at start-up without reading its purchases again: the shop's
    // records take their levels now.
    game::GameModel::setCurrentSave(root.slot1);
    if (!game::GameModel::saveGame()) {
        throw Failure("slot: the save file could not be written");
    }
    // The boot chooses the slot again once the strings are loaded, so that the shop's names are read in them.
    game::GameModel::setCurrentSave(nullptr);
}

// Names the screen by trying the view's class against the known ones. Without a view it is
// "splash" as long as the engine has started or a stage exists. A match screen reads as "story"
// while it has a story and as "match" otherwise, and a view of a class not tried here is "other".
nlohmann::json screenName() {
    const auto& view = hearth::ViewManager::currentView();
    if (!view) {
        return app::Bootstrapper::engineStarted() || app::Main::stage() != nullptr ? "splash" : nullptr;
    }
    if (dynamic_cast<screens::TitleScreen*>(view.get()) != nullptr) {
        return "title";
    }
    if (dynamic_cast<screens::ShopScreen*>(view.get()) != nullptr) {
        return "shop";
    }
    if (auto* match = dynamic_cast<screens::MatchScreen*>(view.get())) {
        return match->story() ? "story" : "match";
    }
    return "other";
}

/// What shows over the title: "profiles", "credits" or "settings"; "scene" once the scene stands with nothing
/// over it; null before the scene and off the title.
nlohmann::json titleOverlay() {
    const auto* title = dynamic_cast<screens::TitleScreen*>(hearth::ViewManager::currentView().get());
    if (title == nullptr || !title->titleScreen()) {
        return nullptr;
    }
    // The first overlay found is the one named, so profiles win over credits, and credits over
    // settings, if more than one is up.
    if (title->profiles()) {
        return "profiles";
    }
    if (title->creditsShown()) {
        return "credits";
    }
    if (title->settingsShown()) {
        return "settings";
    }
    return "scene";
}

/// The title scene while it stands, else null.
const screens::TitleScreenView* titleScene() {
    const auto* title = dynamic_cast<screens::TitleScreen*>(hearth::ViewManager::currentView().get());
    return title != nullptr ? title->titleScreen().get() : nullptr;
}

/// The three save slots: "normal", "insane" or null for an empty one.
nlohmann::json slots() {
    const auto& root = game::GameModel::gameSaves;
    if (!root) {
        return nullptr;
    }
    nlohmann::json list = nlohmann::json::array();
    // Slots are numbered from 1, so the first entry of the array is slot 1. An empty slot still
    // adds its null, which keeps each place in the array tied to its slot.
    for (int number = 1; number <= screens::SaveSlots::COUNT; ++number) {
        const auto record = screens::SaveSlots::get(*root, number);
        list.push_back(record ? nlohmann::json(record->insaneMode ? "insane" : "normal") : nlohmann::json(nullptr));
    }
    return list;
}

/// Which slot holds the current save, 1 to 3, or 0 for a current save outside the slots (one just deleted).
nlohmann::json currentSlot() {
    const auto& current = game::GameModel::currentSave();
    const auto& root = game::GameModel::gameSaves;
    if (!current || !root) {
        return nullptr;
    }
    for (int number = 1; number <= screens::SaveSlots::COUNT; ++number) {
        // Compares the pointers, not the contents, so two slots with equal progress aren't mixed
        // up. An empty slot can't match, because a null current save has already returned.
        if (screens::SaveSlots::get(*root, number) == current) {
            return number;
        }
    }
    return 0;
}

/// The shop on show, or null elsewhere.
screens::ShopScreen* shop() {
    return dynamic_cast<screens::ShopScreen*>(hearth::ViewManager::currentView().get());
}

// Adds the fields of the shop and the title scene, and a few of the save. Each reader looks its
// screen up again when it runs, so they can be registered before any screen exists.
void addShopFields(Registry& registry) {
    registry.addField("shopView", []() -> nlohmann::json {
        auto* screen = shop();
        return screen != nullptr ? nlohmann::json(screen->shopView()->currentView()) : nlohmann::json(nullptr);
    });
    registry.addField("levelSelect", []() -> nlohmann::json {
        auto* screen = shop();
        if (screen == nullptr) {
            return nullptr;
        }
        // A level select that hasn't been made counts as "closed", the same as one that is there
        // but not open.
        return screen->levelSelect() && screen->levelSelect()->isOpen() ? "open" : "closed";
    });
    registry.addField("endGameDialog", []() -> nlohmann::json {
        auto* screen = shop();
        if (screen == nullptr) {
            return nullptr;
        }
        const auto& dialog = screen->endGameDialog();
        // The dialog object may exist without being on show; having a parent is what makes it
        // "shown".
        return dialog && dialog->parent() != nullptr ? "shown" : "none";
    });
    registry.addField("keeper", []() -> nlohmann::json {
        auto* screen = shop();
        if (screen == nullptr || !screen->shopView()->oldMan()) {
            return nullptr;
        }
        return screen->shopView()->keeperAsleep() ? "asleep" : "awake";
    });
    // The keeper's hand and skull candle on show, his clip's and the loose stand-ins together.
    for (const auto& [field, piece] : {std::pair{"keeperHands", "hand_desk"}, std::pair{"keeperCandles", "skull"}}) {
        // One reader serves both fields. It copies `piece`, a pointer to a string literal that
        // lives as long as the program, so it stays good after the loop has ended.
        registry.addField(field, [piece]() -> nlohmann::json {
            auto* screen = shop();
            return screen != nullptr ? nlohmann::json(screen->shopView()->shownOnCounter(piece))
                                     : nlohmann::json(nullptr);
        });
    }
    // The bard's mouth on the title ("mad", "scared" or "none") and whether its golem has been found.
    registry.addField("titleMouth", []() -> nlohmann::json {
        const auto* scene = titleScene();
        if (scene == nullptr) {
            return nullptr;
        }
        // Scared is tested first and wins if both mouths are visible.
        return scene->mouthScared().visible() ? "scared" : scene->mouthMad().visible() ? "mad" : "none";
    });
    registry.addField("titleGolem", []() -> nlohmann::json {
        const auto* scene = titleScene();
        return scene != nullptr ? nlohmann::json(scene->golemParticlesEnabled() ? "found" : "hidden")
                                : nlohmann::json(nullptr);
    });
    registry.addField("card", []() -> nlohmann::json {
        auto* screen = shop();
        // A null screen leads to a null card, so one test below covers both a closed shop and a
        // shop with nothing selected.
        const screens::ShopCard* card = screen != nullptr ? screen->shopView()->selectedCard() : nullptr;
        return card != nullptr ? nlohmann::json(card->type()) : nlohmann::json(nullptr);
    });
    registry.addField("selectedWave", [] { return game::GameModel::selectedWave; });
    registry.addField("timePlayed", []() -> nlohmann::json {
        const auto stats = game::GameModel::gameStats();
        return stats ? nlohmann::json(stats->timePlayed) : nlohmann::json(nullptr);
    });
    registry.addField("endGameSeen", []() -> nlohmann::json {
        const auto& slot = game::GameModel::currentSave();
        return slot ? nlohmann::json(slot->isEndGameDialogComplete) : nlohmann::json(nullptr);
    });
}

}  // namespace

// Called with the driver and the game's main object, both of which have to outlive the registry's
// use: the `paused` and `slot` handlers keep references to main and to the host.
void addGameCommands(Driver& driver, app::Main& main) {
    Registry& registry = driver.registry();
    engine::TestHost& host = driver.host();
    registry.addField("screen", screenName);
    registry.addField("loading", [] { return screens::SceneLoader::isLoading(); });
    registry.addField("paused", [&main] { return main.paused(); });
    registry.addField("splash", []() -> nlohmann::json {
        const app::SplashLogo* logo = app::Bootstrapper::splash();
        if (logo == nullptr) {
            return nullptr;
        }
        // Only the maker's logo is animated, and that is how the two are told apart. Null means
        // that no logo is on show.
        return logo->animated() ? "maker" : "publisher";
    });
    registry.addField("focus", []() -> nlohmann::json {
        const auto focused = hearth::FocusManager::currentFocus();
        return focused ? nlohmann::json(focused->name()) : nlohmann::json(nullptr);
    });
    registry.addField("gold", []() -> nlohmann::json {
        // The current save is checked first, so that without one the field reads null and not an
        // amount.
        return game::GameModel::currentSave() ? nlohmann::json(game::GameModel::gold()) : nlohmann::json(nullptr);
    });
    registry.addField("overlay", titleOverlay);
    registry.addField("slots", slots);
    registry.addField("currentSlot", currentSlot);
    addShopFields(registry);
    registry.addField("booted", [] { return app::Startup::isCompleted(); });
    registry.addField("device", [] { return hearth::DeviceUtils::deviceName(); });
    registry.addField("language", [] { return hearth::Strings::currentLocale(); });
    // The desktop settings over the current screen, opened as the title's Settings opens them.
    registry.addCommand("settings", [](const Args& args) {
        const auto& view = hearth::ViewManager::currentView();
        if (!args.empty() || !view) {
            return false;
        }
        auto settings = engine::make<screens::DesktopSettingsView>();
        // Takes the size of the view it is added to, so that the settings cover the screen
        // beneath.
        settings->setSize(view->viewWidth(), view->viewHeight());
        view->addChild(settings);
        return true;
    });
    registry.addField("windowSize", []() -> nlohmann::json {
        const auto& saves = game::GameModel::gameSaves;
        return saves ? nlohmann::json(saves->currentWindowSize) : nlohmann::json(nullptr);
    });
    // This is the setting as the save data holds it, null until the saves are loaded; `musicMuted`
    // asks the sound group itself. A script can read both to see that a change of the setting has
    // reached the sound.
    registry.addField("muteMusic", []() -> nlohmann::json {
        const auto& saves = game::GameModel::gameSaves;
        return saves ? nlohmann::json(saves->muteMusic) : nlohmann::json(nullptr);
    });
    registry.addField("muteFx", []() -> nlohmann::json {
        const auto& saves = game::GameModel::gameSaves;
        return saves ? nlohmann::json(saves->muteFx) : nlohmann::json(nullptr);
    });
    registry.addField("musicMuted", [] { return game::Sounds::musicGroup().mute(); });
    registry.addField("keyMoveLeft", [] { return game::KeyBindings::getBindings("moveLeft"); });
    registry.addField("keyMoveRight", [] { return game::KeyBindings::getBindings("moveRight"); });
    registry.addField("keySummon1", [] { return game::KeyBindings::getBindings("summon1"); });
    // Reports success whenever writeSlot returns, because that function throws for each argument
    // it refuses and for a failed write.
    registry.addCommand("slot", [&host](const Args& args) {
        writeSlot(host, args);
        return true;
    });
}

}  // namespace playtest
