#pragma once

#include "core/startup/UIMgrRegister.h"
#include "core/timer/TimerMgr.h"
#include "engine/storage/Resources.h"
#include "presentation/screens/UIMgr.h"

namespace BrixelTest {

// The screen manager over the game's own packages and bindings, as the start-up registers
// them, with the shared timers running. Needs the "[EngineSingleton]" root in place.
inline QuorelCore::UIMgr* StartActivityScreens() {
    Engine::Resources::SetRoot(BRIXEL_RESOURCES_DIR);
    ProjectApp::UIMgrRegister::AutoRegisterBinder();
    QuorelCore::TimerMgr::Instance()->Init();
    QuorelCore::UIMgr* mgr = QuorelCore::UIMgr::Instance();
    mgr->RegisterCommonPackages({"A000_common", "A001_commonModule"});
    mgr->Init();
    return mgr;
}

}  // namespace BrixelTest
