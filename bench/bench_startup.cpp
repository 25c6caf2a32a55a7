// One start-up of the game, timed: from the engine's entry (SceneMain) to the login step, with
// every manager and module created and started and the local tables loaded; then, given the
// login reply the server would send, on to CtrlMsg.Game_Start. The launch runs once per
// process, so this is a program of its own: scripts/bench-startup runs it ten times.
//
// Frames run on a manual clock that moves 1/60 s per frame, so the start-up's timed waits (the
// loading bar's steps, the half second before the game starts) cost frames, not wall time: the
// figures are the work the start-up does.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include "core/app/App.h"
#include "core/app/AppConst.h"
#include "core/app/AppGlobal.h"
#include "core/app/Settings.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/launch/AppMain.h"
#include "core/launch/MainLauncher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "engine/app/Application.h"
#include "engine/app/LogConsole.h"
#include "engine/input/EventSystem.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/Resources.h"
#include "engine/time/ManualClock.h"
#include "engine/time/Runtime.h"
#include "net/session/LoginModel.h"
#include "util/json/SerializeUtil.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* LoginReplyJson = R"({
  "basic": {"USD": 12.5, "credit": 3400, "SPEC_COIN": {"PP": 1.25}, "gifts_switch": true},
  "preferences": {"exp": 777, "gameStartCount": 4, "loginGameTodayTimes": 2},
  "game_data": null,
  "now": 1766800000,
  "login_days": 9,
  "invite_code": "BRX42"
})";

// Ten minutes of frames: far more than a start-up takes.
constexpr int MaxFrames = 36000;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Frames until the condition holds; false when it never does.
template <class Condition>
bool RunUntil(Engine::Runtime& runtime, Condition condition) {
    for (int frame = 0; frame < MaxFrames && !condition(); ++frame) {
        runtime.RunFrames(1);
    }
    return condition();
}

bool GiveLoginReply() {
    auto* login = dynamic_cast<ProjectApp::LoginModel*>(
        QuorelCore::ModuleMgr::Instance()->GetModel("LoginModel"));
    if (login == nullptr) {
        return false;
    }
    login->loginData = QuorelCore::SerializeUtil::ToObject<
        std::shared_ptr<ProjectApp::Protocol::S2C_reg_login_data>>(LoginReplyJson);
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::Login_Succeed);
    return true;
}

// A fresh data folder per run, so that every run is a first run on the device.
std::filesystem::path FreshDataFolder() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error) /
                                   ("brixel-bench-startup-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
    return folder;
}

}  // namespace

int main() {
    const std::filesystem::path data = FreshDataFolder();
    Engine::LogConsole::SetCaptureLimit(64);
    Engine::Resources::SetRoot(BRIXEL_RESOURCES_DIR);
    Engine::Application::SetPersistentDataPath(data);
    ProjectApp::Settings::SetDefaultPath(std::filesystem::path(BRIXEL_RESOURCES_DIR) / "Preset" /
                                         "Settings.json");
    QuorelCore::AppConst::IsConfigRollback = true;
    Engine::EventSystem::RegisterBuiltinTypes();
    ProjectApp::Main::AppMain::Register();
    Engine::Runtime::RegisterBeforeSceneLoad(&ProjectApp::Main::MainLauncher::SceneMain);

    int status = 0;
    {
        Engine::Runtime runtime(std::make_unique<Engine::ManualClock>());
        const Clock::time_point start = Clock::now();
        runtime.Start(ProjectApp::Main::MainLauncher::MainScene);
        const bool atLogin = RunUntil(runtime, [] {
            return QuorelCore::App::GetCurrProgressState() ==
                   QuorelCore::ProgressState::ConnectLogin;
        });
        const Clock::time_point login = Clock::now();
        const bool started = atLogin && GiveLoginReply() &&
                             RunUntil(runtime, [] { return QuorelCore::AppGlobal::IsGameStart; });
        const Clock::time_point gameStart = Clock::now();
        if (started) {
            std::printf("to_login_ms %.3f\nto_game_start_ms %.3f\n", Milliseconds(start, login),
                        Milliseconds(start, gameStart));
        } else {
            std::fprintf(stderr, "bench_startup: the start-up stopped %s\n",
                         atLogin ? "after the login step" : "before the login step");
            status = 1;
        }
        runtime.Quit();
    }
    Engine::PrefsStore::CloseShared();
    std::error_code error;
    std::filesystem::remove_all(data, error);
    return status;
}
