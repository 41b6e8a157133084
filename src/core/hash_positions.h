#pragma once
// Positions of entries kept in a sequence elsewhere, found by a hash of their key. One array with
// open addressing: adding an entry allocates nothing of its own, and the index is freed at once.
// The caller tells whether the entry at a candidate position is the one sought.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace core {

class HashPositions {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // The position, among those added under `hash`, whose entry `matches` accepts; kNone if none.
  template <typename Matches>
  std::size_t Find(std::size_t hash, Matches matches) const {
    if (slots_.empty()) return kNone;
    for (std::size_t i = Home(hash);; i = (i + 1) & (slots_.size() - 1)) {
      const Slot& slot = slots_[i];
      if (slot.position == kNone) return kNone;
      if (slot.hash == hash && matches(slot.position)) return slot.position;
    }
  }

  void Add(std::size_t hash, std::size_t position) {
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    Place(hash, position);
    ++count_;
  }

 private:
  struct Slot {
    std::size_t hash = 0;
    std::size_t position = kNone;
  };

  // Fibonacci hashing spreads keys whose hashes differ only in their high bits.
  std::size_t Home(std::size_t hash) const {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ULL) >> shift_);
  }

  void Place(std::size_t hash, std::size_t position) {
    std::size_t i = Home(hash);
    while (slots_[i].position != kNone) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = {hash, position};
  }

  void Grow() {
    std::vector<Slot> old(std::max<std::size_t>(slots_.size() * 2, 16));
    old.swap(slots_);
    shift_ = 64;
    for (std::size_t size = slots_.size(); size > 1; size >>= 1) --shift_;
    for (const Slot& slot : old)
      if (slot.position != kNone) Place(slot.hash, slot.position);
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
  int shift_ = 64;  // 64 - log2 of the number of slots
};

}  // namespace core
