#pragma once
/// Memory freed after a burst of loading goes back to the system. The decoders run on worker threads, and the
/// allocator keeps what a thread freed for that thread's next allocation; without this, the memory that decoded a
/// screen's animations and sounds stays with the process long after the screen is up.

namespace engine {

/// Sets the allocator up for a game's bursts of large, short-lived blocks (decoded pictures and sounds, a scene's
/// files): every block of 256 KB or more gets pages of its own, which go back to the system the moment it is freed.
/// Left to itself the allocator raises that bound to the largest block freed so far, so that after the first
/// scene change the next scene's pictures are cut from the heap among the blocks that live on, and the process
/// grows with every change. Call it first thing in `main`, before any thread starts.
void tuneAllocator();

/// Hands whole free pages of every allocator arena back to the system. Costs a few milliseconds; call it when a
/// load has finished, not in a frame.
void returnFreedMemory();

}  // namespace engine
