#pragma once

#include <array>
#include <cstdint>

namespace vn {

// A source of uniform random numbers (xoshiro256**, seeded through splitmix64). The same seed
// gives the same sequence on every machine and build, so tests and replays can fix it.
class RandomNumberGenerator {
public:
    RandomNumberGenerator();  // seeded from the system's entropy
    explicit RandomNumberGenerator(uint64_t seed);

    void set_seed(uint64_t seed);  // restarts the sequence of that seed
    uint64_t get_seed() const { return seed_; }
    void randomize();  // a new seed from the system's entropy

    uint64_t next();                                // 64 random bits
    double randf();                                 // in [0, 1)
    double randf_range(double from, double to);     // between the two, from included
    int64_t randi_range(int64_t from, int64_t to);  // both ends included, in either order

private:
    uint64_t seed_ = 0;
    std::array<uint64_t, 4> state_{};
};

}  // namespace vn
