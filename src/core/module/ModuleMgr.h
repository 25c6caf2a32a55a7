#pragma once

#include "core/mgr/BaseMgr.h"

namespace QuorelCore {

// The registry of the game's models, controllers and screen controllers, which it drives through
// the module phases. Main thread only.
class ModuleMgr : public BaseMgr<ModuleMgr> {
  public:
    // StartUp of every model, then every controller, then every screen controller.
    void StartUpAllModule();
    // ReadData of every model, then every controller, then every screen controller, once the
    // client configuration tables are parsed.
    void AllModuleReadData();
};

}  // namespace QuorelCore
