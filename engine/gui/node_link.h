#pragma once

#include <string>

#include "engine/core/variant.h"

namespace vn {

class Node;

// A reference from one node to another, given either as the node itself (kept by id, so it
// follows the node wherever it moves and reads as empty once it is freed) or as a node path
// relative to the node that holds the link.
class NodeLink {
public:
    // A node, a path text, or nil to clear the link.
    void set(const Variant& node_or_path);
    bool is_empty() const { return id_ == 0 && path_.empty(); }
    // The node linked to, seen from holder; null when there is none.
    Node* resolve(const Node& holder) const;

private:
    ObjectId id_ = 0;
    std::string path_;
};

}  // namespace vn
