/*
 * Records nested named markers and profiler switches in one process-wide state, and reads memory
 * figures from the kernel and the C allocator. Begin and end calls work as a stack. The memory
 * functions do not touch the shared state.
 */
#include "engine/profiling/Profiler.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace Engine {

namespace {

constexpr std::size_t kMaxMarkers = 4096;

struct ProfilerState {
    std::vector<Profiler::Marker> markers;
    // Indexes into markers of those not yet ended, innermost last.
    std::vector<std::size_t> open;
    bool enabled = false;
    bool binaryLog = false;
    std::filesystem::path logFile;
};

ProfilerState& State() {
    static ProfilerState state;
    return state;
}

}  // namespace

void Profiler::BeginSample(std::string_view name) {
    ProfilerState& s = State();
    // Trims only while nothing is open, because erasing from the front would shift the indexes
    // kept in open. The oldest 2048 go at once, so that not each new marker pays for a shift.
    if (s.markers.size() >= kMaxMarkers && s.open.empty()) {
        s.markers.erase(s.markers.begin(), s.markers.begin() + kMaxMarkers / 2);
    }
    s.markers.push_back({std::string(name), static_cast<int>(s.open.size()), false});
    s.open.push_back(s.markers.size() - 1);
}

void Profiler::EndSample() {
    ProfilerState& s = State();
    if (s.open.empty()) {
        return;
    }
    s.markers[s.open.back()].ended = true;
    s.open.pop_back();
}

const std::vector<Profiler::Marker>& Profiler::Markers() {
    return State().markers;
}

int Profiler::OpenMarkers() {
    return static_cast<int>(State().open.size());
}

bool Profiler::Enabled() {
    return State().enabled;
}

void Profiler::SetEnabled(bool enabled) {
    State().enabled = enabled;
}

bool Profiler::EnableBinaryLog() {
    return State().binaryLog;
}

void Profiler::SetEnableBinaryLog(bool enabled) {
    State().binaryLog = enabled;
}

std::filesystem::path Profiler::LogFile() {
    return State().logFile;
}

void Profiler::SetLogFile(std::filesystem::path file) {
    State().logFile = std::move(file);
}

std::int64_t Profiler::TotalReservedMemory() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    // The first two fields are total and resident size, counted in pages: 1000 resident pages of
    // 4096 bytes make 4,096,000 bytes.
    if (!(statm >> size >> resident)) {
        return 0;
    }
    return resident * static_cast<std::int64_t>(sysconf(_SC_PAGESIZE));
}

std::int64_t Profiler::TotalAllocatedMemory() {
    const struct mallinfo2 info = mallinfo2();
    // hblkhd adds the large blocks that the allocator maps separately, which uordblks leaves out.
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

std::int64_t Profiler::TotalUnusedReservedMemory() {
    // Allocated memory that was never touched is not resident, so the difference can be negative.
    return std::max<std::int64_t>(0, TotalReservedMemory() - TotalAllocatedMemory());
}

std::int64_t Profiler::HeapSize() {
    const struct mallinfo2 info = mallinfo2();
    // Unlike uordblks, arena also includes the free part of the heap.
    return static_cast<std::int64_t>(info.arena + info.hblkhd);
}

std::int64_t Profiler::UsedHeapSize() {
    return TotalAllocatedMemory();
}

void Profiler::CollectGarbage() {
    malloc_trim(0);
}

void Profiler::Reset() {
    // Open markers go too, so an EndSample for one begun earlier finds nothing to end.
    State() = ProfilerState{};
}

}  // namespace Engine
