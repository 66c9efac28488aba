/*
 * Runs a script line by line and turns errors the app reports into failures of the line that
 * caused them. The relay stands between host and app and stores reported errors in the driver's
 * list, which checkErrors empties by throwing. Commands come from the registry and advance the app
 * through step, runFor or settle.
 */
#include "Driver.h"

#include <iostream>
#include <sstream>

#include "EngineCommands.h"

namespace playtest {

/// Passes every hook on to the app, and keeps the errors it lets escape.
class Driver::Relay final : public engine::HostApp {
public:
    // Keeps a reference to a list that Driver constructs after the relay, so this constructor must
    // not read or fill it.
    Relay(engine::HostApp& app, std::vector<std::string>& errors) : _app(app), _errors(errors) {}

    void frame(engine::Ms elapsed) override { _app.frame(elapsed); }
    void render() override { _app.render(); }
    void key(engine::KeyEvent& event) override { _app.key(event); }
    void pointer(const engine::PointerEvent& event) override { _app.pointer(event); }
    void pointerLeft() override { _app.pointerLeft(); }
    void wheel(const engine::WheelEvent& event) override { _app.wheel(event); }
    void focus(bool focused) override { _app.focus(focused); }
    void resize(const engine::Letterbox& letterbox) override { _app.resize(letterbox); }
    bool quit() override { return _app.quit(); }
    void error(std::string_view where, const std::exception& error) override {
        // The app handles its error first; the text is then copied, so it outlasts the exception.
        _app.error(where, error);
        _errors.push_back(std::string(where) + ": " + error.what());
    }

private:
    engine::HostApp& _app;
    std::vector<std::string>& _errors;
};

Args words(const std::string& line) {
    Args result;
    std::istringstream stream(line);
    std::string word;
    while (stream >> word) {
        // Only a word's first character counts: "wait 5 # pause" gives "wait" and "5", while "a#b"
        // stays whole.
        if (word.front() == '#') {
            break;
        }
        result.push_back(word);
    }
    return result;
}

Driver::Driver(engine::TestHost& host, engine::HostApp& app)
    : _host(host), _relay(std::make_unique<Relay>(app, _errors)) {
    _host.setApp(_relay.get());
    addEngineCommands(*this);
}

Driver::~Driver() {
    // Detaches the host before the relay is destroyed, since the host outlives the driver and
    // would keep a dangling pointer.
    _host.setApp(nullptr);
}

int Driver::run(std::istream& script, const std::string& name) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        try {
            runLine(line);
        } catch (const std::exception& error) {
            std::cerr << name << ":" << number << ": " << line << "\n    " << error.what() << "\n";
            return 1;
        }
        // Quitting ends the script with success, though an error thrown by the same line has
        // already returned 1.
        if (_host.quitting()) {
            break;
        }
    }
    return 0;
}

void Driver::runLine(const std::string& line) {
    Args args = words(line);
    if (args.empty()) {
        return;
    }
    const std::string command = args.front();
    args.erase(args.begin());
    _registry.run(command, args);
    checkErrors();
}

void Driver::step() {
    // A hook must not add another hook, because growing the vector would invalidate this loop.
    for (const auto& hook : _frameHooks) {
        hook();
    }
    _host.step();
    checkErrors();
}

void Driver::runFor(engine::Ms duration) {
    // The end is fixed up front and whole frames are run: with 20 ms frames, 50 ms takes three and
    // ends at 60. Zero or a negative duration runs none.
    const engine::Ms end = _host.time().now() + duration;
    while (_host.time().now() < end && !_host.quitting()) {
        step();
    }
}

void Driver::settle() {
    _host.pumpEvents();
    checkErrors();
}

void Driver::checkErrors() {
    if (!_errors.empty()) {
        // Copied before the list is cleared; later errors are dropped with it, so they cannot fail
        // a following line.
        const std::string first = _errors.front();
        _errors.clear();
        throw Failure("uncaught error in " + first);
    }
}

}  // namespace playtest
