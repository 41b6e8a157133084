/*
 * Checks an index that stores positions under hashes while the keys stay with the caller, using
 * hashes that spread, collide completely or differ just in their high bits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hash_positions.h"

namespace {

// Keys added under a hash of the test's choosing, then each found at its own position.
struct HashCase {
  const char* name;
  std::size_t (*hash)(int key);
};

TEST(HashPositions, FindsEveryKeyAtItsPositionThroughCollisionsAndGrowth) {
  const HashCase cases[] = {
      {"distinct hashes", [](int key) { return static_cast<std::size_t>(key) * 7919; }},
      {"one hash for all", [](int) { return std::size_t{42}; }},
      {"hashes differing only in high bits", [](int key) { return static_cast<std::size_t>(key % 4) << 60; }},
  };
  for (const HashCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> keys;
    core::HashPositions index;
    // Equal hashes do not prove equal keys, so the callback compares the key at each position
    // offered.
    const auto find = [&](int key) { return index.Find(c.hash(key), [&](std::size_t p) { return keys[p] == key; }); };
    EXPECT_EQ(find(1), core::HashPositions::kNone);
    for (int key = 0; key < 300; ++key) {
      // The size before push_back is the position the key is about to take.
      index.Add(c.hash(key), keys.size());
      keys.push_back(key);
    }
    for (int key = 0; key < 300; ++key) EXPECT_EQ(find(key), static_cast<std::size_t>(key));
    EXPECT_EQ(find(300), core::HashPositions::kNone);
  }
}

}  // namespace
