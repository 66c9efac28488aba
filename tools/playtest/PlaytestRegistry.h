#pragma once
/// What a playtest script can read and do. The driver registers the commands and fields that need no game; the
/// game adds its own (click by name, match, spawn, slot, and fields such as gold or wave) when it boots under the
/// driver. A later command of the same name is tried first and may decline arguments it does not take.

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace playtest {

/// A script line that did not hold: the driver names the line and exits non-zero.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Args = std::vector<std::string>;

class Registry {
public:
    using Field = std::function<nlohmann::json()>;
    /// Runs the command; false when the arguments are not of its form.
    using Command = std::function<bool(const Args& args)>;

    /// A field keeps the place of the first of its name in `state`; a later one replaces its reading.
    void addField(const std::string& name, Field field);
    void addCommand(const std::string& name, Command command);

    bool hasField(const std::string& name) const;
    /// Throws Failure for a field nobody registered.
    nlohmann::json field(const std::string& name) const;
    /// Every field, in the order registered.
    nlohmann::ordered_json state() const;
    /// Throws Failure for an unknown command or arguments that no command of that name takes.
    void run(const std::string& name, const Args& args) const;

private:
    std::vector<std::pair<std::string, Field>> _fields;
    std::map<std::string, std::vector<Command>> _commands;
};

}  // namespace playtest
