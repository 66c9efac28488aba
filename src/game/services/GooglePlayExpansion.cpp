/*
 * Asks the downloader for its status and lets the answer steer the rest: a main file that is
 * present ends the step, a build that cannot use the download skips it, and otherwise the download
 * starts under a timer. A finished download leads back to the same status question, so it is the
 * file's presence that counts. The endings meet in `complete`, and `_completeHandler` doubles as
 * the mark that the step is still running.
 */
#include "game/services/GooglePlayExpansion.h"

#include "engine/core/Log.h"
#include "game/services/ServiceGuard.h"

namespace game {

namespace {
constexpr const char* TAG = "GooglePlayExpansion";
}  // namespace

void GooglePlayExpansion::configure(bool supported, std::function<std::shared_ptr<IExpansionFiles>()> plugin,
                                    std::string publicKey, std::function<bool()> isRetina) {
    // `plugin` is tested before the next line moves it away.
    _supported = supported && plugin != nullptr;
    _plugin = std::move(plugin);
    _publicKey = std::move(publicKey);
    _isRetina = std::move(isRetina);
}

void GooglePlayExpansion::load(std::function<void()> completeHandler) {
    engine::log("[GooglePlayExpansion] Google Play Expansions Loading: ...");
    // Stored before the client is asked anything, since `onStatus` ignores an answer while no
    // handler is set.
    _completeHandler = std::move(completeHandler);
    _owner = engine::make<engine::Object>();
    // The download listeners get an owner of their own, so they can be taken off without losing
    // the status listener.
    _downloadOwner = engine::make<engine::Object>();
    _files = _plugin ? services::answered<std::shared_ptr<IExpansionFiles>>(TAG, "Making the client", nullptr, _plugin)
                     : nullptr;
    if (!_files) {
        complete();
        return;
    }
    _files->status.add(_owner.get(), &GooglePlayExpansion::onStatus);
    // A client that cannot answer lets the start-up go on with the standard pictures.
    if (!services::guarded(TAG, "Asking for the files", [] { _files->requestStatus(FILE_VERSION, FILE_VERSION); })) {
        complete();
    }
}

void GooglePlayExpansion::onStatus(const std::string& status, bool main, bool patch) {
    engine::log("Status: {} main: {} patch: {}", status, main, patch);
    // An empty handler means the step has ended, so a status that arrives after the timeout starts
    // no new download.
    if (!_completeHandler) {
        return;
    }
    if (main) {
        engine::log("[GooglePlayExpansion] Expansions Loading: COMPLETE");
        complete();
        return;
    }
    // Without the store's key no download can be checked: the standard pictures serve.
    if (!(_isRetina && _isRetina()) || _publicKey.empty()) {
        engine::log("[GooglePlayExpansion] Expansions Loading: SKIPPED");
        complete();
        return;
    }
    // This limits only the wait for the first progress report: 6000 ms without one end the step,
    // while a report at 5000 ms cancels the timer for the rest of the download.
    _timeout = engine::after(_owner.get(), TIMEOUT, [] {
        _timeout = 0;
        engine::log("[GooglePlayExpansion] Expansions Loading: TIMEOUT");
        complete();
    });
    engine::log("[GooglePlayExpansion] Start Download... (timeout = {}s)", TIMEOUT.count() / 1000);
    _files->progress.add(_downloadOwner.get(), [](double percent) {
        engine::log("[GooglePlayExpansion] Download Progress: {}", percent);
        engine::cancel(_timeout);
        _timeout = 0;
    });
    _files->state.add(_downloadOwner.get(), &GooglePlayExpansion::onState);
    if (!services::guarded(
            TAG, "The download", [] { _files->startDownload(_publicKey); }, services::Words::Kept)) {
        complete();
    }
}

void GooglePlayExpansion::onState(const std::string& state) {
    engine::log("[GooglePlayExpansion] Download State: {}", state);
    if (state == "Completed") {
        // Both listeners go before the status is asked again: if the main file is still absent,
        // `onStatus` starts another download and adds them anew.
        _files->progress.removeOwner(_downloadOwner.get());
        _files->state.removeOwner(_downloadOwner.get());
        if (!services::guarded(TAG, "Asking for the files",
                               [] { _files->requestStatus(FILE_VERSION, FILE_VERSION); })) {
            complete();
        }
    } else if (state == "Failed") {
        engine::log("[GooglePlayExpansion] Failed");
        complete();
    } else if (state == "Failed_Internet") {
        engine::log("[GooglePlayExpansion] No internet connection");
        complete();
    } else if (state == "Paused") {
        engine::log("[GooglePlayExpansion] Paused");
        services::guarded(TAG, "Resuming the download", [] { _files->resumeDownload(); });
    }
}

void GooglePlayExpansion::complete() {
    // The handler is taken out and the member cleared before the call, so a second ending finds
    // nothing to run and the handler may itself call `load`. The explicit null is needed because a
    // moved-from `std::function` has no specified content.
    std::function<void()> handler = std::move(_completeHandler);
    _completeHandler = nullptr;
    engine::cancel(_timeout);
    _timeout = 0;
    if (handler) {
        handler();
    }
}

}  // namespace game
