/*
 * Checks where the current 2D camera puts the view, how its offsets act and which camera a
 * viewport uses. The picture tests place a small dot and look for its pixel in the 8x8 frame. The
 * offset test asks for the view centre directly and needs no frame.
 */
#include "engine/render/camera2d.h"

#include <gtest/gtest.h>

#include "tests/engine/render/canvas_fixture.h"

namespace vn {
namespace {

using test::kBlack;
using test::kRed;
using test::Swatch;

using Camera2DTest = test::CanvasFixture;

TEST_F(Camera2DTest, CentresTheViewOnTheCurrentCamera) {
    add(new Swatch({0, 0, 1, 1}, Color(1, 0, 0)));  // a dot at the canvas origin
    EXPECT_EQ(at(0, 0), kRed);                      // no camera: the canvas maps 1:1

    Camera2D* camera = add(new Camera2D());
    camera->make_current();
    EXPECT_TRUE(camera->is_current());
    EXPECT_EQ(root->get_camera(), camera);
    EXPECT_EQ(at(4, 4), kRed);  // the origin is now the centre of the 8x8 picture

    // The dot moves against the camera: 4 - (-2) = 6 across and 4 - 1 = 3 down.
    camera->set_position({-2, 1});
    EXPECT_EQ(at(6, 3), kRed);

    camera->set_position({0, 0});
    // At zoom 2 the dot spans 4 to 6 on both axes, so pixels 4 and 5 are red.
    camera->set_zoom({2, 2});  // the dot covers 2x2 pixels from the centre
    Ref<Image> image = frame();
    EXPECT_EQ(test::pixel(*image, 4, 4), kRed);
    EXPECT_EQ(test::pixel(*image, 5, 5), kRed);
    EXPECT_EQ(test::pixel(*image, 6, 6), kBlack);
    EXPECT_EQ(test::pixel(*image, 3, 3), kBlack);
}

TEST_F(Camera2DTest, OffsetsMoveTheViewByFractionsOfTheDragMargins) {
    Camera2D* camera = add(new Camera2D());
    camera->make_current();
    camera->set_drag_margin(Camera2D::SIDE_LEFT, 0.5);
    camera->set_drag_margin(Camera2D::SIDE_RIGHT, 0.25);
    camera->set_drag_margin(Camera2D::SIDE_TOP, 1.0);
    camera->set_drag_margin(Camera2D::SIDE_BOTTOM, 0.0);
    const Vec2 view(800, 400);  // half view: 400 x 200
    struct Case {
        double h, v;
        Vec2 centre;
    } cases[] = {
        {0, 0, {0, 0}},     {1, 0, {100, 0}}, {-1, 0, {-200, 0}},         {0.5, 0, {50, 0}},
        {0, -1, {0, -200}}, {0, 1, {0, 0}},   {-0.5, -0.5, {-100, -100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << ", " << c.v);
        camera->set_h_offset(c.h);
        camera->set_v_offset(c.v);
        EXPECT_EQ(camera->get_view_centre(view), c.centre);
    }
}

TEST_F(Camera2DTest, OnlyOneCameraIsCurrent) {
    Camera2D* first = new Camera2D();
    first->set_current(true);  // asked before entering the tree
    EXPECT_TRUE(first->is_current());
    add(first);
    Camera2D* second = add(new Camera2D());
    EXPECT_EQ(root->get_camera(), first);
    EXPECT_FALSE(second->is_current());

    second->make_current();
    EXPECT_FALSE(first->is_current());
    EXPECT_TRUE(second->is_current());

    // Giving up the role leaves the viewport without a camera; the first one does not step in.
    second->set_current(false);
    EXPECT_EQ(root->get_camera(), nullptr);
    second->free();
    first->make_current();
    EXPECT_EQ(root->get_camera(), first);
    // Freeing the current camera has to clear the viewport's pointer, or it would dangle.
    first->free();
    EXPECT_EQ(root->get_camera(), nullptr);
}

}  // namespace
}  // namespace vn
