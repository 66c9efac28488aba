#pragma once
/// What the game model asks of its neighbours, each through the smallest interface: the sound catalogue (music
/// level, fades, jingles, mutes), the platform's save mirrors (the local object store of mobile builds and the
/// cloud key of iOS) and the input layer's settings. Each may be absent; the model then does without.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class SaveData;

class ModelSounds {
public:
    static inline const std::string STORE_UPGRADE_SOLO = "storeUpgradeSolo";
    static inline const std::string STORE_UPGRADE_SOLO2 = "storeUpgradeSolo2";
    static inline const std::string STORE_UPGRADE_COINS = "storeUpgradeCoins";

    virtual ~ModelSounds() = default;
    /// 1 morning to 4 night.
    virtual void setMusicLevel(int level) = 0;
    virtual void fadeMusic(double endVolume) = 0;
    virtual void play(const std::string& id) = 0;
    /// Applies the root's music and effect mutes.
    virtual void updateMutes(const SaveData& root) = 0;
};

/// The mobile platforms' local object store "riffwarden": the saved root as the AMF3 bytes of one property.
class LocalSaves {
public:
    virtual ~LocalSaves() = default;
    virtual std::optional<std::vector<std::uint8_t>> get(const std::string& property) = 0;
    virtual void set(const std::string& property, const std::vector<std::uint8_t>& bytes) = 0;
    virtual void flush() = 0;
};

/// The cloud key-value store of iOS.
class CloudSaves {
public:
    virtual ~CloudSaves() = default;
    virtual std::optional<std::string> getString(const std::string& key) = 0;
    virtual void setString(const std::string& key, const std::string& text) = 0;
};

}  // namespace game
