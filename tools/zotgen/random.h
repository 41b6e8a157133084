#pragma once
// The generator's own pseudo-random numbers (xoshiro256**, seeded through splitmix64), so that the
// same seed gives the same numbers with any compiler and standard library.

#include <cstdint>

namespace zotgen {

class Random {
 public:
  explicit Random(std::uint64_t seed) {
    for (std::uint64_t& word : state_) {
      seed += 0x9e3779b97f4a7c15ULL;
      std::uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
      word = z ^ (z >> 31);
    }
  }

  std::uint64_t Next() {
    const std::uint64_t result = Rotate(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotate(state_[3], 45);
    return result;
  }

  // A number from 0 to n - 1; n must be positive.
  std::uint64_t Below(std::uint64_t n) { return Next() % n; }

  // True with the given probability.
  bool Chance(double probability) { return static_cast<double>(Next() >> 11) * 0x1.0p-53 < probability; }

  // Selection sampling: true for exactly `wanted` of the next `left` calls, spread evenly at random.
  bool Pick(std::uint64_t wanted, std::uint64_t left) { return wanted > 0 && Below(left) < wanted; }

 private:
  static std::uint64_t Rotate(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  std::uint64_t state_[4];
};

}  // namespace zotgen
