/*
 * Starts SDL's video once, then makes a window and an OpenGL ES 2.0 context that live and die
 * together. The constructor either leaves the context current or throws with SDL's reason. The
 * destructor undoes the work in reverse, and the remaining methods pass straight through to SDL.
 */
#include "engine/host/GlContext.h"

#include <SDL.h>

#include "engine/core/Error.h"
#include "engine/render/GpuResource.h"

namespace engine {

namespace {
// Asks first whether video is running, so a second window does not start it again. The static
// holds the result of the one load: if that failed, later calls throw as well.
void initVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw Error(std::string("no video: ") + SDL_GetError());
    }
    // Keep the GL driver loaded for the whole run, so that closing the last window does not unload it.
    static const bool loaded = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!loaded) {
        throw Error(std::string("no OpenGL ES driver: ") + SDL_GetError());
    }
}
}  // namespace

GlContext::GlContext(const Options& options) {
    initVideo();
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | (options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    if (options.highDensity) {
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    }
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (_window == nullptr) {
        throw Error(std::string("no window: ") + SDL_GetError());
    }
    _context = SDL_GL_CreateContext(_window);
    if (_context == nullptr) {
        // The reason is copied before the window goes, as later SDL calls may replace it. A
        // constructor that throws gets no destructor call, so the window is destroyed by hand.
        std::string why = SDL_GetError();
        SDL_DestroyWindow(_window);
        throw Error("no OpenGL ES 2.0 context: " + why);
    }
    makeCurrent();
}

GlContext::~GlContext() {
    // What outlives the context (an object released after its window closed) has nothing left to delete.
    GpuResource::forgetAll();
    // The context goes before the window it was made for.
    if (_context != nullptr) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
}

void GlContext::makeCurrent() {
    SDL_GL_MakeCurrent(_window, static_cast<SDL_GLContext>(_context));
}

void GlContext::swap() {
    SDL_GL_SwapWindow(_window);
}

int GlContext::drawableWidth() const {
    int width = 0;
    SDL_GL_GetDrawableSize(_window, &width, nullptr);
    return width;
}

int GlContext::drawableHeight() const {
    int height = 0;
    SDL_GL_GetDrawableSize(_window, nullptr, &height);
    return height;
}

void GlContext::setSwapInterval(int interval) {
    // SDL applies the interval to the context that is current, not to this window as such.
    SDL_GL_SetSwapInterval(interval);
}

}  // namespace engine
