/*
 * Replaces the global operator new and delete so that heap allocations can be counted while
 * AllocationCounter::counting is on. Both new paths end in the C allocator, and every delete form
 * hands its pointer to free, which accepts memory from malloc and aligned_alloc alike.
 */
#include "AllocationCounter.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace BrixelTest {

std::atomic<bool> AllocationCounter::counting{false};
std::atomic<long> AllocationCounter::allocations{0};

}  // namespace BrixelTest

namespace {

using BrixelTest::AllocationCounter;

void* Allocate(std::size_t size) {
    if (AllocationCounter::counting.load(std::memory_order_relaxed)) {
        AllocationCounter::allocations.fetch_add(1, std::memory_order_relaxed);
    }
    // malloc(0) may return null, which would look like a failure here, while operator new must
    // return a usable pointer even for size 0.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    if (AllocationCounter::counting.load(std::memory_order_relaxed)) {
        AllocationCounter::allocations.fetch_add(1, std::memory_order_relaxed);
    }
    const auto alignment = static_cast<std::size_t>(align);
    // Rounds up to a multiple of the alignment, as aligned_alloc expects: size 20 at alignment 16
    // gives 35 / 16 * 16 = 32. Size 0 rounds to 0 and is replaced by one full alignment unit
    // below.
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    if (void* p = std::aligned_alloc(alignment, rounded == 0 ? alignment : rounded)) {
        return p;
    }
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
