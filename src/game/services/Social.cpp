/*
 * Shares through the platform plug-in, with a browser page as the fallback for tweets. `init`
 * hooks listeners onto the plug-in's signals, and these turn its results into `twitterCompleted`
 * and `facebookCompleted`. A Facebook share without a login is parked and sent again by the login
 * listener.
 */
#include "game/services/Social.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Timers.h"
#include "game/services/ServiceGuard.h"

namespace game {

namespace {
constexpr const char* TAG = "Share";
}  // namespace

void Social::init(std::shared_ptr<ISharingPlugin> plugin, const std::string& facebookAppId,
                  std::function<void(const std::string&)> openUrl) {
    _client = std::move(plugin);
    _supported = _client != nullptr;
    _facebook = _supported && !facebookAppId.empty();
    _twitterCancelled = false;
    _queuedFacebook.reset();
    // Set before the return for a missing plug-in, because the browser fallback in `shareTwitter`
    // works without one.
    _openUrl = std::move(openUrl);
    _owner = engine::make<engine::Object>();
    if (!_client) {
        return;
    }
    if (_facebook &&
        !services::guarded(
            TAG, "Facebook's start", [&] { _client->initFacebook(facebookAppId); }, services::Words::Kept)) {
        _facebook = false;
    }
    const engine::Object* owner = _owner.get();
    _client->tweetFinished.add(owner, [] {
        // The flag is read only after the delay, so a cancel signal that comes shortly after the
        // finish signal still prevents the completion.
        engine::after(_owner.get(), TWEET_SETTLE, [] {
            if (!_twitterCancelled) {
                twitterCompleted.dispatch();
            }
        });
        restoreImmersiveLater();
    });
    _client->tweetCancelled.add(owner, [] { _twitterCancelled = true; });
    _client->facebookDialogFinished.add(owner, [](int errorCode, const std::string& postId) {
        // Both conditions must hold: code 0 with an empty post id does not count as shared.
        if (errorCode == 0 && !postId.empty()) {
            facebookCompleted.dispatch();
        }
    });
    _client->facebookGraphResponse.add(owner, [](std::string path) {
        if (path == "me/photos") {
            facebookCompleted.dispatch();
        }
    });
    _client->facebookLoggedIn.add(owner, [] {
        if (_queuedFacebook) {
            // The pair is copied out and the queue emptied before the call, since `shareFacebook`
            // queues the share again if the login is still not reported.
            const auto [link, picture] = *_queuedFacebook;
            _queuedFacebook.reset();
            shareFacebook(link, picture);
        }
    });
}

bool Social::isTwitterAvailable() {
    return _client && services::answered(TAG, "Asking for the tweet sheet", false,
                                         [] { return _client->isTweetSheetAvailable(); });
}

// Percent-encodes byte by byte, so a UTF-8 character becomes several escapes: "Hi é!" gives
// "Hi%20%C3%A9!". The cast to unsigned matters because `std::isalnum` is undefined for negative
// values.
std::string Social::tweetPage(const std::string& message) {
    std::string escaped;
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~' || c == '!' || c == '?' || c == ':' ||
            c == '/' || c == ',') {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return TWITTER_WEB + escaped;
}

// True means the sheet opened and completion follows by signal. False means the fallback ran, and
// `twitterCompleted` has already been dispatched when the call returns, even with no `_openUrl`
// set.
bool Social::shareTwitter(const std::string& message, const std::string& image) {
    _twitterCancelled = false;
    bool opened = false;
    if (isTwitterAvailable()) {
        try {
            _client->openTweetSheet(message, image);
            opened = true;
        } catch (const std::exception& error) {
            engine::log("[Share] The tweet sheet did not open: {}", error.what());
        }
    }
    if (opened) {
        return true;
    }
    if (_openUrl) {
        _openUrl(tweetPage(message));
    }
    twitterCompleted.dispatch();
    return false;
}

void Social::shareFacebook(const std::string& linkUrl, const std::string& imageUrl) {
    if (!_client || !_facebook) {
        return;
    }
    if (!services::answered(TAG, "Asking for Facebook's login", false, [] { return _client->isFacebookLoggedIn(); })) {
        // Queued before the login starts, so the share is in place whenever the login signal
        // comes. There is one slot: a second share replaces the first.
        _queuedFacebook = std::pair{linkUrl, imageUrl};
        services::guarded(TAG, "Facebook's login", [] { _client->loginFacebook({"user_photos", "publish_actions"}); });
        return;
    }
    services::guarded(TAG, "Facebook's feed dialog", [&] { _client->openFeedDialog(linkUrl, imageUrl); });
    restoreImmersiveLater();
}

void Social::shareGeneric(const std::string& title, const std::string& message) {
    engine::log("[Share] Sharing: {} {}", title, message);
    if (_client) {
        services::guarded(TAG, "The share sheet", [&] { _client->openShareSheet(title, message); });
    }
}

void Social::restoreImmersiveLater() {
    engine::after(_owner.get(), IMMERSIVE_DELAY, [] {
        // Checked again when the timer fires, as `init` may have set a null client in the
        // meantime.
        if (_client) {
            services::guarded(TAG, "Full screen", [] { _client->restoreImmersive(); });
        }
    });
}

}  // namespace game
