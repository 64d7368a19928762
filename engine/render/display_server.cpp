/*
 * Ties one window backend to the renderer that draws into it and offers both to the rest of the
 * engine. create() chooses the headless or the real window and registers the instance; the window
 * methods then forward to the backend. Changes that affect the shown picture set needs_present_,
 * which makes the next draw_frame() present even if the viewport had nothing new to draw. Two
 * sizes are kept apart: the renderer's output in pixels, for drawing, and the window's own size,
 * for mouse points.
 */
#include "engine/render/display_server.h"

#include <chrono>

#include "engine/core/class_builder.h"
#include "engine/core/print.h"
#include "engine/image/image_resizer.h"
#include "engine/render/headless_display.h"
#include "engine/render/renderer.h"
#include "engine/render/viewport.h"
#include "engine/render/viewport_texture.h"
#include "engine/render/window_display.h"

namespace vn {

VN_CLASS_TABLE(DisplayServer) {
    c.method("screen_get_size", &DisplayServer::screen_get_size);
    c.method("window_is_fullscreen", &DisplayServer::window_is_fullscreen);
    c.method("window_set_fullscreen", &DisplayServer::window_set_fullscreen);
    c.method("window_is_borderless", &DisplayServer::window_is_borderless);
    c.method("window_set_borderless", &DisplayServer::window_set_borderless);
    c.method("window_get_size", &DisplayServer::window_get_size);
    c.method("window_set_size", &DisplayServer::window_set_size);
    c.method("window_get_position", &DisplayServer::window_get_position);
    c.method("window_center", &DisplayServer::window_center);
    c.method("get_target_fps", &DisplayServer::get_target_fps);
    c.method("set_target_fps", &DisplayServer::set_target_fps);
    // The two values match the defaults of size and hotspot in the declaration, so keep both
    // places in step.
    c.method("set_custom_cursor", &DisplayServer::set_custom_cursor, {Vec2(), Vec2()});
    c.method("get_design_size", &DisplayServer::get_design_size);
    c.method("window_to_design", &DisplayServer::window_to_design);
}

namespace {

DisplayServer* singleton = nullptr;

}  // namespace

std::unique_ptr<DisplayServer> DisplayServer::create(const DisplaySettings& settings) {
    if (singleton) {
        print_line("Cannot make a second display server");
        return {};
    }
    // With the default settings the window size is empty, so the window opens at 1280x720, the
    // design size.
    const Size2i window =
        settings.window_size.is_empty() ? settings.design_size : settings.window_size;
    std::unique_ptr<DisplayBackend> backend;
    if (settings.headless) {
        backend = std::make_unique<HeadlessDisplay>(settings.headless_screen_size, window);
    } else {
        backend = WindowDisplay::open(settings.title, window);
    }
    // Has to be checked before construction, because the constructor calls create_renderer() on
    // the backend.
    if (!backend) return {};
    std::unique_ptr<DisplayServer> server(new DisplayServer(settings, std::move(backend)));
    if (!server->renderer_) return {};
    // Registered only once the renderer exists, so a failed attempt leaves the singleton null and
    // create() can be tried again.
    singleton = server.get();
    return server;
}

// Members are initialised in declaration order, so backend_ is filled before renderer_ is made
// from it. The parameter has been moved from by then, which is why the member is used.
DisplayServer::DisplayServer(const DisplaySettings& settings,
                             std::unique_ptr<DisplayBackend> backend)
    : design_size_(settings.design_size),
      backend_(std::move(backend)),
      renderer_(backend_->create_renderer()) {}

DisplayServer::~DisplayServer() {
    if (singleton == this) singleton = nullptr;
}

DisplayServer* DisplayServer::get_singleton() {
    return singleton;
}

bool DisplayServer::is_headless() const {
    return backend_->is_headless();
}

Vec2 DisplayServer::screen_get_size() const {
    return backend_->screen_size().to_vec();
}

bool DisplayServer::window_is_fullscreen() const {
    return backend_->is_fullscreen();
}

void DisplayServer::window_set_fullscreen(bool fullscreen) {
    // Asking for the current mode does nothing, so it causes no extra frame.
    if (fullscreen == backend_->is_fullscreen()) return;
    backend_->set_fullscreen(fullscreen);
    output_resized();
}

bool DisplayServer::window_is_borderless() const {
    return backend_->is_borderless();
}

void DisplayServer::window_set_borderless(bool borderless) {
    backend_->set_borderless(borderless);
    needs_present_ = true;
}

Vec2 DisplayServer::window_get_size() const {
    return backend_->window_size().to_vec();
}

void DisplayServer::window_set_size(Vec2 size) {
    const Size2i pixels = Size2i::from_vec(size);
    if (pixels.is_empty()) {
        print_line("Cannot give the window a size of %s", size);
        return;
    }
    backend_->set_window_size(pixels);
    output_resized();
}

Vec2 DisplayServer::window_get_position() const {
    return backend_->window_position();
}

void DisplayServer::window_center() {
    backend_->center_window();
}

// Follows each change of the window's size. The headless renderer is given the new size here:
// going fullscreen on a 1920x1080 screen makes its picture 1920x1080, whatever the window's own
// size was.
void DisplayServer::output_resized() {
    if (backend_->is_headless()) renderer_->set_output_size(backend_->window_size());
    needs_present_ = true;
}

void DisplayServer::set_custom_cursor(const Ref<Image>& image, Vec2 size, Vec2 hotspot) {
    Ref<Image> cursor = image;
    const Size2i pixels = Size2i::from_vec(size);
    // A null image, a zero size or the size the image already has skips the resize. The image is
    // tested first because its width and height are read last.
    if (image && size != Vec2() && pixels != Size2i{image->width(), image->height()}) {
        if (image->is_compressed() || pixels.is_empty()) {
            print_line("Cannot scale the mouse cursor to %s", size);
            // Here and when the resize fails, the cursor in use and cursor_ both stay as they
            // were.
            return;
        }
        cursor = ImageResizer::resized(*image, pixels.width, pixels.height, Interpolation::Lanczos);
        if (!cursor) return;
    }
    backend_->set_cursor(cursor, hotspot);
    cursor_ = cursor;
}

Vec2 DisplayServer::get_design_size() const {
    return design_size_.to_vec();
}

// Worked out in output pixels. A 1280x720 design on a 1920x1200 output is scaled by 1.5 to
// 1920x1080, which leaves 120 rows for the bars.
Letterbox DisplayServer::get_letterbox() const {
    return Letterbox(design_size_, renderer_->get_output_size());
}

Vec2 DisplayServer::window_to_design(Vec2 window_point) const {
    // The mouse reports window points, which may differ from the pixels drawn (high DPI).
    return Letterbox(design_size_, backend_->window_size()).window_to_design(window_point);
}

bool DisplayServer::draw_frame(Viewport& root) {
    // Runs on every call, even when a present is already due, so that the picture shown below is
    // up to date.
    const bool drawn = root.update(*renderer_);
    if (!drawn && !needs_present_) return false;
    needs_present_ = false;
    renderer_->set_target(nullptr);
    // Fills the whole output, which gives the bars beside the picture their black.
    renderer_->clear(Color::black());
    const Ref<ViewportTexture> picture = root.get_texture();
    renderer_->draw_texture(*picture, get_letterbox().get_rect(), {}, {}, Color::white());
    renderer_->present();
    return true;
}

void DisplayServer::wait_for_next_frame() {
    // next_wait() moves the schedule on by one interval, so this is to be called once per frame.
    const auto wait = pacer_.next_wait(FramePacer::Clock::now());
    backend_->sleep(std::chrono::duration<double>(wait).count());
}

bool DisplayServer::process_window_events() {
    const WindowEvents events = backend_->poll_events();
    if (events.needs_redraw) output_resized();
    // Stays set: after one close request each later call returns true, even if its own poll brings
    // no new request.
    if (events.close_requested) close_requested_ = true;
    return close_requested_;
}

}  // namespace vn
