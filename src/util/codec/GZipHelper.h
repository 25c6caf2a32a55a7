#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace QuorelCore {

// Packs a folder into a ZIP archive (deflate entries, CRC-32, UTF-8 names) and
// unpacks one; despite the name it handles ZIP archives, not gzip streams.
class GZipHelper {
  public:
    static constexpr int Level = 5;
    // The most bytes one UnZip may write in all. An archive states its entries'
    // sizes itself and a small one can inflate to any size; past the cap the
    // extraction fails instead of filling the disk.
    static constexpr std::uintmax_t DefaultMaxUnZipBytes = 512u * 1024u * 1024u;

    static std::uintmax_t MaxUnZipBytes() { return maxUnZipBytes_.load(std::memory_order_relaxed); }
    static void SetMaxUnZipBytes(std::uintmax_t maxBytes) {
        maxUnZipBytes_.store(maxBytes, std::memory_order_relaxed);
    }

    // False, and no file made, when the folder is missing; false without a log
    // when a folder's entries cannot all be added or the archive cannot be written.
    static bool ZipAll(const std::filesystem::path& folderToZip,
                       const std::filesystem::path& zipedFile);
    // False when the archive is missing; any other failure is logged and gives
    // false, and the files written before it stay. An entry whose path would
    // leave `zipedFolder` (such as "../x" or an absolute name) is not extracted.
    // Writing past MaxUnZipBytes fails too, and the entry being written is removed.
    static bool UnZip(const std::filesystem::path& fileToUnZip,
                      const std::filesystem::path& zipedFolder,
                      std::optional<std::string_view> password = std::nullopt);
    // The name of the first entry that UnZip into `zipedFolder` would skip for leaving it; none
    // when every entry stays inside or the archive cannot be read (UnZip then reports that).
    static std::optional<std::string> FindEntryOutside(const std::filesystem::path& fileToUnZip,
                                                       const std::filesystem::path& zipedFolder);

    class ZipRecursiver;

  private:
    static inline std::atomic<std::uintmax_t> maxUnZipBytes_{DefaultMaxUnZipBytes};
};

}  // namespace QuorelCore
