/*
 * Checks the display server's window state, the scaling of the design picture into the window, the
 * custom cursor and the limit of one server at a time. The fixture's tests run on a headless
 * server that keeps its own window and screen sizes. The last test opens a real SDL window on a
 * driver that needs no screen. Drawing goes from the root viewport's picture to the window, and
 * the two can be read back separately.
 */
#include "engine/render/display_server.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>

#include "engine/core/print.h"
#include "engine/render/renderer.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_tree.h"
#include "tests/engine/render/canvas_fixture.h"

namespace vn {
namespace {

using test::kBlack;
using test::kRed;

// The design is 2:1 and the window square, so the picture cannot fill it and bars appear. The
// server lives as long as one test, which lets the next test make its own.
class DisplayServerTest : public ::testing::Test {
protected:
    std::unique_ptr<DisplayServer> display =
        DisplayServer::create({.design_size = {4, 2},
                               .window_size = {8, 8},
                               .headless = true,
                               .headless_screen_size = {100, 50}});
};

TEST_F(DisplayServerTest, KeepsTheWindowStateOfItsHeadlessTwin) {
    ASSERT_TRUE(display);
    EXPECT_TRUE(display->is_headless());
    EXPECT_EQ(DisplayServer::get_singleton(), display.get());
    EXPECT_EQ(display->screen_get_size(), Vec2(100, 50));
    // (100 - 8) / 2 = 46 and (50 - 8) / 2 = 21.
    EXPECT_EQ(display->window_get_position(), Vec2(46, 21));  // centred at start

    display->window_set_size({20, 10});
    // Resizing is followed by an explicit centring, which gives (100 - 20) / 2 = 40 and (50 - 10)
    // / 2 = 20.
    display->window_center();
    EXPECT_EQ(display->window_get_size(), Vec2(20, 10));
    EXPECT_EQ(display->window_get_position(), Vec2(40, 20));
    EXPECT_EQ(display->get_renderer().get_output_size(), (Size2i{20, 10}));

    display->window_set_fullscreen(true);
    EXPECT_TRUE(display->window_is_fullscreen());
    EXPECT_EQ(display->window_get_size(), Vec2(100, 50));
    EXPECT_EQ(display->get_renderer().get_output_size(), (Size2i{100, 50}));
    display->window_set_fullscreen(false);
    // Leaving fullscreen brings back the size from before, not the one given at creation.
    EXPECT_EQ(display->window_get_size(), Vec2(20, 10));

    std::vector<std::string> lines;
    {
        PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
        // One bad component is enough to refuse the size; the window then keeps its old one.
        display->window_set_size({std::nan(""), -5});
    }
    EXPECT_EQ(lines, std::vector<std::string>{"Cannot give the window a size of (nan, -5)"});
    EXPECT_EQ(display->window_get_size(), Vec2(20, 10));

    display->window_set_borderless(true);
    EXPECT_TRUE(display->window_is_borderless());
    display->set_target_fps(30);
    EXPECT_EQ(display->get_target_fps(), 30);
}

TEST_F(DisplayServerTest, ShowsTheDesignPictureLetterboxed) {
    Viewport* root = new Viewport();
    SceneTree tree(root);
    root->set_size({4, 2});
    root->set_clear_color(Color(1, 0, 0));
    ASSERT_TRUE(display->draw_frame(*root));
    Renderer& renderer = display->get_renderer();
    // Reads the window, bars included, rather than the viewport's picture. The scale is min(8 / 4,
    // 8 / 2) = 2, so the picture is 8x4 and leaves (8 - 4) / 2 = 2 rows above and below.
    Ref<Image> window = renderer.read_pixels();
    EXPECT_EQ(test::pixel(*window, 0, 1), kBlack);  // the bar above
    EXPECT_EQ(test::pixel(*window, 0, 2), kRed);
    EXPECT_EQ(test::pixel(*window, 7, 5), kRed);
    EXPECT_EQ(test::pixel(*window, 7, 6), kBlack);  // the bar below
    // Undoes the letterboxing: 4 / 2 = 2 across and (4 - 2) / 2 = 1 down.
    EXPECT_EQ(display->window_to_design({4, 4}), Vec2(2, 1));

    EXPECT_FALSE(display->draw_frame(*root));  // nothing changed
    const uint64_t draws = renderer.stats().draw_calls;
    display->window_set_size({16, 8});  // the same picture, shown again at the new size
    EXPECT_TRUE(display->draw_frame(*root));
    // One more draw call puts the finished picture into the window; the viewport itself is not
    // drawn again.
    EXPECT_EQ(renderer.stats().draw_calls, draws + 1);
    // A 16x8 window has the shape of the design, so the bars are gone and the corner is red.
    EXPECT_EQ(test::pixel(*renderer.read_pixels(), 0, 0), kRed);
}

TEST_F(DisplayServerTest, ScalesTheCustomCursor) {
    Ref<Image> picture = Image::create(8, 4);
    display->set_custom_cursor(picture);
    // Without a size the very same image is kept; with one, the stored cursor has that size.
    EXPECT_EQ(display->get_custom_cursor(), picture);
    display->set_custom_cursor(picture, {4, 2});
    ASSERT_TRUE(display->get_custom_cursor());
    EXPECT_EQ(display->get_custom_cursor()->width(), 4);
    EXPECT_EQ(display->get_custom_cursor()->height(), 2);
    display->set_custom_cursor({});
    EXPECT_FALSE(display->get_custom_cursor());
}

TEST_F(DisplayServerTest, IsOneAtATime) {
    std::vector<std::string> lines;
    PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
    // The fixture's server already exists, so this call gives back an empty pointer instead of
    // replacing it.
    EXPECT_FALSE(DisplayServer::create({.headless = true}));
    EXPECT_EQ(lines, std::vector<std::string>{"Cannot make a second display server"});
    display.reset();
    // Destroying the server clears the global pointer, which makes room for the next one.
    EXPECT_EQ(DisplayServer::get_singleton(), nullptr);
}

// The window backend on SDL's offscreen video driver, which needs no display.
TEST(WindowDisplay, OpensAWindowAndDrawsIntoIt) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::unique_ptr<DisplayServer> display =
        DisplayServer::create({.title = "test", .design_size = {4, 4}});
    ASSERT_TRUE(display);
    EXPECT_FALSE(display->is_headless());
    // No window size was given, so the window takes the design size.
    EXPECT_EQ(display->window_get_size(), Vec2(4, 4));
    display->window_set_size({8, 6});
    EXPECT_EQ(display->window_get_size(), Vec2(8, 6));

    Viewport* root = new Viewport();
    SceneTree tree(root);
    root->set_size({4, 4});
    root->set_clear_color(Color(1, 0, 0));
    EXPECT_TRUE(display->draw_frame(*root));
    EXPECT_EQ(test::pixel(*root->get_image(), 1, 1), kRed);
    EXPECT_FALSE(display->process_window_events());
    // A frame lasts 1 ms at this rate, which keeps the wait below short.
    display->set_target_fps(1000);
    display->wait_for_next_frame();
}

}  // namespace
}  // namespace vn
