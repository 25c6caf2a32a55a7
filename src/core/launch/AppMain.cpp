#include "core/launch/AppMain.h"

#include "core/LogUtil.h"
#include "core/app/App.h"
#include "core/app/AppFacadeRedirection.h"
#include "core/app/ProjectApplication.h"
#include "core/app/AppRedirection.h"
#include "core/launch/EntryPoints.h"
#include "core/launch/MainLauncher.h"
#include "engine/Time.h"

namespace ProjectApp::Main {

void AppMain::Main() {
    LogUtil::LogFormat("[AppMain]Main Time:{0}", Engine::Time::UnscaledTime());
    AppFacadeRedirection::RedirectionStaticField();
    AppRedirection::RedirectionStaticField();
    QuorelCore::App::InitApplication(ProjectApplication::Instance());
}

void AppMain::Register() {
    QuorelPlugin::EntryPoints::Register(MainLauncher::AppMainTypeName,
                                        MainLauncher::AppMainMethodName, &AppMain::Main);
}

}  // namespace ProjectApp::Main
