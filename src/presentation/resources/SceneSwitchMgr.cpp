/*
 * Runs the delayed half of a scene entry or switch as routines on this component. The callback and
 * parameter are taken by value, because the routine outlives the call that starts it and
 * references would dangle. The scene index is not used by either routine.
 */
#include "presentation/resources/SceneSwitchMgr.h"

#include <utility>

#include "engine/time/Wait.h"
#include "presentation/resources/ResMgr.h"

namespace QuorelCore {

Engine::Routine SceneSwitchMgr::OnLoadInitialScene(int32_t /*index*/, LoadCallBack callback,
                                                   Payload param) {
    co_await Engine::Wait::NextFrame{};
    if (callback) {
        callback(param);
    }
}

Engine::Routine SceneSwitchMgr::OnLoadScene(int32_t /*index*/, LoadCallBack callback,
                                            Payload param) {
    co_await Engine::Wait::Seconds{SwitchWaitSeconds};
    ResMgr* resources = ResMgr::Instance();
    // The cache is emptied before the callback runs, so what the callback loads into it is kept.
    resources->ClearDynamicCache();
    resources->GCAssets(true);
    if (callback) {
        callback(param);
    }
}

void SceneSwitchMgr::SwitchInitialScene(int32_t index, LoadCallBack callback, Payload param) {
    StartRoutine(OnLoadInitialScene(index, std::move(callback), std::move(param)));
}

void SceneSwitchMgr::SwitchScene(int32_t index, LoadCallBack callback, Payload param) {
    StartRoutine(OnLoadScene(index, std::move(callback), std::move(param)));
}

}  // namespace QuorelCore
