#pragma once

#include <optional>
#include <vector>

#include "engine/render/rect2.h"
#include "engine/render/transform2d.h"

namespace vn {

class Control;
class Node;

// Finds the control under a point of a canvas, as the canvas is drawn: the topmost in draw
// order (tree order, then z index, children drawn behind their parent first) whose rectangle
// holds the point, within every clip above it. Hidden controls and their children are not
// on the canvas; controls that ignore the mouse are passed through, their children are not.
// Viewports below the root draw canvases of their own and are not entered.
class ControlPicker {
public:
    static Control* pick(Node& canvas_root, Vec2 canvas_point);

private:
    struct Entry {
        Control* control;
        Transform2D transform;      // from the control to the canvas
        std::optional<Rect2> clip;  // on the canvas
        int z;
    };
    struct State {
        Transform2D transform;
        std::optional<Rect2> clip;
        int z = 0;
    };

    void visit(Node& node, const State& from);

    std::vector<Entry> entries_;
};

}  // namespace vn
