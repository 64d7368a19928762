/*
 * Turns a 64-bit seed into a repeatable stream of random numbers. The seed, given or taken from
 * the system, is spread over four state words. Each draw by next() changes those words, and the
 * ranged and floating-point draws are built on it. The draws therefore share one sequence, and an
 * extra call of any of them shifts what the later ones give.
 */
#include "engine/os/random_number_generator.h"

#include <sys/random.h>

#include <chrono>
#include <utility>

namespace vn {

namespace {

// Moves the caller's state on with each call, so repeated calls with the same variable give new
// words.
uint64_t splitmix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must lie between 1 and 63, since a shift by the full 64 bits is undefined; the callers use 7,
// 17 is a plain shift, and 45.
uint64_t rotate_left(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

uint64_t entropy_seed() {
    uint64_t seed = 0;
    // A short or failed read gives another count than 8 and falls through to the clocks.
    if (getrandom(&seed, sizeof seed, 0) == static_cast<ssize_t>(sizeof seed)) return seed;
    // Without the kernel's source, the clock is random enough for a game.
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

RandomNumberGenerator::RandomNumberGenerator() {
    randomize();
}

RandomNumberGenerator::RandomNumberGenerator(uint64_t seed) {
    set_seed(seed);
}

void RandomNumberGenerator::set_seed(uint64_t seed) {
    seed_ = seed;
    uint64_t mix = seed;
    // The mixing is one-to-one and the four inputs differ, so the four words differ too. They
    // can't all be zero, a state that next() could never leave.
    for (uint64_t& word : state_) word = splitmix64(mix);
}

void RandomNumberGenerator::randomize() {
    set_seed(entropy_seed());
}

uint64_t RandomNumberGenerator::next() {
    const uint64_t result = rotate_left(state_[1] * 5, 7) * 9;
    // Taken before state_[1] is overwritten below; the order of these steps decides the sequence
    // that a seed gives.
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotate_left(state_[3], 45);
    return result;
}

double RandomNumberGenerator::randf() {
    // The largest value is (2^53 - 1) / 2^53, which a double holds exactly, so 1.0 is never
    // reached.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;  // the top 53 bits
}

double RandomNumberGenerator::randf_range(double from, double to) {
    return from + (to - from) * randf();
}

int64_t RandomNumberGenerator::randi_range(int64_t from, int64_t to) {
    if (from > to) std::swap(from, to);
    // Unsigned arithmetic wraps where signed would overflow. For -2 to 3 the span is 6, and for
    // the whole int64 range it wraps to 0.
    const uint64_t span = static_cast<uint64_t>(to) - static_cast<uint64_t>(from) + 1;
    if (span == 0) return static_cast<int64_t>(next());  // the whole range of int64
    // Values below the threshold would make the low numbers likelier; they are drawn again.
    const uint64_t threshold = (0 - span) % span;
    // With a span of 6 the threshold is 2^64 mod 6 = 4, so 0 to 3 are drawn again. A value of 10
    // gives 10 % 6 = 4, and -2 + 4 = 2.
    uint64_t value = next();
    while (value < threshold) value = next();
    return static_cast<int64_t>(static_cast<uint64_t>(from) + value % span);
}

}  // namespace vn
