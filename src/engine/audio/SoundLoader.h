#pragma once
/// Decodes sound files on a thread of its own, so that registering a sound returns at once. Finished files are
/// collected on the loop's thread by `collect`.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/SoundData.h"

namespace engine {

class SoundLoader {
public:
    SoundLoader();
    ~SoundLoader();
    SoundLoader(const SoundLoader&) = delete;
    SoundLoader& operator=(const SoundLoader&) = delete;

    void load(std::shared_ptr<SoundData> data);
    /// Settles every file decoded since the last call, on the caller's thread; `settled` then sees each one.
    void collect(const std::function<void(SoundData&)>& settled);
    /// Files queued or being decoded.
    bool busy() const;
    /// Blocks until every queued file is decoded, then collects them.
    void wait(const std::function<void(SoundData&)>& settled);

private:
    struct Result {
        std::shared_ptr<SoundData> data;
        std::optional<SoundData::Decoded> decoded;
        std::string error;
    };

    void run();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _progress;  // a file is decoded, or none is left
    std::deque<std::shared_ptr<SoundData>> _queue;
    std::vector<Result> _done;
    int _working = 0;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace engine
