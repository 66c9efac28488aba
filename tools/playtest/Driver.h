#pragma once
/// Runs a playtest script against the app under a test host: one command a line, `#` comments. Time moves only
/// when a command runs frames, by exactly one frame interval a frame. Any error that escapes the app fails the
/// line that was running, as does a check that does not hold.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "PlaytestRegistry.h"
#include "engine/host/TestHost.h"

namespace playtest {

class Driver {
public:
    /// Drives `app` (the game, or a stand-in) on `host`; the driver sits between them to catch its errors.
    Driver(engine::TestHost& host, engine::HostApp& app);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    engine::TestHost& host() { return _host; }
    Registry& registry() { return _registry; }

    /// Runs every line; returns the exit status, after naming a failed line on standard error.
    int run(std::istream& script, const std::string& name);

    /// Runs frames until the clock has moved on by `duration`, failing at the first error.
    void runFor(engine::Ms duration);
    /// Runs one frame, after the hooks.
    void step();
    /// Runs `hook` before every frame, where a player would act between two frames.
    void addFrameHook(std::function<void()> hook) { _frameHooks.push_back(std::move(hook)); }
    /// Handles what is waiting in SDL's queue without letting time pass, failing at the first error.
    void settle();
    /// Fails with the first error the app let escape since the last check.
    void checkErrors();

private:
    class Relay;

    void runLine(const std::string& line);

    engine::TestHost& _host;
    std::unique_ptr<Relay> _relay;
    Registry _registry;
    std::vector<std::string> _errors;
    std::vector<std::function<void()>> _frameHooks;
};

/// Splits a line into words, dropping a `#` comment (a word that starts with `#`).
Args words(const std::string& line);

}  // namespace playtest
