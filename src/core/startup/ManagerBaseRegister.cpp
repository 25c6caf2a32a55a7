/*
 * Fills GlobalMgr with the framework's managers and then drives the other registration tables.
 * Register hands over singletons and gives VersionUpdateMgr two hooks into the game. RegisterData
 * holds no entries of its own: it calls one table after another, from the scenes to the common
 * packages. UIMgr, which the last of those calls reaches, is not added here but in
 * ManagerRegister, next to the camera and audio managers.
 */
#include "core/startup/ManagerBaseRegister.h"

#include "core/application/GameMgr.h"
#include "core/mgr/DispatcherMgr.h"
#include "core/mgr/GlobalMgr.h"
#include "core/mgr/TestMgr.h"
#include "core/module/ModuleMgr.h"
#include "core/startup/ConfigMgrRegister.h"
#include "core/startup/ModuleMgrRegister.h"
#include "core/startup/SceneMgrRegister.h"
#include "core/startup/UIMgrRegister.h"
#include "core/startup/WSNetMgrRegister.h"
#include "core/time/DateTimeMgr.h"
#include "core/timer/RoutineMgr.h"
#include "core/timer/TickMgr.h"
#include "core/timer/TimerMgr.h"
#include "data/config/ConfigMgr.h"
#include "data/state/GameDataMgr.h"
#include "data/state/PreferencesMgr.h"
#include "native/ChannelMgr.h"
#include "native/services/AssistDebugMgr.h"
#include "native/services/ConsoleMgr.h"
#include "net/HttpMgr.h"
#include "net/NetConst.h"
#include "net/WSNetMgr.h"
#include "net/WSNetProxyMgr.h"
#include "presentation/media/GraphicsMgr.h"
#include "presentation/media/ScreenshotMgr.h"
#include "presentation/resources/AssetBundleMgr.h"
#include "presentation/resources/LoadPipelineMgr.h"
#include "presentation/resources/ResMgr.h"
#include "presentation/resources/SceneMgr.h"
#include "presentation/resources/SceneSwitchMgr.h"
#include "presentation/resources/VersionMgr.h"
#include "presentation/resources/VersionUpdateMgr.h"
#include "presentation/screens/WorldSpaceMgr.h"

namespace ProjectApp {

using namespace QuorelCore;

void ManagerBaseRegister::Register() {
    GlobalMgr* global = GlobalMgr::Instance();
    // With ModuleMgr ahead of the rest, its start cannot count on another manager of this list
    // having started. Before moving a line, check what the managers around it need from each
    // other.
    global->AddMgr(ModuleMgr::Instance());
    global->AddMgr(AssistDebugMgr::Instance());
    global->AddMgr(AssetBundleMgr::Instance());
    global->AddMgr(ConfigMgr::Instance());
    global->AddMgr(DateTimeMgr::Instance());
    global->AddMgr(DispatcherMgr::Instance());
    global->AddMgr(GameMgr::Instance());
    global->AddMgr(GraphicsMgr::Instance());
    global->AddMgr(LoadPipelineMgr::Instance());
    global->AddMgr(ConsoleMgr::Instance());
    global->AddMgr(ResMgr::Instance());
    global->AddMgr(SceneMgr::Instance());
    global->AddMgr(VersionMgr::Instance());
    global->AddMgr(WSNetMgr::Instance());
    global->AddMgr(WSNetProxyMgr::Instance());
    global->AddMgr(RoutineMgr::Instance());
    global->AddMgr(HttpMgr::Instance());
    global->AddMgr(SceneSwitchMgr::Instance());
    global->AddMgr(ScreenshotMgr::Instance());
    global->AddMgr(TickMgr::Instance());
    global->AddMgr(TimerMgr::Instance());
    global->AddMgr(VersionUpdateMgr::Instance());
    // The address is read when VersionUpdateMgr asks for it, not now, so one set after
    // registration is still seen; while none is set, value_or gives its fallback.
    VersionUpdateMgr::AssetsWebUrlSource = [] { return NetConst::AssetsWebUrl.value_or(""); };
    // Captures nothing and fetches GameMgr at the call.
    VersionUpdateMgr::QuitGame = [] { GameMgr::Instance()->Quit(); };
    global->AddMgr(WorldSpaceMgr::Instance());
    global->AddMgr(ChannelMgr::Instance());
    global->AddMgr(GameDataMgr::Instance());
    global->AddMgr(PreferencesMgr::Instance());
    global->AddMgr(TestMgr::Instance());
}

void ManagerBaseRegister::RegisterData() {
    SceneMgrRegister::AutoRegisterScene();
    ConfigMgrRegister::AutoRegisterConfig();
    WSNetMgrRegister::AutoRegisterProtoType();
    // Models are constructed before the two controller tables run, so each model exists by the
    // time a controller's constructor executes.
    ModuleMgrRegister::AutoRegisterModel();
    ModuleMgrRegister::AutoRegisterUIType();
    ModuleMgrRegister::AutoRegisterCtrl();
    ModuleMgrRegister::AutoRegisterUICtrl();
    // The binders run first, so those of the common packages are done when UIMgr receives the
    // package list.
    UIMgrRegister::AutoRegisterBinder();
    UIMgrRegister::AutoRegisterCommonPackage();
}

}  // namespace ProjectApp
