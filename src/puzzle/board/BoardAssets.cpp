/*
 * Asks the scene manager afresh on each call, so callers follow a scene change as long as they
 * don't keep the returned reference.
 */
#include "puzzle/board/BoardAssets.h"

#include "presentation/resources/AssetLoader.h"
#include "presentation/resources/ResMgr.h"
#include "presentation/resources/SceneMgr.h"

namespace ProjectApp {

QuorelCore::AssetLoader& BoardAssets::Loader() {
    if (QuorelCore::AssetLoader* scene = QuorelCore::SceneMgr::Instance()->GetCurrLoader()) {
        return *scene;
    }
    return QuorelCore::ResMgr::Instance()->Loader();
}

}  // namespace ProjectApp
