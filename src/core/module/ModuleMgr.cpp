/*
 * Owns the registered modules and walks them through their phases. Each walk first copies bare
 * pointers out of the maps and then calls the hooks, so hooks may register modules while it runs.
 * Modules that are replaced or dropped go to RetiredObjects instead of being freed, which keeps
 * those copies and the pointers cached by other modules valid. Init must come before the later
 * phases, since it runs New and Init on what is registered by then.
 */
#include "core/module/ModuleMgr.h"

#include <algorithm>
#include <utility>

#include "core/app/AppConst.h"
#include "core/mgr/RetiredObjects.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {
namespace {

// The modules of a map as they stand, so that a hook that registers a module does not move the
// entries being visited.
template <class Module>
void AppendModules(const OrderedMap<std::unique_ptr<Module>>& map, std::vector<Module*>& out) {
    // A module replaced during the walk is still visited through its old pointer, while its
    // replacement waits for the next walk.
    for (const auto& entry : map) {
        out.push_back(entry.second.get());
    }
}

template <class Module>
Module* Find(OrderedMap<std::unique_ptr<Module>>& map, std::string_view name) {
    // The map hands back the address of its owning pointer, or null for an unknown name, so the
    // two levels are unwrapped separately.
    std::unique_ptr<Module>* found = map.find(name);
    return found != nullptr ? found->get() : nullptr;
}

bool IsDisabledByConfig(const BaseCtrl& ctrl) {
    const auto& disabled = AppConst::CtrlDisableList;
    // Compares with the registered name, which AddCtrl and AddUICtrlModule write into the
    // controller.
    return std::find(disabled.begin(), disabled.end(), ctrl.ctrlName) != disabled.end();
}

}  // namespace

// --- Ownership ---

template <class Module>
void ModuleMgr::RetireAll(OrderedMap<std::unique_ptr<Module>>& map) {
    for (auto& entry : map) {
        // Moving out leaves null pointers behind in the map, so the entries are cleared right
        // after the loop.
        RetiredObjects::Keep(std::move(entry.second));
    }
    map.clear();
}

// --- Walks ---

template <class Phase>
void ModuleMgr::ForEachModel(Phase phase) {
    std::vector<BaseModel*> models;
    AppendModules(modelDict, models);
    for (BaseModel* model : models) {
        phase(*model);
    }
}

template <class Phase>
void ModuleMgr::ForEachCtrl(Phase phase) {
    std::vector<BaseCtrl*> ctrls;
    // Both maps are copied before the first call: a screen controller registered by a controller's
    // hook is not visited in this walk.
    AppendModules(ctrlDict, ctrls);
    AppendModules(uiCtrlDict, ctrls);
    for (BaseCtrl* ctrl : ctrls) {
        phase(*ctrl);
    }
}

// --- Registration ---

void ModuleMgr::AddModel(std::string_view modelName, std::unique_ptr<BaseModel> model) {
    model->modelName = std::string(modelName);
    // For a new name the index makes an empty entry, and Keep ignores the null. For a known name
    // the old model is retired without its Dispose being called, and the entry keeps its place:
    // adding "A", "B" and then "A" again still visits A before B.
    RetiredObjects::Keep(std::move(modelDict[modelName]));
    modelDict[modelName] = std::move(model);
}

void ModuleMgr::AddCtrl(std::string_view ctrlName, std::unique_ptr<BaseCtrl> ctrl) {
    ctrl->ctrlName = std::string(ctrlName);
    RetiredObjects::Keep(std::move(ctrlDict[ctrlName]));
    ctrlDict[ctrlName] = std::move(ctrl);
}

void ModuleMgr::AddUICtrlModule(std::string_view ctrlName, std::unique_ptr<BaseCtrl> uiCtrl) {
    uiCtrl->ctrlName = std::string(ctrlName);
    RetiredObjects::Keep(std::move(uiCtrlDict[ctrlName]));
    uiCtrlDict[ctrlName] = std::move(uiCtrl);
}

void ModuleMgr::AddUIType(std::string_view uiName, UIType uiType) {
    // A maker is a plain value that nothing is retired for; a known name simply takes the new one.
    uiTypeDict[uiName] = std::move(uiType);
}

// --- Lookups ---

BaseModel* ModuleMgr::GetModel(std::string_view modelName) {
    BaseModel* model = Find(modelDict, modelName);
    if (model == nullptr) {
        LogUtil::LogError("[ModuleMgr]No Have This Model " + std::string(modelName));
    }
    return model;
}

BaseCtrl* ModuleMgr::GetCtrl(std::string_view ctrlName) {
    BaseCtrl* ctrl = Find(ctrlDict, ctrlName);
    if (ctrl == nullptr) {
        LogUtil::LogError("[ModuleMgr]No Have This Ctrl " + std::string(ctrlName));
    }
    return ctrl;
}

BaseCtrl* ModuleMgr::FindUICtrl(std::string_view uiCtrlName) {
    BaseCtrl* uiCtrl = Find(uiCtrlDict, uiCtrlName);
    if (uiCtrl == nullptr) {
        LogUtil::LogError("[ModuleMgr]No Have This UICtrl " + std::string(uiCtrlName));
    }
    return uiCtrl;
}

// The result points into the table, so it must not be held past Dispose, which clears the table.
const ModuleMgr::UIType* ModuleMgr::GetUIType(std::string_view uiName) {
    const UIType* uiType = uiTypeDict.find(uiName);
    if (uiType == nullptr) {
        LogUtil::LogError("[ModuleMgr] No Have this UI " + std::string(uiName));
    }
    return uiType;
}

// --- Phases ---

void ModuleMgr::Init() {
    BaseMgr<ModuleMgr>::Init();
    InitAllModule();
}

void ModuleMgr::InitAllModule() {
    // New runs across models and controllers before the first Init, so a module's Init can count
    // on the New of those registered before this began. Models are then initialised ahead of the
    // controllers.
    ForEachModel([](BaseModel& model) { model.New(); });
    NewCtrls(ctrlDict);
    // Copies its map only now, so a screen controller registered by a controller's OnNew still
    // gets its New here.
    NewCtrls(uiCtrlDict);
    ForEachModel([](BaseModel& model) { model.Init(); });
    ForEachCtrl([](BaseCtrl& ctrl) { ctrl.Init(); });
    LogUtil::Log("[ModuleMgr]InitModule");
}

void ModuleMgr::NewCtrls(OrderedMap<std::unique_ptr<BaseCtrl>>& ctrls) {
    std::vector<BaseCtrl*> snapshot;
    AppendModules(ctrls, snapshot);
    for (BaseCtrl* ctrl : snapshot) {
        if (ctrl->isEnable && IsDisabledByConfig(*ctrl)) {
            // New is skipped along with the flag, so IsNew stays false and SetActive can later
            // bring the controller up from the start.
            ctrl->isEnable = false;
        } else {
            // A disabled controller's New does nothing.
            ctrl->New();
        }
    }
}

void ModuleMgr::StartUpAllModule() {
    RunPhase(&BaseModel::StartUp, &BaseCtrl::StartUp, "[ModuleMgr]StartUpAllModule");
}

void ModuleMgr::AllModuleReadData() {
    RunPhase(&BaseModel::ReadData, &BaseCtrl::ReadData, "[ModuleMgr]AllModuleReadData");
}

void ModuleMgr::AllModuleStartGame() {
    RunPhase(&BaseModel::StartGame, &BaseCtrl::StartGame, "[ModuleMgr]AllModuleStartGame");
}

void ModuleMgr::RunPhase(void (BaseModel::*modelPhase)(), void (BaseCtrl::*ctrlPhase)(),
                         std::string_view doneText) {
    ForEachModel([modelPhase](BaseModel& model) { (model.*modelPhase)(); });
    // Calling through a member pointer still dispatches virtually, so a subclass's override of
    // StartUp or StartGame is the one that runs.
    ForEachCtrl([ctrlPhase](BaseCtrl& ctrl) { (ctrl.*ctrlPhase)(); });
    LogUtil::Log(doneText);
}

void ModuleMgr::DisposeAllModule() {
    ForEachModel([](BaseModel& model) { model.Dispose(); });
    // The models leave the map before the controllers are disposed. A controller's OnDispose that
    // looks a model up by name gets null and a logged error, while a pointer it cached earlier
    // still works.
    RetireAll(modelDict);
    ForEachCtrl([](BaseCtrl& ctrl) { ctrl.Dispose(); });
    // Both controller maps stay filled until the walk is over, so controllers and screen
    // controllers can still find one another by name while disposing.
    RetireAll(ctrlDict);
    RetireAll(uiCtrlDict);
}

void ModuleMgr::Dispose() {
    BaseMgr<ModuleMgr>::Dispose();
    // After DisposeAllModule these maps are already empty and nothing happens. Modules still
    // present are retired here without their own Dispose being called.
    RetireAll(modelDict);
    RetireAll(ctrlDict);
    RetireAll(uiCtrlDict);
    uiTypeDict.clear();
}

// --- Switches and resets ---

void ModuleMgr::SetActiveCtrl(std::string_view ctrlName, bool isEnable) {
    if (BaseCtrl* ctrl = GetCtrl(ctrlName)) {
        SetActive(ctrl, isEnable);
    }
}

void ModuleMgr::SetActiveUICtrl(std::string_view uiCtrlName, bool isEnable) {
    if (BaseCtrl* uiCtrl = FindUICtrl(uiCtrlName)) {
        SetActive(uiCtrl, isEnable);
    }
}

// A request that matches the current state falls through both branches, so repeating it does
// nothing. Switching on does not replay ReadData or StartGame.
void ModuleMgr::SetActive(BaseCtrl* ctrl, bool isEnable) {
    if (isEnable && !ctrl->isEnable && !ctrl->IsNew()) {
        // Must come first, since New and Init return at once on a disabled controller.
        ctrl->isEnable = true;
        ctrl->New();
        ctrl->Init();
        ctrl->StartUp();
    } else if (!isEnable && ctrl->isEnable && ctrl->IsNew()) {
        ctrl->Dispose();
        // Must come last for the same reason: Dispose on a disabled controller would return before
        // removing its listeners.
        ctrl->isEnable = false;
    }
}

void ModuleMgr::ResetModel(std::string_view modelName) {
    if (BaseModel* model = GetModel(modelName)) {
        // The same object is disposed and initialised again, so pointers to it stay valid; New and
        // StartUp are not repeated.
        model->Reset();
    }
}

void ModuleMgr::ResetAllModel() {
    // Each model is disposed and initialised before the next one is touched, so an early model's
    // OnInit runs while later ones still hold their old state.
    ForEachModel([](BaseModel& model) { model.Reset(); });
}

}  // namespace QuorelCore
