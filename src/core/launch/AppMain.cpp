/*
 * Runs the set-up steps the application depends on, then starts it. The launcher reaches Main only
 * through the entry-point table, so Register has to run before the launcher's lookup.
 */
#include "core/launch/AppMain.h"

#include "core/app/App.h"
#include "core/app/AppFacadeRedirection.h"
#include "core/application/AppRedirection.h"
#include "core/application/ProjectApplication.h"
#include "core/launch/EntryPoints.h"
#include "core/launch/MainLauncher.h"
#include "core/startup/LayerSeams.h"
#include "core/startup/MmCanvasRegister.h"
#include "engine/time/Time.h"
#include "util/log/LogUtil.h"

namespace ProjectApp::Main {

void AppMain::Main() {
    LogUtil::LogFormat("[AppMain]Main Time:{0}", Engine::Time::UnscaledTime());
    LayerSeams::Fill();
    MmCanvasRegister::Create();
    AppFacadeRedirection::RedirectionStaticField();
    AppRedirection::RedirectionStaticField();
    // Last on purpose: the application is initialised only after the seams, the canvas
    // registration and both redirections have run.
    QuorelCore::App::InitApplication(ProjectApplication::Instance());
}

void AppMain::Register() {
    QuorelPlugin::EntryPoints::Register(MainLauncher::AppMainTypeName,
                                        MainLauncher::AppMainMethodName, &AppMain::Main);
}

}  // namespace ProjectApp::Main
