/*
 * Checks lerp_variant, which mixes two Variants by a weight, and can_lerp, which tells whether two
 * values truly blend. The first also accepts pairs that the second turns down, such as bools and
 * texts, and switches them at half.
 */
#include "engine/scene/variant_lerp.h"

#include <gtest/gtest.h>

namespace vn {
namespace {

TEST(VariantLerp, BlendsNumbersVectorsAndColours) {
    struct Case {
        const char* what;
        Variant from, to;
        double weight;
        Variant expected;
    };
    // Whole numbers go to the nearest: 0 to 3 at 0.5 is 1.5 and gives 2, and 10 to 0 at 0.04 is
    // 9.6 and gives 10. Weights are not clamped, which elastic curves need.
    const Case cases[] = {
        {"reals", 1.0, 3.0, 0.25, 1.5},
        {"ints round to the nearest", int64_t{0}, int64_t{3}, 0.5, int64_t{2}},
        {"ints below half round down", int64_t{10}, int64_t{0}, 0.04, int64_t{10}},
        {"an int with a real gives a real", int64_t{0}, 1.0, 0.5, 0.5},
        {"overshoot goes past the end", 0.0, 10.0, 1.2, 12.0},
        {"vectors", Vec2(0, 10), Vec2(4, 20), 0.5, Vec2(2, 15)},
        {"colours", Color(0, 0, 0, 0), Color(1, 1, 1, 1), 0.5, Color(0.5f, 0.5f, 0.5f, 0.5f)},
        {"bools switch halfway", false, true, 0.49, false},
        {"bools switch halfway", false, true, 0.5, true},
        {"texts switch halfway", "a", "b", 0.75, "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Variant result = lerp_variant(c.from, c.to, c.weight);
        EXPECT_EQ(result, c.expected) << result.to_string() << " (" << result.type_name() << ")";
    }
}

TEST(VariantLerp, TellsWhatBlends) {
    EXPECT_TRUE(can_lerp(int64_t{1}, 2.5));
    EXPECT_TRUE(can_lerp(Color(), Color()));
    EXPECT_FALSE(can_lerp(Vec2(), Color()));
    // Equal types are not enough: two bools only switch.
    EXPECT_FALSE(can_lerp(true, false));
    EXPECT_FALSE(can_lerp("a", "b"));
    EXPECT_FALSE(can_lerp(Variant(), 1.0));
}

}  // namespace
}  // namespace vn
