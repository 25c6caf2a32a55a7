#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// A loaded asset bundle: named entries (the assets' paths in the resource folder, lower case,
// with their extensions) and their bytes. The file format is ours:
//   "BXAB" | version 1 (1 byte) | entry count (u32) | per entry: name length (u16), name,
//   data length (u32), data        (integers little-endian)
// A bundle file may start with a filler prefix; it is opened at that offset. A truncated or
// foreign file, a repeated or empty name or one above the size caps opens as none. Main thread
// only, except the worker of LoadFromFileAsync.
class AssetBundle {
  public:
    using Entry = std::pair<std::string, std::string>;
    using OpenCallback = std::function<void(std::shared_ptr<AssetBundle>)>;

    static constexpr std::uint64_t MaxFileBytes = 256u * 1024u * 1024u;
    static constexpr std::uint32_t MaxEntries = 65536;

    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file,
                                                     std::uint64_t offset = 0);
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string_view bytes);
    // Reads and parses on a worker of the thread pool; the callback runs on the main thread.
    static void LoadFromFileAsync(std::filesystem::path file, std::uint64_t offset,
                                  OpenCallback callback);
    // The bytes of a bundle holding the entries (names are lower-cased).
    static std::string Write(const std::vector<Entry>& entries);
    // Bundle files opened so far by this process (diagnostics and tests).
    static int OpenedFiles() { return openedFiles_.load(); }

    // The entry of that name, case-insensitively, or else the one whose name without its
    // extension is that name; null when none or after Unload.
    const std::string* FindEntry(std::string_view assetName) const;
    // The full name of the entry FindEntry gives; empty when none.
    std::string FindEntryName(std::string_view assetName) const;
    std::vector<std::string> GetAllAssetNames() const;
    // Drops the bytes; the bundle holds nothing afterwards. The engine's loaded objects are
    // copies here, so `unloadAllLoadedObjects` changes nothing of what callers hold.
    void Unload(bool unloadAllLoadedObjects);
    bool IsUnloaded() const { return unloaded_; }

  private:
    static std::optional<std::vector<Entry>> Parse(std::string_view bytes);
    static std::shared_ptr<AssetBundle> Open(const std::filesystem::path& file,
                                             std::uint64_t offset);

    std::vector<Entry> entries_;
    bool unloaded_ = false;
    static inline std::atomic<int> openedFiles_{0};
};

}  // namespace Engine
