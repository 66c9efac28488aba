/*
 * Reads and writes go through `instance`, which makes the store's client on demand, and a failing
 * store is logged instead of stopping the caller. `configure` has to come first, as without it no
 * client is made.
 */
#include "game/services/ICloud.h"

#include "engine/core/Log.h"
#include "game/services/ServiceGuard.h"

namespace game {

namespace {
// Holds no state: each mirror forwards to the static functions, so one made before `configure`
// still follows the later setup.
class Mirror final : public CloudSaves {
public:
    std::optional<std::string> getString(const std::string& key) override { return ICloud::getString(key); }
    void setString(const std::string& key, const std::string& text) override { ICloud::setString(key, text); }
};
}  // namespace

void ICloud::configure(bool onIOS, std::function<std::shared_ptr<ICloudStore>()> plugin, bool onWindows) {
    _onIOS = onIOS;
    _onWindows = onWindows;
    _plugin = std::move(plugin);
    // Dropping the client makes the next use build one with the new plug-in. A pointer from
    // `instance` should not be kept across this.
    _client = nullptr;
}

void ICloud::init() {
    if (_client || !_onIOS || !_plugin) {
        return;
    }
    try {
        // When the plug-in throws, the assignment does not happen and `_client` stays null, which
        // is what lets the next use try again.
        _client = _plugin();
    } catch (const std::exception& error) {
        if (!_onWindows) {
            engine::log("[iCloud] The store could not be made: {}", error.what());
        }
    }
}

ICloudStore* ICloud::instance() {
    if (!_client) {
        init();
    }
    return _client.get();
}

void ICloud::setString(const std::string& key, const std::string& value) {
    if (ICloudStore* store = instance()) {
        services::guarded("iCloud", "Writing " + key, [&] { store->setString(key, value); });
    }
}

std::optional<std::string> ICloud::getString(const std::string& key) {
    if (ICloudStore* store = instance()) {
        // A store that cannot be read holds nothing: the local saves stay in use.
        return services::answered<std::optional<std::string>>("iCloud", "Reading " + key, std::nullopt,
                                                              [&] { return store->getString(key); });
    }
    return std::nullopt;
}

std::shared_ptr<CloudSaves> ICloud::asCloudSaves() {
    return std::make_shared<Mirror>();
}

}  // namespace game
