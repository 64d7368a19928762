#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/control.h"
#include "engine/gui/gui_context.h"
#include "engine/gui/theme.h"
#include "engine/input/input_map.h"
#include "engine/render/display_server.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_tree.h"
#include "tests/engine/render/pixels.h"

namespace vn {

// Readable values in failed checks.
inline void PrintTo(const Vec2& v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Rect2& r, std::ostream* out) {
    *out << "(" << r.position.x << ", " << r.position.y << ", " << r.size.x << ", " << r.size.y
         << ")";
}
inline void PrintTo(const Color& c, std::ostream* out) {
    *out << c.to_hex_rgba();
}

}  // namespace vn

namespace vn::test {

// Records the signals of objects as "name:signal" lines, in the order they come.
class SignalLog {
public:
    void watch(Object& object, const std::string& signal) {
        const std::string line = name_of(object) + ":" + signal;
        object.connect(signal,
                       Callable::function(nullptr, line, [this, line](std::span<const Variant>) {
                           lines.push_back(line);
                           return Variant();
                       }));
    }
    std::vector<std::string> take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;

private:
    static std::string name_of(Object& object) {
        auto* node = dynamic_cast<Node*>(&object);
        return node ? node->get_name() : object.get_class();
    }
};

// A tree whose root viewport is size pixels, the built-in theme, and input helpers that
// deliver events at once. With a headless display, frame() draws it for pixel checks.
class GuiFixture : public ::testing::Test {
protected:
    explicit GuiFixture(Size2i size = {200, 200}) {
        Theme::set_default(Theme::create_builtin());
        Input::main().reset();
        root->set_size(size);
    }
    ~GuiFixture() override { Theme::set_default({}); }

    template <class T>
    T* add(T* node, Node* parent = nullptr, const std::string& name = {}) {
        if (!name.empty()) node->set_name(name);
        (parent ? parent : root)->add_child(node);
        return node;
    }
    // A control placed at rect (in its parent), for input and layout checks.
    template <class T = Control>
    T* add_at(const Rect2& rect, Node* parent = nullptr, const std::string& name = {}) {
        T* control = add(new T(), parent, name);
        control->set_rect(rect);
        return control;
    }

    void step(double seconds = 1.0 / 60.0) { tree.step(seconds); }
    // Delivers at once; true when the controls used the event.
    bool send(Ref<InputEvent> event) {
        tree.push_input(event);
        return tree.is_input_handled();
    }
    bool press(Vec2 at, int button = InputEventMouseButton::LEFT) {
        return send(make_ref<InputEventMouseButton>(button, true, at));
    }
    bool release(Vec2 at, int button = InputEventMouseButton::LEFT) {
        return send(make_ref<InputEventMouseButton>(button, false, at));
    }
    bool click(Vec2 at) {
        const bool pressed = press(at);
        return release(at) || pressed;
    }
    bool move(Vec2 to) { return send(make_ref<InputEventMouseMotion>(to, Vec2())); }
    bool action(const std::string& name, bool pressed = true) {
        return send(make_ref<InputEventAction>(name, pressed));
    }
    // Presses and releases an action.
    bool tap(const std::string& name) {
        const bool pressed = action(name, true);
        return action(name, false) || pressed;
    }
    bool key(const std::string& name, bool pressed = true) {
        return send(make_ref<InputEventKey>(InputEventKey::key_code(name), pressed));
    }

    Control* focus_owner() const {
        GuiContext* context = GuiContext::find(&tree);
        return context ? context->get_focus_owner() : nullptr;
    }

    std::unique_ptr<DisplayServer> display;  // made by GuiDrawFixture; outlives the tree
    Viewport* root = new Viewport();         // owned by the tree
    SceneTree tree{root};
};

// The same with a headless display, for drawing.
class GuiDrawFixture : public GuiFixture {
protected:
    explicit GuiDrawFixture(Size2i size = {40, 40}) : GuiFixture(size) {
        display = DisplayServer::create({.design_size = size, .headless = true});
    }

    Ref<Image> frame() {
        display->draw_frame(*root);
        return root->get_image();
    }
    Rgba at(const Ref<Image>& image, int x, int y) { return pixel(*image, x, y); }
};

}  // namespace vn::test
