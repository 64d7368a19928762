/*
 * Checks the script format itself: each command line becomes a Step with a time, a kind and the
 * values that kind uses. Parsing stops at the first bad line and reports its number. A parsed
 * script then hands out its steps through take_due as time goes on, each step once, so the calls
 * must be made with rising times. Loading from a file follows the same rules and uses the path as
 * the script's name in messages.
 */
#include "app/input_script.h"

#include <gtest/gtest.h>

#include "engine/input/input_event.h"
#include "tests/support/temporary_folder.h"

namespace vn {
namespace {

using Kind = InputScript::Step::Kind;

InputScript parsed(std::string_view text) {
    IoResult<InputScript> script = InputScript::parse(text, "run.input");
    // The parser's message is shown when a test's own script is wrong, which would otherwise look
    // like a fault in the steps.
    EXPECT_TRUE(script.ok()) << script.message();
    return script.value();
}

TEST(InputScript, ReadsEveryCommand) {
    // The columns that a command doesn't use hold zero or an empty text, so each case also checks
    // that parsing leaves those values alone.
    struct Case {
        const char* line;
        Kind kind;
        Vec2 position;
        // Holds the mouse button of a click, or the direction of a wheel step, which is stored as
        // a button as well.
        int button;
        // The key's name without its modifiers, empty for steps that aren't keys.
        const char* key;
        uint32_t modifiers;
        const char* name;
    };
    const Case cases[] = {
        {"1.5 click 640 600", Kind::Click, {640, 600}, InputEventMouseButton::LEFT, "", 0, ""},
        {"1.5 click 1.5 -2 right", Kind::Click, {1.5, -2}, InputEventMouseButton::RIGHT, "", 0, ""},
        {"1.5 click 0 0 middle", Kind::Click, {0, 0}, InputEventMouseButton::MIDDLE, "", 0, ""},
        {"1.7 move 320 200", Kind::Move, {320, 200}, 0, "", 0, ""},
        {"1.8 wheel down 640 400",
         Kind::Wheel,
         {640, 400},
         InputEventMouseButton::WHEEL_DOWN,
         "",
         0,
         ""},
        {"1.8 wheel up 1 2", Kind::Wheel, {1, 2}, InputEventMouseButton::WHEEL_UP, "", 0, ""},
        {"2 key Space", Kind::Key, {}, 0, "Space", 0, ""},
        {"2 key Shift+Tab", Kind::Key, {}, 0, "Tab", InputEventKey::SHIFT, ""},
        {"2 key Ctrl+Alt+S", Kind::Key, {}, 0, "S", InputEventKey::CTRL | InputEventKey::ALT, ""},
        {"2 key Keypad Enter", Kind::Key, {}, 0, "Keypad Enter", 0, ""},
        {"2.5 action ui_accept", Kind::Action, {}, 0, "", 0, "ui_accept"},
        {"3.0 touch 100 200", Kind::Touch, {100, 200}, 0, "", 0, ""},
        {"4.0 screenshot shots/out.PNG  # a comment",
         Kind::Screenshot,
         {},
         0,
         "",
         0,
         "shots/out.PNG"},
        {"9.0 quit", Kind::Quit, {}, 0, "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const InputScript script = parsed(std::string("# a script\n\n") + c.line + "\n");
        // ASSERT stops here when the count is wrong, since the next line reads the first step.
        ASSERT_EQ(script.steps().size(), 1u);
        const InputScript::Step& step = script.steps()[0];
        EXPECT_EQ(step.kind, c.kind);
        EXPECT_EQ(step.line, 3);
        EXPECT_EQ(step.position, c.position);
        EXPECT_EQ(step.button, c.button);
        // An empty name means that no key is expected, and the code must then be 0.
        EXPECT_EQ(step.keycode, *c.key ? InputEventKey::key_code(c.key) : 0);
        EXPECT_EQ(step.modifiers, c.modifiers);
        EXPECT_EQ(step.name, c.name);
    }
}

TEST(InputScript, ReportsTheFirstBadLineWithItsNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"1 quit\nsoon click 1 2", "run.input:2: 'soon' is not a time in seconds"},
        {"-1 quit", "run.input:1: '-1' is not a time in seconds"},
        {"nan quit", "run.input:1: 'nan' is not a time in seconds"},
        {"1e999 quit", "run.input:1: '1e999' is not a time in seconds"},
        {"2 quit\n1 quit", "run.input:2: the steps must be in order of time"},
        {"2", "run.input:1: a time without a command"},
        {"1 jump",
         "run.input:1: unknown command 'jump' (click, move, wheel, key, action, touch, "
         "screenshot, quit)"},
        {"1 click 10", "run.input:1: click takes a position and a button: x y [left|right|middle]"},
        {"1 click 10 20 thumb",
         "run.input:1: click takes a position and a button: x y "
         "[left|right|middle]"},
        {"1 move 10 y", "run.input:1: move takes a position: x y"},
        {"1 touch 1 2 3", "run.input:1: touch takes a position: x y"},
        {"1 wheel left 1 2", "run.input:1: wheel takes up or down, then a position: up|down x y"},
        {"1 key", "run.input:1: key takes the name of a key (Return, Space, A, Shift+Tab)"},
        {"1 key NoSuchKey", "run.input:1: key takes the name of a key; 'NoSuchKey' is none"},
        {"1 key Super+A",
         "run.input:1: key takes the modifiers Shift, Ctrl or Alt before '+', "
         "not 'Super'"},
        {"1 action", "run.input:1: action takes the name of an input action"},
        {"1 action a b", "run.input:1: action takes the name of an input action"},
        {"1 screenshot out.jpg", "run.input:1: screenshot takes a file name ending in .png"},
        {"1 screenshot .png", "run.input:1: screenshot takes a file name ending in .png"},
        {"1 quit now", "run.input:1: quit takes nothing more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const IoResult<InputScript> script = InputScript::parse(c.text, "run.input");
        EXPECT_FALSE(script.ok());
        EXPECT_EQ(script.message(), c.error);
        // A failed parse keeps no steps, not even the good ones before the bad line, so half a
        // script is never played.
        EXPECT_TRUE(script.value().steps().empty());
    }
}

TEST(InputScript, GivesEachStepOnceWhenItsTimeHasCome) {
    InputScript script = parsed("0 move 1 1\n0.5 key A\n0.5 key B\n1 quit\n");
    // A step can also be built by hand, without any script text, and then added.
    InputScript::Step shot;
    shot.kind = Kind::Screenshot;
    shot.time = 0.5;
    shot.name = "added.png";
    script.add(shot);  // after the steps of the same time
    ASSERT_EQ(script.steps().size(), 5u);
    // The new step belongs at index 3: after the move and the two keys, which have indexes 0 to 2,
    // and before the quit at 1 s.
    EXPECT_EQ(script.steps()[3].name, "added.png");

    EXPECT_EQ(script.take_due(0.0).size(), 1u);
    EXPECT_TRUE(script.take_due(0.4).empty());
    // Thirty steps of 1/60 s reach 0.5 although their sum falls short of it in doubles.
    double now = 0;
    for (int i = 0; i < 30; ++i) now += 1.0 / 60;
    // A plain comparison of now with 0.5 would miss these steps, so take_due has to allow for a
    // small rounding error.
    const std::vector<InputScript::Step> due = script.take_due(now);
    ASSERT_EQ(due.size(), 3u);
    EXPECT_EQ(due[0].keycode, InputEventKey::key_code("A"));
    EXPECT_EQ(due[2].kind, Kind::Screenshot);
    // The time jumps far ahead, yet only the quit is left, as the earlier steps were already
    // taken.
    EXPECT_EQ(script.take_due(5.0).size(), 1u);
    EXPECT_TRUE(script.take_due(9.0).empty());
}

TEST(InputScript, LoadsAFileAndNamesItInErrors) {
    test::TemporaryFolder folder;
    const auto path = (folder / "run.input").string();
    test::TemporaryFolder::write(path, test::bytes_of("1 click 5 6\n2 hop\n"));
    const IoResult<InputScript> broken = InputScript::load(path);
    EXPECT_EQ(broken.message(), path +
                                    ":2: unknown command 'hop' (click, move, wheel, key, "
                                    "action, touch, screenshot, quit)");

    test::TemporaryFolder::write(path, test::bytes_of("1 click 5 6\n"));
    const IoResult<InputScript> script = InputScript::load(path);
    ASSERT_TRUE(script.ok()) << script.message();
    EXPECT_EQ(script.value().name(), path);
    EXPECT_EQ(script.value().steps().size(), 1u);

    // A folder exists but can't be read as a script, so it must give the same message as a file
    // that isn't there.
    for (const std::string& missing : {(folder / "none.input").string(), folder.path().string()}) {
        const IoResult<InputScript> none = InputScript::load(missing);
        EXPECT_EQ(none.message(), "Cannot read the input script '" + missing + "'");
    }
}

// The ending may be in upper or lower case and must come last. A bare .png has no name before it,
// and a name with a space is refused.
TEST(InputScript, TellsScreenshotFileNames) {
    EXPECT_TRUE(InputScript::is_screenshot_file("a.png"));
    EXPECT_TRUE(InputScript::is_screenshot_file("/tmp/shots/A.PNG"));
    EXPECT_FALSE(InputScript::is_screenshot_file(".png"));
    EXPECT_FALSE(InputScript::is_screenshot_file("a.png.jpg"));
    EXPECT_FALSE(InputScript::is_screenshot_file("my shot.png"));
}

}  // namespace
}  // namespace vn
