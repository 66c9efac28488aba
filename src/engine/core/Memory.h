#pragma once
/// Memory freed after a burst of loading goes back to the system. The decoders run on worker threads, and the
/// allocator keeps what a thread freed for that thread's next allocation; without this, the memory that decoded a
/// screen's animations and sounds stays with the process long after the screen is up.

namespace engine {

/// Hands whole free pages of every allocator arena back to the system. Costs a few milliseconds; call it when a
/// load has finished, not in a frame.
void returnFreedMemory();

}  // namespace engine
