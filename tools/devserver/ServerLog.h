#pragma once

#include <cstdio>
#include <string>

namespace DevServer {

// One line of the server's log on standard output, flushed at once: tests and scripts/play wait
// for its lines.
inline void Log(const std::string& line) {
    std::printf("[DevServer]%s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace DevServer
