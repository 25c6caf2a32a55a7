/*
 * Routes a screen's public calls to the screen manager and holds the steps the manager runs in
 * return. Open and OpenUISequence first make sure New has run, then hand the screen over; hooks
 * such as OnOpen and OnClose run later, from OpenStep, CloseStep and the other steps. The flags
 * isOpen, isVisible and isClose carry the state between the two halves. Without a manager instance
 * the hand-over is skipped.
 */
#include "presentation/BaseUI.h"

#include "presentation/BaseUICtrl.h"
#include "presentation/resources/DynamicAssetLoader.h"
#include "presentation/screens/UIMgr.h"
#include "toolkit/Component.h"

namespace QuorelCore {

BaseUI::BaseUI() = default;
BaseUI::BaseUI(BaseUICtrl& uiCtrl) : baseUICtrl(&uiCtrl) {}
// Defined here because destroying m_loader needs the complete DynamicAssetLoader type, which the
// header only declares.
BaseUI::~BaseUI() = default;

void BaseUI::New() {
    if (m_isNewDone || baseUICtrl == nullptr) {
        return;
    }
    // Set before the hooks run, so a hook that calls New or Open does not start the init step
    // again.
    m_isNewDone = true;
    Assignment();
    OnNew();
    isOpen = false;
    isVisible = false;
    isClose = false;
    // The reset comes after OnNew, so anything OnNew writes to uiInfo is lost; SetUIInfo fills the
    // fresh settings, and OnInit can read them.
    uiInfo = UIInfo();
    SetUIInfo(uiInfo);
    OnInit();
}

DynamicAssetLoader* BaseUI::loader() {
    if (m_loader == nullptr) {
        m_loader = std::make_unique<DynamicAssetLoader>();
    }
    return m_loader.get();
}

void BaseUI::Assignment() {
    FillRefs();
    uiMgr = UIMgr::Instance();
}

void BaseUI::UnAssignment() {
    ClearRefs();
    uiMgr = nullptr;
}

void BaseUI::Open(const Payload& arg) {
    New();
    if (UIMgr* mgr = UIMgr::Instance(); mgr != nullptr) {
        mgr->Internal_OpenUI(*this, arg);
    }
}

void BaseUI::OpenUISequence(const Payload& arg) {
    New();
    if (UIMgr* mgr = UIMgr::Instance(); mgr != nullptr) {
        mgr->Internal_OpenUISequence(*this, arg);
    }
}

void BaseUI::Close() {
    if (isClose) {
        return;
    }
    if (UIMgr* mgr = UIMgr::Instance(); mgr != nullptr) {
        mgr->Internal_CloseUI(*this);
    }
}

void BaseUI::Hide() {
    if (UIMgr* mgr = UIMgr::Instance(); mgr != nullptr) {
        mgr->Internal_HideUI(*this);
    }
}

void BaseUI::Display(const Payload& arg) {
    if (UIMgr* mgr = UIMgr::Instance(); mgr != nullptr) {
        mgr->Internal_DisplayUI(*this, arg);
    }
}

SubUI* BaseUI::OpenSubUI(std::string_view assetName) {
    return OpenSubUI(uiInfo.packageName, assetName);
}

SubUI* BaseUI::OpenSubUI(std::string_view packageName, std::string_view assetName) {
    UIMgr* mgr = UIMgr::Instance();
    return mgr != nullptr ? mgr->OpenSubUI(*this, packageName, assetName) : nullptr;
}

void BaseUI::CloseSubUI(SubUI* subUI) {
    if (UIMgr* mgr = UIMgr::Instance(); mgr != nullptr) {
        mgr->CloseSubUI(*this, subUI);
    }
}

void BaseUI::CloseAllSubUI() {
    if (UIMgr* mgr = UIMgr::Instance(); mgr != nullptr) {
        mgr->CloseAllSubUI(*this);
    }
}

void BaseUI::CtrlCloseUI() {
    if (baseUICtrl != nullptr) {
        baseUICtrl->DispatchCloseUI({});
    }
}

void BaseUI::OpenStep(const Payload& arg) {
    OnOpen(arg);
    // Closed by its own OnOpen: the close step has run, so nothing may listen now.
    if (isClose) {
        return;
    }
    AddListener();
    AddServerListener();
    isOpen = true;
}

void BaseUI::CloseStep() {
    // Also reached by a screen closed inside its own OnOpen, before AddListener ran, so the Remove
    // hooks must cope with nothing to remove.
    RemoveListener();
    RemoveServerListener();
    OnClose();
    isClose = true;
}

void BaseUI::DestroyStep() {
    if (m_loader != nullptr) {
        m_loader->Release();
        m_loader->Dispose();
        m_loader.reset();
    }
    // The loader is already gone, but UnAssignment has not run yet, so the hook can still use
    // uiMgr.
    OnDestroy();
    UnAssignment();
    isOpen = false;
    isVisible = false;
    baseUI = nullptr;
    baseWindow = nullptr;
    baseGObj = nullptr;
    isClose = true;
}

void BaseUI::HideStep() {
    // The flag and the component change first, so OnHide finds the screen already hidden.
    isVisible = false;
    if (baseGObj != nullptr) {
        baseGObj->SetVisible(false);
    }
    OnHide();
}

void BaseUI::DisplayStep(const Payload& arg) {
    isVisible = true;
    if (baseGObj != nullptr) {
        baseGObj->SetVisible(true);
    }
    OnDisplay(arg);
}

}  // namespace QuorelCore
