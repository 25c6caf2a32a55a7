/*
 * Builds folder paths as strings ending in a slash, and creates or empties folders. DataPath picks
 * the base by mode and platform, and PlatformDataPath and its file URL are put together from it.
 * The directory operations use the error_code forms, so file system errors do not throw.
 */
#include "presentation/resources/PathUtil.h"

#include <filesystem>
#include <system_error>

#include "core/app/AppConst.h"
#include "data/config/PathConst.h"
#include "engine/app/Application.h"
#include "engine/storage/Resources.h"
#include "util/log/LogUtil.h"
#include "util/scene/PlatformUtil.h"

namespace QuorelCore {

namespace {

void LogFailure(const char* what, const std::string& dir, const std::error_code& error) {
    LogUtil::LogErrorFormat("[PathUtil]{0} Failed: {1} {2}", what, dir, error.message());
}

// generic_string writes forward slashes, so on Windows C:\app becomes C:/app/.
std::string AsFolder(const std::filesystem::path& path) {
    return path.generic_string() + "/";
}

bool HasPersistentDataPath() {
    using Engine::RuntimePlatform;
    switch (Engine::Application::Platform()) {
        case RuntimePlatform::Editor:
        case RuntimePlatform::Android:
        case RuntimePlatform::IPhonePlayer:
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::OSXEditor:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string PathUtil::RawDataPath() {
    return PathConst::RawDataPath();
}

std::string PathUtil::ProjectPath() {
    std::error_code error;
    return AsFolder(std::filesystem::current_path(error));
}

std::string PathUtil::StreamingAssetsPath() {
    return AsFolder(Engine::Resources::Root() / "StreamingAssets");
}

std::string PathUtil::DataPath() {
    if (AppConst::IsDevelopMode) {
        return StreamingAssetsPath();
    }
    // With an empty result, PlatformDataPath becomes a relative path starting with www/.
    return HasPersistentDataPath() ? RawDataPath() : std::string();
}

std::string PathUtil::PlatformSubDataPath() {
    return "www/" + PlatformUtil::CurrPlatformName().value_or("") + "/";
}

std::string PathUtil::PlatformDataPath() {
    return DataPath() + PlatformSubDataPath();
}

std::string PathUtil::FileProtoStreamingAssetsPath() {
    return "file:///" + StreamingAssetsPath();
}

std::string PathUtil::FileProtoPlatformDataPath() {
    return "file:///" + PlatformDataPath();
}

void PathUtil::NoExistsCreateDir(const std::string& dir) {
    std::error_code error;
    // A plain file of that name also counts as existing. When the check itself fails it gives
    // false, and the creation below is tried and sets the error anew.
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
    // A folder that does not exist is no error here, so it goes on to be created.
    std::filesystem::remove_all(dir, error);
    if (error) {
        LogFailure("Clear Dir", dir, error);
        return;
    }
    NoExistsCreateDir(dir);
}

void PathUtil::ClearPath(const std::string& path) {
    // The whole parent folder is emptied, siblings included: a/b/c.txt clears a/b, as does a/b/,
    // while a/b without the slash clears a.
    ClearDir(std::filesystem::path(path).parent_path().generic_string());
}

}  // namespace QuorelCore
