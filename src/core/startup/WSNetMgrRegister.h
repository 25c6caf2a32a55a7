#pragma once

namespace ProjectApp {

// The game's registration table of its server messages.
class WSNetMgrRegister {
  public:
    // Every request name, then every received-message name, each filed with WSNetMgr with the
    // record class of the same name.
    static void AutoRegisterProtoType();
};

}  // namespace ProjectApp
