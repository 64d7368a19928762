/*
 * Drives the camera's shake, flash and aspect cover frame by frame and compares them with values
 * worked out separately here. The shake is checked against a second random generator with the same
 * seed, the flash against elastic equations written out in the test. CameraStage puts camera and
 * picture under one root, and the flash reaches the picture through its group. Leaving out the
 * tweener or the picture shows what the effects depend on.
 */
#include "game/stage/camera2d_aspect_covered.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/os/random_number_generator.h"
#include "engine/render/sprite.h"
#include "engine/scene/tween.h"
#include "tests/game/stage/stage_fixture.h"

namespace vn {
namespace {

using test::StageFixture;

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Penner's elastic equations over t in [0, 1], written out as he gives them.
double elastic_in(double t) {
    // The ends are pinned because the formula misses 0 at the start: at t = 0 it gives about
    // -0.0005.
    if (t <= 0.0 || t >= 1.0) return t <= 0.0 ? 0.0 : 1.0;
    const double p = 0.3, s = p / 4.0;
    t -= 1.0;
    return -(std::pow(2.0, 10.0 * t) * std::sin((t - s) * 2.0 * std::numbers::pi / p));
}

double elastic_in_out(double t) {
    if (t <= 0.0 || t >= 1.0) return t <= 0.0 ? 0.0 : 1.0;
    const double p = 0.3 * 1.5, s = p / 4.0;
    // Time now runs from -1 to 1, and both branches meet in the middle. For t = 0.5 it becomes 0,
    // the wave is -1, and the second branch gives 1 - 0.5 = 0.5.
    t = t * 2.0 - 1.0;
    const double wave = std::sin((t - s) * 2.0 * std::numbers::pi / p);
    if (t < 0.0) return -0.5 * std::pow(2.0, 10.0 * t) * wave;
    return std::pow(2.0, -10.0 * t) * wave * 0.5 + 1.0;
}

// The stage picture and the camera, with or without its tweener.
struct CameraStage {
    explicit CameraStage(bool with_tweener = true, bool with_render = true) {
        camera = new Camera2DAspectCovered();
        camera->set_name("Camera");
        camera->add_to_group("Camera");
        // The tweener goes in before the camera enters the tree, so it is already a child when the
        // camera becomes ready.
        if (with_tweener) camera->add_child(new Tween());
        stage.root()->add_child(camera);
        if (with_render) {
            render = new Sprite();
            render->add_to_group("VNRender");
            stage.root()->add_child(render);
        }
    }
    StageFixture stage;
    Camera2DAspectCovered* camera = nullptr;
    Sprite* render = nullptr;
};

TEST(Camera2DAspectCovered, CoverAspectLogsTheSizesAndKeepsTheZoomAtOne) {
    StageFixture stage;
    auto* camera = new Camera2DAspectCovered();
    // Starting from 2 makes the reset to 1 visible.
    camera->set_zoom(Vec2(2, 2));
    stage.root()->add_child(camera);  // ready: covers the aspect once
    EXPECT_EQ(camera->get_zoom(), Vec2(1, 1));
    EXPECT_EQ(
        stage.printed(),
        (std::vector<std::string>{"Reference size (1280, 720), aspect 1.7778",
                                  "Screen size (1280, 720), aspect 1.7778", "Camera zoom (1, 1)"}));
}

TEST(Camera2DAspectCovered, ShakeJittersMoreAndMoreForHalfASecondAndRestsAt051) {
    constexpr uint64_t kSeed = 20240611;
    constexpr double kDt = 0.01;
    CameraStage s;
    s.camera->set_random_seed(kSeed);
    // The twin matches the camera only while both draw in the same order: one randf for the power,
    // then the horizontal offset, then the vertical one. An extra draw in either would shift all
    // later values.
    RandomNumberGenerator twin(kSeed);
    s.stage.tree().call_group("Camera", "shake", {}, GROUP_CALL_DEFERRED);
    s.stage.step(0.0);  // the group call arrives at the end of this frame

    // The zero-length frame above used up no time, so the first 0.01 s step is tick 0.02 of the
    // half second.
    double elapsed = 0.0;
    int moved = 0;
    for (int frame = 1; frame <= 50; ++frame) {
        SCOPED_TRACE(frame);
        s.stage.step(kDt);
        elapsed += kDt;
        // Fifty additions of 0.01 need not give exactly 0.5, so the last tick is set to 1. At
        // frame 25 the tick is about 0.5, which limits the offset to 0.25.
        const double tick = frame == 50 ? 1.0 : elapsed / 0.5;
        const double power = 0.5 * tick * twin.randf();
        const double h = twin.randf_range(-power, power);
        const double v = twin.randf_range(-power, power);
        EXPECT_DOUBLE_EQ(s.camera->get_h_offset(), h);
        EXPECT_DOUBLE_EQ(s.camera->get_v_offset(), v);
        EXPECT_LE(std::abs(s.camera->get_h_offset()), 0.5 * tick);
        if (h != 0.0 || v != 0.0) ++moved;
    }
    // A draw may come out as zero, so a few still frames are tolerated, but a shake that hardly
    // moves fails.
    EXPECT_GT(moved, 40);
    s.stage.step(kDt);  // 0.51 s
    EXPECT_EQ(s.camera->get_h_offset(), 0.0);
    EXPECT_EQ(s.camera->get_v_offset(), 0.0);
    s.stage.run(0.2, kDt);
    EXPECT_EQ(s.camera->get_h_offset(), 0.0) << "nothing runs after the reset";
}

TEST(Camera2DAspectCovered, FlashFollowsTheElasticCurvesToTheColourAndBack) {
    CameraStage s;
    s.camera->flash(Array{kRed});
    double elapsed = 0.0;
    float lowest = 1.0f;
    // Forty frames of 0.02 s make 0.8 s, which covers 0.4 s towards the colour, 0.3 s back and a
    // short rest.
    for (int frame = 1; frame <= 40; ++frame) {
        s.stage.step(0.02);
        elapsed += 0.02;
        SCOPED_TRACE(elapsed);
        // White to red changes green and blue only, by the eased weight.
        double weight = 1.0;  // of white
        // White's weight falls along the in-out curve and climbs back along the in curve. At 0.2 s
        // the first curve is at 0.5, so green and blue are 0.5 as well. The small margin keeps
        // summed rounding from choosing the wrong leg at a boundary.
        if (elapsed < 0.4 - 1e-9) {
            weight = 1.0 - elastic_in_out(elapsed / 0.4);
        } else if (elapsed < 0.7 - 1e-9) {
            weight = elastic_in((elapsed - 0.4) / 0.3);
        }
        const Color tint = s.render->get_self_modulate();
        EXPECT_FLOAT_EQ(tint.r, 1.0f);
        EXPECT_NEAR(tint.g, weight, 1e-6);
        EXPECT_NEAR(tint.b, weight, 1e-6);
        EXPECT_FLOAT_EQ(tint.a, 1.0f);
        if (elapsed < 0.4) lowest = std::min(lowest, tint.g);
    }
    EXPECT_LT(lowest, 0.0f) << "the elastic curve overshoots the colour";
    EXPECT_EQ(s.render->get_self_modulate(), Color::white());
    EXPECT_EQ(s.render->get_modulate(), Color::white()) << "only the self tint";
}

TEST(Camera2DAspectCovered, FlashTakesAColourOrItsTextFirstInItsList) {
    struct Case {
        Variant param;
        bool flashes;
    };
    // The first list entry decides and further ones are ignored. Hex text works with or without #,
    // while a colour name, an empty list or a colour outside a list is refused with one printed
    // line.
    const Case cases[] = {{Array{kRed}, true}, {Array{"ff0000", 5}, true}, {Array{"#ff0000"}, true},
                          {Array{}, false},    {Array{"red"}, false},      {kRed, false},
                          {Variant(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param.to_string());
        CameraStage s;
        // Drops the lines the camera printed on becoming ready, so the count below belongs to the
        // flash.
        s.stage.clear_printed();
        s.camera->flash(c.param);
        // A single step of 0.4 s lands on the end of the first leg, where the tint equals the
        // flash colour.
        s.stage.step(0.4);
        EXPECT_EQ(s.render->get_self_modulate(), c.flashes ? kRed : Color::white());
        EXPECT_EQ(s.stage.printed().size(), c.flashes ? 0u : 1u);
    }
}

TEST(Camera2DAspectCovered, WithoutItsTweenerOrAStagePictureNothingHappens) {
    struct Case {
        const char* name;
        bool tweener;
        bool render;
    };
    for (const Case& c : {Case{"no tweener", false, true}, Case{"no stage picture", true, false}}) {
        SCOPED_TRACE(c.name);
        CameraStage s(c.tweener, c.render);
        s.stage.clear_printed();
        s.camera->shake();
        s.camera->flash(Array{kRed});
        // Thirty frames of 0.02 s last 0.6 s, longer than the shake and the flash's way to its
        // colour.
        for (int frame = 0; frame < 30; ++frame) {
            s.stage.step(0.02);
            if (c.render) {
                EXPECT_EQ(s.render->get_self_modulate(), Color::white());
            }
            if (!c.tweener) {
                EXPECT_EQ(s.camera->get_h_offset(), 0.0);
            }
        }
        EXPECT_TRUE(s.stage.printed().empty());
    }
}

}  // namespace
}  // namespace vn
