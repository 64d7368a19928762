/*
 * Drains SDL's event queue into the engine's own input events. poll() pumps the queue, takes
 * events in batches and hands wheel events to add_wheel(), which may produce several, and the
 * others to translate(), which gives one or none. Controllers are opened and closed as a side
 * effect of translating their device events, so plugging one in takes effect at the next poll().
 * Pointer and touch positions pass through the caller's to_design mapping on the way.
 */
#include "engine/input/platform_input.h"

#include <SDL.h>

#include <map>

#include "engine/core/print.h"

namespace vn {

namespace {

// SDL's masks cover the left and right keys together, so either Shift gives SHIFT. Lock keys are
// dropped; otherwise Caps Lock would defeat the exact modifier comparison in InputMap.
uint32_t modifiers_of(uint16_t mod) {
    uint32_t modifiers = 0;
    if (mod & KMOD_SHIFT) modifiers |= InputEventKey::SHIFT;
    if (mod & KMOD_CTRL) modifiers |= InputEventKey::CTRL;
    if (mod & KMOD_ALT) modifiers |= InputEventKey::ALT;
    return modifiers;
}

// SDL numbers the buttons left 1, middle 2, right 3, as the input events do.
int button_of(uint8_t sdl_button) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT:
            return InputEventMouseButton::LEFT;
        case SDL_BUTTON_MIDDLE:
            return InputEventMouseButton::MIDDLE;
        case SDL_BUTTON_RIGHT:
            return InputEventMouseButton::RIGHT;
        // Zero marks a button without an engine counterpart, such as the side buttons; translate()
        // drops it.
        default:
            return 0;
    }
}

}  // namespace

struct PlatformInput::Impl {
    // Set once the subsystem has started, so that the destructor does not quit one that failed to
    // start.
    bool controllers_started = false;
    // Owns the open handles, keyed by instance id because that is what the removal event carries.
    std::map<SDL_JoystickID, SDL_GameController*> controllers;

    ~Impl() {
        // The handles must be closed while the subsystem is still running.
        for (const auto& [id, controller] : controllers) SDL_GameControllerClose(controller);
        if (controllers_started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    void open_controller(int device_index) {
        SDL_GameController* controller = SDL_GameControllerOpen(device_index);
        if (!controller) {
            print_line("Cannot open the game controller %s: %s", device_index, SDL_GetError());
            return;
        }
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        // Opening a controller that is already open returns the same handle with one more
        // reference. Closing it here gives that reference back and leaves the stored handle valid.
        if (!controllers.emplace(id, controller).second) SDL_GameControllerClose(controller);
    }

    void close_controller(SDL_JoystickID id) {
        const auto it = controllers.find(id);
        // An id without an entry is possible, for example when opening the controller failed.
        if (it == controllers.end()) return;
        SDL_GameControllerClose(it->second);
        controllers.erase(it);
    }

    // Null for events that are not input, or input that the game does not take.
    Ref<InputEvent> translate(const SDL_Event& event, Vec2 window_size,
                              const PointMapping& to_design) {
        switch (event.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                return make_ref<InputEventKey>(event.key.keysym.sym, event.type == SDL_KEYDOWN,
                                               modifiers_of(event.key.keysym.mod),
                                               event.key.repeat != 0);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const int button = button_of(event.button.button);
                // SDL also sends mouse events made up from touches. They are dropped because the
                // finger events below report the same tap.
                if (button == 0 || event.button.which == SDL_TOUCH_MOUSEID) return {};
                auto click = make_ref<InputEventMouseButton>(
                    button, event.type == SDL_MOUSEBUTTONDOWN,
                    to_design(Vec2(event.button.x, event.button.y)));
                // SDL counts clicks in a row, so the test for exactly 2 leaves out the third click
                // of a series, and the release as well.
                click->double_click = event.type == SDL_MOUSEBUTTONDOWN && event.button.clicks == 2;
                return click;
            }
            case SDL_MOUSEMOTION: {
                if (event.motion.which == SDL_TOUCH_MOUSEID) return {};
                const Vec2 at(event.motion.x, event.motion.y);
                // Both ends of the movement are mapped and then subtracted, because a mapping with
                // an offset would distort a bare distance. If x maps to (x - 20) / 2, a move from
                // 90 to 100 gives 40 - 35 = 5, while mapping the 10 alone would give -5.
                const Vec2 from = at - Vec2(event.motion.xrel, event.motion.yrel);
                const Vec2 position = to_design(at);
                return make_ref<InputEventMouseMotion>(position, position - to_design(from));
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP: {
                // Finger positions are fractions of the window, so 0.5 in a window 1280 wide
                // becomes 640 before the mapping.
                const Vec2 at(event.tfinger.x * window_size.x, event.tfinger.y * window_size.y);
                return make_ref<InputEventScreenTouch>(static_cast<int>(event.tfinger.fingerId),
                                                       event.type == SDL_FINGERDOWN, to_design(at));
            }
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                return make_ref<InputEventJoypadButton>(event.cbutton.button,
                                                        event.type == SDL_CONTROLLERBUTTONDOWN);
            case SDL_CONTROLLERAXISMOTION:
                // Scales full deflection, 32767, to 1.0. A raw 16384 gives just over 0.5 and
                // counts as pressed; 16383 does not.
                return make_ref<InputEventJoypadMotion>(event.caxis.axis,
                                                        event.caxis.value / 32767.0);
            case SDL_CONTROLLERDEVICEADDED:
                // Here the field which is a device index, while in the removal event below it is
                // an instance id. The two are not interchangeable.
                open_controller(event.cdevice.which);
                return {};
            case SDL_CONTROLLERDEVICEREMOVED:
                close_controller(event.cdevice.which);
                return {};
            default:
                return {};
        }
    }

    // A step of the wheel is a press and a release of the wheel button at the pointer.
    static void add_wheel(const SDL_MouseWheelEvent& wheel, const PointMapping& to_design,
                          std::vector<Ref<InputEvent>>& events) {
        if (wheel.which == SDL_TOUCH_MOUSEID) return;
        int steps = wheel.y;
        // With flipped scrolling SDL reports the opposite sign; negating it restores positive as
        // up.
        if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
        if (steps == 0) return;
        const int button =
            steps > 0 ? InputEventMouseButton::WHEEL_UP : InputEventMouseButton::WHEEL_DOWN;
        const Vec2 position = to_design(Vec2(wheel.mouseX, wheel.mouseY));
        // A y of -3 gives three press and release pairs of WHEEL_DOWN, six events in all, so fast
        // scrolling loses no steps.
        for (int i = 0; i < std::abs(steps); ++i) {
            events.push_back(make_ref<InputEventMouseButton>(button, true, position));
            events.push_back(make_ref<InputEventMouseButton>(button, false, position));
        }
    }
};

// Failing to start controller support is not fatal: the object stays usable and poll() still
// delivers the other input.
PlatformInput::PlatformInput() : impl_(std::make_unique<Impl>()) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        print_line("Game controllers are not available: %s", SDL_GetError());
        return;
    }
    impl_->controllers_started = true;
    // Controllers plugged in before the start arrive as device-added events too.
}

// Defined here because deleting the Impl through its unique_ptr needs the complete type.
PlatformInput::~PlatformInput() = default;

std::vector<Ref<InputEvent>> PlatformInput::poll(Vec2 window_size, const PointMapping& to_design) {
    std::vector<Ref<InputEvent>> events;
    // SDL_PeepEvents does not collect new input from the system by itself.
    SDL_PumpEvents();
    // Every event but quit and the window's own, which the display takes.
    const std::pair<uint32_t, uint32_t> ranges[] = {{SDL_QUIT + 1, SDL_WINDOWEVENT - 1},
                                                    {SDL_WINDOWEVENT + 1, SDL_LASTEVENT}};
    SDL_Event batch[32];
    // The input types handled here all lie in the second range, so taking one range after the
    // other keeps their order of arrival.
    for (const auto& [first, last] : ranges) {
        int count = 0;
        // Repeats until the range is empty or SDL reports an error with a negative count. Events
        // taken leave the queue even if they translate to nothing.
        while ((count = SDL_PeepEvents(batch, 32, SDL_GETEVENT, first, last)) > 0) {
            for (int i = 0; i < count; ++i) {
                if (batch[i].type == SDL_MOUSEWHEEL) {
                    Impl::add_wheel(batch[i].wheel, to_design, events);
                } else if (Ref<InputEvent> event =
                               impl_->translate(batch[i], window_size, to_design)) {
                    events.push_back(std::move(event));
                }
            }
        }
    }
    return events;
}

}  // namespace vn
