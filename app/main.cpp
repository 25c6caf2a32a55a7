// The brixel executable: the engine loop with the game's entry.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/Settings.h"
#include "core/launch/AppMain.h"
#include "core/launch/MainLauncher.h"
#include "engine/Application.h"
#include "engine/EventSystem.h"
#include "engine/LogConsole.h"
#include "engine/RealClock.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace {

struct Options {
    bool headless = false;
    std::optional<long> frames;
    std::string dataDir;
    std::string resourcesDir = BRIXEL_RESOURCES_DIR;
    std::string settings;
};

void PrintUsage(std::FILE* out) {
    std::fprintf(out,
                 "usage: brixel [--headless] [--frames N] [--data-dir DIR] [--resources DIR]\n"
                 "              [--settings FILE]\n"
                 "  --headless        run without a window\n"
                 "  --frames N        run N frames, then quit (default: until quit)\n"
                 "  --data-dir DIR    the persistent data folder\n"
                 "  --resources DIR   the built-in resource folder\n"
                 "  --settings FILE   a settings document replacing the built-in one\n");
}

// Fills `options`; false on anything it does not understand.
bool ParseArguments(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                return false;
            }
            out = argv[++i];
            return true;
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            std::string text;
            if (!value(text)) {
                return false;
            }
            char* end = nullptr;
            long frames = std::strtol(text.c_str(), &end, 10);
            if (end == text.c_str() || *end != '\0' || frames < 0) {
                return false;
            }
            options.frames = frames;
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir)) {
                return false;
            }
        } else if (arg == "--resources") {
            if (!value(options.resourcesDir)) {
                return false;
            }
        } else if (arg == "--settings") {
            if (!value(options.settings)) {
                return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

// False when a settings document named on the command line does not load.
bool SetUpEngine(const Options& options) {
    Engine::LogConsole::SetEcho(true);
    Engine::Resources::SetRoot(options.resourcesDir);
    ProjectApp::Settings::SetDefaultPath(std::filesystem::path(options.resourcesDir) / "Preset" /
                                         "Settings.json");
    if (!options.settings.empty() && !ProjectApp::Settings::Load(options.settings)) {
        return false;
    }
    if (!options.dataDir.empty()) {
        std::filesystem::create_directories(options.dataDir);
        Engine::Application::SetPersistentDataPath(options.dataDir);
    }
    Engine::EventSystem::RegisterBuiltinTypes();
    ProjectApp::Main::AppMain::Register();
    Engine::Runtime::RegisterBeforeSceneLoad(&ProjectApp::Main::MainLauncher::SceneMain);
    Engine::Runtime::RegisterAfterSceneLoad(&ProjectApp::Main::MainLauncher::SceneLoadAfter);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseArguments(argc, argv, options)) {
        PrintUsage(stderr);
        return 2;
    }
    if (!SetUpEngine(options)) {
        std::fprintf(stderr, "brixel: the settings document %s does not load\n",
                     options.settings.c_str());
        return 2;
    }

    Engine::Runtime runtime(std::make_unique<Engine::RealClock>());
    runtime.Start(ProjectApp::Main::MainLauncher::MainScene);
    if (ProjectApp::Main::MainLauncher::IsAppMainMissing) {
        std::fprintf(stderr, "brixel: the game's main function is not registered\n");
        runtime.Quit();
        return 1;
    }
    if (options.frames) {
        for (long i = 0; i < *options.frames && !runtime.HasQuit(); ++i) {
            runtime.RunFrame();
            // Paced like the app loop so that timers see real time pass.
            runtime.GetClock().Sleep(runtime.FrameInterval());
        }
        runtime.Quit();
    } else {
        runtime.Run();
    }
    return 0;
}
