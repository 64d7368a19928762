/*
 * Pushes raw SDL events into SDL's own queue, lets the translator drain them, and compares the
 * resulting engine events as lines of text. The fixture starts the SDL event subsystem and empties
 * the queue around each test, so events from elsewhere cannot slip into the expected list. Polling
 * takes the window size and a function from window points to design coordinates; here that
 * function doubles both axes, which makes a missed conversion visible in the numbers.
 */
#include "engine/input/platform_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/format.h"

namespace vn {
namespace {

// One line per event, with what the game reads of it.
std::string describe(const InputEvent& event) {
    // The casts are tried in turn, and a kind without a branch falls through to its class name, so
    // an unexpected event still shows up in a failed comparison.
    if (const auto* key = dynamic_cast<const InputEventKey*>(&event)) {
        return format("key %s %s mods %s%s", InputEventKey::key_name(key->keycode),
                      key->pressed ? "down" : "up", key->modifiers, key->echo ? " echo" : "");
    }
    if (const auto* button = dynamic_cast<const InputEventMouseButton*>(&event)) {
        return format("mouse %s %s at %s%s", button->button_index, button->pressed ? "down" : "up",
                      button->position, button->double_click ? " double" : "");
    }
    if (const auto* motion = dynamic_cast<const InputEventMouseMotion*>(&event)) {
        return format("motion to %s by %s", motion->position, motion->relative);
    }
    if (const auto* touch = dynamic_cast<const InputEventScreenTouch*>(&event)) {
        return format("touch %s %s at %s", touch->index, touch->pressed ? "down" : "up",
                      touch->position);
    }
    if (const auto* button = dynamic_cast<const InputEventJoypadButton*>(&event)) {
        return format("joy %s %s", button->button, button->pressed ? "down" : "up");
    }
    if (const auto* motion = dynamic_cast<const InputEventJoypadMotion*>(&event)) {
        return format("axis %s %s", motion->axis, motion->value);
    }
    return event.get_class();
}

class PlatformInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Starting the subsystem may itself queue events, which would appear ahead of the pushed
        // ones.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }

    // SDL copies the event, and the parameter is a copy as well, so a test can go on changing its
    // own event and push it again. A result of 1 means queued; 0 would mean that a filter dropped
    // it.
    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    std::vector<std::string> poll() {
        std::vector<std::string> lines;
        // The window is 200x100 points and the design twice its size.
        for (const Ref<InputEvent>& event :
             input_.poll(Vec2(200, 100), [](Vec2 point) { return point * 2.0; })) {
            lines.push_back(describe(*event));
        }
        return lines;
    }

    // Built before SetUp starts SDL and destroyed after TearDown has stopped it.
    PlatformInput input_;
};

TEST_F(PlatformInputTest, TranslatesEachKindOfInputInOrder) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_TAB;
    event.key.keysym.mod = KMOD_LSHIFT;
    push(event);
    // The same key press again, now marked as a repeat, must differ from the first line by the
    // echo alone.
    event.key.repeat = 1;
    push(event);
    event = {};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 10;
    event.button.y = 20;
    event.button.clicks = 2;
    push(event);
    // The position and the click count of 2 carry over from the press, yet the release is expected
    // without the double-click mark.
    event.type = SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_RIGHT;
    push(event);
    event = {};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = 50;
    event.motion.y = 40;
    // The relative motion is scaled like the position: (5, -1) becomes (10, -2).
    event.motion.xrel = 5;
    event.motion.yrel = -1;
    push(event);
    event = {};
    event.type = SDL_MOUSEWHEEL;
    // Two notches down become two press and release pairs of button 5, at the doubled pointer
    // position (14, 16).
    event.wheel.y = -2;
    event.wheel.mouseX = 7;
    event.wheel.mouseY = 8;
    push(event);
    event = {};
    event.type = SDL_FINGERDOWN;
    // SDL gives finger positions as fractions of the window: 0.5 of 200 is 100 points and 0.25 of
    // 100 is 25, which double to (200, 50).
    event.tfinger.fingerId = 3;
    event.tfinger.x = 0.5f;
    event.tfinger.y = 0.25f;
    push(event);
    event = {};
    event.type = SDL_CONTROLLERBUTTONDOWN;
    event.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    push(event);
    event = {};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // The raw value is divided down to the range around zero, so -32767 is expected as exactly
    // -1.0.
    event.caxis.value = -32767;
    push(event);

    EXPECT_EQ(poll(), (std::vector<std::string>{
                          "key Tab down mods 1",
                          "key Tab down mods 1 echo",
                          "mouse 1 down at (20, 40) double",
                          "mouse 3 up at (20, 40)",
                          "motion to (100, 80) by (10, -2)",
                          "mouse 5 down at (14, 16)",
                          "mouse 5 up at (14, 16)",
                          "mouse 5 down at (14, 16)",
                          "mouse 5 up at (14, 16)",
                          "touch 3 down at (200, 50)",
                          "joy 0 down",
                          "axis 1 -1.0",
                      }));
    EXPECT_TRUE(poll().empty());
}

TEST_F(PlatformInputTest, LeavesOutMouseEventsMadeUpFromTouchesAndKeepsWindowEventsQueued) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    // SDL marks the mouse events it derives from touches with this id. Letting them through would
    // report one tap twice, as a touch and as a click.
    event.button.which = SDL_TOUCH_MOUSEID;
    push(event);
    event = {};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = SDL_TOUCH_MOUSEID;
    push(event);
    event = {};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_EXPOSED;
    push(event);
    event = {};
    event.type = SDL_QUIT;
    push(event);
    event = {};
    // Queued behind the window and quit events, so poll has to reach past those without removing
    // them. The fractions (1, 1) are the far corner, (400, 200) in the design.
    event.type = SDL_FINGERUP;
    event.tfinger.x = 1.0f;
    event.tfinger.y = 1.0f;
    push(event);

    EXPECT_EQ(poll(), (std::vector<std::string>{"touch 0 up at (400, 200)"}));
    // With no buffer, peeking just counts the matching events and leaves them in the queue.
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT), 1);
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT), 1);
}

}  // namespace
}  // namespace vn
