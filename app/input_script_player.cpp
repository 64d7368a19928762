/*
 * Turns the steps of a script into input events for a scene tree. play_due takes the steps that
 * are due, queues their events in script order and returns the screenshots and the end of the run
 * to its caller. pointer_ carries the mouse position from one call to the next. check_actions and
 * ends_run only read the script, so they can be called before playing begins without using up
 * steps.
 */
#include "app/input_script_player.h"

#include <algorithm>

#include "engine/input/input_map.h"
#include "engine/scene/scene_tree.h"

namespace vn {

// Stops at the first unknown action, so one call reports one step at most.
IoStatus InputScriptPlayer::check_actions(const InputMap& map) const {
    for (const InputScript::Step& step : script_.steps()) {
        if (step.kind == InputScript::Step::Kind::Action && !map.has_action(step.name)) {
            return IoStatus::failure(
                Error::DoesNotExist,
                script_.name() + ":" + std::to_string(step.line) + ": no input action '" +
                    step.name + "' (the ui_* actions and those of project.yaml's input section)");
        }
    }
    return {};
}

bool InputScriptPlayer::ends_run() const {
    return std::any_of(
        script_.steps().begin(), script_.steps().end(),
        [](const InputScript::Step& step) { return step.kind == InputScript::Step::Kind::Quit; });
}

InputScriptPlayer::Due InputScriptPlayer::play_due(double now, SceneTree& tree) {
    using Kind = InputScript::Step::Kind;
    Due due;
    // Taking the steps uses them up, so the caller must act on the returned Due: a later call does
    // not repeat it.
    for (const InputScript::Step& step : script_.take_due(now)) {
        switch (step.kind) {
            case Kind::Click:
            case Kind::Wheel:
                // The motion is queued before the press, so the pointer arrives at the place
                // before the button goes down there.
                queue_pointer_move(tree, step.position);
                tree.queue_input(make_ref<InputEventMouseButton>(step.button, true, step.position));
                tree.queue_input(
                    make_ref<InputEventMouseButton>(step.button, false, step.position));
                break;
            case Kind::Move:
                queue_pointer_move(tree, step.position);
                break;
            case Kind::Key:
                tree.queue_input(make_ref<InputEventKey>(step.keycode, true, step.modifiers));
                tree.queue_input(make_ref<InputEventKey>(step.keycode, false, step.modifiers));
                break;
            case Kind::Action:
                tree.queue_input(make_ref<InputEventAction>(step.name, true));
                tree.queue_input(make_ref<InputEventAction>(step.name, false));
                break;
            case Kind::Touch:
                // A tap leaves pointer_ alone; the next mouse motion is still measured from the
                // last mouse position.
                tree.queue_input(make_ref<InputEventScreenTouch>(0, true, step.position));
                tree.queue_input(make_ref<InputEventScreenTouch>(0, false, step.position));
                break;
            case Kind::Screenshot:
                due.screenshots.push_back(step.name);
                break;
            case Kind::Quit:
                // The loop goes on after this, so steps due in the same call but written after the
                // quit are still carried out.
                due.quit = true;
                break;
        }
    }
    return due;
}

void InputScriptPlayer::queue_pointer_move(SceneTree& tree, Vec2 position) {
    // No motion is queued when the pointer is already there, as for two clicks on one spot.
    if (position == pointer_) return;
    // The second argument is the distance moved: from (640, 600) to (320, 200) it is (-320, -400).
    // pointer_ must therefore be updated after the event is made.
    tree.queue_input(make_ref<InputEventMouseMotion>(position, position - pointer_));
    pointer_ = position;
}

}  // namespace vn
