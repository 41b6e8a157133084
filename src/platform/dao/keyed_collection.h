/*
 * Keeps the items in a vector and, beside it, a hash map from each folded key to its item's
 * position in that vector. A lookup by key goes through the map first, while iteration and access
 * by position use the vector alone. Appending leaves earlier positions as they are, but a removal
 * shifts them, so the map must then be rebuilt.
 */
#pragma once
// The old runtime's Collection: items in insertion order, optionally keyed; keys ignore letter
// case; adding a duplicate key raises 457 and reading a missing key raises 5.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/dao/db_error.h"
#include "platform/dao/nocase.h"

namespace dao {

template <class T>
class KeyedCollection {
 public:
  struct Entry {
    std::optional<std::string> key;  // as given
    T item;
  };

  void Add(std::string_view key, T item) {
    std::string folded = FoldedKey(key);
    // Tested before anything is stored, so a refused key leaves the collection unchanged: after
    // "Abc", adding "ABC" folds to "abc" and raises.
    if (index_.contains(folded))
      throw DbError(err::kDuplicateCollectionKey, "This key is already associated with an element of this collection",
                    std::string(key));
    entries_.push_back({std::string(key), std::move(item)});
    index_.emplace(std::move(folded), entries_.size() - 1);
  }
  // The item gets no entry in the map, so it is reached by position or iteration alone.
  void AddUnkeyed(T item) { entries_.push_back({std::nullopt, std::move(item)}); }

  bool Contains(std::string_view key) const { return index_.contains(FoldedKey(key)); }
  const T& Item(std::string_view key) const { return entries_[Position(key)].item; }
  T& Item(std::string_view key) { return entries_[Position(key)].item; }
  // Gives nullptr for a missing key instead of raising. The pointer leads into the vector, so it
  // must not be kept across a later add or removal.
  const T* Find(std::string_view key) const {
    auto it = index_.find(FoldedKey(key));
    return it == index_.end() ? nullptr : &entries_[it->second].item;
  }
  const T& At(size_t zeroBased) const { return entries_.at(zeroBased).item; }

  void Remove(std::string_view key) {
    const size_t pos = Position(key);
    entries_.erase(entries_.begin() + static_cast<long>(pos));
    // Erasing moves later items down: once the first of three is gone, the second sits at 0 while
    // the map still says 1.
    Reindex();
  }
  void Clear() { entries_.clear(); index_.clear(); }

  size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  std::vector<T> Items() const {
    std::vector<T> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.item);
    return out;
  }

 private:
  size_t Position(std::string_view key) const {
    auto it = index_.find(FoldedKey(key));
    if (it == index_.end()) throw DbError(err::kNotInCollection, "Invalid procedure call or argument", std::string(key));
    return it->second;
  }
  void Reindex() {
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].key) index_.emplace(FoldedKey(*entries_[i].key), i);
  }

  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t> index_;
};

}  // namespace dao
