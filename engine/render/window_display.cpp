/*
 * Opens a window through SDL's video subsystem and passes size, mode, cursor and event requests on
 * to it. open() starts the subsystem and hands it to an Impl, whose destructor shuts it down
 * again. Window events are boiled down to two flags, one for redrawing and one for closing.
 */
#include "engine/render/window_display.h"

#include <SDL.h>

#include <chrono>
#include <string_view>
#include <thread>

#include "engine/core/print.h"
#include "engine/render/renderer.h"

namespace vn {

struct WindowDisplay::Impl {
    SDL_Window* window = nullptr;
    SDL_Cursor* cursor = nullptr;

    // The cursor and window go first because they belong to the subsystem. SDL counts its starts,
    // so each Impl gives back exactly the one made in open().
    ~Impl() {
        if (cursor) SDL_FreeCursor(cursor);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

WindowDisplay::WindowDisplay(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
WindowDisplay::~WindowDisplay() = default;

std::unique_ptr<WindowDisplay> WindowDisplay::open(const std::string& title, Size2i size) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        print_line("Cannot open a window: %s", SDL_GetError());
        return {};
    }
    // Without a screen SDL falls back to drivers that show nothing; they are used only when
    // asked for by name (SDL_VIDEODRIVER), as tests do.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint() also looks at the environment variable of that name, so either way of asking
    // counts.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // No Impl exists yet to do this, so the start above is undone by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        print_line("Cannot open a window: there is no screen to show it on");
        return {};
    }
    // From here on the Impl owns the started subsystem, and an early return shuts it down through
    // the destructor.
    auto impl = std::make_unique<Impl>();
    impl->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
        print_line("Cannot open a window of %sx%s: %s", size.width, size.height, SDL_GetError());
        return {};
    }
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<WindowDisplay>(new WindowDisplay(std::move(impl)));
}

std::unique_ptr<Renderer> WindowDisplay::create_renderer() {
    return Renderer::create_for_window(SDL_GetWindowID(impl_->window));
}

Size2i WindowDisplay::screen_size() const {
    SDL_DisplayMode mode;
    // SDL gives a negative index on failure, which becomes display 0.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(impl_->window));
    if (SDL_GetDesktopDisplayMode(display, &mode) != 0) return window_size();
    return {mode.w, mode.h};
}

bool WindowDisplay::is_fullscreen() const {
    // The desktop fullscreen flag contains this bit, so the test holds for both kinds of
    // fullscreen.
    return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void WindowDisplay::set_fullscreen(bool fullscreen) {
    // Desktop fullscreen: the window covers the screen without changing its video mode.
    if (SDL_SetWindowFullscreen(impl_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)) {
        print_line("Cannot %s fullscreen: %s", fullscreen ? "enter" : "leave", SDL_GetError());
    }
}

bool WindowDisplay::is_borderless() const {
    return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_BORDERLESS) != 0;
}

void WindowDisplay::set_borderless(bool borderless) {
    // SDL asks whether there is a border, hence the reversed values.
    SDL_SetWindowBordered(impl_->window, borderless ? SDL_FALSE : SDL_TRUE);
}

// Measured in screen coordinates; on a high-DPI screen the drawable area can have more pixels.
Size2i WindowDisplay::window_size() const {
    Size2i size;
    SDL_GetWindowSize(impl_->window, &size.width, &size.height);
    return size;
}

void WindowDisplay::set_window_size(Size2i size) {
    SDL_SetWindowSize(impl_->window, size.width, size.height);
}

Vec2 WindowDisplay::window_position() const {
    int x = 0, y = 0;
    SDL_GetWindowPosition(impl_->window, &x, &y);
    return {double(x), double(y)};
}

void WindowDisplay::center_window() {
    SDL_SetWindowPosition(impl_->window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// A null, empty or compressed image brings back the default cursor, while a failure to make a new
// one keeps the cursor in use.
void WindowDisplay::set_cursor(const Ref<Image>& image, Vec2 hotspot) {
    SDL_Cursor* cursor = nullptr;
    if (image && !image->is_empty() && !image->is_compressed()) {
        // The surface borrows the image's pixels, so freeing it leaves them in place. Rows are
        // packed at 4 bytes a pixel: 32 pixels take 128 bytes.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint8_t*>(image->data().data()), image->width(), image->height(), 32,
            image->width() * 4, SDL_PIXELFORMAT_RGBA32);
        if (surface) {
            cursor = SDL_CreateColorCursor(surface, int(hotspot.x), int(hotspot.y));
            SDL_FreeSurface(surface);
        }
        if (!cursor) {
            print_line("Cannot make the mouse cursor: %s", SDL_GetError());
            return;
        }
    }
    // The new cursor is set before the old one is freed, so the one on screen is not pulled away.
    // The default cursor belongs to SDL and is stored as null, which keeps it from being freed
    // here.
    SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
    if (impl_->cursor) SDL_FreeCursor(impl_->cursor);
    impl_->cursor = cursor;
}

WindowEvents WindowDisplay::poll_events() {
    // Only window and quit events are taken; input events stay queued for the input layer.
    WindowEvents result;
    // SDL_PeepEvents() only reads the queue, so waiting system events must be gathered first.
    SDL_PumpEvents();
    SDL_Event events[16];
    int count = 0;
    // Empties the queue in batches: 40 window events come as 16, 16 and 8, and then 0 ends the
    // loop. An error is negative and ends it too.
    while ((count = SDL_PeepEvents(events, 16, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT)) >
           0) {
        for (int i = 0; i < count; ++i) {
            const Uint8 kind = events[i].window.event;
            if (kind == SDL_WINDOWEVENT_EXPOSED || kind == SDL_WINDOWEVENT_SIZE_CHANGED ||
                kind == SDL_WINDOWEVENT_RESTORED) {
                result.needs_redraw = true;
            }
            if (kind == SDL_WINDOWEVENT_CLOSE) result.close_requested = true;
        }
    }
    if (SDL_PeepEvents(events, 16, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0) {
        result.close_requested = true;
    }
    return result;
}

// Zero or a negative time returns at once.
void WindowDisplay::sleep(double seconds) {
    if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace vn
