/*
 * Passes sounds through a queue to one worker thread that decodes them, and hands the results to
 * the thread that calls `collect` or `wait`. One mutex guards the queue, the results, the working
 * count and the stop flag; decoding and the callbacks run without it. Data is settled or failed on
 * the collecting thread, not on the worker.
 */
#include "engine/audio/SoundLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Memory.h"

namespace engine {

// The thread is the last member declared, so the mutex, conditions and queue that `run` uses exist
// before it starts.
SoundLoader::SoundLoader() : _thread([this] { run(); }) {}

SoundLoader::~SoundLoader() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        // Files not yet begun are dropped; a decode under way still finishes before the join
        // returns.
        _queue.clear();
    }
    _wake.notify_all();
    _thread.join();
}

void SoundLoader::load(std::shared_ptr<SoundData> data) {
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(data));
    }
    _wake.notify_one();
}

// Also true while decoded files wait for `collect`.
bool SoundLoader::busy() const {
    std::lock_guard lock(_mutex);
    return !_queue.empty() || _working > 0 || !_done.empty();
}

void SoundLoader::collect(const std::function<void(SoundData&)>& settled) {
    std::vector<Result> done;
    {
        std::lock_guard lock(_mutex);
        done.swap(_done);
    }
    for (Result& result : done) {
        if (result.decoded) {
            result.data->settle(std::move(*result.decoded));
        } else {
            log("[Sound] {}", result.error);
            result.data->fail();
        }
        settled(*result.data);
    }
    if (done.empty()) {
        return;
    }
    bool drained = false;
    {
        std::lock_guard lock(_mutex);
        drained = _queue.empty() && _working == 0 && _done.empty();
    }
    // The mixer has copied the samples; what decoding them cost is free again once nothing is left to decode.
    if (drained) {
        returnFreedMemory();
    }
}

void SoundLoader::wait(const std::function<void(SoundData&)>& settled) {
    // Each file is taken in as soon as it is decoded, so that the samples of only one wait beside the mixer's.
    for (;;) {
        bool idle = false;
        {
            std::unique_lock lock(_mutex);
            _progress.wait(lock, [this] { return !_done.empty() || (_queue.empty() && _working == 0); });
            // Even when idle, the last results may still sit in `_done`, so they are collected
            // before returning.
            idle = _queue.empty() && _working == 0;
        }
        collect(settled);
        if (idle) {
            return;
        }
    }
}

void SoundLoader::run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_stopping) {
            return;
        }
        std::shared_ptr<SoundData> data = std::move(_queue.front());
        _queue.pop_front();
        ++_working;
        lock.unlock();
        Result result{data, std::nullopt, {}};
        try {
            result.decoded = SoundData::decode(data->path(), data->streamedFrom());
        } catch (const std::exception& error) {
            result.error = error.what();
        }
        lock.lock();
        // Adding the result and lowering the count under one lock keeps `wait` from seeing the
        // file as neither working nor done.
        _done.push_back(std::move(result));
        --_working;
        _progress.notify_all();
    }
}

}  // namespace engine
