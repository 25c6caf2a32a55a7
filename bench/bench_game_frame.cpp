// Whole headless frames of the game, unthrottled, in one process: the bare engine's idle frame
// (no components), the lobby (the game started with the lobby test scene's login reply, the
// day's sign-in closed) and play (the lobby's play button, the help's OK, the board's start
// drop over: 100 blocks and the top bar). Each iteration is one frame on a manual clock that
// moves 1/60 s, so timers and tweens run as they would at 60 frames a second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include <unistd.h>

#include "LobbyTestLogin.h"
#include "activities/binders/MM302_dailySignIn/com_checkIn.h"
#include "activities/signin/SignInUI.h"
#include "activities/signin/SignInUICtrl.h"
#include "core/app/App.h"
#include "core/app/AppGlobal.h"
#include "core/app/Settings.h"
#include "core/launch/AppMain.h"
#include "core/launch/MainLauncher.h"
#include "core/module/ModuleMgr.h"
#include "engine/app/Application.h"
#include "engine/app/LogConsole.h"
#include "engine/input/EventSystem.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/Resources.h"
#include "engine/time/ManualClock.h"
#include "engine/time/Runtime.h"
#include "puzzle/board/GamePlayWorld.h"
#include "puzzle/board/LevelEntity.h"
#include "puzzle/screens/HelpUI.h"
#include "puzzle/screens/HelpUICtrl.h"
#include "puzzle/screens/TopBarUICtrl.h"
#include "puzzle/screens/binders/G007_help/com_help.h"
#include "shell/MainUI.h"
#include "shell/MainUICtrl.h"
#include "shell/ui/MM508_main/com_main.h"
#include "toolkit/Button.h"
#include "util/log/LogUtil.h"

namespace {

// Ten minutes of frames: far more than any step below takes.
constexpr int kMaxFrames = 36000;
// Frames for the top bar's intro once the start drop is over.
constexpr int kSettleFrames = 150;

template <class T>
T* Ctrl(const char* name) {
    return QuorelCore::ModuleMgr::Instance()->GetUICtrl<T>(name);
}

// The game, started once and driven from the lobby into play by the benchmarks in turn.
class Game {
  public:
    static Game& Get() {
        if (!instance_) {
            instance_.reset(new Game());
        }
        return *instance_;
    }
    static void End() { instance_.reset(); }
    ~Game() {
        runtime_->Quit();
        runtime_.reset();
        Engine::PrefsStore::CloseShared();
        std::error_code error;
        std::filesystem::remove_all(data_, error);
    }
    Engine::Runtime& Runtime() { return *runtime_; }

    // Each step once: the harness calls a benchmark more than once.
    bool ReachLobby() {
        if (!lobby_) {
            lobby_ = WalkToLobby();
        }
        return *lobby_;
    }
    bool ReachPlay() {
        if (!play_) {
            play_ = ReachLobby() && WalkToPlay();
        }
        return *play_;
    }

  private:
    bool WalkToLobby() {
        return RunUntil([] {
                   return QuorelCore::App::GetCurrProgressState() ==
                          QuorelCore::ProgressState::ConnectLogin;
               }) &&
               LobbyTestLogin::Give() && RunUntil([] { return CloseSignIn() && LobbyOpen(); });
    }

    bool WalkToPlay() {
        auto* lobby = Ctrl<ProjectApp::MainUICtrl>("MainUICtrl");
        lobby->ui()->ui->btn_play->DispatchEvent(Toolkit::EventType::Click);
        if (!RunUntil([] { return PressHelpOk() && Settled(); })) {
            const ProjectApp::GamePlayWorld* world = ProjectApp::GamePlayWorld::Instance();
            std::fprintf(stderr, "bench_game_frame: no settled board with a group (%s)\n",
                         world == nullptr
                             ? "no world"
                             : ("blocks " + std::to_string(world->Level().remainCount())).c_str());
            return false;
        }
        // The top bar's intro.
        runtime_->RunFrames(kSettleFrames);
        return true;
    }

    Game() {
        std::error_code error;
        data_ = std::filesystem::temp_directory_path(error) /
                ("brixel-bench-game-frame-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data_, error);
        std::filesystem::create_directories(data_, error);
        Engine::LogConsole::SetCaptureLimit(64);
        Engine::LogConsole::SetEnabled(false);
        Engine::Resources::SetRoot(BRIXEL_RESOURCES_DIR);
        Engine::Application::SetPersistentDataPath(data_);
        ProjectApp::Settings::SetDefaultPath(std::filesystem::path(BRIXEL_RESOURCES_DIR) /
                                             "Preset" / "Settings.json");
        Engine::EventSystem::RegisterBuiltinTypes();
        ProjectApp::Main::AppMain::Register();
        Engine::Runtime::RegisterBeforeSceneLoad(&ProjectApp::Main::MainLauncher::SceneMain);
        Engine::Runtime::RegisterAfterSceneLoad(&ProjectApp::Main::MainLauncher::SceneLoadAfter);
        runtime_ = std::make_unique<Engine::Runtime>(std::make_unique<Engine::ManualClock>());
        runtime_->Start(ProjectApp::Main::MainLauncher::MainScene);
        LogUtil::IsEnableLog = false;
    }

    template <class Condition>
    bool RunUntil(Condition condition) {
        for (int frame = 0; frame < kMaxFrames && !condition(); ++frame) {
            runtime_->RunFrames(1);
        }
        return condition();
    }
    // True once no sign-in screen covers the lobby; closes an open one.
    static bool CloseSignIn() {
        auto* signIn = Ctrl<ProjectApp::SignInUICtrl>("SignInUICtrl");
        if (signIn != nullptr && signIn->ui() != nullptr && !signIn->ui()->isClose &&
            signIn->ui()->ui != nullptr) {
            signIn->ui()->ui->btn_close->DispatchEvent(Toolkit::EventType::Click);
            return false;
        }
        return true;
    }
    static bool LobbyOpen() {
        auto* lobby = Ctrl<ProjectApp::MainUICtrl>("MainUICtrl");
        return lobby != nullptr && lobby->ui() != nullptr && lobby->ui()->isOpen &&
               lobby->ui()->ui != nullptr;
    }
    // A new player's first game waits for the help's OK.
    static bool PressHelpOk() {
        auto* help = Ctrl<ProjectApp::HelpUICtrl>("HelpUICtrl");
        if (help != nullptr && help->ui() != nullptr && help->ui()->ui != nullptr) {
            help->ui()->ui->btn_ok->DispatchEvent(Toolkit::EventType::Click);
        }
        return true;
    }
    static bool Settled() {
        ProjectApp::GamePlayWorld* world = ProjectApp::GamePlayWorld::Instance();
        auto* bar = Ctrl<ProjectApp::TopBarUICtrl>("TopBarUICtrl");
        return world != nullptr && bar != nullptr && bar->ui() != nullptr &&
               !world->Level().IsPlayingStartAni() && world->Level().remainCount() > 0 &&
               world->Level().GetMaxCells().size() > 1;
    }

    static inline std::unique_ptr<Game> instance_;
    std::filesystem::path data_;
    std::optional<bool> lobby_;
    std::optional<bool> play_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

void RunFrames(benchmark::State& state, Engine::Runtime& runtime) {
    for (auto _ : state) {
        runtime.RunFrames(1);
    }
}

// Before the game exists: only one engine runs at a time.
void BM_IdleFrame(benchmark::State& state) {
    Engine::Runtime runtime(std::make_unique<Engine::ManualClock>());
    runtime.Start("IdleBench");
    RunFrames(state, runtime);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_LobbyFrame(benchmark::State& state) {
    Game& game = Game::Get();
    if (!game.ReachLobby()) {
        state.SkipWithError("the lobby did not open");
        return;
    }
    RunFrames(state, game.Runtime());
}
// Half a minute of the lobby: longer, and its timed offers would cover the play button.
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_PlayFrame(benchmark::State& state) {
    Game& game = Game::Get();
    if (!game.ReachPlay()) {
        state.SkipWithError("play did not settle on a board with a group");
        return;
    }
    RunFrames(state, game.Runtime());
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Game::End();
    return 0;
}
