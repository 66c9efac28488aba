#pragma once
/// Sharing on the mobile builds: a tweet through the platform's sheet with the web page as the fallback, a link
/// with a picture through the Facebook feed dialog after a login when needed, and the system share sheet. Two
/// signals tell that a post went through; the callers pay their rewards on them.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"

namespace game {

/// What sharing expects of the platform's plug-in.
class ISharingPlugin {
public:
    virtual ~ISharingPlugin() = default;
    virtual void initFacebook(const std::string& appId) = 0;
    virtual bool isTweetSheetAvailable() = 0;
    /// `image` names the picture the tweet carries, by its name in the game's atlases; empty for none. May throw;
    /// that counts as not opened.
    virtual void openTweetSheet(const std::string& message, const std::string& image) = 0;
    virtual bool isFacebookLoggedIn() = 0;
    virtual void loginFacebook(const std::vector<std::string>& permissions) = 0;
    virtual void openFeedDialog(const std::string& link, const std::string& picture) = 0;
    virtual void openShareSheet(const std::string& title, const std::string& message) = 0;
    virtual void restoreImmersive() = 0;

    engine::Signal<> tweetFinished;
    engine::Signal<> tweetCancelled;
    engine::Signal<int, std::string> facebookDialogFinished;  // error code, post id ("" without one)
    engine::Signal<> facebookDialogFailed;
    engine::Signal<std::string> facebookGraphResponse;  // the graph path
    engine::Signal<> facebookLoggedIn;
};

class Social {
public:
    static constexpr engine::Ms TWEET_SETTLE{1};
    static constexpr engine::Ms IMMERSIVE_DELAY{500};
    static inline const std::string TWITTER_WEB = "https://twitter.com/home?status=";

    /// `plugin` null: not supported (the desktop builds). `facebookAppId` empty turns only Facebook off.
    /// `openUrl` opens a page in the browser.
    static void init(std::shared_ptr<ISharingPlugin> plugin, const std::string& facebookAppId,
                     std::function<void(const std::string&)> openUrl);
    static bool isSupported() { return _supported; }
    static bool isTwitterAvailable();
    /// True when the sheet opened; false when the web page was opened instead, and `twitterCompleted` has then
    /// already been dispatched.
    static bool shareTwitter(const std::string& message, const std::string& image = {});
    static void shareFacebook(const std::string& linkUrl, const std::string& imageUrl);
    static void shareGeneric(const std::string& title, const std::string& message);
    /// The web page of a tweet, spaces written as "%20" and the other unsafe characters escaped.
    static std::string tweetPage(const std::string& message);

    static inline engine::Signal<> twitterCompleted;
    static inline engine::Signal<> facebookCompleted;

private:
    static void restoreImmersiveLater();

    static inline bool _supported = false;
    static inline bool _facebook = false;
    static inline bool _twitterCancelled = false;
    static inline std::shared_ptr<ISharingPlugin> _client;
    static inline std::shared_ptr<engine::Object> _owner;
    static inline std::optional<std::pair<std::string, std::string>> _queuedFacebook;
    static inline std::function<void(const std::string&)> _openUrl;
};

}  // namespace game
