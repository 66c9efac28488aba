#pragma once
/// A window with an OpenGL ES 2.0 context, current on the calling thread. With SDL's "offscreen" video driver the
/// window is never shown, which is how tests and the playtest driver draw without a display.

#include <string>

struct SDL_Window;

namespace engine {

class GlContext {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        std::string title = "";
        bool visible = true;
        bool resizable = false;
        bool highDensity = true;
    };

    /// Throws engine::Error when no GL ES 2.0 context can be had.
    explicit GlContext(const Options& options);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    SDL_Window* window() const { return _window; }
    void makeCurrent();
    void swap();
    /// The drawable's size in pixels, which a high-density display makes larger than the window's.
    int drawableWidth() const;
    int drawableHeight() const;
    /// Vertical sync on or off; the loop paces itself either way.
    void setSwapInterval(int interval);

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace engine
