#include "util/codec/IOUtil.h"

#include <system_error>
#include <vector>

namespace QuorelCore {

void IOUtil::DeleteTargetFolderTheAllFileAndFolder(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    if (!fs::is_directory(path)) {
        throw fs::filesystem_error("Could not find a part of the path", path,
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    }
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
        // A link to a folder is removed as a file: what it points at is not ours.
        if (entry.is_directory() && !entry.is_symlink()) {
            folders.push_back(entry.path());
        } else {
            fs::remove(entry.path());
        }
    }
    for (const fs::path& folder : folders) {
        fs::remove_all(folder);
    }
}

}  // namespace QuorelCore
