#pragma once

#include <cstdint>
#include <string>

namespace QuorelCore {

// One bundle file the asset updater downloads: its name relative to the platform folder, the md5
// and length the server's file list gives, the server's base URL and the local base folder.
struct FileUpdateData {
    std::string abName;
    std::string md5;
    int32_t length = 0;
    std::string downServUrl;
    std::string saveLoaclPath;
};

}  // namespace QuorelCore
