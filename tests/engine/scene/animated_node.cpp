/*
 * Registers the node's fields and its two recording methods under string names, which is how the
 * tracks of an animation address them.
 */
#include "tests/engine/scene/animated_node.h"

#include "engine/core/class_builder.h"

namespace vn::test {

VN_CLASS_TABLE(AnimatedNode) {
    c.property("value", &AnimatedNode::value);
    c.property("count", &AnimatedNode::count);
    c.property("offset", &AnimatedNode::offset);
    c.property("tint", &AnimatedNode::tint);
    c.property("flag", &AnimatedNode::flag);
    c.method("set_progress", &AnimatedNode::set_progress);
    c.method("mark", &AnimatedNode::mark);
}

}  // namespace vn::test
