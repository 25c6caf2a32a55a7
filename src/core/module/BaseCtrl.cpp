/*
 * Runs a controller's hooks in their fixed order, with the enabled flag deciding whether a phase
 * does anything.
 */
#include "core/module/BaseCtrl.h"

namespace QuorelCore {

void BaseCtrl::New() {
    if (!isEnable) {
        return;
    }
    OnNew();
    // Set after the hook: inside OnNew, and after an OnNew that throws, IsNew is still false.
    m_isNew = true;
}

void BaseCtrl::Init() {
    if (!isEnable) {
        return;
    }
    Assignment();
    AddListener();
    AddServerListener();
    OnInit();
}

void BaseCtrl::StartUp() {
    if (isEnable) {
        OnStartUp();
    }
}

void BaseCtrl::ReadData() {
    OnReadData();
}

void BaseCtrl::StartGame() {
    if (isEnable) {
        OnStartGame();
    }
}

void BaseCtrl::Dispose() {
    if (!isEnable) {
        return;
    }
    RemoveListener();
    RemoveServerListener();
    listeners.RemoveAll();
    OnDispose();
    // Comes after OnDispose, so that hook can still use the references.
    UnAssignment();
    m_isNew = false;
}

}  // namespace QuorelCore
