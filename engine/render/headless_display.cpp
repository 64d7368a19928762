/*
 * Works out the place of a window that exists only in memory and makes a renderer of its current
 * size.
 */
#include "engine/render/headless_display.h"

#include "engine/render/renderer.h"

namespace vn {

HeadlessDisplay::HeadlessDisplay(Size2i screen_size, Size2i window_size)
    : screen_(screen_size), window_(window_size) {
    center_window();
}

std::unique_ptr<Renderer> HeadlessDisplay::create_renderer() {
    return Renderer::create_headless(window_size());
}

Vec2 HeadlessDisplay::window_position() const {
    return fullscreen_ ? Vec2() : position_;
}

// A 1280x720 window on a 1920x1080 screen goes to (320, 180).
void HeadlessDisplay::center_window() {
    position_ = Vec2((screen_.width - window_.width) / 2, (screen_.height - window_.height) / 2);
}

}  // namespace vn
