#pragma once

#include <string>

#include "engine/scene/node.h"

namespace vn {

// The global singleton "Scene", which changes the screen shown: go_to(name) puts the scene
// that the project's settings name for that screen (screens/<name>) in place of the current
// scene of the tree. The new scene is loaded and made at once; the screen before it leaves
// the tree at once and is freed at the end of the frame, so a screen may ask for its own
// replacement from one of its handlers.
class SceneSwitcher : public Node {
    VN_CLASS(SceneSwitcher, Node)

public:
    static constexpr const char* kSingletonName = "Scene";

    // The singleton under the root of any's tree; null, with a printed line, when it is missing.
    static SceneSwitcher* of(const Node& any);

    // False, with a printed line naming the screen, when the settings name no scene for it or
    // its scene does not load; the current screen then stays.
    bool go_to(const std::string& name);
    // The name of the screen shown last by go_to; empty before the first.
    const std::string& get_current_screen() const { return current_screen_; }

private:
    std::string current_screen_;
};

}  // namespace vn
