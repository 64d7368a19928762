/*
 * Builds node trees from scene files written as YAML text and checks the nodes, connections and
 * printed complaints that result. Each test writes its files through the fixture, loads a
 * PackedScene, instantiates it and looks at the tree through Probe, whose properties the scene
 * sets and whose methods note their calls in `calls`. Two kinds of trouble are kept apart: an
 * unknown name costs a printed line and the rest of the tree is built, while a file of the wrong
 * shape is refused as a whole. The caller frees the tree, so TreeOwner holds it during a test.
 */
#include "engine/io/packed_scene.h"

#include <gtest/gtest.h>

#include "engine/core/class_builder.h"
#include "engine/core/message_queue.h"
#include "engine/io/dictionary_data.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/node.h"
#include "tests/engine/io/resource_fixture.h"

namespace vn {
namespace {

// A node with a few properties, signals and methods that records how it is called.
class Probe : public Node {
    VN_CLASS(Probe, Node)

public:
    int64_t count = 0;
    std::string label;
    Vec2 offset;
    // Calls without arguments are stored as a text, the others as an array of a name and the
    // arguments, so one comparison checks count, order and values.
    Array calls;

    // Finds the partner by id on each call, so Probe keeps no pointer that could outlive the node.
    // The cast gives null for an object that is no Node.
    Node* get_partner() const { return dynamic_cast<Node*>(ObjectDB::get(partner_)); }
    void set_partner(Node* node) { partner_ = node ? node->get_instance_id() : 0; }
    void on_pressed() { calls.push_back("pressed"); }
    // `pressed` carries no arguments, so in these tests both values come from the binds of the
    // connection.
    void on_pressed_with(Variant a, Variant b) { calls.push_back(Array{"pressed_with", a, b}); }
    void on_value(Variant value) { calls.push_back(Array{"value", value}); }

private:
    ObjectId partner_ = 0;
};

}  // namespace

// The scene texts below reach Probe by these names, so renaming an entry breaks the scenes that
// use it. `partner` goes through its setter, which takes a node and not a path, so the path must
// be resolved before the property is set.
VN_CLASS_TABLE(Probe) {
    c.property("count", &Probe::count);
    c.property("label", &Probe::label);
    c.property("offset", &Probe::offset);
    c.property("partner", &Probe::get_partner, &Probe::set_partner);
    c.method("on_pressed", &Probe::on_pressed);
    c.method("on_pressed_with", &Probe::on_pressed_with);
    c.method("on_value", &Probe::on_value);
    c.signal("pressed");
    c.signal("value_changed", {"value"});
}

namespace {

// Frees an instanced tree at the end of a test.
struct TreeOwner {
    // Null when the scene failed to load. The destructor also runs when an ASSERT leaves the test
    // early. Do not copy a TreeOwner, since each copy would free the same root.
    Node* root;
    ~TreeOwner() {
        if (root) root->free();
    }
};

class PackedSceneTest : public test::ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        // Scene files name these classes as plain text, so both are touched here before any scene
        // is built.
        Probe::class_static();
        AnimationPlayer::class_static();
    }

    Node* instance(std::string_view path) {
        const Ref<PackedScene> scene = loader_->load_as<PackedScene>(path);
        // An ASSERT cannot stand in a function that returns a value, so a failed load is recorded
        // here and the caller gets null to test for.
        EXPECT_TRUE(scene) << path;
        return scene ? scene->instantiate() : nullptr;
    }

    static Probe* probe(Node* root, std::string_view path) {
        // Gives null both for a path that leads nowhere and for a node of another class. The root
        // itself must not be null.
        return dynamic_cast<Probe*>(root->get_node_or_null(path));
    }
};

TEST_F(PackedSceneTest, BuildsTheTreeWithPropertiesGroupsAndOwners) {
    // The last child has no name, and takes that of its class, Node.
    write("Scenes/rain.scene",
          "type: PackedScene\n"
          "root:\n"
          "  type: Probe\n"
          "  name: rain\n"
          "  properties: {count: 3, label: \"drops\", offset: !vec2 [4, -2]}\n"
          "  groups: [Prop, Stage]\n"
          "  children:\n"
          "    - {type: Probe, name: A, children: [{type: Probe, name: Deep}]}\n"
          "    - type: AnimationPlayer\n"
          "      name: Anim\n"
          "      animations:\n"
          "        fade: {length: 1.5, tracks: [{type: method, path: ., keys: [{time: 1.5, method: on_pressed}]}]}\n"
          "    - {type: Node}\n");
    const TreeOwner tree{instance("Scenes/rain.scene")};
    Probe* root = dynamic_cast<Probe*>(tree.root);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->get_name(), "rain");
    EXPECT_EQ(root->count, 3);
    EXPECT_EQ(root->label, "drops");
    EXPECT_EQ(root->offset, Vec2(4, -2));
    EXPECT_EQ(root->get_groups(), (std::vector<std::string>{"Prop", "Stage"}));
    ASSERT_EQ(root->get_child_count(), 3u);
    EXPECT_EQ(root->get_child(2)->get_name(), "Node");
    Probe* deep = probe(root, "A/Deep");
    ASSERT_NE(deep, nullptr);
    // The owner is the root of the scene the node was written in, not its parent A.
    EXPECT_EQ(deep->get_owner(), root);
    EXPECT_EQ(root->get_owner(), nullptr);
    auto* player = dynamic_cast<AnimationPlayer*>(root->get_node_or_null("Anim"));
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->has_animation("fade"));
    EXPECT_EQ(player->get_animation("fade")->get_length(), 1.5);
    EXPECT_EQ(player->get_animation("fade")->method_tracks().size(), 1u);
    EXPECT_TRUE(lines().empty());

    // Every instantiate() makes a new tree.
    const TreeOwner second{instance("Scenes/rain.scene")};
    // `tree` is still alive here, so two different trees cannot share an address.
    EXPECT_NE(second.root, tree.root);
    EXPECT_EQ(second.root->get_child_count(), 3u);
}

TEST_F(PackedSceneTest, ConnectsSignalsWithBindsAndFlags) {
    write(
        "Scenes/menu.scene",
        "type: PackedScene\n"
        "root:\n"
        "  type: Probe\n"
        "  name: Menu\n"
        "  children: [{type: Probe, name: A}, {type: Probe, name: B}]\n"
        "connections:\n"
        "  - {signal: pressed, from: A, to: ., method: on_pressed}\n"
        "  - {signal: pressed, from: B, to: ., method: on_pressed_with, binds: [7, \"x\"], flags: "
        "[one_shot]}\n"
        "  - {signal: value_changed, from: ., to: A, method: on_value, flags: [deferred]}\n"
        "  - {signal: pressed, from: ., to: B, method: on_pressed, flags: [one_shot, deferred]}\n");
    const TreeOwner tree{instance("Scenes/menu.scene")};
    Probe* root = dynamic_cast<Probe*>(tree.root);
    ASSERT_NE(root, nullptr);
    Probe* a = probe(root, "A");
    Probe* b = probe(root, "B");

    a->emit_signal("pressed");
    a->emit_signal("pressed");
    EXPECT_EQ(root->calls, (Array{"pressed", "pressed"}));

    root->calls.clear();
    b->emit_signal("pressed");
    b->emit_signal("pressed");
    // one_shot drops the connection after the first emission, and the binds 7 and x arrive as the
    // two arguments.
    EXPECT_EQ(root->calls, (Array{Array{"pressed_with", 7, "x"}}));

    root->emit_signal("value_changed", 0.5);
    // Both emissions come before the flush, yet B ends up with one call, so one_shot is used up
    // when the signal is emitted and not when the queued call runs.
    root->emit_signal("pressed");
    root->emit_signal("pressed");
    EXPECT_TRUE(a->calls.empty());
    EXPECT_TRUE(b->calls.empty());
    MessageQueue::main().flush();
    EXPECT_EQ(a->calls, (Array{Array{"value", 0.5}}));
    EXPECT_EQ(b->calls, (Array{"pressed"}));
    EXPECT_TRUE(lines().empty());
}

TEST_F(PackedSceneTest, InstancesSubScenesWithOverrides) {
    write("Objects/UI/button.scene",
          "type: PackedScene\n"
          "root:\n"
          "  type: Probe\n"
          "  name: Button\n"
          "  properties: {label: default, count: 1}\n"
          "  children: [{type: Probe, name: Inner}]\n"
          "connections:\n"
          "  - {signal: pressed, from: Inner, to: ., method: on_pressed}\n");
    write("Scenes/title.scene",
          "type: PackedScene\n"
          "root:\n"
          "  type: Probe\n"
          "  name: Title\n"
          "  children:\n"
          "    - {instance: \"res://Objects/UI/button.scene\", name: Back, properties: {label: "
          "btn_back}}\n"
          "    - instance: Objects/UI/button.scene\n"
          "      groups: [Extra]\n"
          "      children: [{type: Probe, name: Added}]\n"
          "connections:\n"
          "  - {signal: pressed, from: Back, to: ., method: on_pressed_with, binds: [back, 1]}\n");
    const TreeOwner tree{instance("Scenes/title.scene")};
    Probe* root = dynamic_cast<Probe*>(tree.root);
    ASSERT_NE(root, nullptr);
    Probe* back = probe(root, "Back");
    Probe* plain = probe(root, "Button");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(back->label, "btn_back");
    EXPECT_EQ(back->count, 1);
    EXPECT_EQ(plain->label, "default");
    EXPECT_TRUE(plain->is_in_group("Extra"));
    ASSERT_NE(probe(root, "Button/Added"), nullptr);
    EXPECT_EQ(back->get_owner(), root);
    // Ownership stops at the instance: Back belongs to the outer root, and Inner to Back.
    EXPECT_EQ(probe(root, "Back/Inner")->get_owner(), back);

    // Each instance gets its own copy of the connection inside button.scene, so pressing the Inner
    // of Back leaves Button alone.
    probe(root, "Back/Inner")->emit_signal("pressed");
    EXPECT_EQ(back->calls, (Array{"pressed"}));
    EXPECT_TRUE(plain->calls.empty());
    back->emit_signal("pressed");
    EXPECT_EQ(root->calls, (Array{Array{"pressed_with", "back", 1}}));
    EXPECT_TRUE(lines().empty());
}

TEST_F(PackedSceneTest, NodePathPropertiesResolveRelativeToTheirNode) {
    // Paths start at the node that holds the property: ../B on A climbs to Root and goes down to
    // B. Root names a node below it and A a later sibling, so these properties can only be set
    // once the nodes they point to exist.
    write("Scenes/paths.scene",
          "type: PackedScene\n"
          "root:\n"
          "  type: Probe\n"
          "  name: Root\n"
          "  properties: {partner: !node \"A/Deep\"}\n"
          "  children:\n"
          "    - type: Probe\n"
          "      name: A\n"
          "      properties: {partner: !node \"../B\", count: 2}\n"
          "      children: [{type: Probe, name: Deep, properties: {partner: !node \".\"}}]\n"
          "    - {type: Probe, name: B, properties: {partner: !node \"Nowhere\"}}\n");
    const TreeOwner tree{instance("Scenes/paths.scene")};
    Probe* root = dynamic_cast<Probe*>(tree.root);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->get_partner(), root->get_node_or_null("A/Deep"));
    EXPECT_EQ(probe(root, "A")->get_partner(), root->get_node_or_null("B"));
    EXPECT_EQ(probe(root, "A")->count, 2);
    EXPECT_EQ(probe(root, "A/Deep")->get_partner(), root->get_node_or_null("A/Deep"));
    EXPECT_EQ(probe(root, "B")->get_partner(), nullptr);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_TRUE(printed({"res://Scenes/paths.scene:11:", "no node at 'Nowhere'", "'partner'"}));
}

TEST_F(PackedSceneTest, ReportsUnknownNamesWithTheLineAndBuildsTheRest) {
    write("Objects/broken.yaml", "type: DictionaryData\ndata: {a: [\n");
    write("Scenes/odd.scene",
          "type: PackedScene\n"
          "root:\n"
          "  type: Probe\n"
          "  name: Root\n"
          "  properties: {count: 4, colour: red}\n"
          "  children:\n"
          "    - type: Missing\n"
          "      children: [{type: Probe, name: Kept}]\n"
          "    - {type: Object, name: NotANode}\n"
          "    - {instance: \"res://Scenes/none.scene\", name: Gone}\n"
          "    - {instance: \"res://Objects/broken.yaml\", name: Broken}\n"
          "connections:\n"
          "  - {signal: pressed, from: Missing/Kept, to: ., method: on_pressed}\n"
          "  - {signal: pressed, from: Nobody, to: ., method: on_pressed}\n"
          "  - {signal: pressed, from: ., to: Nobody, method: on_pressed}\n"
          "  - {signal: clicked, from: ., to: ., method: on_pressed}\n"
          "  - {signal: pressed, from: ., to: ., method: on_missing}\n");
    const TreeOwner tree{instance("Scenes/odd.scene")};
    Probe* root = dynamic_cast<Probe*>(tree.root);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->count, 4);
    // Each child that cannot be made leaves a node in its place, so positions and paths such as
    // Missing/Kept still work.
    ASSERT_EQ(root->get_child_count(), 4u);
    EXPECT_EQ(root->get_child(0)->get_class(), "Node");
    EXPECT_EQ(root->get_child(1)->get_name(), "NotANode");
    EXPECT_EQ(root->get_child(2)->get_name(), "Gone");
    EXPECT_EQ(root->get_child(3)->get_name(), "Broken");
    probe(root, "Missing/Kept")->emit_signal("pressed");
    EXPECT_EQ(root->calls, (Array{"pressed"}));

    const std::vector<std::vector<std::string_view>> expected = {
        {"res://Scenes/odd.scene:5:", "no writable property 'colour'"},
        {"res://Scenes/odd.scene:7:", "unknown class 'Missing'"},
        {"res://Scenes/odd.scene:9:", "'Object' is not a node class"},
        {"res://Scenes/odd.scene:10:", "'res://Scenes/none.scene' is not loaded"},
        {"res://Scenes/odd.scene:11:", "'res://Objects/broken.yaml' is not loaded"},
        {"res://Scenes/odd.scene:14:", "no node at 'Nobody'"},
        {"res://Scenes/odd.scene:15:", "no node at 'Nobody'"},
        {"res://Scenes/odd.scene:16:", "has no signal 'clicked'"},
        {"res://Scenes/odd.scene:17:", "has no method 'on_missing'"},
    };
    for (const auto& fragments : expected) {
        SCOPED_TRACE(std::string(fragments[1]));
        EXPECT_TRUE(printed({fragments[0], fragments[1]}));
    }
}

TEST_F(PackedSceneTest, ASceneThatInstancesItselfGetsAStandIn) {
    write("Scenes/loop.scene",
          "type: PackedScene\n"
          "root: {type: Probe, name: Loop, children: [{instance: Scenes/loop.scene, name: "
          "Again}]}\n");
    const TreeOwner tree{instance("Scenes/loop.scene")};
    ASSERT_NE(tree.root, nullptr);
    ASSERT_EQ(tree.root->get_child_count(), 1u);
    EXPECT_EQ(tree.root->get_child(0)->get_class(), "Node");
    EXPECT_EQ(tree.root->get_child(0)->get_child_count(), 0u);
    EXPECT_TRUE(printed({"Cannot load res://Scenes/loop.scene", "refers to itself"}));
}

TEST_F(PackedSceneTest, RecordsReferToScenesAndScenesRefuseAWrongShape) {
    write("Scenes/one.scene", "type: PackedScene\nroot: {type: Probe}\n");
    write("Data/BG/room.yaml", "type: DictionaryData\ndata: {scene: !res Scenes/one.scene}\n");
    const Ref<DictionaryData> record = loader_->load_as<DictionaryData>("Data/BG/room.yaml");
    ASSERT_TRUE(record);
    // A borrowed pointer: `record` holds the data that refers to the scene and has to stay in
    // scope.
    auto* scene = record->data().get("scene").to_object<PackedScene>();
    ASSERT_NE(scene, nullptr);
    // Calls instantiate by name through the object system and not as a C++ method.
    const TreeOwner tree{scene->call("instantiate").to_object<Node>()};
    ASSERT_NE(tree.root, nullptr);
    EXPECT_EQ(tree.root->get_name(), "Probe");

    struct Case {
        std::string name;
        std::string body;  // after "type: PackedScene\n"
        std::string where;
        std::string fragment;
    };
    const Case cases[] = {
        {"no root", "connections: []\n", "2:1", "no root"},
        {"no type", "root: {name: A}\n", "2:7", "needs a type or an instance"},
        {"both", "root: {type: Probe, instance: a.scene}\n", "2:7", "not both"},
        {"unknown node key", "root: {type: Probe, propertes: {}}\n", "2:21", "'propertes'"},
        {"unknown top key", "nodes: []\n", "2:1", "'nodes'"},
        {"children not a list", "root: {type: Probe, children: {a: 1}}\n", "2:31",
         "children must be a list"},
        {"name not text", "root: {type: Probe, name: [a]}\n", "2:27", "name must be text"},
        {"properties not a map", "root: {type: Probe, properties: [1]}\n", "2:33",
         "properties must be a map"},
        {"duplicate property", "root: {type: Probe, properties: {a: 1, a: 2}}\n", "2:40",
         "duplicate key 'a'"},
        {"node tag nested", "root: {type: Probe, properties: {a: [!node B]}}\n", "2:38",
         "unknown tag !node"},
        {"unknown flag",
         "root: {type: Probe}\nconnections:\n  - {signal: s, from: ., to: ., method: m, flags: "
         "[later]}\n",
         "4:52", "unknown flag 'later'"},
        {"connection without method",
         "root: {type: Probe}\nconnections:\n  - {signal: s, from: ., to: .}\n", "4:5",
         "needs signal, from, to and method"},
        {"binds not a list",
         "root: {type: Probe}\nconnections:\n  - {signal: s, from: ., to: ., method: m, binds: "
         "1}\n",
         "4:51", "binds must be a list"},
        {"too deep",
         "root: " +
             [] {
                 // Seventy nested nodes around an innermost one, past the limit of 64 named in the
                 // expected message.
                 std::string nodes;
                 for (int i = 0; i < 70; ++i) nodes += "{type: Node, children: [";
                 nodes += "{type: Node}";
                 for (int i = 0; i < 70; ++i) nodes += "]}";
                 return nodes;
             }() +
             "\n",
         "2:", "nested deeper than 64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the count of one below would include the lines of the earlier cases.
        clear_lines();
        // Every case reuses this path, so a failed load must not keep the loader from reading the
        // new text.
        write("Scenes/bad.scene", "type: PackedScene\n" + c.body);
        EXPECT_FALSE(loader_->load("Scenes/bad.scene"));
        ASSERT_EQ(lines().size(), 1u);
        EXPECT_TRUE(printed({"res://Scenes/bad.scene:" + c.where, c.fragment})) << lines()[0];
    }
}

}  // namespace
}  // namespace vn
