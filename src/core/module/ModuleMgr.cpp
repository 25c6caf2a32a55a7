#include "core/module/ModuleMgr.h"

#include "core/LogUtil.h"

namespace QuorelCore {

void ModuleMgr::StartUpAllModule() {
    // Modules are filed by the registration of modules, which this build does not have yet: with
    // none filed there is nothing to start.
    LogUtil::Log("[ModuleMgr]StartUpAllModule");
}

void ModuleMgr::AllModuleReadData() {
    // As for StartUpAllModule: no module is filed yet.
    LogUtil::Log("[ModuleMgr]AllModuleReadData");
}

}  // namespace QuorelCore
