// An interim table of the managers and data the start-up needs; the full registration tables
// replace it.
#include "core/startup/ManagerBaseRegister.h"

#include <memory>

#include "core/mgr/DispatcherMgr.h"
#include "core/mgr/GameMgr.h"
#include "core/mgr/GlobalMgr.h"
#include "core/mgr/TestMgr.h"
#include "core/module/ModuleMgr.h"
#include "core/startup/CommonInitCtrl.h"
#include "core/startup/LobbyScene.h"
#include "core/startup/MainScene.h"
#include "core/time/DateTimeMgr.h"
#include "core/timer/RoutineMgr.h"
#include "core/timer/TickMgr.h"
#include "core/timer/TimerMgr.h"
#include "data/config/ConfigMgr.h"
#include "data/config/ConfigMgrRegister.h"
#include "data/player/GameDataMgr.h"
#include "data/player/PreferencesMgr.h"
#include "native/ChannelMgr.h"
#include "net/InfoCtrl.h"
#include "net/InfoModel.h"
#include "net/LoginCtrl.h"
#include "net/LoginModel.h"
#include "net/WSNetMgr.h"
#include "net/WeakNetworkCtrl.h"
#include "presentation/ResMgr.h"
#include "presentation/SceneMgr.h"
#include "presentation/media/GraphicsMgr.h"
#include "presentation/resources/LoadPipelineMgr.h"
#include "presentation/resources/SceneSwitchMgr.h"
#include "presentation/resources/VersionMgr.h"
#include "presentation/resources/VersionUpdateMgr.h"

namespace ProjectApp {

using namespace QuorelCore;

void ManagerBaseRegister::Register() {
    GlobalMgr* global = GlobalMgr::Instance();
    global->AddMgr(ModuleMgr::Instance());
    global->AddMgr(ConfigMgr::Instance());
    global->AddMgr(DateTimeMgr::Instance());
    global->AddMgr(DispatcherMgr::Instance());
    global->AddMgr(GameMgr::Instance());
    global->AddMgr(GraphicsMgr::Instance());
    global->AddMgr(LoadPipelineMgr::Instance());
    global->AddMgr(ResMgr::Instance());
    global->AddMgr(SceneMgr::Instance());
    global->AddMgr(VersionMgr::Instance());
    global->AddMgr(WSNetMgr::Instance());
    global->AddMgr(RoutineMgr::Instance());
    global->AddMgr(SceneSwitchMgr::Instance());
    global->AddMgr(TickMgr::Instance());
    global->AddMgr(TimerMgr::Instance());
    global->AddMgr(VersionUpdateMgr::Instance());
    global->AddMgr(ChannelMgr::Instance());
    global->AddMgr(GameDataMgr::Instance());
    global->AddMgr(PreferencesMgr::Instance());
    global->AddMgr(TestMgr::Instance());
}

void ManagerBaseRegister::RegisterData() {
    SceneMgr::Instance()->AddScene(std::make_unique<LobbyScene>());
    SceneMgr::Instance()->AddScene(std::make_unique<MainScene>());
    ConfigMgrRegister::AutoRegisterConfig();
    ModuleMgr* modules = ModuleMgr::Instance();
    modules->AddModel("InfoModel", std::make_unique<InfoModel>());
    modules->AddModel("LoginModel", std::make_unique<LoginModel>());
    modules->AddCtrl("CommonInitCtrl", std::make_unique<CommonInitCtrl>());
    modules->AddCtrl("InfoCtrl", std::make_unique<InfoCtrl>());
    modules->AddCtrl("LoginCtrl", std::make_unique<LoginCtrl>());
    modules->AddCtrl("WeakNetworkCtrl", std::make_unique<WeakNetworkCtrl>());
}

}  // namespace ProjectApp
