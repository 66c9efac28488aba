/*
 * Keeps the store client and everything tied to it in one static state that all the methods share.
 * init() fills that state, connects the client's answers to onResponse() and starts the API. From
 * then on each answer runs through logResponse(), which writes it to the log, asks the client for
 * details where the answer carries only a code, and dispatches the overlay signals. reset()
 * empties the state again, and init() calls it first, so a second start begins afresh.
 */
#include "game/services/Steamworks.h"

#include <sstream>
#include <typeinfo>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "game/services/ServiceGuard.h"

namespace game {

namespace {
constexpr const char* OVERLAY_DIALOG = "FOO";
constexpr const char* TAG = "Steamworks";

// All that one run of the client needs. The signals sit behind pointers so that their absence can
// tell that init() has not run.
struct State {
    std::shared_ptr<ISteamService> service;
    std::unique_ptr<engine::Signal<>> opened;
    std::unique_ptr<engine::Signal<>> closed;
    std::shared_ptr<engine::Object> owner;
    std::string userId;
    std::uint32_t appId = 0;
    std::string referenceBoard;
};

// Built on the first call rather than at program start, so it does not depend on the order in
// which static objects of other units are set up.
State& state() {
    static State s;
    return s;
}

/// A value of the client's data, as text, with the name of its type.
std::pair<std::string, std::string> describe(const std::any& value) {
    // The pointer form of any_cast gives null on another type instead of throwing, which lets the
    // types be tried in turn. The match is exact: a float or a C string fits none of them and ends
    // as "[object]".
    if (const auto* text = std::any_cast<std::string>(&value)) {
        return {"String", *text};
    }
    if (const auto* whole = std::any_cast<int>(&value)) {
        return {"int", std::to_string(*whole)};
    }
    if (const auto* real = std::any_cast<double>(&value)) {
        // A stream prints six significant digits by default, so 0.5 stays "0.5" while 1234567.0
        // becomes "1.23457e+06".
        std::ostringstream out;
        out << *real;
        return {"Number", out.str()};
    }
    if (const auto* flag = std::any_cast<bool>(&value)) {
        return {"Boolean", *flag ? "true" : "false"};
    }
    return {"Object", "[object]"};
}

void logEntries(const std::map<std::string, std::any>& data) {
    for (const auto& [key, value] : data) {
        const auto [type, text] = describe(value);
        engine::log("[{}] {} => {}", type, key, text);
    }
}

// Entries come out in key order, as the map is sorted: a=1 and b=2 give "{a=1,b=2}", and an empty
// map gives "{}".
std::string dataText(const std::map<std::string, std::any>& data) {
    std::string text;
    for (const auto& [key, value] : data) {
        text += (text.empty() ? "" : ",") + key + "=" + describe(value).second;
    }
    return "{" + text + "}";
}

// Checks that finding a board by name leads back to the same handle. The first successful answer
// becomes the reference and its details are logged; later ones are only compared with it, and a
// mismatch changes nothing but the log.
void onLeaderboardFound(ISteamService& service, int result) {
    State& s = state();
    const std::string found = service.findLeaderboardResult();
    engine::log("RESPONSE_OnFindLeaderboad: {}, result: {}", result, found);
    if (result != STEAM_RESULT_OK) {
        engine::log("RESPONSE_OnFindLeaderboad: FAILED!");
        return;
    }
    if (!s.referenceBoard.empty()) {
        engine::log("findLeaderboardResult() == {}", found);
        if (found != s.referenceBoard) {
            engine::log("FAILURE: findOrCreateLeaderboard() returned different leaderboard");
        }
        // Returning here keeps the check finite: without it each answer would send another find,
        // whose answer would send the next.
        return;
    }
    s.referenceBoard = found;
    const std::string name = service.leaderboardName(found);
    engine::log("findLeaderboardResult() == {}", found);
    engine::log("getLeaderboardName(...) == {}", name);
    engine::log("getLeaderboardEntryCount(...) == {}", service.leaderboardEntryCount(found));
    engine::log("getLeaderboardSortMethod(...) == {}", service.leaderboardSortMethod(found));
    engine::log("getLeaderboardDisplayType(...) == {}", service.leaderboardDisplayType(found));
    // Asks for the same board again by the name just read; that answer arrives as a new response
    // and takes the comparing branch above.
    engine::log("findOrCreateLeaderboard(...) == {}", service.findLeaderboard(name) ? "true" : "false");
}
}  // namespace

// A false result does not mean an empty state. The signals exist in every case, and a client that
// was made but did not start is still handed out by service().
bool Steamworks::init(engine::Stage& stage, const std::function<std::shared_ptr<ISteamService>()>& plugin) {
    State& s = state();
    reset();
    s.service = plugin ? services::answered<std::shared_ptr<ISteamService>>(TAG, "Making the client", nullptr, plugin)
                       : nullptr;
    // Both signals are made before the listener is connected, because logResponse() dereferences
    // them without a test when an overlay notice arrives.
    s.opened = std::make_unique<engine::Signal<>>();
    s.closed = std::make_unique<engine::Signal<>>();
    s.owner = engine::make<engine::Object>();
    if (!s.service) {
        engine::log("STEAMWORKS API is NOT available");
        return false;
    }
    // Connected before start(), so an answer given while the API starts is already heard.
    s.service->response.add(s.owner.get(), &Steamworks::onResponse);
    services::guarded(TAG, "Keeping the stage drawn", [&] { s.service->keepRedrawing(stage); });
    // The try covers the whole start: a throw from start(), from either id or from the stats
    // request is logged and counts as not started.
    try {
        if (!s.service->start()) {
            engine::log("STEAMWORKS API is NOT available");
            return false;
        }
        engine::log("STEAMWORKS API is available");
        s.userId = s.service->userId();
        engine::log("STEAMWORKS USER: {}", s.userId);
        s.appId = s.service->appId();
        engine::log("STEAMWORKS REQUEST STATS");
        s.service->requestStats();
        return true;
    } catch (const std::exception& error) {
        engine::log("*** ERROR ***");
        engine::log(error.what());
        engine::log("{}: {}\n    at the store client's start", typeid(error).name(), error.what());
        return false;
    }
}

void Steamworks::showOverlay() {
    State& s = state();
    if (!s.service) {
        engine::log("[Steamworks] showOverlay Failed.");
        return;
    }
    engine::log("[Steamworks] Activate overlay... {} ", OVERLAY_DIALOG);
    services::guarded(TAG, "The overlay", [&s] { s.service->activateOverlay(OVERLAY_DIALOG); });
}

void Steamworks::exit() {
    State& s = state();
    if (!s.service) {
        return;
    }
    engine::log("Exiting application, cleaning up");
    // Only the client is told to clean up. The state keeps its pointer, so service() does not turn
    // null until reset().
    services::guarded(TAG, "Letting the client go", [&s] { s.service->dispose(); });
}

void Steamworks::reset() {
    State& s = state();
    // Assigning a fresh state destroys the signals, so references from overlayOpened() and
    // overlayClosed() must not be kept across this call, and listeners have to be added anew after
    // the next init().
    s = State{};
}

ISteamService* Steamworks::service() {
    return state().service.get();
}

engine::Signal<>& Steamworks::overlayOpened() {
    if (!state().opened) {
        throw engine::Error("[Steamworks] The overlay's signals exist only once the client was started");
    }
    return *state().opened;
}

engine::Signal<>& Steamworks::overlayClosed() {
    if (!state().closed) {
        throw engine::Error("[Steamworks] The overlay's signals exist only once the client was started");
    }
    return *state().closed;
}

bool Steamworks::started() {
    // Tells that init() has run, not that the API runs: it is true even when no client could be
    // made.
    return state().opened != nullptr;
}

void Steamworks::onResponse(SteamResponse kind, int result, const std::map<std::string, std::any>& data) {
    // An answer that the client cannot explain further stops where it stands; the game goes on.
    services::guarded(TAG, "Reading an answer", [&] { logResponse(kind, result, data); });
}

void Steamworks::logResponse(SteamResponse kind, int result, const std::map<std::string, std::any>& data) {
    State& s = state();
    engine::log("[SteamWorks] Response... ");
    switch (kind) {
        case SteamResponse::UserStatsReceived:
            engine::log("RESPONSE_OnUserStatsReceived: {}", dataText(data));
            engine::log("PARSE StatsReceived: ");
            logEntries(data);
            return;
        case SteamResponse::UserStatsStored:
            engine::log("RESPONSE_OnUserStatsStored: {}", result);
            return;
        case SteamResponse::AchievementStored:
            engine::log("RESPONSE_OnAchievementStored: {}", result);
            logEntries(data);
            return;
        case SteamResponse::LeaderboardFound:
            // onResponse() is public and can be called with no client in place, so the client is
            // tested before it is asked for more.
            if (s.service) {
                onLeaderboardFound(*s.service, result);
            }
            return;
        case SteamResponse::LeaderboardScoreUploaded: {
            engine::log("RESPONSE_OnUploadLeaderboardScore: {}", result);
            if (result != STEAM_RESULT_OK || !s.service) {
                engine::log("FAILED!");
                return;
            }
            // The answer itself brings only a result code; score and ranks have to be fetched from
            // the client, and only after a success.
            const SteamUploadResult upload = s.service->uploadScoreResult();
            engine::log("uploadLeaderboardScoreResult() == {}", upload.success ? "true" : "false");
            engine::log("success: {}, score: {}, changed: {}, rank: {} -> {}", upload.success, upload.score,
                        upload.changed, upload.previousGlobalRank, upload.newGlobalRank);
            return;
        }
        case SteamResponse::OverlayActivated:
            engine::log("OVERLAY ACTIVATED: {}", result == STEAM_RESULT_OK ? "ON" : "OFF");
            // Result 1 means the overlay opened; any other value counts as closed.
            if (result == STEAM_RESULT_OK) {
                s.opened->dispatch();
            } else {
                s.closed->dispatch();
            }
            return;
    }
    // Each case above returns, so this line is reached only by a kind without a case, such as the
    // number 5, which the enum skips.
    engine::log("STEAMresponse type:{} response:{}", static_cast<int>(kind), result);
}

}  // namespace game
