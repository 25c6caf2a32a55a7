#pragma once

namespace ProjectApp {

// The tagged debug log's switch: it writes only in debug builds and while this is on.
struct LogTool {
    static inline bool isOpen = false;
};

}  // namespace ProjectApp
