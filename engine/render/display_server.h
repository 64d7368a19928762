#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/image/image.h"
#include "engine/render/frame_pacer.h"
#include "engine/render/letterbox.h"
#include "engine/render/size2i.h"

namespace vn {

class DisplayBackend;
class Renderer;
class Viewport;

struct DisplaySettings {
    std::string title = "vn";
    Size2i design_size{1280, 720};  // the size the game is drawn at
    Size2i window_size;             // empty: the design size
    bool headless = false;
    Size2i headless_screen_size{1920, 1080};
};

// The engine's display: the window (or its headless twin), the renderer that draws into it,
// the window's modes, the mouse cursor and the pacing of frames. The game is drawn at its
// design size and shown scaled into the window with its aspect kept (letterboxed). While one
// exists it is reachable through get_singleton().
class DisplayServer : public Object {
    VN_CLASS(DisplayServer, Object)

public:
    // Null, with a printed line, when neither the window nor its renderer can be made.
    static std::unique_ptr<DisplayServer> create(const DisplaySettings& settings);
    ~DisplayServer() override;
    static DisplayServer* get_singleton();

    bool is_headless() const;
    Renderer& get_renderer() { return *renderer_; }

    Vec2 screen_get_size() const;
    bool window_is_fullscreen() const;
    void window_set_fullscreen(bool fullscreen);
    bool window_is_borderless() const;
    void window_set_borderless(bool borderless);
    Vec2 window_get_size() const;
    void window_set_size(Vec2 size);
    Vec2 window_get_position() const;
    void window_center();

    int get_target_fps() const { return pacer_.get_target_fps(); }
    void set_target_fps(int fps) { pacer_.set_target_fps(fps); }

    // The mouse cursor becomes image, resized to size (Lanczos) unless size is zero; hotspot
    // is in the final picture's pixels. A null image restores the system cursor.
    void set_custom_cursor(const Ref<Image>& image, Vec2 size = Vec2(), Vec2 hotspot = Vec2());
    const Ref<Image>& get_custom_cursor() const { return cursor_; }

    Vec2 get_design_size() const;
    Letterbox get_letterbox() const;
    // A point of the window (as the mouse reports it) in design coordinates.
    Vec2 window_to_design(Vec2 window_point) const;

    // Draws the root viewport when something changed (or the window needs its picture again)
    // and shows it letterboxed; true when a frame was shown.
    bool draw_frame(Viewport& root);
    // Waits until the next frame is due at the target rate (headless runs never wait).
    void wait_for_next_frame();
    // Takes the window's own events; true once the window was asked to close.
    bool process_window_events();

private:
    DisplayServer(const DisplaySettings& settings, std::unique_ptr<DisplayBackend> backend);
    void output_resized();

    Size2i design_size_;
    std::unique_ptr<DisplayBackend> backend_;
    std::unique_ptr<Renderer> renderer_;  // declared after the window it draws into
    FramePacer pacer_;
    Ref<Image> cursor_;
    bool needs_present_ = true;
    bool close_requested_ = false;
};

}  // namespace vn
