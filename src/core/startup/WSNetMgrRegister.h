#pragma once

namespace QuorelCore {
class WSNetMgr;
}  // namespace QuorelCore

namespace ProjectApp {

// The game's registration table of its server messages.
class WSNetMgrRegister {
  public:
    // Every request name, then every received-message name, each filed with WSNetMgr with the
    // record class of the same name.
    static void AutoRegisterProtoType();

  private:
    static void RegisterRequests(QuorelCore::WSNetMgr& net);
    // The received names in two halves, in order, each in a unit of its own.
    static void RegisterReceived(QuorelCore::WSNetMgr& net);
    static void RegisterMoreReceived(QuorelCore::WSNetMgr& net);
};

}  // namespace ProjectApp
