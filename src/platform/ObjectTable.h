#pragma once
// The memory objects live in, and beside it where each object stands in the lists that hold it:
// its parent's children (or the roots), the name index and the runtime's live list. A row is
// found by the object's block number, which comes from its address, so renumbering a list's
// members or asking one its place reads no object; a walk over many objects in random order then
// fetches each object once at most. Main thread only, as making and destroying objects are.
#include <cstddef>
#include <vector>

#include "platform/BlockPool.h"

namespace engine {

class GameObject;
class SiblingList;

class ObjectTable {
 public:
  struct Sibling {
    const SiblingList* list = nullptr;  // the list it is a member of
    int slot = -1;                      // its place there
  };
  struct Listed {
    int name = -1;      // place in the name index
    int rootName = -1;  // place among the roots of that name
    int live = -1;      // place among the runtime's live objects
  };

  /// Memory for an object, its rows fresh; fails off the main thread.
  static void* Take();
  static void Give(void* p) noexcept;

  static Sibling& SiblingOf(const GameObject* o) { return Get().siblings[Number(o)]; }
  static Listed& ListedOf(const GameObject* o) { return Get().listed[Number(o)]; }

 private:
  struct Rows {
    BlockPool blocks;
    std::vector<Sibling> siblings;
    std::vector<Listed> listed;
    Rows();
  };
  // Made with the first object and never destroyed: the runtime frees its last objects during
  // static destruction. Every look-up is of an object, so it exists by then.
  static inline Rows* rows_ = nullptr;
  static Rows& Get() { return *rows_; }
  static std::size_t Number(const GameObject* o) { return Get().blocks.NumberOf(o); }
};

}  // namespace engine
