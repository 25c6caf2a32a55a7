#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The engine's profiler: named markers, the recording switches and the log file they would be
// written to, and the process's memory figures. The stand-in records markers and switches (it
// writes no binary log); memory figures are the system's own. Markers and switches: main thread
// only; memory figures: any thread.
class Profiler {
  public:
    struct Marker {
        std::string name;
        // Nesting depth when it began, 0 outermost.
        int depth = 0;
        bool ended = false;
    };

    static void BeginSample(std::string_view name);
    // Ends the innermost open marker; without one it does nothing.
    static void EndSample();
    // Every marker begun, in order (bounded: the oldest are dropped past 4096).
    static const std::vector<Marker>& Markers();
    static int OpenMarkers();

    static bool Enabled();
    static void SetEnabled(bool enabled);
    static bool EnableBinaryLog();
    static void SetEnableBinaryLog(bool enabled);
    static std::filesystem::path LogFile();
    static void SetLogFile(std::filesystem::path file);

    // Bytes the process holds from the system (resident set).
    static std::int64_t TotalReservedMemory();
    // Bytes handed out by the allocator and in use.
    static std::int64_t TotalAllocatedMemory();
    // Reserved less allocated, never below 0.
    static std::int64_t TotalUnusedReservedMemory();
    // The allocator's heap: its size and the part in use (this runtime has no garbage-collected
    // heap, so the native heap stands for it).
    static std::int64_t HeapSize();
    static std::int64_t UsedHeapSize();
    // Gives free heap pages back to the system.
    static void CollectGarbage();

    static void Reset();
};

}  // namespace Engine
