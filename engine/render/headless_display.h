#pragma once

#include "engine/render/display_backend.h"

namespace vn {

// The display without a screen: window state kept in memory (size, place, fullscreen,
// border), frames drawn into a picture by the software renderer. No display is
// needed and no time passes.
class HeadlessDisplay : public DisplayBackend {
public:
    HeadlessDisplay(Size2i screen_size, Size2i window_size);

    bool is_headless() const override { return true; }
    std::unique_ptr<Renderer> create_renderer() override;

    Size2i screen_size() const override { return screen_; }
    bool is_fullscreen() const override { return fullscreen_; }
    void set_fullscreen(bool fullscreen) override { fullscreen_ = fullscreen; }
    bool is_borderless() const override { return borderless_; }
    void set_borderless(bool borderless) override { borderless_ = borderless; }
    // A fullscreen window covers the screen; its own size comes back when it leaves.
    Size2i window_size() const override { return fullscreen_ ? screen_ : window_; }
    void set_window_size(Size2i size) override { window_ = size; }
    Vec2 window_position() const override;
    void center_window() override;
    void set_cursor(const Ref<Image>&, Vec2) override {}
    WindowEvents poll_events() override { return {}; }
    void sleep(double) override {}

private:
    Size2i screen_;
    Size2i window_;
    Vec2 position_;
    bool fullscreen_ = false;
    bool borderless_ = false;
};

}  // namespace vn
