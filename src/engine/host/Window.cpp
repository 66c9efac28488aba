/*
 * Creates the SDL window through its GL context member and passes size, full-screen, cursor and
 * icon requests on to SDL. Size and full-screen state are asked of SDL each time instead of being
 * stored, so a change imposed by the desktop shows up in the next call. The one SDL resource held
 * here directly is the current cursor, which setCursor replaces and the destructor frees.
 */
#include "engine/host/Window.h"

#include <SDL.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/io/Bitmap.h"

namespace engine {

namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A surface over a copy of the picture's pixels, straight alpha, bytes in R, G, B, A order.
Surface surfaceOf(const Bitmap& picture) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_ABGR8888));
    if (!surface) {
        throw Error(std::string("cannot make a surface: ") + SDL_GetError());
    }
    for (int y = 0; y < picture.height; ++y) {
        // Rows are stepped by the surface's pitch, which may be more than width * 4 bytes.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* pixel = picture.at(x, y);
            const std::uint8_t alpha = pixel[3];
            for (int channel = 0; channel < 3; ++channel) {
                // Premultiplied colour is divided back out: a channel of 64 at alpha 128 becomes
                // 64 * 255 / 128 = 127. Alpha 0 is copied as it is, since dividing by it is
                // impossible.
                row[x * 4 + channel] =
                    picture.premultiplied && alpha != 0 ? pixel[channel] * 255 / alpha : pixel[channel];
            }
            row[x * 4 + 3] = alpha;
        }
    }
    return surface;
}
}  // namespace

Window::Window(const Options& options)
    : _gl({.width = options.width,
           .height = options.height,
           .title = options.title,
           .visible = options.visible,
           .resizable = false,
           .highDensity = options.highDensity}) {
    if (options.fullscreen) {
        setFullscreen(true);
    }
}

Window::~Window() {
    if (_cursor != nullptr) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_FreeCursor(_cursor);
    }
}

unsigned Window::id() const {
    return SDL_GetWindowID(sdl());
}

void Window::setSize(int width, int height) {
    // Full screen is left first so that the size applies to a windowed window; centring comes last
    // because it depends on the new size.
    SDL_SetWindowFullscreen(sdl(), 0);
    SDL_SetWindowSize(sdl(), width, height);
    SDL_SetWindowPosition(sdl(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void Window::setFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(sdl(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        throw Error(std::string("cannot change the full screen: ") + SDL_GetError());
    }
    if (!fullscreen) {
        SDL_SetWindowPosition(sdl(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

bool Window::fullscreen() const {
    // SDL's desktop flag includes the bit of ordinary full screen, so a nonzero result covers both
    // kinds.
    return (SDL_GetWindowFlags(sdl()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

int Window::width() const {
    int width = 0;
    SDL_GetWindowSize(sdl(), &width, nullptr);
    return width;
}

int Window::height() const {
    int height = 0;
    SDL_GetWindowSize(sdl(), nullptr, &height);
    return height;
}

bool Window::setCursor(const Bitmap& picture, int hotX, int hotY) {
    Surface surface = surfaceOf(picture);
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface.get(), hotX, hotY);
    if (cursor == nullptr) {
        log("[Window] No cursor: {}", SDL_GetError());
        return false;
    }
    // The new cursor is in use before the old one is freed. A failure above returns early and
    // leaves the old cursor working.
    SDL_SetCursor(cursor);
    if (_cursor != nullptr) {
        SDL_FreeCursor(_cursor);
    }
    _cursor = cursor;
    return true;
}

void Window::showCursor(bool shown) {
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void Window::setIcon(const Bitmap& picture) {
    // SDL keeps its own copy of the icon, so the surface may go when this returns.
    Surface surface = surfaceOf(picture);
    SDL_SetWindowIcon(sdl(), surface.get());
}

}  // namespace engine
