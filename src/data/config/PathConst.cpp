#include "data/config/PathConst.h"

#include "engine/app/Application.h"

namespace QuorelCore {

std::string PathConst::RawDataPath() {
    return Engine::Application::PersistentDataPath().generic_string() + "/";
}

std::string PathConst::DataDir() {
    return RawDataPath() + "Data/";
}

std::string PathConst::ConfigDir() {
    return DataDir() + "Config/";
}

std::string PathConst::CacheDir() {
    return DataDir() + "Cache/";
}

std::string PathConst::OperationConfigDir() {
    return ConfigDir() + "OperationConfig/";
}

std::string PathConst::WssConfigDir() {
    return ConfigDir() + "WssConfig/";
}

std::string PathConst::ObsoleteConfigDir() {
    return ConfigDir() + "ObsoleteConfig/";
}

std::string PathConst::LogDir() {
    return RawDataPath() + "Log/";
}

std::string PathConst::CacheOperationConfigPath() {
    return OperationConfigDir() + "OperationConfig.bytes";
}

std::string PathConst::CacheS2CLoginMsgPath() {
    return CacheDir() + "CacheLoginMsg.bytes";
}

std::string PathConst::CacheServerGameDataPath() {
    return CacheDir() + "CacheServerGameData.bytes";
}

std::string PathConst::CacheLocalGameDataPath() {
    return CacheDir() + "CacheLocalGameData.bytes";
}

std::string PathConst::CacheServerPreferencesPath() {
    return CacheDir() + "CacheServerPreferences.bytes";
}

std::string PathConst::CacheLocalPreferencesPath() {
    return CacheDir() + "CacheLocalPreferences.bytes";
}

}  // namespace QuorelCore
