#pragma once

namespace ProjectApp {

// The game's registration tables of its modules and screen types: every model, screen type,
// controller and screen controller, each created once and handed to the module registry under
// its class name, in the order the module phases visit them.
class ModuleMgrRegister {
  public:
    static void AutoRegisterModel();
    static void AutoRegisterUIType();
    static void AutoRegisterCtrl();
    static void AutoRegisterUICtrl();
};

}  // namespace ProjectApp
