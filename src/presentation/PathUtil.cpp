/*
 * Creates and empties folders through the error-code calls of std::filesystem, so their file
 * system errors end in the log rather than in exceptions.
 */
#include "presentation/PathUtil.h"

#include <filesystem>
#include <system_error>

#include "util/log/LogUtil.h"

namespace QuorelCore {

namespace {

void LogFailure(const char* what, const std::string& dir, const std::error_code& error) {
    LogUtil::LogErrorFormat("[PathUtil]{0} Failed: {1} {2}", what, dir, error.message());
}

}  // namespace

void PathUtil::NoExistsCreateDir(const std::string& dir) {
    std::error_code error;
    if (std::filesystem::exists(dir, error)) {
        return;
    }
    std::filesystem::create_directories(dir, error);
    if (error) {
        LogFailure("Create Dir", dir, error);
    }
}

void PathUtil::ClearDir(const std::string& dir) {
    std::error_code error;
    // A missing folder is no error here: remove_all then removes nothing, and the folder is
    // created below.
    std::filesystem::remove_all(dir, error);
    if (error) {
        LogFailure("Clear Dir", dir, error);
        return;
    }
    NoExistsCreateDir(dir);
}

}  // namespace QuorelCore
