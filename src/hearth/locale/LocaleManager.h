#pragma once
/// Loads the string files one after another and looks texts up along the chain of languages, best first.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Timers.h"

namespace hearth {

class LocaleManager : public engine::Object {
public:
    /// Reads a whole text file and answers once, with success and the text. It may answer later.
    using TextReader = std::function<void(const std::string& path, std::function<void(bool, std::string)> done)>;
    using BundleDone = std::function<void(const std::string& locale, const std::string& bundle, bool success)>;

    struct Bundle {
        std::string locale;
        std::string bundleName;
        bool useLinebreak = true;
    };

    /// `folder` holds "locale/<code>/<bundle>.txt".
    LocaleManager(std::string folder, TextReader reader) : _folder(std::move(folder)), _reader(std::move(reader)) {}

    std::vector<std::string> localeChain;

    /// Queues the bundles in order; `onRequiredComplete` runs once after the last, true only if all loaded.
    void addRequiredBundles(const std::vector<Bundle>& bundles, std::function<void(bool)> onRequiredComplete);
    /// The first language of the chain with the key gives the text, even an empty one; "{0}" and on take the
    /// parameters. No language with the key gives the empty text.
    std::string getString(const std::string& bundleName, const std::string& key,
                          const std::vector<std::string>& parameters = {}) const;

    /// Fills a language's bundle from the text of its file; the last occurrence of a key wins.
    void parse(const std::string& locale, const std::string& bundleName, const std::string& text);

private:
    struct Entry {
        Bundle bundle;
        std::function<void(const std::string&, const std::string&, bool)> done;
    };
    void loadNext();
    void finish(bool success);

    std::string _folder;
    TextReader _reader;
    std::map<std::string, std::map<std::string, std::map<std::string, std::string>>> _bundles;
    std::deque<Entry> _queue;
    bool _reading = false;
    engine::TimerId _pendingStart = 0;
};

}  // namespace hearth
