#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace vn::test {

// A node with a property of every animated type and methods that record their calls.
class AnimatedNode : public Node {
    VN_CLASS(AnimatedNode, Node)

public:
    void set_progress(double progress) { progress_calls.push_back(progress); }
    void mark(const std::string& label) {
        marks.push_back(label);
        if (on_mark) on_mark(label);
    }

    double value = 0.0;
    int64_t count = 0;
    Vec2 offset;
    Color tint = Color::white();
    bool flag = false;
    std::vector<double> progress_calls;
    std::vector<std::string> marks;
    std::function<void(const std::string&)> on_mark;
};

}  // namespace vn::test
