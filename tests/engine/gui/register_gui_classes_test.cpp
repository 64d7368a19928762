/*
 * Checks the class registration from two sides: making objects directly by class name, and loading
 * a text scene whose node types, properties and connections are all looked up by name. The fixture
 * registers the classes and sets a built-in theme before each test. The scene test then goes on
 * through layout, focus and input, ending with the menu freeing itself.
 */
#include "engine/gui/register_gui_classes.h"

#include <gtest/gtest.h>

#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/theme.h"
#include "engine/gui/v_box_container.h"
#include "engine/io/packed_scene.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_tree.h"
#include "tests/engine/io/resource_fixture.h"

namespace vn {
namespace {

// Adds a 200 x 200 viewport and a scene tree to the resource fixture.
class RegisterGuiClassesTest : public test::ResourceFixture {
protected:
    void SetUp() override {
        test::ResourceFixture::SetUp();
        register_gui_classes();
        // The default theme is shared by the whole process, so the test sets a known one here and
        // TearDown clears it.
        Theme::set_default(Theme::create_builtin());
        root->set_size({200, 200});
    }
    void TearDown() override {
        // Cleared before the base fixture is torn down, so that no later test inherits this theme.
        Theme::set_default({});
        test::ResourceFixture::TearDown();
    }
    // Must stay declared before tree, whose initializer uses it: members are initialized in the
    // order of declaration.
    Viewport* root = new Viewport();
    SceneTree tree{root};
};

TEST_F(RegisterGuiClassesTest, EveryClassCanBeMadeByName) {
    const char* abstract[] = {"Container", "StyleBox", "GuiContext"};
    const char* made[] = {
        "Control",       "Panel",           "PanelContainer",  "VBoxContainer",   "HBoxContainer",
        "GridContainer", "MarginContainer", "CenterContainer", "ScrollContainer", "HScrollBar",
        "VScrollBar",    "Label",           "Button",          "CheckButton",     "TextureButton",
        "HSlider",       "VSlider",         "Range",           "TextureProgress", "TextureRect",
        "ColorRect",     "NinePatchRect",   "ButtonGroup",     "StyleBoxFlat",    "Theme"};
    for (const char* name : made) {
        SCOPED_TRACE(name);
        const ClassInfo* info = ClassDB::find(name);
        ASSERT_NE(info, nullptr);
        Object* object = info->instantiate();
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->get_class(), name);
        // Each kind of object is disposed of in its own way: nodes through free(), plain objects
        // by delete, counted ones by dropping a reference.
        if (auto* node = dynamic_cast<Node*>(object)) {
            node->free();
        } else if (!object->is_ref_counted()) {
            delete object;
        } else {
            const Variant release(object);  // the last reference frees it
        }
    }
    for (const char* name : abstract) {
        SCOPED_TRACE(name);
        ASSERT_NE(ClassDB::find(name), nullptr);
        EXPECT_FALSE(ClassDB::find(name)->can_instantiate());
    }
}

TEST_F(RegisterGuiClassesTest, AMenuSceneIsBuiltAndWiredByName) {
    write("menu.scene", R"(type: PackedScene
root:
  type: VBoxContainer
  name: Menu
  properties: {layout_preset: 15, separation: 6}
  children:
    - type: Label
      name: Title
      properties: {text: title_menu, font_size: 24, horizontal_alignment: 1}
    - type: Button
      name: Start
      properties: {text: btn_start, focus_neighbour_top: !node "../Quit"}
    - type: Button
      name: Quit
      properties: {text: btn_quit, disabled: false}
connections:
  - {signal: pressed, from: Quit, to: ., method: queue_free}
)");
    const Ref<PackedScene> scene = loader_->load_as<PackedScene>("res://menu.scene");
    ASSERT_TRUE(scene);
    auto* menu = dynamic_cast<VBoxContainer*>(scene->instantiate());
    ASSERT_NE(menu, nullptr);
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(lines().empty()) << lines().front();
    root->add_child(menu);
    // Lays out the menu, which the size and position checks below depend on.
    tree.step(0.0);
    EXPECT_EQ(menu->get_size(), Vec2(200, 200));
    EXPECT_EQ(menu->get_separation(), 6);
    auto* title = dynamic_cast<Label*>(menu->get_node("Title"));
    auto* start = dynamic_cast<Button*>(menu->get_node("Start"));
    auto* quit = dynamic_cast<Button*>(menu->get_node("Quit"));
    ASSERT_TRUE(title && start && quit);
    EXPECT_EQ(title->get_font_size(), 24);
    EXPECT_EQ(title->get_horizontal_alignment(), HAlign::Center);
    EXPECT_EQ(start->get_text(), "btn_start");
    // Start follows the title after one separation of 6.
    EXPECT_EQ(start->get_position().y, title->get_size().y + 6);

    start->grab_focus();
    // Quit lies below Start, so going up reaches it only through focus_neighbour_top.
    tree.push_input(make_ref<InputEventAction>("ui_up", true));
    EXPECT_TRUE(quit->has_focus());
    // The press and release make Quit send pressed, which is connected to queue_free of the scene
    // root. The deletion is deferred, hence the step before the check.
    tree.push_input(make_ref<InputEventAction>("ui_accept", true));
    tree.push_input(make_ref<InputEventAction>("ui_accept", false));
    tree.step(0.0);
    EXPECT_EQ(root->get_child_count(), 0u);
}

}  // namespace
}  // namespace vn
