#pragma once
/// The outside pages that the title opens in the browser: the maker's social pages and the four pages of the
/// credits. They are build settings, empty by default, and an empty one opens nothing.

#include <functional>
#include <string>

namespace screens {

struct TitleLinks {
    std::string facebook;
    std::string twitter;
    /// The credits: the maker's site, and the games that lent the party its three guests.
    std::string makerSite;
    std::string squidsworthSite;
    std::string dreadbackPage;
    std::string meatSite;

    /// What this build opens; the start-up fills it in.
    static TitleLinks& pages();
    /// How the host opens a page in the browser; none opens nothing.
    static inline std::function<void(const std::string& url)> openUrl;

    static void open(const std::string& url) {
        if (!url.empty() && openUrl) {
            openUrl(url);
        }
    }
};

inline TitleLinks& TitleLinks::pages() {
    static TitleLinks built;
    return built;
}

}  // namespace screens
