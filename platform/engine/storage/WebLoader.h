#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Engine {

struct WebLoadResult {
    // Empty on success.
    std::string error;
    std::string bytes;
};

// The engine's loader for files shipped inside the app package: a "file://" URL or a plain path,
// read on a worker of the thread pool; the result reaches the callback on the main thread
// (MainThreadQueue). Other schemes, a missing or unreadable file and one above MaxBytes end with
// an error and no bytes. Main thread only.
class WebLoader {
  public:
    using Callback = std::function<void(const WebLoadResult&)>;

    static constexpr std::size_t MaxBytes = 256u * 1024u * 1024u;

    static void Load(std::string url, Callback callback);
    // What the worker runs, on the calling thread.
    static WebLoadResult Read(const std::string& url);
};

}  // namespace Engine
