#pragma once

#include <atomic>

namespace BrixelTest {

// Every heap allocation of this executable goes through a replaced global
// operator new (AllocationCounter.cpp), which counts while counting is on.
// That is why these tests live in an executable of their own.
struct AllocationCounter {
    static std::atomic<bool> counting;
    static std::atomic<long> allocations;
};

// Counts the allocations made while `work` runs.
template <class Work>
long AllocationsDuring(Work&& work) {
    AllocationCounter::allocations = 0;
    AllocationCounter::counting = true;
    work();
    AllocationCounter::counting = false;
    return AllocationCounter::allocations.load();
}

}  // namespace BrixelTest
