/*
 * Turns the parsed templates of one scene into live nodes and hands the root to the caller of
 * build(). The first pass recurses through the templates and notes in made_ which node came from
 * which template, the second walks made_ to set the properties that point at other nodes, and the
 * last connects signals. This order matters because a path can lead to a node made later than the
 * one naming it. made_ points into the scene's templates, so the scene must stay alive and
 * unchanged during the build.
 */
#include "engine/io/scene_instancer.h"

#include "engine/core/class_info.h"
#include "engine/core/print.h"
#include "engine/io/packed_scene.h"
#include "engine/scene/node.h"

namespace vn {

// made_ is not emptied afterwards, so an instancer serves one build(): a second call would resolve
// the first tree's paths again.
Node* SceneInstancer::build() {
    Node* root = make_node(scene_.root(), nullptr);
    resolve_node_paths();
    connect_signals(root);
    return root;
}

// root is null for the top call, whose children then get the new node as root; deeper levels pass
// it on unchanged. With A holding B and B holding C, both B and C get A as owner.
Node* SceneInstancer::make_node(const SceneNodeTemplate& node_template, Node* root) {
    Node* node = nullptr;
    if (node_template.instance_path.empty()) {
        node = make_class_instance(node_template);
    } else if (node_template.instance) {
        // A scene that could not be loaded was reported when this one was read.
        node = node_template.instance->instantiate();
    }
    const bool stands_in = node == nullptr;
    if (stands_in) node = new Node();

    if (!node_template.name.empty()) {
        node->set_name(node_template.name);
    } else if (node->get_name().empty()) {
        node->set_name(stands_in && !node_template.type.empty() ? node_template.type : "");
    }
    if (root) node->set_owner(root);
    if (!stands_in) {
        set_properties(node, node_template);
        made_.emplace_back(node, &node_template);
    }
    for (const std::string& group : node_template.groups) node->add_to_group(group);
    for (const SceneNodeTemplate& child : node_template.children) {
        node->add_child(make_node(child, root ? root : node));
    }
    return node;
}

Node* SceneInstancer::make_class_instance(const SceneNodeTemplate& node_template) {
    const std::string& type = node_template.type;
    const ClassInfo* info = ClassDB::find(type);
    if (!info) {
        report(node_template.line, "unknown class '" + type + "'; a plain Node stands in for it");
        return nullptr;
    }
    if (!info->is_a("Node")) {
        report(node_template.line,
               "'" + type + "' is not a node class; a plain Node stands in for it");
        return nullptr;
    }
    if (!info->can_instantiate()) {
        report(node_template.line,
               "'" + type + "' cannot be instanced; a plain Node stands in for it");
        return nullptr;
    }
    return dynamic_cast<Node*>(info->instantiate());
}

void SceneInstancer::set_properties(Node* node, const SceneNodeTemplate& node_template) {
    for (const SceneNodeTemplate::Property& property : node_template.properties) {
        if (!node->set(property.name, property.value)) {
            report(property.line, node->get_class() + " '" + node->get_name() +
                                      "' has no writable property '" + property.name + "'");
        }
    }
}

void SceneInstancer::resolve_node_paths() {
    for (const auto& [node, node_template] : made_) {
        for (const SceneNodeTemplate::NodePathProperty& property : node_template->node_paths) {
            Node* target = node->get_node_or_null(property.path);
            if (!target) {
                report(property.line, "no node at '" + property.path + "' from '" +
                                          node->get_name() + "' for its property '" +
                                          property.name + "'");
            } else if (!node->set(property.name, Variant(target))) {
                report(property.line, node->get_class() + " '" + node->get_name() +
                                          "' has no writable property '" + property.name + "'");
            }
        }
    }
}

// The first check that fails gives the one message for a connection, and the loop goes on with the
// next. The binds are duplicated so that a live connection is not handed the template's own array.
void SceneInstancer::connect_signals(Node* root) {
    for (const SceneConnectionTemplate& connection : scene_.connections()) {
        const std::string what = "the connection of '" + connection.signal + "'";
        Node* from = root->get_node_or_null(connection.from);
        Node* to = root->get_node_or_null(connection.to);
        if (!from) {
            report(connection.line, "no node at '" + connection.from + "' for " + what);
        } else if (!to) {
            report(connection.line, "no node at '" + connection.to + "' for " + what);
        } else if (!from->has_signal(connection.signal)) {
            report(connection.line, from->get_class() + " '" + from->get_name() +
                                        "' has no signal '" + connection.signal + "'");
        } else if (!to->has_method(connection.method)) {
            report(connection.line, to->get_class() + " '" + to->get_name() + "' has no method '" +
                                        connection.method + "'");
        } else if (from->connect(connection.signal, Callable(to, connection.method),
                                 connection.binds.duplicate(true), connection.flags) != Error::Ok) {
            report(connection.line, "cannot make " + what);
        }
    }
}

void SceneInstancer::report(int line, const std::string& message) const {
    print_line("%s:%s: %s", scene_.get_path(), line, message);
}

}  // namespace vn
