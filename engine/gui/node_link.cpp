/*
 * Stores a link as either an object id or a path, and looks the node up afresh at each resolve.
 */
#include "engine/gui/node_link.h"

#include "engine/core/object.h"
#include "engine/scene/node.h"

namespace vn {

void NodeLink::set(const Variant& node_or_path) {
    // Clearing both first keeps at most one form set.
    id_ = 0;
    path_.clear();
    if (node_or_path.is_string()) {
        path_ = node_or_path.as_string();
    } else if (Object* object = node_or_path.to_object()) {
        id_ = object->get_instance_id();
    }
}

Node* NodeLink::resolve(const Node& holder) const {
    if (id_ != 0) return dynamic_cast<Node*>(ObjectDB::get(id_));
    return path_.empty() ? nullptr : holder.get_node_or_null(path_);
}

}  // namespace vn
