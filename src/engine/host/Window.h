#pragma once
/// The game's window: one of the sizes the settings offer, or the full screen, always centred and never dragged
/// to another size. When the desktop imposes a size the game learns it and letterboxes. It carries the GL context,
/// the mouse cursor and the icon.

#include <memory>
#include <string>

#include "engine/host/GlContext.h"

struct SDL_Cursor;

namespace engine {

struct Bitmap;

class Window {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        std::string title = "";
        bool visible = true;
        bool highDensity = true;
    };

    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    GlContext& gl() { return _gl; }
    SDL_Window* sdl() const { return _gl.window(); }
    unsigned id() const;

    /// Windowed at this size, centred on its display.
    void setSize(int width, int height);
    /// The whole display, at the desktop's own resolution.
    void setFullscreen(bool fullscreen);
    bool fullscreen() const;

    /// In the desktop's points, as mouse positions come.
    int width() const;
    int height() const;
    /// In pixels, for drawing.
    int drawableWidth() const { return _gl.drawableWidth(); }
    int drawableHeight() const { return _gl.drawableHeight(); }

    /// A cursor drawn from a picture, with its hot spot in the picture's pixels. False where the system draws no
    /// cursors of its own (the offscreen driver), which leaves the game playable.
    bool setCursor(const Bitmap& picture, int hotX = 0, int hotY = 0);
    void showCursor(bool shown);
    void setIcon(const Bitmap& picture);

private:
    GlContext _gl;
    SDL_Cursor* _cursor = nullptr;
};

}  // namespace engine
