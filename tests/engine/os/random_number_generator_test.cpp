/*
 * Checks the random generator's fixed sequences, its seeding and the bounds of its ranges. Known
 * first values pin the algorithm itself, while paired generators show that mixed calls stay in
 * step. The range checks draw many values from a fixed seed, so a run gives the same result each
 * time.
 */
#include "engine/os/random_number_generator.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

namespace vn {
namespace {

std::vector<uint64_t> first_values(RandomNumberGenerator& random, size_t count) {
    std::vector<uint64_t> values;
    for (size_t i = 0; i < count; ++i) values.push_back(random.next());
    return values;
}

TEST(RandomNumberGenerator, ASeedGivesTheSameSequenceOnEveryMachine) {
    // The sequences of the published xoshiro256** seeded through splitmix64.
    RandomNumberGenerator zero(0);
    EXPECT_EQ(first_values(zero, 3),
              (std::vector<uint64_t>{0x99ec5f36cb75f2b4, 0xbf6e1f784956452a, 0x1a5f849d4933e6e0}));
    RandomNumberGenerator random(42);
    EXPECT_EQ(first_values(random, 3),
              (std::vector<uint64_t>{0x15780b2e0c2ec716, 0x6104d9866d113a7e, 0xae17533239e499a1}));

    // Seeding again restarts the sequence even though three values have been drawn.
    random.set_seed(42);
    EXPECT_EQ(random.get_seed(), 42u);
    EXPECT_EQ(random.next(), 0x15780b2e0c2ec716u);

    // Both kinds of draw are interleaved, so a call that used up a different amount of state in
    // one generator would show in the next pair.
    RandomNumberGenerator first(7), second(7);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(first.randf(), second.randf());
        ASSERT_EQ(first.randi_range(-3, 3), second.randi_range(-3, 3));
    }
}

TEST(RandomNumberGenerator, UnseededGeneratorsDiffer) {
    RandomNumberGenerator first, second;
    EXPECT_NE(first.get_seed(), second.get_seed());
    EXPECT_NE(first_values(first, 4), first_values(second, 4));
}

TEST(RandomNumberGenerator, StaysInsideItsRanges) {
    RandomNumberGenerator random(1);
    std::set<int64_t> seen;
    // Each starts at the opposite end, so the first draw replaces both.
    double lowest = 1, highest = 0;
    for (int i = 0; i < 10000; ++i) {
        const double unit = random.randf();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
        lowest = std::min(lowest, unit);
        highest = std::max(highest, unit);

        const double real = random.randf_range(-0.5, 0.5);
        ASSERT_GE(real, -0.5);
        ASSERT_LT(real, 0.5);

        // The bounds are inclusive, unlike the upper bound of randf_range.
        const int64_t whole = random.randi_range(5, 1);  // either order
        ASSERT_GE(whole, 1);
        ASSERT_LE(whole, 5);
        seen.insert(whole);
    }
    EXPECT_LT(lowest, 0.01);
    EXPECT_GT(highest, 0.99);
    EXPECT_EQ(seen, (std::set<int64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(random.randi_range(9, 9), 9);

    constexpr int64_t min = std::numeric_limits<int64_t>::min();
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    std::set<bool> signs;
    // The full range holds 2^64 values, a count that wraps to 0 in 64 bits. Seeing both signs
    // shows that the draw still spreads over it.
    for (int i = 0; i < 64; ++i) signs.insert(random.randi_range(min, max) < 0);
    EXPECT_EQ(signs.size(), 2u);
    EXPECT_GE(random.randi_range(max - 1, max), max - 1);
}

}  // namespace
}  // namespace vn
