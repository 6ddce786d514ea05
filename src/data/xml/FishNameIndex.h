#pragma once
// The fish by file name, for the lookups the fight makes every frame. One open-addressed table
// of small slots over one array, the fish in another and the names in one text: all grow by
// doubling, so adding a fish allocates nothing of its own. The name is copied, so a record changed
// later still answers to the name it was added under.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct cFishInfo;

class FishNameIndex {
 public:
  void Clear();
  std::size_t size() const { return used_; }

  /// Makes room for `more` fish beside those kept, so adding them grows nothing: a load that
  /// knows its count sizes the table once instead of doubling it all the way.
  void Reserve(std::size_t more);
  /// Keeps `fish` under `name` unless a fish of a lower or equal index is there already.
  void Add(std::string_view name, const std::shared_ptr<cFishInfo>& fish);
  /// The fish kept under `name`, or null.
  const std::shared_ptr<cFishInfo>* Find(std::string_view name) const;

 private:
  // Small, so a load's probes and a rehash touch little memory.
  struct Slot {
    std::uint32_t hash = 0;  // the name's hash, cut to 32 bits: it places the slot too
    std::uint32_t fish = 0;  // 1 + the fish's place in fish_; 0: the slot is free
    std::uint32_t nameAt = 0;
    std::uint32_t nameSize = 0;
  };
  static std::uint32_t Hash(std::string_view name);
  std::size_t SlotOf(std::string_view name, std::uint32_t hash) const;
  void Rehash(std::size_t slots);

  std::vector<Slot> slots_;  // a power of two long, at most half used
  std::vector<std::shared_ptr<cFishInfo>> fish_;
  std::string names_;
  std::size_t used_ = 0;
};
