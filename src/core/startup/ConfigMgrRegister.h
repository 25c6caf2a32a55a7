#pragma once

namespace ProjectApp {

// The game's fixed registration table of its design tables.
class ConfigMgrRegister {
  public:
    // Registers every design table with ConfigMgr, in the game's order, each
    // under its name with its model's singleton (created empty here).
    static void AutoRegisterConfig();
};

}  // namespace ProjectApp
