/*
 * Sends input through the tree and checks which controls receive it, whether it counts as used,
 * and how hover and focus move. Pointer events start at the control under the pointer, or at the
 * one pressed on, and climb to its parents as the mouse filters allow. Other events start at the
 * focus owner. The tests observe this through recorded gui_input signals, a control that logs its
 * events, and a log of signals.
 */
#include "engine/gui/gui_context.h"

#include <gtest/gtest.h>

#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

using test::GuiFixture;
using test::SignalLog;
using Names = std::vector<std::string>;

// A control that uses the events of one action and notes the class of every event it gets.
class ActionTaker : public Control {
public:
    // Without an action the control only logs and never uses an event, so the event goes on to its
    // parent.
    explicit ActionTaker(std::string action = {}) : action_(std::move(action)) {}
    Names seen;

protected:
    void on_gui_input(const Ref<InputEvent>& event) override {
        // Logged before the decision below, so events that the control leaves unused show up as
        // well.
        seen.push_back(event->get_class());
        if (!action_.empty() && event->is_action(action_)) accept_event();
    }

private:
    std::string action_;
};

class GuiContextTest : public GuiFixture {
protected:
    // Notes the name of each control that gets the gui_input signal, and where the pointer was.
    void record(Control& control) {
        // The callback refers to the fixture and the control without owning them, so both must
        // exist whenever the signal fires.
        control.connect(
            "gui_input",
            Callable::function(nullptr, "record", [this, &control](std::span<const Variant> args) {
                receivers.push_back(control.get_name());
                // Only button events add a position; a motion event adds just a receiver, so the
                // two lists can differ in length.
                if (auto* button = args[0].to_object<InputEventMouseButton>()) {
                    positions.push_back(button->position);
                }
                return Variant();
            }));
    }
    Names receivers;
    std::vector<Vec2> positions;
};

TEST_F(GuiContextTest, PointerEventsGoUpThroughControlsThatLetThemPass) {
    using F = Control::MouseFilter;
    struct Case {
        const char* name;
        F child, parent;
        Names receivers;
        bool handled;
    } cases[] = {
        {"child stops", F::MOUSE_FILTER_STOP, F::MOUSE_FILTER_STOP, {"Child"}, true},
        {"child passes", F::MOUSE_FILTER_PASS, F::MOUSE_FILTER_STOP, {"Child", "Parent"}, true},
        {"both pass", F::MOUSE_FILTER_PASS, F::MOUSE_FILTER_PASS, {"Child", "Parent"}, false},
        {"child ignores", F::MOUSE_FILTER_IGNORE, F::MOUSE_FILTER_STOP, {"Parent"}, true},
        {"both ignore", F::MOUSE_FILTER_IGNORE, F::MOUSE_FILTER_IGNORE, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Control* parent = add_at({20, 20, 100, 100}, nullptr, "Parent");
        Control* child = add_at({10, 10, 50, 50}, parent, "Child");
        parent->set_mouse_filter(c.parent);
        child->set_mouse_filter(c.child);
        record(*parent);
        record(*child);
        // The press counts as used once it reaches a control that stops it. When both let it pass,
        // both receive it and it still comes back unused.
        EXPECT_EQ(press({35, 40}), c.handled);
        EXPECT_EQ(receivers, c.receivers);
        // Each control gets the position in its own space.
        if (c.receivers.size() == 2) {
            // The child's corner is at (20 + 10, 20 + 10) = (30, 30) in the viewport, so (35, 40)
            // is (5, 10) for the child and (15, 20) for the parent.
            EXPECT_EQ(positions, (std::vector<Vec2>{{5, 10}, {15, 20}}));
        }
        // Ends the hold that the press began. The release is recorded too, so the lists are
        // cleared after it, not before.
        release({35, 40});
        receivers.clear();
        positions.clear();
        parent->free();
    }
}

TEST_F(GuiContextTest, TheControlPressedOnKeepsThePointerUntilRelease) {
    Control* pressed = add_at({0, 0, 50, 50}, nullptr, "Pressed");
    Control* other = add_at({100, 0, 50, 50}, nullptr, "Other");
    record(*pressed);
    record(*other);
    press({10, 10});
    move({120, 10});  // over the other control: still the pressed one's
    release({120, 10});
    EXPECT_EQ(receivers, (Names{"Pressed", "Pressed", "Pressed"}));
    receivers.clear();
    // With the button let go, the next press picks the control under the pointer afresh; press and
    // release make two entries.
    click({120, 10});
    EXPECT_EQ(receivers, (Names{"Other", "Other"}));
}

TEST_F(GuiContextTest, HoverFollowsThePointer) {
    Control* a = add_at({0, 0, 50, 50}, nullptr, "A");
    Control* b = add_at({60, 0, 50, 50}, nullptr, "B");
    SignalLog log;
    for (Control* control : {a, b}) {
        log.watch(*control, "mouse_entered");
        log.watch(*control, "mouse_exited");
    }
    move({10, 10});
    move({20, 10});
    // The second move stays inside A and must not report entering again.
    EXPECT_EQ(log.take(), Names{"A:mouse_entered"});
    EXPECT_TRUE(a->is_hovered());
    move({70, 10});
    // The old control is left before the new one is entered, so two controls never appear hovered
    // in the log.
    EXPECT_EQ(log.take(), (Names{"A:mouse_exited", "B:mouse_entered"}));
    move({150, 150});
    EXPECT_EQ(log.take(), Names{"B:mouse_exited"});
    move({10, 10});
    // No pointer event follows: hiding alone has to end the hover.
    a->hide();  // a hidden control is no longer under the pointer
    EXPECT_EQ(log.take(), (Names{"A:mouse_entered", "A:mouse_exited"}));
    EXPECT_FALSE(a->is_hovered());
}

TEST_F(GuiContextTest, ALeftClickGivesTheFocusToControlsThatTakeIt) {
    struct Case {
        Control::FocusMode mode;
        int button;
        bool focused;
    } cases[] = {
        {Control::FOCUS_ALL, InputEventMouseButton::LEFT, true},
        {Control::FOCUS_CLICK, InputEventMouseButton::LEFT, true},
        {Control::FOCUS_NONE, InputEventMouseButton::LEFT, false},
        {Control::FOCUS_ALL, InputEventMouseButton::RIGHT, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.button);
        Control* control = add_at({0, 0, 50, 50});
        control->set_focus_mode(c.mode);
        press({10, 10}, c.button);
        release({10, 10}, c.button);
        EXPECT_EQ(control->has_focus(), c.focused);
        // Freeing the control must also drop its focus, or the next case would start with a focus
        // owner.
        control->free();
        EXPECT_EQ(focus_owner(), nullptr);
    }
}

TEST_F(GuiContextTest, OtherEventsGoToTheFocusOwnerAndItsParents) {
    auto* outer = add(new ActionTaker("ui_select"));
    // The inner control takes the focus but uses nothing, so an action is used only if it climbs
    // to the outer one.
    auto* inner = add(new ActionTaker(), outer);
    inner->set_focus_mode(Control::FOCUS_ALL);
    EXPECT_FALSE(action("ui_select"));  // nothing has the focus
    inner->grab_focus();
    EXPECT_TRUE(action("ui_select"));
    EXPECT_FALSE(action("ui_page_up"));  // nobody uses it
    // Three actions were sent but two arrived, as the first found no focus owner. The unused one
    // still went all the way up.
    EXPECT_EQ(inner->seen, (Names{"InputEventAction", "InputEventAction"}));
    EXPECT_EQ(outer->seen, (Names{"InputEventAction", "InputEventAction"}));
}

TEST_F(GuiContextTest, FocusMovesWithSignalsAndIsLostWithTheControl) {
    Control* a = add_at({0, 0, 10, 10}, nullptr, "A");
    Control* b = add_at({20, 0, 10, 10}, nullptr, "B");
    for (Control* control : {a, b}) control->set_focus_mode(Control::FOCUS_ALL);
    SignalLog log;
    for (Control* control : {a, b}) {
        log.watch(*control, "focus_entered");
        log.watch(*control, "focus_exited");
    }
    a->grab_focus();
    b->grab_focus();
    EXPECT_EQ(a->get_focus_owner(), b);
    // B's grab makes A lose the focus before B gains it.
    EXPECT_EQ(log.take(), (Names{"A:focus_entered", "A:focus_exited", "B:focus_entered"}));

    b->hide();  // hiding takes the focus away
    EXPECT_EQ(focus_owner(), nullptr);
    EXPECT_EQ(log.take(), Names{"B:focus_exited"});

    a->grab_focus();
    // A control that may no longer take the focus gives it up at once.
    a->set_focus_mode(Control::FOCUS_NONE);
    EXPECT_EQ(focus_owner(), nullptr);
    a->set_focus_mode(Control::FOCUS_ALL);
    a->grab_focus();
    // Throws away the signals so far, so that the last check sees only what freeing causes.
    log.take();
    a->free();  // leaving the tree forgets it without signals
    EXPECT_EQ(focus_owner(), nullptr);
    EXPECT_TRUE(log.take().empty());
}

TEST_F(GuiContextTest, AControlThatTakesTheFocusCanBeHiddenAndStillHoldIt) {
    // Windows give the focus to their items while their opening animation shows them.
    Control* hidden = add_at({0, 0, 10, 10});
    hidden->set_focus_mode(Control::FOCUS_ALL);
    hidden->hide();
    hidden->grab_focus();
    EXPECT_TRUE(hidden->has_focus());
    Control* outside = new Control();
    outside->set_focus_mode(Control::FOCUS_ALL);
    outside->grab_focus();  // not in a tree: nothing to focus in
    EXPECT_TRUE(hidden->has_focus());
    // It never joined a tree that would own it, so the test deletes it.
    delete outside;
}

}  // namespace
}  // namespace vn
