#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace QuorelCore {

// Packs a folder into a ZIP archive (deflate entries, CRC-32, UTF-8 names) and
// unpacks one; despite the name it handles ZIP archives, not gzip streams.
class GZipHelper {
  public:
    static constexpr int Level = 5;

    // False, and no file made, when the folder is missing; false without a log
    // when a folder's entries cannot all be added or the archive cannot be written.
    static bool ZipAll(const std::filesystem::path& folderToZip,
                       const std::filesystem::path& zipedFile);
    // False when the archive is missing; any other failure is logged and gives
    // false, and the files written before it stay. An entry whose path would
    // leave `zipedFolder` (such as "../x" or an absolute name) is not extracted.
    static bool UnZip(const std::filesystem::path& fileToUnZip,
                      const std::filesystem::path& zipedFolder,
                      std::optional<std::string_view> password = std::nullopt);

    class ZipRecursiver;
};

}  // namespace QuorelCore
