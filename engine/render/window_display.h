#pragma once

#include <memory>
#include <string>

#include "engine/render/display_backend.h"

namespace vn {

// A window on the screen, made with SDL's video layer.
class WindowDisplay : public DisplayBackend {
public:
    // Null, with a printed line, when there is no display to open a window on.
    static std::unique_ptr<WindowDisplay> open(const std::string& title, Size2i size);
    ~WindowDisplay() override;

    bool is_headless() const override { return false; }
    std::unique_ptr<Renderer> create_renderer() override;

    Size2i screen_size() const override;
    bool is_fullscreen() const override;
    void set_fullscreen(bool fullscreen) override;
    bool is_borderless() const override;
    void set_borderless(bool borderless) override;
    Size2i window_size() const override;
    void set_window_size(Size2i size) override;
    Vec2 window_position() const override;
    void center_window() override;
    void set_cursor(const Ref<Image>& image, Vec2 hotspot) override;
    WindowEvents poll_events() override;
    void sleep(double seconds) override;

private:
    struct Impl;
    explicit WindowDisplay(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace vn
