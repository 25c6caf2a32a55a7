#include "presentation/SceneMgr.h"

#include <string>

#include "core/LogUtil.h"
#include "util/TextFormat.h"

namespace QuorelCore {

// Scenes are filed by AddScene, which arrives with the scene classes; until then the scene table
// is empty, and both operations take their empty-table path.

void SceneMgr::InitialMain(const Payload& /*param*/) {
    // With no scene filed the initial entry stops silently.
}

void SceneMgr::SwitchScene(int32_t index, const Payload& /*param*/) {
    LogUtil::LogFormat("[SceneMgr]Switch Scene To {0} Idx", index);
    // The lookup finds no scene, and making a missing scene current is refused.
    LogUtil::LogError("[SceneMgr]No Have This Scene: " + TextFormat::Of("{0}", index));
    LogUtil::LogError("[SceneMgr]Set Scene Failed: Scene Is Null");
}

}  // namespace QuorelCore
