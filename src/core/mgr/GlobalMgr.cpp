/*
 * Drives the registered managers through their life phases, finishing one phase over the whole
 * list before beginning the next. StartUp brings the managers up before the modules and announces
 * completion last, so a listener of that message finds both started. DisposeAllMgr works on the
 * same list and leaves it empty, so managers must register again before another StartUp can reach
 * them.
 */
#include "core/mgr/GlobalMgr.h"

#include <algorithm>
#include <cstddef>

#include "core/app/AppObjConst.h"
#include "core/bus/AppDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/AppMsg.h"
#include "engine/scene/Object.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {

void GlobalMgr::AddMgr(IMgr* mgr) {
    if (mgr != nullptr && std::find(allMgr.begin(), allMgr.end(), mgr) == allMgr.end()) {
        allMgr.push_back(mgr);
    }
}

// By index: a hook may register a further manager, which then takes part in this phase too.
template <class Phase>
void GlobalMgr::RunPhase(Phase phase) {
    for (size_t i = 0; i < allMgr.size(); ++i) {
        (allMgr[i]->*phase)();
    }
}

void GlobalMgr::StartUp() {
    LogUtil::Log("[GlobalMgr]StartUp Start");
    RunPhase(&IMgr::Init);
    RunPhase(&IMgr::StartUp);
    ModuleMgr::Instance()->StartUpAllModule();
    AppDispatcher::Instance()->Dispatch(AppMsg::System_ManagerStartUpComplete);
    LogUtil::Log("[GlobalMgr]StartUp End");
}

void GlobalMgr::DisposeAllMgr() {
    RunPhase(&IMgr::DisposeBefore);
    RunPhase(&IMgr::Dispose);
    // Comes after both phases, so that a Dispose hook can still use the component managers. The
    // list holds bare pointers and is emptied next, or a later phase would call into destroyed
    // components.
    Engine::Object::Destroy(AppObjConst::ComponentMgrGo.Get());
    allMgr.clear();
}

void GlobalMgr::Dispose() {
    // Empties the singleton's slot but leaves this object alive in RetiredObjects, which is why
    // its members may still be touched below.
    Singleton<GlobalMgr>::Dispose();
    allMgr.clear();
    allMgr.shrink_to_fit();
}

}  // namespace QuorelCore
