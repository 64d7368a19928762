#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/display_server.h"
#include "engine/render/node2d.h"
#include "engine/render/renderer.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_tree.h"
#include "tests/engine/render/pixels.h"

namespace vn::test {

// A solid rectangle in its own space, for pixel checks.
class Swatch : public Node2D {
public:
    Swatch(Rect2 rect, Color color) : rect_(rect), color_(color) {}
    void set_color(Color color) {
        color_ = color;
        queue_redraw();
    }
    int draws = 0;

protected:
    void on_draw() override {
        ++draws;
        draw_rect(rect_, color_);
    }

private:
    Rect2 rect_;
    Color color_;
};

// A headless display and a tree whose root viewport is drawn at the design size.
class CanvasFixture : public ::testing::Test {
protected:
    explicit CanvasFixture(Size2i size = {8, 8})
        : display(DisplayServer::create({.design_size = size, .headless = true})) {
        root->set_size(size);
    }

    // Draws a frame; the root's picture, rows bottom first.
    Ref<Image> frame() {
        display->draw_frame(*root);
        return root->get_image();
    }
    Rgba at(int x, int y) { return pixel(*frame(), x, y); }
    Renderer& renderer() { return display->get_renderer(); }

    template <class T>
    T* add(T* node, Node* parent = nullptr) {
        (parent ? parent : root)->add_child(node);
        return node;
    }

    std::unique_ptr<DisplayServer> display;
    Viewport* root = new Viewport();  // owned by the tree
    SceneTree tree{root};
};

}  // namespace vn::test
