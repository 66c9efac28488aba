/*
 * Writes the message to standard error and flushes it before a message box can block, then leaves
 * through std::exit, which runs static destructors but not those of the caller's locals.
 */
#include "engine/host/Fatal.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace engine {

namespace {
constexpr int FAILED = 1;  // the exit status

bool hasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // With no video running yet, the environment's choice decides; unset counts as a display.
    if (driver == nullptr) {
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        return asked == nullptr || (std::string_view(asked) != "offscreen" && std::string_view(asked) != "dummy");
    }
    return std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}
}  // namespace

void fatal(const std::string& title, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
    std::fflush(stderr);
    if (hasDisplay()) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
    }
    std::exit(FAILED);
}

}  // namespace engine
