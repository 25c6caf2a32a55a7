/*
 * Reads a local file in full and hands it over as bytes or an error. Load runs Read on a pool
 * worker, then posts the result to the main thread queue, where the callback runs.
 */
#include "engine/storage/WebLoader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/time/MainThreadQueue.h"
#include "engine/time/ThreadPool.h"

namespace Engine {

namespace {

constexpr std::string_view FileScheme = "file://";

// The local path of the URL; empty when it names another scheme.
std::string LocalPath(const std::string& url) {
    if (url.starts_with(FileScheme)) {
        return url.substr(FileScheme.size());
    }
    return url.find("://") == std::string::npos ? url : std::string();
}

}  // namespace

WebLoadResult WebLoader::Read(const std::string& url) {
    WebLoadResult result;
    const std::string path = LocalPath(url);
    if (path.empty()) {
        result.error = "unsupported url: " + url;
        return result;
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        result.error = "cannot read " + path + ": " + error.message();
        return result;
    }
    // Checked before reading, so an oversized file is not brought into memory.
    if (size > MaxBytes) {
        result.error = "file too large: " + path;
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    result.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A size mismatch means the read was cut short or the file changed meanwhile; partial bytes
    // are dropped.
    if (in.bad() || result.bytes.size() != size) {
        result.bytes.clear();
        result.error = "cannot read " + path;
    }
    return result;
}

void WebLoader::Load(std::string url, Callback callback) {
    ThreadPool::QueueWork([url = std::move(url), callback = std::move(callback)]() mutable {
        // Shared, so copying the queued work copies a pointer and not the bytes. The callback's
        // reference is valid only during the call.
        auto result = std::make_shared<WebLoadResult>(Read(url));
        MainThreadQueue::Post([result, callback = std::move(callback)] {
            if (callback) {
                callback(*result);
            }
        });
    });
}

}  // namespace Engine
