/*
 * Loads the controller table in one pass and later answers which model fits a pad's name. `retain`
 * strips the block comments, parses the JSON, tests each platform's filters and has `parseModel`
 * build the models of those that pass; `modelFor` searches that result, so no JSON is needed after
 * loading. Order matters: `ordered_json` keeps entries as written, and the first fit wins. Broken
 * structure throws engine::Error, while a missing single text or number becomes empty or NaN.
 */
#include "hearth/input/ControllerTable.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/host/SystemInfo.h"
#include "hearth/input/KeyNames.h"

namespace hearth {

// The embedded bytes of controllers.json, written by the build.
extern const unsigned char CONTROLLER_TABLE_BYTES[];
extern const std::size_t CONTROLLER_TABLE_SIZE;

namespace {
using Json = nlohmann::ordered_json;

constexpr const char* FALLBACK_MODEL = "xbox360";

// A missing key, or a value that is not an array, gives an empty list, which `passes` takes as no
// restriction. A filter must therefore be written as a list even for one string.
std::vector<std::string> strings(const Json& owner, const char* key) {
    std::vector<std::string> list;
    if (auto found = owner.find(key); found != owner.end() && found->is_array()) {
        for (const Json& item : *found) {
            if (!item.is_string()) {
                throw engine::Error(std::string("the controller table's \"") + key +
                                    "\" lists something that is not a text");
            }
            list.push_back(item.get<std::string>());
        }
    }
    return list;
}

double number(const Json& owner, const char* key) {
    auto found = owner.find(key);
    return found != owner.end() && found->is_number() ? found->get<double>() : engine::NaN;
}

std::string text(const Json& owner, const char* key) {
    auto found = owner.find(key);
    return found != owner.end() && found->is_string() ? found->get<std::string>() : std::string();
}

/// An empty filter passes; otherwise one of its strings must occur in the value.
bool passes(const std::vector<std::string>& filter, const std::string& value) {
    return filter.empty() || std::any_of(filter.begin(), filter.end(), [&](const std::string& part) {
               return value.find(part) != std::string::npos;
           });
}

// An empty "filters" object is enough and fits everything. The result refers into `entry`, so the
// parsed JSON must outlive it.
const Json& filtersOf(const Json& entry, const std::string& id) {
    auto found = entry.find("filters");
    if (found == entry.end() || !found->is_object()) {
        throw engine::Error("the controller table's " + id + " has no filters");
    }
    return *found;
}

std::shared_ptr<const AutoGamepadInfo> parseModel(const std::string& id, const Json& entry) {
    auto model = std::make_shared<AutoGamepadInfo>();
    model->id = id;
    model->nameFilter = strings(filtersOf(entry, id), "name");
    if (auto controls = entry.find("controls"); controls != entry.end()) {
        for (const auto& [raw, mapping] : controls->items()) {
            if (mapping.contains("target")) {
                model->controls[raw] = {text(mapping, "target"), engine::NaN, engine::NaN, number(mapping, "min"),
                                        number(mapping, "max")};
            } else if (auto targets = mapping.find("targets"); targets != mapping.end() && targets->is_array()) {
                // Here "min" and "max" of a target are the raw part it reads, and those of the
                // mapping are the output shared by all targets. With 0 and 1 on the mapping, a
                // target of 0 to -1 turns a raw -0.5 into 0.5 through `mapRange`.
                auto& split = model->controlsSplit[raw];
                for (const Json& target : *targets) {
                    split.push_back({text(target, "target"), number(target, "min"), number(target, "max"),
                                     number(mapping, "min"), number(mapping, "max")});
                }
            }
        }
    }
    if (auto keys = entry.find("keys"); keys != entry.end() && keys->is_array()) {
        for (const Json& key : *keys) {
            model->keys.push_back({text(key, "target"), KeyNames::keyCode(text(key, "code")),
                                   KeyNames::keyLocation(text(key, "location")), number(key, "min"),
                                   number(key, "max")});
        }
    }
    return model;
}
}  // namespace

ControllerSystem ControllerSystem::of(const engine::SystemInfo& system) {
    auto sdl = system.buildProperties.find("sdl");
    return {system.manufacturer, system.os, sdl != system.buildProperties.end() ? "SDL " + sdl->second : "SDL"};
}

std::string_view ControllerTable::shipped() {
    return {reinterpret_cast<const char*>(CONTROLLER_TABLE_BYTES), CONTROLLER_TABLE_SIZE};
}

std::string ControllerTable::stripComments(std::string_view text) {
    std::string result;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find("/*", at);
        const std::size_t close = open == std::string_view::npos ? open : text.find("*/", open + 2);
        if (close == std::string_view::npos) {
            result.append(text.substr(at));
            break;
        }
        result.append(text.substr(at, open - at));
        at = close + 2;
    }
    return result;
}

std::vector<AutoPlatformInfo> ControllerTable::retain(std::string_view text, const ControllerSystem& system) {
    Json root;
    try {
        root = Json::parse(stripComments(text));
    } catch (const Json::exception& error) {
        throw engine::Error(std::string("the controller table is not JSON: ") + error.what());
    }
    std::vector<AutoPlatformInfo> kept;
    auto platforms = root.find("platforms");
    if (platforms == root.end() || !platforms->is_object()) {
        throw engine::Error("the controller table has no platforms");
    }
    for (const auto& [id, entry] : platforms->items()) {
        const Json& filters = filtersOf(entry, id);
        AutoPlatformInfo platform{
            id, strings(filters, "manufacturer"), strings(filters, "os"), strings(filters, "version"), {}};
        if (!passes(platform.manufacturerFilter, system.manufacturer) || !passes(platform.osFilter, system.os) ||
            !passes(platform.versionFilter, system.version)) {
            // Skipping before the models are parsed means a bad model of another system cannot
            // stop the load; the filters of every platform are still checked.
            continue;
        }
        if (auto gamepads = entry.find("gamepads"); gamepads != entry.end()) {
            for (const auto& [modelId, model] : gamepads->items()) {
                platform.gamepads.push_back(parseModel(modelId, model));
            }
        }
        kept.push_back(std::move(platform));
    }
    return kept;
}

std::shared_ptr<const AutoGamepadInfo> ControllerTable::modelFor(const std::vector<AutoPlatformInfo>& platforms,
                                                                 const std::string& deviceName) {
    // Matching is by substring and case counts: "Pad" fits "USB Pad 2" but not "gamepad". A model
    // with no name filter fits every pad, so it hides all models after it, including those of
    // later platforms.
    for (const AutoPlatformInfo& platform : platforms) {
        for (const auto& model : platform.gamepads) {
            if (passes(model->nameFilter, deviceName)) {
                return model;
            }
        }
    }
    engine::log("[ActionBinder] The controller table has no data for \"{}\"", deviceName);
    // The fallback waits until every name filter has failed, so its place in the table does not
    // matter. It must belong to a kept platform to be found.
    for (const AutoPlatformInfo& platform : platforms) {
        for (const auto& model : platform.gamepads) {
            if (model->id == FALLBACK_MODEL) {
                return model;
            }
        }
    }
    return nullptr;
}

double ControllerTable::mapRange(double value, double inputFrom, double inputTo, double targetFrom, double targetTo) {
    // Avoids dividing by zero. NaN ends are not equal and pass this test, so a caller must first
    // replace them with the raw control's real range.
    if (inputFrom == inputTo) {
        return targetFrom;
    }
    const double mapped = targetFrom + (value - inputFrom) / (inputTo - inputFrom) * (targetTo - targetFrom);
    // The ends are sorted because a target may run backwards. For 1.5 read from 0 to 1 onto 1 to
    // 0, `mapped` is -0.5 and the clamp gives 0.
    return engine::clamp(mapped, std::min(targetFrom, targetTo), std::max(targetFrom, targetTo));
}

}  // namespace hearth
