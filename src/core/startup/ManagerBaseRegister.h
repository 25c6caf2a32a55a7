#pragma once

namespace ProjectApp {

// The game's registration table of the framework's managers, and the run of the data tables.
// The application runs each function once per start, before the managers start.
class ManagerBaseRegister {
  public:
    // Creates the framework's managers and registers them with GlobalMgr in their fixed order:
    // they start and stop in this order, ModuleMgr first.
    static void Register();
    // The scenes, the design tables, the server message types, the models, the screen types,
    // the controllers, the screen controllers, the package binders and the common packages.
    static void RegisterData();
};

}  // namespace ProjectApp
