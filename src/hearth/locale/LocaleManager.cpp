/*
 * Reads queued string files one at a time and answers text lookups from the parsed result.
 * addRequiredBundles fills the queue, loadNext starts a read for the front entry, and finish
 * removes that entry, schedules the next read and reports to the caller. The front entry stays
 * queued while its file is read, which is how the answer finds its bundle again. getString depends
 * only on what parse has stored so far, so it can be called while files are still loading.
 */
#include "hearth/locale/LocaleManager.h"

#include <memory>

namespace hearth {

namespace {
constexpr auto NEXT_FILE_DELAY = engine::Ms{1};

std::string trim(const std::string& text) {
    const char* space = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(space);
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// Turns the two characters backslash and "n" into one line feed. The search resumes one past the
// replacement.
std::string unescapeLineBreaks(std::string value) {
    for (std::size_t at = value.find("\\n"); at != std::string::npos; at = value.find("\\n", at + 1)) {
        value.replace(at, 2, "\n");
    }
    return value;
}
}  // namespace

void LocaleManager::addRequiredBundles(const std::vector<Bundle>& bundles,
                                       std::function<void(bool)> onRequiredComplete) {
    struct Group {
        std::size_t left;
        bool allLoaded = true;
        std::function<void(bool)> complete;
    };
    // Shared by the callbacks of all bundles in this call, so it lives until the last of them has
    // run. A failed file clears allLoaded but the remaining ones are still read.
    auto group = std::make_shared<Group>(Group{bundles.size(), true, std::move(onRequiredComplete)});
    if (bundles.empty()) {
        group->complete(true);
        return;
    }
    // Must be taken before the entries are pushed. If work is under way, the running read or the
    // pending timer gets to the new entries by itself.
    const bool idle = _queue.empty() && !_reading;
    for (const auto& bundle : bundles) {
        _queue.push_back({bundle, [group](const std::string&, const std::string&, bool success) {
                              group->allLoaded = group->allLoaded && success;
                              if (--group->left == 0 && group->complete) {
                                  group->complete(group->allLoaded);
                              }
                          }});
    }
    if (idle) {
        loadNext();
    }
}

void LocaleManager::loadNext() {
    // A direct call can come while the timer is still waiting; cancelling it leaves a single
    // pending start at most.
    if (_pendingStart != 0) {
        engine::cancel(_pendingStart);
        _pendingStart = 0;
    }
    if (_queue.empty() || _reading) {
        return;
    }
    _reading = true;
    const Bundle& bundle = _queue.front().bundle;
    const std::string path = _folder + "/locale/" + bundle.locale + "/" + bundle.bundleName + ".txt";
    // The reader may answer after this manager is gone, so the callback checks this before it
    // touches any member.
    std::weak_ptr<Object> alive = weakSelf();
    try {
        _reader(path, [this, alive](bool ok, std::string text) {
            if (alive.expired()) {
                return;
            }
            if (ok) {
                try {
                    const Bundle& loaded = _queue.front().bundle;
                    parse(loaded.locale, loaded.bundleName, text);
                } catch (const std::exception&) {
                    ok = false;
                }
            }
            finish(ok);
        });
    } catch (const std::exception&) {
        finish(false);
    }
}

// Each answer takes the front entry off the queue, so a read must be answered exactly once or
// results go to the wrong bundle.
void LocaleManager::finish(bool success) {
    Entry entry = std::move(_queue.front());
    _queue.pop_front();
    _reading = false;
    // The timer lets the call stack unwind between files, even when the reader answers at once.
    _pendingStart = engine::after(this, NEXT_FILE_DELAY, [this] {
        _pendingStart = 0;
        loadNext();
    });
    // Runs last, with the queue and flags already settled, because the callback may add more
    // bundles.
    entry.done(entry.bundle.locale, entry.bundle.bundleName, success);
}

void LocaleManager::parse(const std::string& locale, const std::string& bundleName, const std::string& text) {
    std::map<std::string, std::string> entries;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        // A value ends at a second "="; the rest of the line is dropped.
        const std::size_t second = line.find('=', equals + 1);
        const std::string value =
            line.substr(equals + 1, second == std::string::npos ? std::string::npos : second - equals - 1);
        // Trimming comes after unescaping, so written line breaks at either end of a value are
        // removed too, as is the "\r" of a Windows line end.
        entries[trim(line.substr(0, equals))] = trim(unescapeLineBreaks(value));
    }
    // Replaces the whole bundle; keys from an earlier parse of it don't survive.
    _bundles[locale][bundleName] = std::move(entries);
}

std::string LocaleManager::getString(const std::string& bundleName, const std::string& key,
                                     const std::vector<std::string>& parameters) const {
    for (const auto& locale : localeChain) {
        auto language = _bundles.find(locale);
        if (language == _bundles.end()) {
            continue;
        }
        auto bundle = language->second.find(bundleName);
        if (bundle == language->second.end()) {
            continue;
        }
        auto entry = bundle->second.find(key);
        if (entry == bundle->second.end()) {
            continue;
        }
        std::string value = entry->second;
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            const std::string placeholder = "{" + std::to_string(i) + "}";
            // Searching on behind the inserted text keeps a parameter that contains its own
            // placeholder from looping forever. Parameters go in by rising index, so a "{1}"
            // brought in by parameter 0 is still replaced in the next round.
            for (std::size_t at = value.find(placeholder); at != std::string::npos;
                 at = value.find(placeholder, at + parameters[i].size())) {
                value.replace(at, placeholder.size(), parameters[i]);
            }
        }
        return value;
    }
    return {};
}

}  // namespace hearth
