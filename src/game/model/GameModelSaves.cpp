/*
 * Keeps the save root in step between memory, the save file, the mobile local store and the cloud
 * key. Loading picks one root from these sources, or creates one on a first boot, then applies its
 * settings and makes a slot current. Saving encodes the root in memory and writes it to the stores
 * that the platform has. The root's save count links the two: each save raises it, and loading
 * compares it to choose between the device's root and the cloud's. The device record must be
 * filled in before the first use, because it decides the path and the sources.
 */
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "game/model/GameModel.h"
#include "game/model/SaveFormat.h"
#include "game/services/Analytics.h"
#include "hearth/locale/Strings.h"

namespace game {

namespace {

const std::string SAVE_FILE = "saves.dat";
const std::string LOCAL_PROPERTY = "gameSaves";
const std::string CLOUD_KEY = "saves";
const std::string ANDROID_PREFIX = "com.quillforge.";
const std::string ANDROID_FOLDER = "com.quillforge";
constexpr int CLOUD_AFTER_SAVES = 5;  // the first saves of a new install are not worth mirroring

// On Android with a documents folder, the app id loses its prefix and names a subfolder:
// "com.quillforge.demo" gives com.quillforge/demo/saves.dat under that folder. An id without the
// prefix is used whole.
std::filesystem::path findSaveFile() {
    const ModelDevice& device = GameModel::device;
    if (device.onAndroid && !device.documentsFolder.empty()) {
        std::string name = device.appId;
        if (name.starts_with(ANDROID_PREFIX)) {
            name.erase(0, ANDROID_PREFIX.size());
        }
        return device.documentsFolder / ANDROID_FOLDER / name / SAVE_FILE;
    }
    return engine::Paths::get().storage / SAVE_FILE;
}

std::string slotText(const std::shared_ptr<SaveGameData>& slot) {
    if (!slot) {
        return "null";
    }
    SaveData holder;
    // The JSON writer takes a whole root, so the slot is lent to a temporary one; the pointer is
    // shared and the slot is not copied.
    holder.slot1 = slot;
    return SaveFormat::toJson(holder)["slot1"].dump();
}

}  // namespace

SaveFile& GameModel::store() {
    // The path is worked out once, so a later change to the device record does not move a store
    // that already exists.
    if (!_saveFile) {
        _saveFile = std::make_unique<SaveFile>(findSaveFile());
    }
    return *_saveFile;
}

const std::filesystem::path& GameModel::saveFile() {
    return store().path();
}

void GameModel::useSaveFile(std::filesystem::path path, std::shared_ptr<SaveFile::Disk> disk) {
    _saveFile = std::make_unique<SaveFile>(std::move(path), std::move(disk));
}

// An absent store, an absent property and bytes that fail to decode all give null, which sends
// loadSaves on to the save file.
std::shared_ptr<SaveData> GameModel::readLocalSaves() {
    if (!localSaves) {
        return nullptr;
    }
    try {
        if (auto bytes = localSaves->get(LOCAL_PROPERTY)) {
            return SaveFormat::decode(*bytes);
        }
    } catch (const std::exception& error) {
        engine::log("[GameModel] Error Loading Save Data: {}", error.what());
    }
    return nullptr;
}

std::shared_ptr<SaveData> GameModel::readCloudSaves(const std::shared_ptr<SaveData>& root) {
    if (!cloudSaves) {
        return root;
    }
    std::optional<std::string> text = cloudSaves->getString(CLOUD_KEY);
    std::shared_ptr<SaveData> copy;
    if (text) {
        engine::log("[iCloud] Save Found...");
        try {
            copy = std::make_shared<SaveData>();
            copy->parse(*text);
            engine::log("[iCloud] Save Parsed. slot1 = {}", slotText(copy->slot1));
        } catch (const std::exception& error) {
            // The copy exists before parsing starts, so it must be dropped here or a half-read
            // root could win below.
            copy = nullptr;
        }
    }
    if (!copy) {
        engine::log(text ? "[iCloud] ERROR parsing save " : "[iCloud] WARNING: no Save found.");
        return root;
    }
    // A tie goes to the cloud: with 7 saves on both sides the copy is used, while 8 here against 7
    // there keeps the device's root.
    if (!root || root->saveCount <= copy->saveCount) {
        engine::log("[iCloud] Save Found. NumSaves: {}", copy->saveCount);
        return copy;
    }
    engine::log("[iCloud] Skipping save Data because it's too old.");
    return root;
}

void GameModel::loadSaves(bool loadCurrentSave) {
    SaveFormat::classes();
    // On the desktop a root already in memory is reused, so a repeated call does not read the file
    // again.
    std::shared_ptr<SaveData> root = device.onDesktop ? gameSaves : readLocalSaves();
    if (!root) {
        SaveFile::Loaded loaded = store().load();
        if (loaded.outcome == SaveFile::Outcome::Loaded) {
            root = loaded.root;
        } else if (loaded.outcome == SaveFile::Outcome::Damaged) {
            engine::log("[GameModel] Error Loading Save Data: {}", loaded.error);
            // A damaged file yields a fresh root with an empty first slot, so the first-boot
            // branch below is not taken.
            root = std::make_shared<SaveData>();
            root->slot1 = std::make_shared<SaveGameData>();
        }
    }
    if (device.onIOS) {
        root = readCloudSaves(root);
    }
    gameSaves = root;
    if (!gameSaves) {
        gameSaves = std::make_shared<SaveData>();
        engine::log("[GameModel] Unable to find save file.");
        firstBoot = true;
        saveGame();
        Analytics::newInstall();
    } else {
        gameSaves->initLockedUnits();
    }
    if (!loadCurrentSave) {
        return;
    }
    gameSaves->checkInsaneMode(device.onSteam);
    if (applyInvertYAxis) {
        applyInvertYAxis(gameSaves->invertYAxis);
    }
    if (gameSaves->localeOverride) {
        hearth::Strings::setLocaleOverride(*gameSaves->localeOverride);
    }
    // A slot that is already current survives a reload; only without one is the first slot chosen.
    if (!_currentSave) {
        setCurrentSave(gameSaves->slot1);
        saveGame();
    }
    if (_currentSave) {
        engine::log("[GameModel] Save Loaded. Player Gold = {}", _currentSave->playerGold);
        engine::log("LOADING: {}", fmt::join(_currentSave->lastLoadout, ","));
        _currentSave->checkAllComplete();
    }
    if (sounds) {
        sounds->updateMutes(*gameSaves);
    }
}

bool GameModel::saveGame() {
    if (!gameSaves) {
        return false;
    }
    gameSaves->version = device.appVersion;
    // The count rises before encoding so that the written copies carry the new number. It stays
    // raised when a write fails.
    ++gameSaves->saveCount;
    try {
        engine::Bytes bytes = SaveFormat::encode(*gameSaves);
        if (!device.onDesktop && localSaves) {
            try {
                localSaves->set(LOCAL_PROPERTY, bytes);
                localSaves->flush();
            } catch (const std::exception& error) {
                engine::log("[GameModel] Error Saving to the local store: {}", error.what());
            }
        }
        const bool saved = store().save(bytes);
        // The sixth save is the first one mirrored, and the mirror is written even when the file
        // write reported failure.
        if (gameSaves->saveCount > CLOUD_AFTER_SAVES && cloudSaves) {
            engine::log("[iCloud] Writing Saves. NumSaves: {}", gameSaves->saveCount);
            cloudSaves->setString(CLOUD_KEY, SaveFormat::toJson(*gameSaves).dump());
        }
        return saved;
    } catch (const std::exception& error) {
        // Nothing of a save may stop the boot, a wave or the pause dialog; the next save tries again.
        engine::log("[GameModel] Error Saving: {}", error.what());
        return false;
    }
}

}  // namespace game
