/*
 * Registers the script vocabulary that needs no game, as closures in the driver's registry.
 * Commands read their words with number and value, act through a shared Input, the virtual pads or
 * the driver's frame loop, and return false when the arguments do not fit. A check that does not
 * hold or a malformed number throws Failure, which fails the line. Fields are looked up by name
 * when expect or until runs, so these also work on fields that other code registers later.
 */
#include "EngineCommands.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <charconv>
#include <iostream>

#include "Driver.h"
#include "Input.h"
#include "engine/core/Numbers.h"
#include "engine/io/Files.h"
#include "engine/io/Png.h"

namespace playtest {

namespace {

using engine::Ms;
using namespace std::chrono_literals;

constexpr Ms HOLD_AFTER = 50ms;      // what `key` and `click` run after letting go
constexpr Ms UNTIL_LIMIT = 60000ms;  // how long `until` waits unless told

double number(const std::string& word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be consumed, so "12px" fails instead of reading as 12. from_chars
    // ignores the locale and accepts no leading plus sign.
    if (error != std::errc() || end != word.data() + word.size()) {
        throw Failure("not a number: " + word);
    }
    return value;
}

/// A value as a script writes it: JSON where it reads as JSON (1.5, true, null, "x"), a bare word otherwise.
nlohmann::json value(const std::string& word) {
    // With exceptions turned off, text that is not JSON comes back as a discarded value, which is
    // how a bare word such as pit is recognised. A numeric word becomes a number; to compare with
    // the text 10, the script has to keep the JSON quotes.
    auto parsed = nlohmann::json::parse(word, nullptr, false);
    return parsed.is_discarded() ? nlohmann::json(word) : parsed;
}

bool holds(const nlohmann::json& actual, const std::string& op, const nlohmann::json& expected) {
    if (op == "==") {
        // Numbers are compared as doubles, so an integer field of 3 equals a written 3.0. Values
        // of different kinds are simply unequal, which lets a script test a field against null.
        return actual.is_number() && expected.is_number() ? actual.get<double>() == expected.get<double>()
                                                          : actual == expected;
    }
    if (op == "!=") {
        return !holds(actual, "==", expected);
    }
    const bool numbers = actual.is_number() && expected.is_number();
    // Ordering needs two numbers or two strings. A null field therefore throws here, and `until`
    // with < or > fails at once instead of waiting for the field to get a value.
    if (!numbers && !(actual.is_string() && expected.is_string())) {
        throw Failure("cannot order " + actual.dump() + " and " + expected.dump());
    }
    // Both kinds are reduced to a sign, so the four operators below share one test. Strings are
    // ordered character by character, not by length or meaning.
    const int order = numbers ? (actual.get<double>() < expected.get<double>()   ? -1
                                 : actual.get<double>() > expected.get<double>() ? 1
                                                                                 : 0)
                              : actual.get<std::string>().compare(expected.get<std::string>());
    if (op == "<") {
        return order < 0;
    }
    if (op == "<=") {
        return order <= 0;
    }
    if (op == ">") {
        return order > 0;
    }
    if (op == ">=") {
        return order >= 0;
    }
    throw Failure("no comparison is written " + op);
}

engine::Bitmap readFrame(engine::TestHost& host) {
    // Draws the current state anew without stepping the host, so taking a picture does not move
    // the script's clock.
    host.render();
    const int width = host.window().drawableWidth();
    const int height = host.window().drawableHeight();
    engine::Bitmap frame(width, height);
    std::vector<std::uint8_t> flipped(frame.pixels.size());
    // Asks for rows without padding, matching the tightly packed buffer that is indexed by row
    // below.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // OpenGL delivers the bottom row first, while the bitmap starts at the top. In a frame 720
        // rows high, row 0 is taken from source row 719 and row 719 from source row 0.
        std::copy_n(flipped.data() + static_cast<std::size_t>(height - 1 - y) * row, row, frame.at(0, y));
    }
    return frame;
}

void addTime(Driver& driver) {
    Registry& registry = driver.registry();
    registry.addCommand("wait", [&driver](const Args& args) {
        if (args.size() != 1) {
            return false;
        }
        driver.runFor(Ms(number(args[0])));
        return true;
    });
    registry.addCommand("expect", [&driver](const Args& args) {
        if (args.size() != 3) {
            return false;
        }
        const nlohmann::json actual = driver.registry().field(args[0]);
        if (!holds(actual, args[1], value(args[2]))) {
            throw Failure(args[0] + " is " + actual.dump());
        }
        return true;
    });
    registry.addCommand("until", [&driver](const Args& args) {
        if (args.size() != 3 && args.size() != 4) {
            return false;
        }
        const Ms limit = args.size() == 4 ? Ms(number(args[3])) : UNTIL_LIMIT;
        const Ms end = driver.host().time().now() + limit;
        // The expected value is parsed once, but the field is read again on each turn of the loop,
        // since frames change it.
        const nlohmann::json expected = value(args[2]);
        // Tested before a frame is run, so a condition that already holds costs no time. With a
        // limit of 0 it is tested once and then fails.
        while (!holds(driver.registry().field(args[0]), args[1], expected)) {
            // A quitting host also ends the wait as a failure, because the condition was not met.
            if (driver.host().time().now() >= end || driver.host().quitting()) {
                throw Failure(args[0] + " is still " + driver.registry().field(args[0]).dump() + " after " +
                              std::to_string(engine::toInt(limit.count())) + " ms");
            }
            driver.step();
        }
        return true;
    });
}

void addInput(Driver& driver, const std::shared_ptr<Input>& input) {
    Registry& registry = driver.registry();
    // Builds `down` and `up` from one body. The inner closure copies the event type and the shared
    // Input, since it runs long after this function has returned.
    auto oneKey = [&registry, input](const std::string& name, Uint32 type) {
        // A key name may hold a blank: "Left Shift".
        registry.addCommand(name, [input, type](const Args& args) {
            if (args.empty() || args.size() > 2) {
                return false;
            }
            input->key(type, args.size() == 1 ? args[0] : args[0] + " " + args[1]);
            return true;
        });
    };
    oneKey("down", SDL_KEYDOWN);
    oneKey("up", SDL_KEYUP);
    // One word only, so a key whose name holds a blank has to be written with `down` and `up`.
    registry.addCommand("key", [&driver, input](const Args& args) {
        if (args.size() != 1) {
            return false;
        }
        input->key(SDL_KEYDOWN, args[0]);
        // A frame runs between down and up so that the app sees the key held; without it both
        // would arrive before the same frame.
        driver.step();
        input->key(SDL_KEYUP, args[0]);
        driver.runFor(HOLD_AFTER);
        return true;
    });
    registry.addCommand("move", [input](const Args& args) {
        if (args.size() != 2) {
            return false;
        }
        input->move(number(args[0]), number(args[1]));
        return true;
    });
    registry.addCommand("press", [input](const Args& args) {
        if (args.size() != 2) {
            return false;
        }
        // Moves first so that the button goes down at the given place. The button stays down until
        // a later `release`, which makes drags possible.
        input->move(number(args[0]), number(args[1]));
        input->button(true);
        return true;
    });
    registry.addCommand("release", [input](const Args& args) {
        if (!args.empty()) {
            return false;
        }
        input->button(false);
        return true;
    });
    registry.addCommand("click", [&driver, input](const Args& args) {
        if (args.size() != 2) {
            return false;
        }
        // The same order as `key`: a frame with the button held, then some frames after letting
        // go, so the next line finds the click's effect under way.
        input->move(number(args[0]), number(args[1]));
        input->button(true);
        driver.step();
        input->button(false);
        driver.runFor(HOLD_AFTER);
        return true;
    });
    registry.addCommand("wheel", [input](const Args& args) {
        if (args.size() != 1) {
            return false;
        }
        input->wheel(number(args[0]));
        return true;
    });
}

void addWindow(Driver& driver, const std::shared_ptr<Input>& input) {
    Registry& registry = driver.registry();
    const std::pair<const char*, Uint8> events[] = {{"blur", SDL_WINDOWEVENT_FOCUS_LOST},
                                                    {"focus", SDL_WINDOWEVENT_FOCUS_GAINED}};
    for (const auto& [name, what] : events) {
        // The init capture copies the event code out of the local array, which is gone by the time
        // the command runs.
        registry.addCommand(name, [input, what = what](const Args& args) {
            if (!args.empty()) {
                return false;
            }
            input->window(what);
            return true;
        });
    }
    registry.addCommand("quit", [input](const Args& args) {
        if (!args.empty()) {
            return false;
        }
        input->quit();
        return true;
    });
    registry.addCommand("shot", [&driver](const Args& args) {
        if (args.size() != 1) {
            return false;
        }
        // The file is written before errors are checked, so a picture exists even when drawing it
        // reported an error.
        engine::writeFile(args[0], engine::encodePng(readFrame(driver.host())));
        driver.checkErrors();
        return true;
    });
    registry.addCommand("state", [&driver](const Args& args) {
        if (!args.empty()) {
            return false;
        }
        // Prints the whole state as one line of JSON and flushes it, so a reader on the other end
        // of a pipe gets it at once.
        std::cout << driver.registry().state().dump() << std::endl;
        return true;
    });
}

void addPads(Driver& driver) {
    driver.registry().addCommand("pad", [&driver](const Args& args) {
        engine::VirtualPads& pads = driver.host().virtualPads();
        // The number of words picks the form: one word plugs or unplugs, two set a named control
        // to a number. Unplugging with no pad present fails the line.
        if (args.size() == 1 && args[0] == "plug") {
            pads.plug();
        } else if (args.size() == 1 && args[0] == "unplug") {
            if (!pads.unplug()) {
                throw Failure("no pad is plugged in");
            }
        } else if (args.size() == 2) {
            pads.set(args[0], number(args[1]));
        } else {
            return false;
        }
        // SDL reads the virtual pads when it pumps its events.
        driver.settle();
        return true;
    });
}

void addFields(Driver& driver) {
    Registry& registry = driver.registry();
    engine::TestHost& host = driver.host();
    registry.addField("screen", [] { return nullptr; });
    // The count is fractional, because Ms holds a floating-point number; an ordering check suits
    // it better than ==.
    registry.addField("time", [&host] { return host.time().now().count(); });
    registry.addField("frames", [&host] { return host.frames(); });
    registry.addField("frameRate", [&host] { return host.frameRate(); });
    registry.addField("focused", [&host] { return host.focused(); });
    registry.addField("pads", [&host] { return host.pads().devices().size(); });
    registry.addField("drawCalls", [] { return 0; });
}

}  // namespace

void addEngineCommands(Driver& driver) {
    // One Input serves the key, pointer and window commands. The closures share its ownership, so
    // it lives as long as they stay registered.
    auto input = std::make_shared<Input>(driver);
    addTime(driver);
    addInput(driver, input);
    addWindow(driver, input);
    addPads(driver);
    addFields(driver);
}

}  // namespace playtest
