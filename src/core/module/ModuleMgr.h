#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/mgr/BaseMgr.h"
#include "core/module/BaseCtrl.h"
#include "core/module/BaseModel.h"
#include "util/text/OrderedMap.h"

namespace QuorelCore {

// Screens and their controllers belong to the presentation layer above; the registry keeps
// screen controllers as controllers and names their own types only in templates.
class BaseUI;
class BaseUICtrl;

// The registry of the game's models, controllers and screen controllers, which it owns from
// registration until quit, finds by name and drives through the module phases; and the table of
// screen types by screen name. Every phase visits models, then controllers, then screen
// controllers, each in the order they were first registered. An exception from a module's hook
// is not caught here: it ends the phase and goes to the phase's caller. Main thread only.
class ModuleMgr : public BaseMgr<ModuleMgr> {
  public:
    // A screen type: makes a screen of its class for its screen controller.
    using UIType = std::function<std::unique_ptr<BaseUI>(BaseUICtrl&)>;
    template <class T>
    static UIType UITypeOf() {
        return [](BaseUICtrl& uiCtrl) -> std::unique_ptr<BaseUI> {
            return std::make_unique<T>(uiCtrl);
        };
    }

    // Registration writes the name into the module. A name already present keeps its place and
    // takes the new module.
    void AddModel(std::string_view modelName, std::unique_ptr<BaseModel> model);
    void AddCtrl(std::string_view ctrlName, std::unique_ptr<BaseCtrl> ctrl);
    template <class UICtrl>
    void AddUICtrl(std::string_view ctrlName, std::unique_ptr<UICtrl> uiCtrl) {
        static_assert(std::is_base_of_v<BaseCtrl, UICtrl>);
        AddUICtrlModule(ctrlName, std::move(uiCtrl));
    }
    void AddUIType(std::string_view uiName, UIType uiType);

    // The names of each table in registration order, the order the module phases visit them.
    std::vector<std::string_view> ModelNames() const { return modelDict.keys(); }
    std::vector<std::string_view> UITypeNames() const { return uiTypeDict.keys(); }
    std::vector<std::string_view> CtrlNames() const { return ctrlDict.keys(); }
    std::vector<std::string_view> UICtrlNames() const { return uiCtrlDict.keys(); }

    // Null after logging the miss as an error.
    BaseModel* GetModel(std::string_view modelName);
    BaseCtrl* GetCtrl(std::string_view ctrlName);
    // Only AddUICtrl fills the screen-controller map, so every entry is a screen controller.
    template <class UICtrl = BaseUICtrl>
    UICtrl* GetUICtrl(std::string_view uiCtrlName) {
        return static_cast<UICtrl*>(FindUICtrl(uiCtrlName));
    }
    const UIType* GetUIType(std::string_view uiName);

    // The base manager's Init, then New of every module before Init of any.
    void Init() override;
    void StartUpAllModule();
    // Disabled controllers read the configuration too.
    void AllModuleReadData();
    void AllModuleStartGame();
    // Dispose of every module; the module maps are emptied, the screen types stay.
    void DisposeAllModule();
    // The base manager's Dispose, then every map is dropped.
    void Dispose() override;

    // Switching on runs New, Init and StartUp of a disabled controller that is not new;
    // switching off disposes an enabled, new one, then disables it.
    void SetActiveCtrl(std::string_view ctrlName, bool isEnable);
    void SetActiveUICtrl(std::string_view uiCtrlName, bool isEnable);
    void ResetModel(std::string_view modelName);
    void ResetAllModel();

  private:
    void AddUICtrlModule(std::string_view ctrlName, std::unique_ptr<BaseCtrl> uiCtrl);
    // Null after logging the miss as an error.
    BaseCtrl* FindUICtrl(std::string_view uiCtrlName);
    void InitAllModule();
    void NewCtrls(OrderedMap<std::unique_ptr<BaseCtrl>>& ctrls);
    // The phase on every model, then every controller and screen controller; then the log line.
    void RunPhase(void (BaseModel::*modelPhase)(), void (BaseCtrl::*ctrlPhase)(),
                  std::string_view doneText);
    static void SetActive(BaseCtrl* ctrl, bool isEnable);
    // Every model / every controller then screen controller, as registered when the walk began.
    template <class Phase>
    void ForEachModel(Phase phase);
    template <class Phase>
    void ForEachCtrl(Phase phase);
    // Modules that were replaced or dropped stay alive until nothing of their run can reach them
    // (RetiredObjects): other modules may still hold them, and a module that was never disposed
    // still has its listeners on the buses.
    template <class Module>
    static void RetireAll(OrderedMap<std::unique_ptr<Module>>& map);

    OrderedMap<std::unique_ptr<BaseModel>> modelDict;
    OrderedMap<UIType> uiTypeDict;
    OrderedMap<std::unique_ptr<BaseCtrl>> ctrlDict;
    OrderedMap<std::unique_ptr<BaseCtrl>> uiCtrlDict;
};

}  // namespace QuorelCore
