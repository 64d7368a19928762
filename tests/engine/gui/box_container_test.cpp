/*
 * Checks how box containers divide their length among children and when they do it again. Children
 * get their minimum along the axis, expanding ones share what is left by ratio, and alignment
 * matters only if space remains. Across the axis, each child fills or shrinks according to its own
 * flags. Minimum sizes can be read at once, but child rectangles are settled only by step(), so
 * the tests call it before comparing them.
 */
#include "engine/gui/box_container.h"

#include <gtest/gtest.h>

#include "engine/gui/h_box_container.h"
#include "engine/gui/v_box_container.h"
#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

using test::GuiFixture;

using BoxContainerTest = GuiFixture;

// What one child asks for. "Along" is the box's own axis, which is vertical in the table below,
// and "across" is the other one.
struct Child {
    Vec2 minimum;
    int flags_along = Control::SIZE_FILL;
    int flags_across = Control::SIZE_FILL;
    double ratio = 1.0;
};

// Two children leave 210 - 10 = 200 for themselves. Centred minimums of 20 and 30 use 60 with the
// gap, so they start at (210 - 60) / 2 = 75. Ratios 1 and 3 give 50 and 150, but a minimum of 120
// beats the share of 50, and the other child gets the remaining 80. A lone child of 20 that
// expands without filling sits in the middle of its 210, at 95.
TEST_F(BoxContainerTest, LaysChildrenOutAlongItsAxis) {
    using C = Control;
    struct Case {
        const char* name;
        std::vector<Child> children;
        BoxContainer::Alignment alignment;
        // Needs one rectangle for each child, in the same order, since the check below indexes
        // both lists together.
        std::vector<Rect2> expected;  // in a vertical box of 100 x 210, 10 apart
    } cases[] = {
        {"minimum sizes",
         {{{0, 20}}, {{0, 30}}},
         BoxContainer::ALIGNMENT_BEGIN,
         {{0, 0, 100, 20}, {0, 30, 100, 30}}},
        {"centred",
         {{{0, 20}}, {{0, 30}}},
         BoxContainer::ALIGNMENT_CENTER,
         {{0, 75, 100, 20}, {0, 105, 100, 30}}},
        {"at the end",
         {{{0, 20}}, {{0, 30}}},
         BoxContainer::ALIGNMENT_END,
         {{0, 150, 100, 20}, {0, 180, 100, 30}}},
        {"one expands",
         {{{0, 20}}, {{0, 30}, C::SIZE_EXPAND_FILL}},
         BoxContainer::ALIGNMENT_END,
         {{0, 0, 100, 20}, {0, 30, 100, 180}}},
        {"ratios",
         {{{0, 0}, C::SIZE_EXPAND_FILL}, {{0, 0}, C::SIZE_EXPAND_FILL, C::SIZE_FILL, 3}},
         BoxContainer::ALIGNMENT_BEGIN,
         {{0, 0, 100, 50}, {0, 60, 100, 150}}},
        {"a share below the minimum",
         {{{0, 120}, C::SIZE_EXPAND_FILL}, {{0, 0}, C::SIZE_EXPAND_FILL, C::SIZE_FILL, 3}},
         BoxContainer::ALIGNMENT_BEGIN,
         {{0, 0, 100, 120}, {0, 130, 100, 80}}},
        {"expanding without filling",
         {{{0, 20}, C::SIZE_EXPAND | C::SIZE_SHRINK_CENTER}},
         BoxContainer::ALIGNMENT_BEGIN,
         {{0, 95, 100, 20}}},
        {"across",
         {{{40, 10}, C::SIZE_FILL, C::SIZE_SHRINK_CENTER},
          {{40, 10}, C::SIZE_FILL, C::SIZE_SHRINK_END}},
         BoxContainer::ALIGNMENT_BEGIN,
         {{30, 0, 40, 10}, {60, 20, 40, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh box, freed at the end, so flags and sizes do not carry over.
        auto* box = add_at<VBoxContainer>({0, 0, 100, 210});
        box->set_separation(10);
        box->set_alignment(c.alignment);
        std::vector<Control*> children;
        for (const Child& wanted : c.children) {
            Control* child = add(new Control(), box);
            child->set_custom_minimum_size(wanted.minimum);
            child->set_size_flags(VERTICAL, wanted.flags_along);
            child->set_size_flags(HORIZONTAL, wanted.flags_across);
            child->set_stretch_ratio(wanted.ratio);
            children.push_back(child);
        }
        step();  // layouts happen at the end of the frame
        for (size_t i = 0; i < children.size(); ++i)
            EXPECT_EQ(children[i]->get_rect(), c.expected[i]);
        box->free();
    }
}

TEST_F(BoxContainerTest, FollowsItsChildrenAndItsSize) {
    auto* box = add_at<HBoxContainer>({0, 0, 10, 10});
    Control* a = add(new Control(), box);
    Control* b = add(new Control(), box);
    a->set_custom_minimum_size({30, 20});
    b->set_custom_minimum_size({40, 10});
    // Along the axis the minimums add up, 30 + 4 + 40 = 74; across it the largest counts, 20.
    EXPECT_EQ(box->get_combined_minimum_size(), Vec2(74, 20));  // with the theme's separation 4
    EXPECT_EQ(box->get_size(), Vec2(74, 20));                   // grown to its minimum
    step();
    // b starts after a and the gap, 30 + 4 = 34, and fills the box's height of 20 although its own
    // minimum is 10.
    EXPECT_EQ(b->get_rect(), Rect2(34, 0, 40, 20));

    // A hidden child takes up neither its size nor a gap, so b moves to 0. The box keeps its
    // height of 20 although its minimum falls to 10, which is why b stays 20 high.
    a->hide();
    step();
    EXPECT_EQ(box->get_combined_minimum_size(), Vec2(40, 10));
    EXPECT_EQ(b->get_rect(), Rect2(0, 0, 40, 20));

    b->set_size_flags(HORIZONTAL, Control::SIZE_EXPAND_FILL);
    box->set_size({100, 20});
    step();
    EXPECT_EQ(b->get_rect(), Rect2(0, 0, 100, 20));
    // Reordering puts a last. Since b expands, a is pushed to the far end: 100 - 30 = 70.
    box->move_child(a, 1);
    a->show();
    step();
    EXPECT_EQ(a->get_rect(), Rect2(70, 0, 30, 20));
}

}  // namespace
}  // namespace vn
