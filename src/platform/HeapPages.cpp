#include "platform/HeapPages.h"

#include <mutex>

#if __has_include(<mimalloc.h>)
#include <mimalloc.h>
// Weak: the programs built without mimalloc (the sanitizer builds) run on without these.
#pragma weak mi_collect
#pragma weak mi_option_get
#pragma weak mi_option_set
#define TW_HEAP_PAGES_MIMALLOC 1
#endif

namespace engine {

void ReturnFreeHeapPages() {
#if defined(TW_HEAP_PAGES_MIMALLOC)
  if (mi_collect == nullptr || mi_option_get == nullptr || mi_option_set == nullptr) return;
  // The delay is process-wide: one caller at a time sets it to none and back.
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  const long delay = mi_option_get(mi_option_decommit_delay);
  mi_option_set(mi_option_decommit_delay, 0);
  mi_collect(true);
  mi_option_set(mi_option_decommit_delay, delay);
#endif
}

}  // namespace engine
