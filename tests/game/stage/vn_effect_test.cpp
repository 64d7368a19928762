/*
 * Drives VNEffect on a StageFixture, first as a bare node built in code, then as an effect loaded
 * from its scene. One bare node serves all the position cases because its position and the printed
 * lines are reset before each call. The loaded effect is watched through its ObjectId, since the
 * pointer to it dangles once the effect has freed itself.
 */
#include "game/stage/vn_effect.h"

#include <gtest/gtest.h>

#include "tests/game/stage/stage_fixture.h"

namespace vn {
namespace {

using test::StageFixture;

// Unlike a portrait's, an effect's pos 0 leaves it where it is.
TEST(VNEffect, SetPosMovesInHalfWidthsAndZeroLeavesItInPlace) {
    struct Case {
        Variant pos;
        Vec2 expected;
        const char* printed;
    };
    const Case cases[] = {{1, {640, 0}, "Set pos to 1"},
                          {-0.5, {-320, 0}, "Set pos to -0.5"},
                          {0, {100, 50}, "Set pos to 0"},
                          {0.0, {100, 50}, "Set pos to 0.0"}};
    StageFixture stage;
    auto* effect = new VNEffect();
    stage.root()->add_child(effect);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        // Starting off centre shows that a move replaces both coordinates, since 1 gives (640, 0)
        // and not (740, 50).
        effect->set_position(Vec2(100, 50));
        stage.clear_printed();
        effect->call("set_pos", c.pos);
        EXPECT_EQ(effect->get_position(), c.expected);
        EXPECT_EQ(stage.printed(), std::vector<std::string>{c.printed});
    }
}

TEST(VNEffect, AOneTimeEffectPlaysAndFreesItself) {
    StageFixture stage;
    auto* spark = stage.add<VNEffect>("res://Objects/VN/Effects/spark.scene");
    ASSERT_NE(spark, nullptr);
    EXPECT_TRUE(stage.printed().empty()) << stage.printed().front();
    EXPECT_TRUE(spark->one_time);
    EXPECT_FALSE(spark->is_in_group("Prop"));
    spark->set("vfx_name", "spark");
    EXPECT_EQ(spark->vfx_name, "spark");
    const ObjectId id = spark->get_instance_id();
    // Still alive at 0.2 s and gone one 0.1 s step later, so spark must not be dereferenced past
    // this point.
    stage.run(0.2, 0.1);
    EXPECT_TRUE(ObjectDB::is_alive(id));
    stage.run(0.1, 0.1);
    EXPECT_FALSE(ObjectDB::is_alive(id));
}

}  // namespace
}  // namespace vn
