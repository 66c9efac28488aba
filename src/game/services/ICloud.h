#pragma once
/// The iOS cloud key-value store that the saves are mirrored into. The store's client is made at first use on iOS
/// and never elsewhere; a failed making is tried again at the next use. Without a client every call is silent.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/model/ModelServices.h"

namespace game {

/// What the mirror expects of the platform's key-value store.
class ICloudStore {
public:
    virtual ~ICloudStore() = default;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual std::optional<std::string> getString(const std::string& key) = 0;
};

class ICloud {
public:
    /// `onIOS` false: nothing is ever made. `plugin` makes the client and may throw; null: this build links none.
    static void configure(bool onIOS, std::function<std::shared_ptr<ICloudStore>()> plugin, bool onWindows = false);
    static void init();
    /// The client, made first when absent; null without one.
    static ICloudStore* instance();
    static void setString(const std::string& key, const std::string& value);
    static std::optional<std::string> getString(const std::string& key);
    /// The mirror as the game model reads and writes it.
    static std::shared_ptr<CloudSaves> asCloudSaves();

private:
    static inline bool _onIOS = false;
    static inline bool _onWindows = false;
    static inline std::function<std::shared_ptr<ICloudStore>()> _plugin;
    static inline std::shared_ptr<ICloudStore> _client;
};

}  // namespace game
