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

}  // namespace QuorelCore
