#pragma once

#include <filesystem>

namespace QuorelCore {

class IOUtil {
  public:
    // Deletes every file directly in `path`, then every sub-folder with all it
    // holds; the folder itself stays. std::filesystem::filesystem_error when
    // the folder is missing.
    static void DeleteTargetFolderTheAllFileAndFolder(const std::filesystem::path& path);
};

}  // namespace QuorelCore
