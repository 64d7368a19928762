#pragma once

#include <memory>

#include "engine/core/vec2.h"
#include "engine/image/image.h"
#include "engine/render/size2i.h"

namespace vn {

class Renderer;

// What happened to the window since the last look.
struct WindowEvents {
    bool needs_redraw = false;  // uncovered or resized: its picture must be shown again
    bool close_requested = false;
};

// Where the display server's frames go: a window on a screen, or its headless twin that keeps
// the same state in memory and draws into a picture.
class DisplayBackend {
public:
    virtual ~DisplayBackend() = default;

    virtual bool is_headless() const = 0;
    virtual std::unique_ptr<Renderer> create_renderer() = 0;

    virtual Size2i screen_size() const = 0;
    virtual bool is_fullscreen() const = 0;
    virtual void set_fullscreen(bool fullscreen) = 0;
    virtual bool is_borderless() const = 0;
    virtual void set_borderless(bool borderless) = 0;
    virtual Size2i window_size() const = 0;
    virtual void set_window_size(Size2i size) = 0;
    virtual Vec2 window_position() const = 0;
    virtual void center_window() = 0;
    // An RGBA8 picture with its hotspot; null restores the system cursor.
    virtual void set_cursor(const Ref<Image>& image, Vec2 hotspot) = 0;
    virtual WindowEvents poll_events() = 0;
    // Paces frames: sleeps for the given time (headless runs do not wait).
    virtual void sleep(double seconds) = 0;
};

}  // namespace vn
