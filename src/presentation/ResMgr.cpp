/*
 * Announces the asset start-up steps on the app dispatcher, loading the permanent assets in
 * between.
 */
#include "presentation/ResMgr.h"

#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/timer/Action.h"
#include "presentation/AudioMgr.h"
#include "presentation/media/GraphicsMgr.h"
#include "presentation/resources/LoadPipelineMgr.h"

namespace QuorelCore {

void ResMgr::InitAssets() {
    AppDispatcher::Instance()->Dispatch(AppMsg::System_AssetsInitComplete);
}

void ResMgr::InitPermanentAssets() {
    // The callback is bound to this manager, so the manager must still exist when the load ends.
    LoadPipelineMgr::Instance()->LoadPermanentAssets(
        permanentAssetDict, Action::Of<&ResMgr::OnAllLoadPermanentComplete>(this));
}

void ResMgr::OnAllLoadPermanentComplete() {
    GraphicsMgr::Instance()->InitPermanentGraphics();
    if (AudioMgr* audio = AudioMgr::Instance()) {
        audio->InitPermanentAudioClip();
    }
    // Sent last, so listeners run after the graphics manager has had its turn.
    AppDispatcher::Instance()->Dispatch(AppMsg::System_PermanentAssetsInitComplete);
}

}  // namespace QuorelCore
