/*
 * Checks how canvas items combine tint, order, visibility, clipping and transforms down the tree,
 * and when they are drawn again. Most tests build a few solid swatches in an 8x8 viewport, draw a
 * frame and compare single pixels. Where swatches overlap, the colour of a pixel tells which one
 * was drawn last. The redraw test counts calls and draws instead, because a needless redraw would
 * not show in the picture.
 */
#include "engine/render/canvas_item.h"

#include <gtest/gtest.h>

#include "tests/engine/render/canvas_fixture.h"

namespace vn {
namespace {

using test::CanvasFixture;
using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::Rgba;
using test::Swatch;

using CanvasItemTest = CanvasFixture;

TEST_F(CanvasItemTest, ModulateTintsChildrenAndSelfModulateOnlyTheItem) {
    Node2D* parent = add(new Swatch({0, 0, 4, 8}, Color::white()));
    // The tint has to reach the child through a parent that is no canvas item and has no tint of
    // its own.
    Node* plain = add(new Node(), parent);  // tints pass through plain nodes
    add(new Swatch({4, 0, 4, 8}, Color::white()), plain);
    struct Case {
        const char* name;
        Color modulate, self_modulate;
        Rgba parent_pixel, child_pixel;
    } cases[] = {
        {"none", Color::white(), Color::white(), {255, 255, 255, 255}, {255, 255, 255, 255}},
        {"modulate", Color(1, 0, 0), Color::white(), kRed, kRed},
        {"self modulate", Color::white(), Color(0, 0, 1), kBlue, {255, 255, 255, 255}},
        {"both", Color(1, 1, 0), Color(0, 1, 1), kGreen, {255, 255, 0, 255}},
        {"transparent", Color(1, 1, 1, 0), Color::white(), kBlack, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        parent->set_modulate(c.modulate);
        parent->set_self_modulate(c.self_modulate);
        Ref<Image> image = frame();
        EXPECT_EQ(test::pixel(*image, 1, 1), c.parent_pixel);
        EXPECT_EQ(test::pixel(*image, 5, 1), c.child_pixel);
    }
}

TEST_F(CanvasItemTest, DrawsInTreeOrderThenByZIndex) {
    // The three swatches cover the whole picture, so any pixel shows the topmost one.
    Swatch* first = add(new Swatch({0, 0, 8, 8}, Color(1, 0, 0)));
    add(new Swatch({0, 0, 8, 8}, Color(0, 1, 0)));
    Node2D* group = add(new Node2D());
    Swatch* nested = add(new Swatch({0, 0, 8, 8}, Color(0, 0, 1)), group);
    struct Case {
        const char* name;
        int first_z, group_z, nested_z;
        bool nested_relative;
        Rgba top;
    } cases[] = {
        {"tree order", 0, 0, 0, true, kBlue},
        {"raised first", 1, 0, 0, true, kRed},
        {"equal z keeps tree order", 1, 1, 0, true, kBlue},
        {"relative z adds the parent's", 2, 1, 1, true, kBlue},
        {"absolute z ignores the parent's", 2, 5, 1, false, kRed},
        {"lowered nested", 0, 0, -1, true, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        first->set_z_index(c.first_z);
        group->set_z_index(c.group_z);
        nested->set_z_index(c.nested_z);
        nested->set_z_as_relative(c.nested_relative);
        EXPECT_EQ(at(3, 3), c.top);
    }
}

TEST_F(CanvasItemTest, ChildrenShownBehindTheirParentAreCoveredByIt) {
    add(new Swatch({0, 0, 8, 8}, Color(0, 0, 1)));  // drawn before the parent
    Swatch* parent = add(new Swatch({0, 0, 4, 8}, Color(1, 0, 0)));
    // Twice as wide as its parent, so the right half shows the child's place against the blue
    // swatch and the left half its place against the parent.
    Swatch* child = add(new Swatch({0, 0, 8, 8}, Color(0, 1, 0)), parent);
    EXPECT_EQ(at(1, 1), kGreen);
    child->set_show_behind_parent(true);
    EXPECT_EQ(at(1, 1), kRed);    // under its parent
    EXPECT_EQ(at(6, 1), kGreen);  // still over what comes before the parent
}

TEST_F(CanvasItemTest, HiddenItemsHideTheirChildren) {
    Swatch* parent = add(new Swatch({0, 0, 4, 4}, Color(1, 0, 0)));
    // Hiding has to pass through this plain node, which has no visibility of its own.
    Node* plain = add(new Node(), parent);
    Swatch* child = add(new Swatch({4, 4, 4, 4}, Color(0, 1, 0)), plain);
    EXPECT_TRUE(child->is_visible_in_tree());
    EXPECT_EQ(at(5, 5), kGreen);

    parent->hide();
    // The child's own flag stays set while an ancestor hides it, so showing the parent again needs
    // no change to the child.
    EXPECT_TRUE(child->is_visible());
    EXPECT_FALSE(child->is_visible_in_tree());
    EXPECT_EQ(at(1, 1), kBlack);
    EXPECT_EQ(at(5, 5), kBlack);

    parent->show();
    child->hide();
    EXPECT_EQ(at(1, 1), kRed);
    EXPECT_EQ(at(5, 5), kBlack);

    // Its own flag is not enough: an item outside the tree does not count as visible in it.
    Swatch outside({0, 0, 1, 1}, Color::white());
    EXPECT_FALSE(outside.is_visible_in_tree());
}

TEST_F(CanvasItemTest, VisibilityChangesReachVisibleDescendants) {
    Swatch* parent = add(new Swatch({0, 0, 1, 1}, Color::white()));
    Swatch* shown = add(new Swatch({0, 0, 1, 1}, Color::white()), add(new Node(), parent));
    Swatch* hidden = add(new Swatch({0, 0, 1, 1}, Color::white()), parent);
    Swatch* below_hidden = add(new Swatch({0, 0, 1, 1}, Color::white()), hidden);
    // Hidden before the signals are connected, so this change is not recorded.
    hidden->hide();
    std::vector<std::string> seen;
    for (Swatch* item : {parent, shown, hidden, below_hidden}) {
        item->set_name(item == parent   ? "parent"
                       : item == shown  ? "shown"
                       : item == hidden ? "hidden"
                                        : "below_hidden");
        // Copied into the callback, which runs after this loop step has ended; the list of names
        // is shared by reference.
        const std::string name = item->get_name();
        item->connect("visibility_changed", Callable::function(item, "note", [&seen, name](auto) {
                          seen.push_back(name);
                          return Variant();
                      }));
    }
    // The hidden swatch and the one below it were out of sight already, so nothing changes for
    // them and they send no signal.
    parent->hide();
    EXPECT_EQ(seen, (std::vector<std::string>{"parent", "shown"}));
    seen.clear();
    parent->set_visible(false);  // no change, no signal
    EXPECT_TRUE(seen.empty());
}

TEST_F(CanvasItemTest, AFrameWithoutChangesDrawsNothing) {
    Swatch* swatch = add(new Swatch({0, 0, 4, 4}, Color::white()));
    ASSERT_TRUE(display->draw_frame(*root));
    // Kept as a copy, so the idle frames that follow cannot change the numbers they are compared
    // with.
    const RenderStats before = renderer().stats();
    EXPECT_FALSE(display->draw_frame(*root));
    EXPECT_FALSE(display->draw_frame(*root));
    EXPECT_EQ(renderer().stats().draw_calls, before.draw_calls);
    EXPECT_EQ(renderer().stats().presents, before.presents);
    // Counts runs of on_draw, which records the drawing; frames that replay it leave the count
    // alone.
    EXPECT_EQ(swatch->draws, 1);

    // Moving or tinting redraws the frame but replays the recorded drawing.
    swatch->set_position({2, 2});
    EXPECT_TRUE(display->draw_frame(*root));
    swatch->set_modulate(Color(0, 1, 0));
    EXPECT_TRUE(display->draw_frame(*root));
    EXPECT_EQ(swatch->draws, 1);
    // The white swatch now covers 2 to 6 on both axes, and its recorded white times the green tint
    // gives green.
    EXPECT_EQ(at(3, 3), kGreen);

    // A new drawing is recorded only when asked for.
    swatch->set_color(Color(0, 0, 1));
    EXPECT_TRUE(display->draw_frame(*root));
    EXPECT_EQ(swatch->draws, 2);

    // Nodes entering and leaving the tree redraw it.
    Node* plain = add(new Node());
    // The node draws nothing itself, yet its arrival alone causes a new frame.
    EXPECT_TRUE(display->draw_frame(*root));
    plain->free();
    EXPECT_TRUE(display->draw_frame(*root));
    // One frame settles the change, after which the tree is idle again.
    EXPECT_FALSE(display->draw_frame(*root));
}

class Clipper : public Node2D {
public:
    // The clip is in the clipper's own space and moves along with it.
    std::optional<Rect2> get_children_clip() const override { return Rect2(0, 0, 2, 8); }
};

TEST_F(CanvasItemTest, ClipsChildrenToTheClipOfTheirAncestors) {
    Clipper* clipper = add(new Clipper());
    // Shifts the clip to columns 2 and 3 of the picture.
    clipper->set_position({2, 0});
    // The swatch starts at 2 - 2 = 0 and spans the full width, so the black pixels at 1 and 4 come
    // from the clip alone. It is a grandchild, which shows that the clip reaches past direct
    // children.
    add(new Swatch({-2, 0, 8, 8}, Color(0, 1, 0)), add(new Node2D(), clipper));
    Ref<Image> image = frame();
    EXPECT_EQ(test::pixel(*image, 1, 1), kBlack);
    EXPECT_EQ(test::pixel(*image, 2, 1), kGreen);
    EXPECT_EQ(test::pixel(*image, 3, 1), kGreen);
    EXPECT_EQ(test::pixel(*image, 4, 1), kBlack);
}

TEST_F(CanvasItemTest, TransformsComposeDownTheTree) {
    Node2D* parent = add(new Node2D());
    parent->set_position({4, 0});
    parent->set_scale({2, 2});
    Swatch* child = add(new Swatch({0, 0, 1, 1}, Color(1, 0, 0)), parent);
    child->set_position({1, 1});
    // The parent's scale applies to the child's position too: 4 + 1 * 2 = 6 and 0 + 1 * 2 = 2.
    EXPECT_EQ(child->get_global_position(), Vec2(6, 2));
    Ref<Image> image = frame();
    EXPECT_EQ(test::pixel(*image, 6, 2), kRed);
    // The 1x1 swatch is scaled as well and covers pixels 6 to 7 by 2 to 3.
    EXPECT_EQ(test::pixel(*image, 7, 3), kRed);
    EXPECT_EQ(test::pixel(*image, 5, 2), kBlack);
}

}  // namespace
}  // namespace vn
