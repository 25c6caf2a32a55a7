#include "core/module/ModuleRefs.h"

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/DataDispatcher.h"
#include "core/bus/GameDispatcher.h"
#include "core/bus/ModelDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/ViewDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"

namespace QuorelCore {

void ModuleRefs::FillRefs() {
    moduleMgr = ModuleMgr::Instance();
    modelDispatcher = ModelDispatcher::Instance();
    viewDispatcher = ViewDispatcher::Instance();
    ctrlDispatcher = CtrlDispatcher::Instance();
    uiCtrlDispatcher = UICtrlDispatcher::Instance();
    dataDispatcher = DataDispatcher::Instance();
    gameDispatcher = GameDispatcher::Instance();
    wsNetDispatcher = WSNetDispatcher::Instance();
}

void ModuleRefs::ClearRefs() {
    *this = ModuleRefs();
}

}  // namespace QuorelCore
