/*
 * Puts the mina portrait on a fixture stage and follows it through entering, changing and leaving,
 * advancing time by hand so that half-finished fades and tweens can be measured. The displayed
 * flag links the tests: while it is off, position, colour and size are written at once, and while
 * it is on they are tweened over half a second. Fades act on the modulate of the portrait itself,
 * whereas the tint goes to its Portrait child, so the two can be checked apart.
 */
#include "game/stage/vn_portrait.h"

#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/state_animator.h"
#include "tests/game/stage/stage_fixture.h"

namespace vn {
namespace {

using test::StageFixture;

constexpr const char* kMina = "res://Objects/VN/Portraits/mina.scene";
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Channels are floats, and values such as 128 / 255 or a tween's midpoint need not come out bit
// for bit equal, so each channel gets a tolerance of 1e-5.
void expect_color_near(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5);
    EXPECT_NEAR(actual.g, expected.g, 1e-5);
    EXPECT_NEAR(actual.b, expected.b, 1e-5);
    EXPECT_NEAR(actual.a, expected.a, 1e-5);
}

// The member order matters: stage is constructed first because the initialiser of mina calls it.
// When the scene fails to load mina is null, so a test asserts on it before calling picture(),
// which dereferences it.
struct PortraitStage {
    StageFixture stage;
    VNPortrait* mina = stage.add<VNPortrait>(kMina);
    Sprite* picture() const { return dynamic_cast<Sprite*>(mina->get_node("Portrait")); }
};

// The parameters of the record that shows a portrait with its fade are applied at once; from
// 0.05 s into the fade on, and at once after an instant entrance, they are tweened.
TEST(VNPortrait, ParametersAreSetUntilDisplayedAndTweenedAfterwards) {
    struct Case {
        const char* name;
        bool instant;
        double changed_at;
        bool tweened;
    };
    // The cases at 0.049 and 0.05 stand on either side of the moment when the displayed flag goes
    // on. After an instant entrance the flag is already on, without any step.
    const Case cases[] = {{"faded, same moment", false, 0.0, false},
                          {"faded, just before 0.05 s", false, 0.049, false},
                          {"faded, at 0.05 s", false, 0.05, true},
                          {"faded, after the fade", false, 0.6, true},
                          {"instant, same moment", true, 0.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new stage for each case keeps tweens and the displayed flag of one case out of the
        // next.
        PortraitStage s;
        ASSERT_NE(s.mina, nullptr);
        s.mina->hide();
        s.mina->enter(c.instant);
        // With changed_at 0.0 no frame runs at all, which is how parameters arrive when they come
        // with the entrance itself.
        if (c.changed_at > 0.0) s.stage.step(c.changed_at);
        EXPECT_EQ(s.mina->is_displayed(), c.tweened);
        s.mina->set_pos(1);
        s.mina->set_col("ff0000");
        s.mina->set_size(2);
        if (!c.tweened) {
            EXPECT_EQ(s.mina->get_position(), Vec2(640, 0));
            EXPECT_EQ(s.picture()->get_modulate(), kRed);
            EXPECT_EQ(s.mina->get_scale(), Vec2(2, 2));
            continue;
        }
        EXPECT_EQ(s.mina->get_position(), Vec2(0, 0)) << "the tween begins with the next frame";
        // Half of the 0.5 s tween: x is 640 / 2 = 320, green and blue fall from 1 to 0.5 on the
        // way from white to red, and the scale is midway between 1 and 2.
        s.stage.step(0.25);
        EXPECT_NEAR(s.mina->get_position().x, 320, 1e-9);
        expect_color_near(s.picture()->get_modulate(), {1.0f, 0.5f, 0.5f, 1.0f});
        EXPECT_NEAR(s.mina->get_scale().x, 1.5, 1e-9);
        s.stage.step(0.25);
        // The end values are compared exactly, so the tween has to land on its target and not
        // merely come near it.
        EXPECT_EQ(s.mina->get_position(), Vec2(640, 0));
        EXPECT_EQ(s.picture()->get_modulate(), kRed);
        EXPECT_EQ(s.mina->get_scale(), Vec2(2, 2));
    }
}

TEST(VNPortrait, EnterShowsItAtOnceOrFadesItInOverHalfASecond) {
    for (bool instant : {false, true}) {
        SCOPED_TRACE(instant);
        PortraitStage s;
        ASSERT_NE(s.mina, nullptr);
        s.mina->hide();
        s.mina->enter(instant);
        EXPECT_TRUE(s.mina->is_visible());
        EXPECT_TRUE(s.stage.printed_line(instant ? "Portrait mina enters at once"
                                                 : "Portrait mina enters with its fade"));
        // A fading entrance makes the portrait visible but starts it fully transparent, so that it
        // does not flash up before the first frame of the fade.
        EXPECT_EQ(s.mina->get_modulate(), instant ? Color::white() : Color::transparent());
        s.stage.step(0.25);
        EXPECT_NEAR(s.mina->get_modulate().a, instant ? 1.0f : 0.5f, 1e-6);
        s.stage.step(0.25);
        EXPECT_EQ(s.mina->get_modulate(), Color::white());
    }
}

TEST(VNPortrait, SetColTakesSixOrEightHexadecimalDigitsAndKeepsItsColourOtherwise) {
    struct Case {
        Variant value;
        Color expected;
        bool reported;
    };
    const Color start{0.2f, 0.4f, 0.6f, 1.0f};
    // Eight digits put alpha first: 80ff0000 is red with alpha 0x80 = 128, hence 128 / 255, and
    // #000000ff is blue with alpha 0. The leading # is optional, a Color is taken as it is, and
    // seven digits, a non-hexadecimal letter, a number or null are refused.
    const Case cases[] = {{"ff0000", kRed, false},
                          {"#00ff00", {0.0f, 1.0f, 0.0f, 1.0f}, false},
                          {"80ff0000", {1.0f, 0.0f, 0.0f, 128 / 255.0f}, false},
                          {"#000000ff", {0.0f, 0.0f, 1.0f, 0.0f}, false},
                          {Color(0.5f, 0.5f, 0.5f, 0.5f), {0.5f, 0.5f, 0.5f, 0.5f}, false},
                          {"red", start, true},
                          {"ff00", start, true},
                          {"ff0000f", start, true},
                          {"gg0000", start, true},
                          {12, start, true},
                          {Variant(), start, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.to_string());
        // The portrait is never entered here, so it is not displayed and set_col shows its result
        // without a step.
        PortraitStage s;
        ASSERT_NE(s.mina, nullptr);
        s.picture()->set_modulate(start);
        s.stage.clear_printed();
        s.mina->set_col(c.value);
        expect_color_near(s.picture()->get_modulate(), c.expected);
        EXPECT_EQ(s.stage.printed().size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(s.stage.printed().front(),
                      "Portrait mina: " + c.value.to_string() +
                          " is not a colour (RRGGBB or AARRGGBB); its colour stays");
        }
        EXPECT_EQ(s.mina->get_modulate(), Color::white()) << "only the picture is tinted";
    }
}

TEST(VNPortrait, PosIsInHalfWidthsOfTheAdaptedSizeAndZeroCentres) {
    struct Case {
        Variant pos;
        Vec2 expected;
    };
    const Case cases[] = {
        {1, {640, 0}}, {-1, {-640, 0}}, {0.5, {320, 0}}, {-0.25, {-160, 0}}, {0, {0, 0}}};
    PortraitStage s;
    ASSERT_NE(s.mina, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos.to_string());
        // An off-centre start makes the zero case meaningful: 0 has to bring the portrait to (0,
        // 0), where an effect would have stayed in place.
        s.mina->set_position(Vec2(100, 50));
        s.mina->set_pos(c.pos);
        EXPECT_EQ(s.mina->get_position(), c.expected);
    }
}

TEST(VNPortrait, RemoveClearsDisplayedThenHidesAndResets) {
    for (bool instant : {false, true}) {
        SCOPED_TRACE(instant);
        PortraitStage s;
        ASSERT_NE(s.mina, nullptr);
        s.mina->enter(true);
        // Turning the flag off lets the setters below write their values at once; turning it on
        // again afterwards makes remove start from a displayed portrait with every parameter
        // changed.
        s.mina->set_displayed(false);
        s.mina->set_emot(1);
        s.mina->set_col("80ff0000");
        s.mina->set_pos(1);
        s.mina->set_size(2);
        s.mina->set_displayed(true);
        s.stage.clear_printed();

        s.mina->remove(instant);
        EXPECT_FALSE(s.mina->is_displayed());
        EXPECT_EQ(s.stage.printed_line(">> End remove instant"), instant);
        if (!instant) {
            EXPECT_TRUE(s.mina->is_visible()) << "fading out";
            // After 0.25 s of the 0.5 s fade alpha is 0.5 while the position is still (640, 0).
            // Resetting any earlier would make the portrait jump to the centre while it can still
            // be seen.
            s.stage.step(0.25);
            EXPECT_NEAR(s.mina->get_modulate().a, 0.5f, 1e-6);
            EXPECT_EQ(s.mina->get_position(), Vec2(640, 0)) << "reset only at the end";
            s.stage.step(0.25);
        }
        EXPECT_FALSE(s.mina->is_visible());
        // Alpha stays at 0 after the reset, unlike the picture's tint, which returns to white; the
        // next entrance has to raise it again.
        EXPECT_EQ(s.mina->get_modulate().a, 0.0f);
        EXPECT_EQ(s.picture()->get_modulate(), Color::white());
        EXPECT_EQ(s.mina->get_position(), Vec2(0, 0));
        EXPECT_EQ(s.mina->get_scale(), Vec2(1, 1));
        auto* expression = dynamic_cast<StateAnimator*>(s.mina->get_node("Expression"));
        EXPECT_EQ(expression->get_current(), 0);
    }
}

TEST(VNPortrait, ChangesDuringTheLeavingFadeApplyAtOnceAndTheFadeStillHidesIt) {
    PortraitStage s;
    ASSERT_NE(s.mina, nullptr);
    s.mina->enter(true);
    s.mina->remove(false);
    // 0.2 s here and 0.3 s below add up to the whole 0.5 s fade, so the change of position falls
    // inside it and must neither stop nor delay the hiding.
    s.stage.step(0.2);
    s.mina->set_pos(1);  // not displayed: at once
    EXPECT_EQ(s.mina->get_position(), Vec2(640, 0));
    s.stage.step(0.3);
    EXPECT_FALSE(s.mina->is_visible());
    EXPECT_EQ(s.mina->get_position(), Vec2(0, 0));

    // Entered again the same portrait shows, and a later fade-out hides it again.
    s.mina->enter(false);
    // The whole length of the new fade, after which nothing left over from the first removal may
    // have hidden the portrait.
    s.stage.step(0.5);
    EXPECT_TRUE(s.mina->is_visible());
    EXPECT_EQ(s.mina->get_modulate(), Color::white());
}

TEST(VNPortrait, EnterDuringTheLeavingFadeCallsOffThePendingHide) {
    PortraitStage s;
    ASSERT_NE(s.mina, nullptr);
    s.mina->enter(true);
    s.mina->remove(false);
    s.stage.step(0.2);
    s.mina->enter(true);
    // By 0.2 s the leaving fade has taken alpha to 0.6 and would hide the portrait at 0.5 s.
    // Running on to 0.7 s passes that moment, so a hide that was still pending would show up here.
    s.stage.run(0.5, 0.1);
    EXPECT_TRUE(s.mina->is_visible());
    EXPECT_EQ(s.mina->get_modulate(), Color::white());
    EXPECT_TRUE(s.mina->is_displayed());
}

TEST(VNPortrait, ExpressionAnimationAndActiveSpeaker) {
    PortraitStage s;
    ASSERT_NE(s.mina, nullptr);
    // A real is accepted as the number of an expression: 1.0 selects input 1.
    s.mina->set_emot(1.0);
    s.mina->set_anim("hop");
    s.mina->set_active(true);
    s.mina->set_effect(Dictionary{{"shake", 1}});
    auto* expression = dynamic_cast<StateAnimator*>(s.mina->get_node("Expression"));
    auto* anim = dynamic_cast<AnimationPlayer*>(s.mina->get_node("Anim"));
    EXPECT_EQ(expression->get_current(), 1);
    EXPECT_EQ(anim->get_current_animation(), "hop");
    EXPECT_EQ(s.mina->get_z_index(), 1);
    // The rotation is read only after a step, because the expression is animated by the stage's
    // frames and not written by set_emot.
    s.stage.step(0.1);
    EXPECT_EQ(s.picture()->get_rotation_degrees(), 10.0) << "the tilted expression";
    s.mina->set_active(false);
    EXPECT_EQ(s.mina->get_z_index(), 0);

    // A portrait without the optional parts ignores them.
    auto* bare = new VNPortrait();
    s.stage.root()->add_child(bare);
    s.stage.clear_printed();
    bare->set_emot(1);
    bare->set_anim("hop");
    EXPECT_TRUE(s.stage.printed().empty());
}

}  // namespace
}  // namespace vn
