#pragma once
// Counts the heap allocations made between Start() and Stop(). Linking AllocationCounter.cpp into a test
// binary replaces its global operator new and delete, so give it a binary of its own.

namespace Tallowmere::Testing::AllocationCounter {

// Zeroes the count and starts counting.
void Start();
// Stops counting and returns the allocations made since Start().
long Stop();

} // namespace Tallowmere::Testing::AllocationCounter
