#include "net/LoginLocalCache.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "data/config/PathConst.h"
#include "engine/app/Application.h"
#include "native/Channel.h"
#include "presentation/resources/PathUtil.h"
#include "util/json/JsonEncryptUtil.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot open " + path.string());
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void Discard(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
}

}  // namespace

using QuorelCore::PathConst;
using QuorelCore::PathUtil;
using QuorelCore::PrefsKeys;
using QuorelCore::PrefsUtil;

std::filesystem::path LoginLocalCache::CacheDir() {
    return Engine::Application::PersistentDataPath() / "Data" / "Cache";
}

std::filesystem::path LoginLocalCache::CacheLocalGameDataPath() {
    return CacheDir() / "CacheLocalGameData.bytes";
}

bool LoginLocalCache::IsExistLocalGameDataCache() {
    std::error_code error;
    return std::filesystem::is_regular_file(CacheLocalGameDataPath(), error);
}

std::shared_ptr<Data::GameData> LoginLocalCache::ReadLocalGameDataCache() {
    const std::filesystem::path path = CacheLocalGameDataPath();
    if (!IsExistLocalGameDataCache()) {
        return nullptr;
    }
    try {
        std::optional<Data::GameData> gameData =
            QuorelCore::JsonEncryptUtil::ReadFormLocalFile<Data::GameData>(path.string(),
                                                                           ReadText(path));
        if (!gameData) {
            Discard(path);
            return nullptr;
        }
        return std::make_shared<Data::GameData>(*gameData);
    } catch (const std::exception&) {
        LogUtil::LogError("[LoginLocalData]ReadLocalGameDataCache Fail!");
        Discard(path);
        return nullptr;
    }
}

void LoginLocalCache::SaveLocalGameDataCache(const Data::GameData& gameData) {
    const std::filesystem::path path = CacheLocalGameDataPath();
    try {
        std::filesystem::create_directories(path.parent_path());
        const std::string text = QuorelCore::JsonEncryptUtil::EncryptString(
            path.string(), QuorelCore::SerializeUtil::ToJson(gameData), {});
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << text;
        if (!file) {
            throw std::runtime_error("cannot write " + path.string());
        }
    } catch (const std::exception& e) {
        LogUtil::LogError(LogUtil::ExceptionText(e));
    }
}

void LoginLocalCache::CheckAppDir() {
    for (const std::string& dir :
         {PathConst::DataDir(), PathConst::LogDir(), PathConst::ConfigDir(), PathConst::CacheDir(),
          PathConst::OperationConfigDir(), PathConst::WssConfigDir(),
          PathConst::ObsoleteConfigDir()}) {
        PathUtil::NoExistsCreateDir(dir);
    }
}

void LoginLocalCache::ClearAppDir() {
    for (const std::string& dir :
         {PathConst::OperationConfigDir(), PathConst::WssConfigDir(),
          PathConst::ObsoleteConfigDir(), PathConst::ConfigDir(), PathConst::CacheDir(),
          PathConst::DataDir(), PathConst::LogDir()}) {
        PathUtil::ClearDir(dir);
    }
}

void LoginLocalCache::CheckApkInstall() {
    CheckAppDir();
    QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current();
    if (channel == nullptr) {
        return;
    }
    const std::string verName = channel->ver();
    const int32_t verCode = channel->ver_code();
    if (!PrefsUtil::HasKey(PrefsKeys::LoginCtrl_beforeVerName)) {
        PrefsUtil::WriteString(PrefsKeys::LoginCtrl_beforeVerName, verName);
    }
    if (!PrefsUtil::HasKey(PrefsKeys::LoginCtrl_beforeVerCode)) {
        PrefsUtil::WriteInt(PrefsKeys::LoginCtrl_beforeVerCode, verCode);
    }
    const std::string beforeName = PrefsUtil::ReadString(PrefsKeys::LoginCtrl_beforeVerName);
    const int32_t beforeCode = PrefsUtil::ReadInt(PrefsKeys::LoginCtrl_beforeVerCode, 0);
    const bool nameChanged = verName != beforeName;
    const bool codeChanged = verCode != beforeCode;
    if (nameChanged) {
        PrefsUtil::WriteString(PrefsKeys::LoginCtrl_beforeVerName, verName);
    }
    if (codeChanged) {
        PrefsUtil::WriteInt(PrefsKeys::LoginCtrl_beforeVerCode, verCode);
    }
    if (nameChanged || codeChanged) {
        ClearAppDir();
        CheckAppDir();
    }
}

}  // namespace ProjectApp
