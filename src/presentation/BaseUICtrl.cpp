/*
 * Holds at most one screen in m_ui and takes it from creation through opening to release. The
 * dispatch methods send a message when the controller has an id for it and otherwise call OpenUI
 * or CloseUI directly. The screen manager reports failure and destruction back through the two
 * Internal methods, which clear m_ui only when it still holds that very screen.
 */
#include "presentation/BaseUICtrl.h"

#include <string>
#include <string_view>

#include "core/bus/RedDotDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/timer/TaskProcedure.h"
#include "presentation/BaseUI.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {

BaseUICtrl::~BaseUICtrl() = default;

void BaseUICtrl::Assignment() {
    BaseCtrl::Assignment();
    redDotDispatcher = RedDotDispatcher::Instance();
}

void BaseUICtrl::UnAssignment() {
    BaseCtrl::UnAssignment();
    redDotDispatcher = nullptr;
}

void BaseUICtrl::OpenUI(const Payload& arg) {
    if (m_ui != nullptr && !m_ui->isClose) {
        return;
    }
    m_ui = MakeUI();
    if (m_ui == nullptr) {
        LogUtil::LogError("[BaseUICtrl]" + ctrlName + " Has No Screen Type");
        OnOpenUIFailed();
        return;
    }
    // Held in a local: a refused open lets m_ui go inside the call.
    std::shared_ptr<BaseUI> ui = m_ui;
    ui->Open(arg);
}

void BaseUICtrl::CloseUI(const Payload& /*arg*/) {
    if (m_ui == nullptr || m_ui->isClose) {
        return;
    }
    // Moved out before Close, so m_ui is already empty while the close runs and an open request
    // made meanwhile gets a new screen. The local keeps the old one alive during the call.
    std::shared_ptr<BaseUI> ui = std::move(m_ui);
    ui->Close();
}

void BaseUICtrl::DispatchOpenUI(const Payload& arg) {
    // Id 0 means the controller has no message, so the open runs directly; a null dispatcher has
    // the same effect.
    if (uint32_t id = GetOpenUIMsg(); id != 0 && uiCtrlDispatcher != nullptr) {
        uiCtrlDispatcher->Dispatch(id, arg);
        return;
    }
    OpenUI(arg);
}

void BaseUICtrl::DispatchCloseUI(const Payload& arg) {
    if (uint32_t id = GetCloseUIMsg(); id != 0 && uiCtrlDispatcher != nullptr) {
        uiCtrlDispatcher->Dispatch(id, arg);
        return;
    }
    CloseUI(arg);
}

void BaseUICtrl::Internal_OnUIOpenFailed(BaseUI& ui) {
    if (m_ui.get() == &ui) {
        m_ui.reset();
    }
    OnOpenUIFailed();
}

void BaseUICtrl::Internal_OnUIDestroyed(BaseUI& ui) {
    // A late report must not drop a newer screen: if A is closed, B is opened and then A is
    // destroyed, m_ui holds B and stays.
    if (m_ui.get() == &ui) {
        m_ui.reset();
    }
}

std::shared_ptr<BaseUI> BaseUICtrl::MakeUI() {
    constexpr std::string_view suffix = "Ctrl";
    std::string_view name = ctrlName;
    if (!name.ends_with(suffix)) {
        return nullptr;
    }
    // The registry key is the bare name: "ShopCtrl" looks up "Shop".
    name.remove_suffix(suffix.size());
    ModuleMgr* registry = ModuleMgr::Instance();
    const ModuleMgr::UIType* make = registry != nullptr ? registry->GetUIType(name) : nullptr;
    if (make == nullptr || !*make) {
        return nullptr;
    }
    std::shared_ptr<BaseUI> ui = (*make)(*this);
    if (ui != nullptr) {
        // Harmless if the factory already ran the init step through CreateUI, since New works only
        // once.
        RunNew(*ui);
    }
    return ui;
}

void BaseUICtrl::OnOpenUIFailed() {
    // Moving the step out empties the field before completion runs, so a second failure cannot
    // complete it again and a step stored during completion is kept.
    if (std::shared_ptr<TaskProcedure> procedure = std::move(waitingProcedure)) {
        procedure->InvokeComplete();
    }
}

void BaseUICtrl::RunNew(BaseUI& ui) {
    ui.New();
}

}  // namespace QuorelCore
