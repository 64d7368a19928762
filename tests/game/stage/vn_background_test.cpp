/*
 * Loads the room background and follows its removal, first called directly and then through a
 * deferred group call. Both tests step exact times and compare the fade's alpha and the moment the
 * node is freed. The second adds another background between the call and its arrival, to show that
 * the newcomer is spared.
 */
#include "game/stage/vn_background.h"

#include <gtest/gtest.h>

#include "tests/game/stage/stage_fixture.h"

namespace vn {
namespace {

using test::StageFixture;

TEST(VNBackground, ShowsAtOnceAndRemoveFadesOutThenFreesAtHalfASecond) {
    StageFixture stage;
    auto* room = stage.add<VNBackground>("res://Objects/VN/Backgrounds/room.scene");
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(stage.printed().empty()) << stage.printed().front();
    EXPECT_TRUE(room->is_in_group("VNBackground"));
    EXPECT_EQ(room->get_modulate(), Color::white());
    EXPECT_TRUE(room->get_texture());

    // The id is taken early because the pointer may not be used once the node is freed.
    const ObjectId id = room->get_instance_id();
    room->remove();
    EXPECT_TRUE(stage.printed_line("Removing background -> room"));
    struct Sample {
        double time;
        float alpha;
        bool alive;
    };
    // Alpha is 1 - time / 0.5, so 0.4999 s leaves 0.0002, and the node is gone at 0.5 s exactly.
    const Sample samples[] = {
        {0.0, 1.0f, true}, {0.25, 0.5f, true}, {0.4999, 0.0002f, true}, {0.5, 0.0f, false}};
    double now = 0.0;
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.time);
        stage.step(sample.time - now);
        now = sample.time;
        ASSERT_EQ(ObjectDB::is_alive(id), sample.alive);
        if (sample.alive) {
            EXPECT_NEAR(room->get_modulate().a, sample.alpha, 1e-5);
        }
    }
}

TEST(VNBackground, DeferredGroupRemoveReachesOnlyTheBackgroundsPresentWhenAsked) {
    StageFixture stage;
    auto* old_room = stage.add<VNBackground>("res://Objects/VN/Backgrounds/room.scene");
    ASSERT_NE(old_room, nullptr);
    const ObjectId old_id = old_room->get_instance_id();
    stage.tree().call_group("VNBackground", "remove", {}, GROUP_CALL_DEFERRED);
    auto* new_room = stage.add<VNBackground>("res://Objects/VN/Backgrounds/room.scene");
    ASSERT_NE(new_room, nullptr);
    stage.step(0.1);  // the remove arrives at the end of this frame; its fade starts with the next
    stage.run(0.4, 0.1);
    // Four frames of the fade have run, which leaves 1 - 0.4 / 0.5 = 0.2. The fifth frees the
    // node.
    EXPECT_NEAR(old_room->get_modulate().a, 0.2f, 1e-5);
    stage.step(0.1);
    EXPECT_FALSE(ObjectDB::is_alive(old_id));
    EXPECT_EQ(new_room->get_modulate(), Color::white());
    EXPECT_EQ(stage.tree().get_nodes_in_group("VNBackground"), std::vector<Node*>{new_room});
}

}  // namespace
}  // namespace vn
