#pragma once

#include <string>
#include <vector>

#include "app/input_script.h"
#include "engine/io/io_result.h"

namespace vn {

class InputMap;
class SceneTree;

// Plays an input script into a scene tree: the input of each step comes due as the events a
// player's hand would make (the pointer moving to a click, a press, then its release), queued
// for the tree's next step. Screenshots and the end of the run are handed to the caller.
class InputScriptPlayer {
public:
    struct Due {
        std::vector<std::string> screenshots;  // files, in order
        bool quit = false;
    };

    explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

    // Fails, naming the script's line, when a step presses an action that the map lacks.
    IoStatus check_actions(const InputMap& map) const;
    // Queues the input of the steps due by now into tree; gives what else they ask for.
    Due play_due(double now, SceneTree& tree);
    // Whether a step of the script ends the run.
    bool ends_run() const;

private:
    void queue_pointer_move(SceneTree& tree, Vec2 position);

    InputScript script_;
    Vec2 pointer_;
};

}  // namespace vn
