#include "platform/ObjectTable.h"

#include "platform/GameObject.h"
#include "platform/Threads.h"

namespace engine {

namespace {
// Each object starts on a cache line, so that the fields read first share as few lines as they can.
constexpr std::size_t kObjectBlock = (sizeof(GameObject) + 63) / 64 * 64;
static_assert(kObjectBlock <= 256, "an object grew past four cache lines");
}  // namespace

ObjectTable::Rows::Rows() : blocks(kObjectBlock, 256) {}

void* ObjectTable::Take() {
  // A block taken elsewhere has no number, and so no rows.
  if (!OnMainThread()) FailOffMainThread("creating an object");
  if (!rows_) rows_ = new Rows;
  Rows& r = *rows_;
  void* p = r.blocks.Take();
  const std::size_t n = r.blocks.NumberOf(p);
  if (n >= r.siblings.size() || n >= r.listed.size()) {
    try {
      r.siblings.resize(r.blocks.numbers());
      r.listed.resize(r.blocks.numbers());
    } catch (...) {
      r.blocks.Give(p);
      throw;
    }
  }
  r.siblings[n] = {};
  r.listed[n] = {};
  return p;
}

void ObjectTable::Give(void* p) noexcept { Get().blocks.Give(p); }

}  // namespace engine
