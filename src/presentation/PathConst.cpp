/*
 * Builds folder paths under the engine's persistent data folder, each ending in a slash so that a
 * file name can follow directly.
 */
#include "presentation/PathConst.h"

#include "engine/Application.h"

namespace QuorelCore {

std::string PathConst::RawDataPath() {
    return Engine::Application::PersistentDataPath().generic_string() + "/";
}

std::string PathConst::WssConfigDir() {
    return RawDataPath() + "Data/Config/WssConfig/";
}

std::string PathConst::ObsoleteConfigDir() {
    return RawDataPath() + "Data/Config/ObsoleteConfig/";
}

}  // namespace QuorelCore
