/*
 * Worker threads take jobs from a shared queue, decode them without holding the lock and put the
 * results on a finished list. update() takes that list and tells the groups' listeners on the
 * thread that calls it. The mutex guards the queue, the widths, the finished list and the running
 * count, but not the list of groups, so load, update, finishAll and idle belong on one thread. A
 * group loaded with a width has at most that many files taken but not yet delivered.
 */
#include "engine/io/Loader.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Memory.h"

namespace engine {

std::string LoadResult::message() const {
    if (!error) {
        return {};
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return caught.what();
    } catch (...) {
        return path + ": failed";
    }
}

// A group without files counts as fully loaded, which also avoids dividing by zero.
double LoadGroup::progress() const {
    return _results.empty() ? 1.0 : static_cast<double>(_finished) / static_cast<double>(_results.size());
}

bool LoadGroup::failed() const {
    return std::any_of(_results.begin(), _results.end(), [](const LoadResult& r) { return !r.ok(); });
}

// Results are stored by index, so they keep the order of the requested paths. A listener of
// `loaded` may cancel the group, hence the test after that dispatch: no further signal follows
// then.
void LoadGroup::deliver(LoadResult result) {
    const std::size_t index = result.index;
    _results[index] = std::move(result);
    ++_finished;
    loaded.dispatch(_results[index]);
    if (_cancelled) {
        return;
    }
    progressed.dispatch(progress());
    if (done()) {
        complete();
    }
}

// Both deliver and update may get here for one group; the flag lets `completed` go out once.
void LoadGroup::complete() {
    if (!_completed) {
        _completed = true;
        completed.dispatch();
    }
}

Loader::Loader(int workers) {
    if (workers <= 0) {
        // The system may report 0 threads when it cannot tell; the clamp turns that into 2.
        workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 2, MAX_WORKERS);
    }
    for (int i = 0; i < workers; ++i) {
        _threads.emplace_back([this] { work(); });
    }
}

// Queued jobs are dropped, but a decode already under way runs to its end before the join returns.
Loader::~Loader() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _jobs.clear();
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) {
        thread.join();
    }
}

std::shared_ptr<LoadGroup> Loader::load(std::vector<std::string> paths, Decode decode, std::size_t width) {
    auto group = std::make_shared<LoadGroup>(paths.size());
    const std::uint64_t id = _nextGroup++;
    _groups.emplace_back(id, group);
    {
        std::lock_guard lock(_mutex);
        // The limit goes in under the same lock as the jobs, so no worker can see them without it.
        // A width of 0 means no limit.
        if (width != 0 && !paths.empty()) {
            _widths[id] = {.limit = width};
        }
        for (std::size_t i = 0; i < paths.size(); ++i) {
            _jobs.push_back({id, i, std::move(paths[i]), decode});
        }
    }
    _wake.notify_all();
    return group;
}

// Finds the oldest job whose group has room, passing over those of full groups so that they do not
// hold up others. Call it with the mutex held; the iterator is good only until the queue changes.
std::deque<Loader::Job>::iterator Loader::runnable() {
    return std::find_if(_jobs.begin(), _jobs.end(), [this](const Job& job) {
        auto width = _widths.find(job.group);
        return width == _widths.end() || width->second.outstanding < width->second.limit;
    });
}

void Loader::work() {
    std::unique_lock lock(_mutex);
    while (true) {
        std::deque<Job>::iterator next;
        _wake.wait(lock, [this, &next] {
            next = _stopping ? _jobs.end() : runnable();
            return _stopping || next != _jobs.end();
        });
        if (_stopping) {
            return;
        }
        Job job = std::move(*next);
        _jobs.erase(next);
        // The place stays taken until update() has handled the result, not just until the decode
        // ends.
        if (auto width = _widths.find(job.group); width != _widths.end()) {
            ++width->second.outstanding;
        }
        ++_running;
        lock.unlock();

        LoadResult result;
        result.index = job.index;
        result.path = job.path;
        // An exception leaving a thread's function would end the program, so each one is kept in
        // the result, wrapped with the path unless it is a FileError already.
        try {
            result.value = job.decode(job.path);
        } catch (const FileError&) {
            result.error = std::current_exception();
        } catch (const std::exception& error) {
            result.error = std::make_exception_ptr(FileError(job.path, error.what()));
        } catch (...) {
            result.error = std::make_exception_ptr(FileError(job.path, "failed to load"));
        }
        // The decoder's own state goes here, off the main thread.
        job.decode = nullptr;

        lock.lock();
        // The count falls and the result appears under one lock, so idle and finishAll never miss
        // a job in between.
        --_running;
        _finished.push_back({job.group, std::move(result)});
        _settled.notify_all();
    }
}

void Loader::update() {
    std::vector<Finished> arrived;
    {
        std::lock_guard lock(_mutex);
        arrived.swap(_finished);
    }
    if (arrived.empty() && _groups.empty()) {
        return;  // idle: most turns of the loop
    }
    // Files that finish together arrive in the order they were asked for, whatever the threads did.
    std::sort(arrived.begin(), arrived.end(), [](const Finished& a, const Finished& b) {
        return a.group != b.group ? a.group < b.group : a.result.index < b.result.index;
    });
    // Groups are looked up in a snapshot: a listener may start another load.
    auto groups = _groups;
    // One forward walk pairs results with groups: both run by rising id, since load appends groups
    // with growing ids and the results were just sorted.
    auto next = groups.begin();
    for (Finished& finished : arrived) {
        while (next != groups.end() && next->first < finished.group) {
            ++next;
        }
        if (next != groups.end() && next->first == finished.group && !next->second->cancelled()) {
            next->second->deliver(std::move(finished.result));
        }
    }
    // A group with a width takes its next files only once these have been taken up.
    bool widened = false;
    if (!arrived.empty()) {
        std::lock_guard lock(_mutex);
        for (const Finished& finished : arrived) {
            auto width = _widths.find(finished.group);
            if (width != _widths.end()) {
                // Results of cancelled groups are counted too, though they were not delivered;
                // their places would otherwise never come free.
                --width->second.outstanding;
                widened = true;
            }
        }
        std::erase_if(_widths, [this](const auto& entry) {
            return entry.second.outstanding == 0 &&
                   std::none_of(_jobs.begin(), _jobs.end(), [&](const Job& job) { return job.group == entry.first; });
        });
    }
    if (widened) {
        _wake.notify_all();
    }
    // A group without files gets no result that could complete it, so that happens here.
    for (auto& [id, group] : groups) {
        if (group->size() == 0 && !group->cancelled()) {
            group->complete();
        }
    }
    std::erase_if(_groups, [](const auto& entry) { return entry.second->done() || entry.second->cancelled(); });
    // The decoded files have been taken up; what decoding them cost is free again once the last group is in.
    if (!arrived.empty() && _groups.empty()) {
        returnFreedMemory();
    }
}

// Works in rounds, because a group with a width needs update() to free its places: five files with
// a width of 2 take rounds of 2, 2 and 1.
void Loader::finishAll() {
    // A listener may start another load; that one is finished too.
    while (true) {
        {
            std::unique_lock lock(_mutex);
            // Once no worker can take anything more, what has finished is the same whatever the threads did.
            _settled.wait(lock, [this] { return _running == 0 && runnable() == _jobs.end(); });
            if (_finished.empty() && _groups.empty()) {
                return;
            }
        }
        update();
    }
}

bool Loader::idle() const {
    std::lock_guard lock(_mutex);
    return _jobs.empty() && _running == 0 && _finished.empty() && _groups.empty();
}

}  // namespace engine
