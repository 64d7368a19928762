#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vec2.h"
#include "engine/io/io_result.h"

namespace vn {

// A timed list of inputs that drives the real program, for tests and for reproducing bugs.
// One step per line, "<seconds> <command> <arguments>", in order of time, the seconds counted
// on the game's clock from the start; '#' starts a comment. Positions are in design-size
// coordinates, whatever the size of the window.
//
//   1.5 click 640 600          the pointer moves there, left button pressed and released
//   1.6 click 640 600 right    the same with the right (or middle) button
//   1.7 move 320 200           the pointer moves there
//   1.8 wheel down 640 400     one step of the mouse wheel (up or down) at a point
//   2.0 key Space              a key pressed and released, by its name (Return, Escape, A,
//   2.1 key Shift+Tab            F11, Keypad Enter), after the modifiers Shift, Ctrl and Alt
//   2.5 action ui_accept       a named action of the project pressed and released
//   3.0 touch 100 200          a tap on the touch screen
//   4.0 screenshot out.png     a picture of the window saved as PNG (a path from the
//                                current folder, without spaces)
//   9.0 quit                   the program ends
//
// The steps due at a time are carried out in the frame that starts then: their input is
// delivered in that frame, and screenshots show the frame drawn after it.
class InputScript {
public:
    struct Step {
        enum class Kind { Click, Move, Wheel, Key, Action, Touch, Screenshot, Quit };
        double time = 0.0;
        Kind kind = Kind::Quit;
        Vec2 position;           // click, move, wheel, touch
        int button = 0;          // click, wheel: an InputEventMouseButton::Button
        int32_t keycode = 0;     // key
        uint32_t modifiers = 0;  // key: InputEventKey::Modifier flags
        std::string name;        // action name, screenshot file
        int line = 0;            // where the step is written; 0 for added steps
    };

    // The steps of the text, or the first error as "<name>:<line>: <what is wrong>".
    static IoResult<InputScript> parse(std::string_view text, const std::string& name);
    // The same for a file of the operating system.
    static IoResult<InputScript> load(const std::string& path);

    // Whether a screenshot may be saved under this name: a PNG file, without spaces.
    static bool is_screenshot_file(std::string_view file);

    // Adds a step after those of the same time, before the script is played (this is how
    // screenshots asked for on the command line join a script).
    void add(Step step);

    const std::vector<Step>& steps() const { return steps_; }
    const std::string& name() const { return name_; }
    // The steps whose time has come by now, each given once, in order.
    std::vector<Step> take_due(double now);

private:
    std::string name_;
    std::vector<Step> steps_;
    size_t next_ = 0;
};

}  // namespace vn
