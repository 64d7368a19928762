/*
 * Reads timed input scripts and hands out their steps as time goes on. parse splits each line into
 * words, checks the time, looks the command up in kCommands and lets that command's reader fill
 * the Step; load reads a file and gives its text to parse. add can then put in further steps, and
 * take_due moves next_ forward through the list. Both parse and add keep the steps sorted by time,
 * which lets take_due stop at the first step that is not yet due.
 */
#include "app/input_script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/input/input_event.h"

namespace vn {

namespace {

using Step = InputScript::Step;
using Words = std::vector<std::string>;

// The whole word must be a number: "1.5s" leaves characters over and fails. from_chars also
// accepts "inf" and "nan", which the finite test turns away.
bool to_number(const std::string& word, double& value) {
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

// Each reader fills the step from the words after the command; an empty text means success.
std::string read_position(const Words& args, size_t at, Step& step) {
    // The size is tested first, so the two words at index at and after it exist when they are
    // read. Further words are ignored here; the callers limit the count.
    if (args.size() < at + 2 || !to_number(args[at], step.position.x) ||
        !to_number(args[at + 1], step.position.y)) {
        return "a position: x y";
    }
    return {};
}

std::string read_click(const Words& args, Step& step) {
    // One to three words get past the size test, and read_position then refuses a single one.
    if (args.empty() || args.size() > 3 || !read_position(args, 0, step).empty()) {
        return "a position and a button: x y [left|right|middle]";
    }
    const std::string button = args.size() == 3 ? args[2] : "left";
    if (button == "left") {
        step.button = InputEventMouseButton::LEFT;
    } else if (button == "right") {
        step.button = InputEventMouseButton::RIGHT;
    } else if (button == "middle") {
        step.button = InputEventMouseButton::MIDDLE;
    } else {
        return "a position and a button: x y [left|right|middle]";
    }
    return {};
}

std::string read_point(const Words& args, Step& step) {
    if (args.size() != 2) return "a position: x y";
    return read_position(args, 0, step);
}

std::string read_wheel(const Words& args, Step& step) {
    const char* usage = "up or down, then a position: up|down x y";
    if (args.size() != 3 || (args[0] != "up" && args[0] != "down")) return usage;
    // The wheel is sent as a mouse button, so the player can treat this step like a click.
    step.button =
        args[0] == "up" ? InputEventMouseButton::WHEEL_UP : InputEventMouseButton::WHEEL_DOWN;
    // The message of read_position is replaced, as the command needs its direction named too.
    return read_position(args, 1, step).empty() ? std::string() : usage;
}

// "Shift+Tab", "Keypad Enter": modifiers first, then the key's name.
std::string read_key(const Words& args, Step& step) {
    if (args.empty()) return "the name of a key (Return, Space, A, Shift+Tab)";
    // parse has split the line at white space, so a key name of two words is joined again with one
    // space.
    std::string name = args[0];
    for (size_t i = 1; i < args.size(); ++i) name += " " + args[i];
    // key is a view into name and gets shorter as modifiers are taken off; name must stay
    // unchanged until the end.
    std::string_view key = name;
    // A '+' at the very end is not a separator but the key itself. "Shift++" gives the modifier
    // Shift and leaves "+", where the loop stops because nothing follows the sign.
    for (size_t plus = key.find('+'); plus != std::string_view::npos && plus + 1 < key.size();
         plus = key.find('+')) {
        const std::string_view modifier = key.substr(0, plus);
        if (modifier == "Shift") {
            step.modifiers |= InputEventKey::SHIFT;
        } else if (modifier == "Ctrl") {
            step.modifiers |= InputEventKey::CTRL;
        } else if (modifier == "Alt") {
            step.modifiers |= InputEventKey::ALT;
        } else {
            return "the modifiers Shift, Ctrl or Alt before '+', not '" + std::string(modifier) +
                   "'";
        }
        key.remove_prefix(plus + 1);
    }
    step.keycode = InputEventKey::key_code(key);
    if (step.keycode == 0) return "the name of a key; '" + std::string(key) + "' is none";
    return {};
}

std::string read_action(const Words& args, Step& step) {
    if (args.size() != 1) return "the name of an input action";
    step.name = args[0];
    return {};
}

std::string read_screenshot(const Words& args, Step& step) {
    if (args.size() != 1 || !InputScript::is_screenshot_file(args[0])) {
        return "a file name ending in .png";
    }
    step.name = args[0];
    return {};
}

std::string read_nothing(const Words& args, Step&) {
    return args.empty() ? std::string() : "nothing more";
}

// A row ties a command's word to its kind and its reader. The reader returns what the command
// expects, worded to follow "<command> takes ".
struct Command {
    const char* name;
    Step::Kind kind;
    std::string (*read)(const Words& args, Step& step);
};

// parse lists these names again in its message for an unknown command, so a new row needs a change
// there too.
const Command kCommands[] = {
    {"click", Step::Kind::Click, read_click},
    {"move", Step::Kind::Move, read_point},
    {"wheel", Step::Kind::Wheel, read_wheel},
    {"key", Step::Kind::Key, read_key},
    {"action", Step::Kind::Action, read_action},
    {"touch", Step::Kind::Touch, read_point},
    {"screenshot", Step::Kind::Screenshot, read_screenshot},
    {"quit", Step::Kind::Quit, read_nothing},
};

}  // namespace

IoResult<InputScript> InputScript::parse(std::string_view text, const std::string& name) {
    InputScript script;
    script.name_ = name;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    // number is captured by reference, so each message carries the line being read at that moment.
    auto failure = [&](const std::string& what) {
        return IoStatus::failure(Error::ParseError,
                                 name + ":" + std::to_string(number) + ": " + what);
    };
    while (std::getline(lines, line)) {
        ++number;
        // The comment is cut before the words are split, so a line holding only a comment has no
        // words and is skipped, yet still counted. A '#' inside an argument cuts the line as well.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        Words parts;
        for (std::string word; words >> word;) parts.push_back(word);
        if (parts.empty()) continue;

        Step step;
        step.line = number;
        if (!to_number(parts[0], step.time) || step.time < 0) {
            return failure("'" + parts[0] + "' is not a time in seconds");
        }
        // Equal times are allowed, and such steps keep the order in which they are written.
        if (!script.steps_.empty() && step.time < script.steps_.back().time) {
            return failure("the steps must be in order of time");
        }
        if (parts.size() < 2) return failure("a time without a command");
        const auto command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                          [&](const Command& c) { return parts[1] == c.name; });
        if (command == std::end(kCommands)) {
            return failure("unknown command '" + parts[1] +
                           "' (click, move, wheel, key, action, touch, screenshot, quit)");
        }
        step.kind = command->kind;
        // The reader gets the words after the time and the command. Both are known to exist by
        // now, so the range is valid, though it may be empty.
        const std::string wanted = command->read(Words(parts.begin() + 2, parts.end()), step);
        if (!wanted.empty()) return failure(std::string(command->name) + " takes " + wanted);
        script.steps_.push_back(std::move(step));
    }
    return script;
}

IoResult<InputScript> InputScript::load(const std::string& path) {
    std::error_code error;
    std::ifstream in;
    // Testing for a regular file keeps folders out, and the error_code form reports trouble
    // without throwing. In either case the stream stays closed and the failure below is returned.
    if (std::filesystem::is_regular_file(path, error)) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        return IoStatus::failure(Error::FileNotFound,
                                 "Cannot read the input script '" + path + "'");
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return parse(text, path);
}

bool InputScript::is_screenshot_file(std::string_view file) {
    constexpr std::string_view kSuffix = ".png";
    // With "<=" a name that is only ".png" is refused: at least one character must come before it.
    if (file.size() <= kSuffix.size()) return false;
    // parse splits at white space, so a name containing any could not be written in a script. The
    // unsigned char matters because isspace is undefined for negative values.
    if (std::any_of(file.begin(), file.end(), [](unsigned char c) { return std::isspace(c); })) {
        return false;
    }
    const std::string_view suffix = file.substr(file.size() - kSuffix.size());
    // Only the file's side is put in lower case, as kSuffix already is; "Shot.PNG" passes.
    return std::equal(suffix.begin(), suffix.end(), kSuffix.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

void InputScript::add(Step step) {
    // upper_bound finds the first step that is strictly later. With steps at 1, 2, 2 and 3, a new
    // one at 2 goes in just before the 3.
    const auto after = std::upper_bound(steps_.begin(), steps_.end(), step.time,
                                        [](double time, const Step& s) { return time < s.time; });
    // next_ is not adjusted, so the positions stay right only while no step has been taken.
    steps_.insert(after, std::move(step));
}

std::vector<InputScript::Step> InputScript::take_due(double now) {
    // Times within this of now count as reached, so that 60 steps of 1/60 s make one second.
    constexpr double kEpsilon = 1e-9;
    std::vector<Step> due;
    // next_ only moves forward. A long gap between two calls returns all the steps passed over at
    // once, and an earlier now returns nothing.
    while (next_ < steps_.size() && steps_[next_].time <= now + kEpsilon) {
        due.push_back(steps_[next_++]);
    }
    return due;
}

}  // namespace vn
