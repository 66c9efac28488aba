#include "StageCommands.h"

#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "Driver.h"
#include "engine/display/ButtonBase.h"
#include "engine/display/Stage.h"
#include "engine/host/StageApp.h"

namespace playtest {

namespace {

/// Every object of that name on the stage, in the order drawn.
void named(engine::DisplayObject& object, const std::string& name, std::vector<engine::DisplayObject*>& found) {
    if (object.name() == name) {
        found.push_back(&object);
    }
    if (auto* container = dynamic_cast<engine::DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            named(*child, name, found);
        }
    }
}

engine::Point centre(const engine::DisplayObject& object) {
    const engine::Rect bounds = object.getBounds(nullptr);
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

/// Whether a click at the object's centre lands on it or inside it.
bool reachable(engine::Stage& stage, engine::DisplayObject& object) {
    if (object.stage() != &stage) {
        return false;
    }
    for (const engine::DisplayObject* at = stage.hitTest(centre(object)); at != nullptr; at = at->parent()) {
        if (at == &object) {
            return true;
        }
    }
    return false;
}

engine::DisplayObject& findControl(engine::Stage& stage, const std::string& word) {
    std::string name = word;
    std::size_t index = 1;
    if (const auto hash = word.rfind('#'); hash != std::string::npos && hash > 0) {
        name = word.substr(0, hash);
        const char* digits = word.data() + hash + 1;
        const auto [end, error] = std::from_chars(digits, word.data() + word.size(), index);
        if (error != std::errc() || end != word.data() + word.size() || index == 0) {
            throw Failure("not a control's name: " + word);
        }
    }
    std::vector<engine::DisplayObject*> found;
    named(stage, name, found);
    if (found.size() < index) {
        throw Failure("no control is called " + word);
    }
    engine::DisplayObject& control = *found[index - 1];
    if (!reachable(stage, control)) {
        throw Failure(word + " cannot be clicked: something else is hit at its centre");
    }
    return control;
}

/// The names that `click` reaches, in the order drawn: "NAME#2" where an earlier object of the same name is hidden
/// or covered, since `click NAME` would look for that one.
void controls(engine::DisplayObject& object, engine::Stage& stage, const IsControl& isControl, nlohmann::json& names,
              std::map<std::string, int>& seen) {
    if (!object.name().empty()) {
        const int index = ++seen[object.name()];
        if (isControl(object) && reachable(stage, object)) {
            names.push_back(index == 1 ? object.name() : object.name() + "#" + std::to_string(index));
        }
    }
    if (auto* container = dynamic_cast<engine::DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            controls(*child, stage, isControl, names, seen);
        }
    }
}

}  // namespace

bool isEngineButton(const engine::DisplayObject& object) {
    return dynamic_cast<const engine::ButtonBase*>(&object) != nullptr;
}

void addStageCommands(Driver& driver, engine::StageApp& app, const IsControl& isControl) {
    Registry& registry = driver.registry();
    // Declines two words, which the driver's own `click X Y` takes.
    registry.addCommand("click", [&registry, &app](const Args& args) {
        if (args.size() != 1) {
            return false;
        }
        engine::Stage& stage = app.stage();
        const engine::Point at = centre(findControl(stage, args[0]));
        registry.run("click", {std::to_string(at.x / stage.stageWidth()), std::to_string(at.y / stage.stageHeight())});
        return true;
    });
    registry.addField("controls", [&app, isControl] {
        nlohmann::json names = nlohmann::json::array();
        std::map<std::string, int> seen;
        controls(app.stage(), app.stage(), isControl, names, seen);
        return names;
    });
    registry.addField("drawCalls", [&app] { return app.drawCalls(); });
}

}  // namespace playtest
