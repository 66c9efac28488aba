#pragma once
/// Background loading: a few worker threads read and decode files while the game goes on, and the results come
/// back on the main thread when the loop calls `update`. A group of files reports its progress from 0 to 1; each
/// file ends exactly once, with its value or with an error that names it, and the group completes exactly once.
/// The playtest's virtual clock calls `finishAll`, which waits for every file, so a script gives the same run.
/// A group may be given a width: no more of its files than that are decoded and waiting for delivery at once,
/// so that a group of large pictures never holds them all in memory together.

#include <any>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

/// Reads and decodes one file on a worker; it must not touch anything the main thread uses.
using Decode = std::function<std::any(const std::string& path)>;

/// One file's outcome.
struct LoadResult {
    std::size_t index = 0;  // in the group's list
    std::string path;
    std::any value;
    /// A FileError naming the file, or null on success.
    std::exception_ptr error;

    bool ok() const { return !error; }
    /// The error's message; empty on success.
    std::string message() const;
    template <class T>
    const T& as() const {
        return std::any_cast<const T&>(value);
    }
};

class LoadGroup {
public:
    /// Each file, once, in the order of the list among those finished together.
    Signal<const LoadResult&> loaded;
    /// After each file: the fraction finished.
    Signal<double> progressed;
    /// Once, after the last file.
    Signal<> completed;

    explicit LoadGroup(std::size_t size) : _results(size) {}
    std::size_t size() const { return _results.size(); }
    std::size_t finished() const { return _finished; }
    double progress() const;
    bool done() const { return _finished == _results.size(); }
    bool failed() const;
    /// In the order of the list; filled as the files arrive.
    const std::vector<LoadResult>& results() const { return _results; }

    /// Nothing more is delivered; files already decoding finish unseen.
    void cancel() { _cancelled = true; }
    /// Lets go of a file's value once a listener has taken what it needed from it.
    void release(std::size_t index) { _results.at(index).value.reset(); }
    bool cancelled() const { return _cancelled; }

private:
    friend class Loader;
    void deliver(LoadResult result);
    void complete();

    std::vector<LoadResult> _results;
    std::size_t _finished = 0;
    bool _cancelled = false;
    bool _completed = false;
};

class Loader {
public:
    static constexpr int MAX_WORKERS = 8;  // decoding is bounded by memory and the disk beyond this

    /// `workers` 0 takes the processor's count, at least 2.
    explicit Loader(int workers = 0);
    ~Loader();
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    /// `width` 0 lets every worker take the group's files; otherwise at most that many of them are decoding or
    /// decoded and not yet delivered at any moment.
    std::shared_ptr<LoadGroup> load(std::vector<std::string> paths, Decode decode, std::size_t width = 0);

    /// Delivers, on the calling thread, everything that has finished.
    void update();
    /// Waits until every file queued so far has been decoded and delivered. A group with a width is delivered a
    /// width at a time, each batch once the workers have taken all they may.
    void finishAll();
    /// No file is queued, decoding or waiting for delivery.
    bool idle() const;
    int workers() const { return static_cast<int>(_threads.size()); }

private:
    struct Job {
        std::uint64_t group;
        std::size_t index;
        std::string path;
        Decode decode;
    };
    struct Finished {
        std::uint64_t group;
        LoadResult result;
    };

    struct Width {
        std::size_t limit = 0;
        std::size_t outstanding = 0;  // decoding, or decoded and not delivered
    };

    void work();
    /// The first queued job whose group has room; `_jobs.end()` when none. Called under the lock.
    std::deque<Job>::iterator runnable();

    std::vector<std::thread> _threads;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _settled;
    std::deque<Job> _jobs;
    std::vector<Finished> _finished;
    std::size_t _running = 0;
    std::unordered_map<std::uint64_t, Width> _widths;
    bool _stopping = false;

    // Touched by the main thread only.
    std::uint64_t _nextGroup = 0;
    std::vector<std::pair<std::uint64_t, std::shared_ptr<LoadGroup>>> _groups;
};

}  // namespace engine
