#pragma once
// How many times, over the whole process, an object came to show or was renamed: a find by name
// that found nothing finds nothing again until this moves. Kept by the runtime.
#include <cstdint>

namespace engine {

std::uint64_t ShowCount();

}  // namespace engine
