#pragma once

namespace QuorelCore {

class ModuleMgr;
class ModelDispatcher;
class ViewDispatcher;
class CtrlDispatcher;
class UICtrlDispatcher;
class DataDispatcher;
class GameDispatcher;
class WSNetDispatcher;

// The module registry and the buses a module uses, looked up once in its Init phase and let go
// in its Dispose phase, so that a module never reaches them outside its live span. Base of the
// controller and model bases; screens take their controller's references.
class ModuleRefs {
  public:
    ModuleMgr* moduleMgr = nullptr;
    ModelDispatcher* modelDispatcher = nullptr;
    ViewDispatcher* viewDispatcher = nullptr;
    CtrlDispatcher* ctrlDispatcher = nullptr;
    UICtrlDispatcher* uiCtrlDispatcher = nullptr;
    DataDispatcher* dataDispatcher = nullptr;
    GameDispatcher* gameDispatcher = nullptr;
    // Null once the application is quitting and the bus's component is gone.
    WSNetDispatcher* wsNetDispatcher = nullptr;

  protected:
    ModuleRefs() = default;
    ~ModuleRefs() = default;

    // The registry first, then the buses.
    void FillRefs();
    void ClearRefs();
};

}  // namespace QuorelCore
