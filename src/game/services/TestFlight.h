#pragma once
/// The hooks of a beta-testing service. No build has the service: every hook does nothing, and the calls stay in
/// place at their callers.

#include <string>

namespace game {

class TestFlight {
public:
    static constexpr bool isSupported = false;
    static void init(const std::string& /*iosToken*/, const std::string& /*androidToken*/, bool /*debugMode*/ = true) {}
    static void checkpoint(const std::string& /*name*/) {}
    static void submitFeedback(const std::string& /*name*/) {}
    static void log(const std::string& /*value*/) {}
};

}  // namespace game
