#pragma once
// Handing the process allocator's free pages back to the system.

namespace engine {

/// The calling thread's heap gives its free pages back at once. The allocator otherwise does so
/// a moment after they empty, at its next page allocation, so a thread that goes idle (a worker
/// waiting for a job, the main thread on a scene that allocates nothing per frame) would keep
/// them. Does nothing under an allocator without per-thread heaps.
void ReturnFreeHeapPages();

}  // namespace engine
