// The brixel executable: the engine loop with the game's entry.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "BoardTestScene.h"
#include "LobbyTestLogin.h"
#include "PlayTestScene.h"
#include "ShopTestScene.h"
#include "core/app/Settings.h"
#include "core/launch/AppMain.h"
#include "core/launch/MainLauncher.h"
#include "engine/app/Application.h"
#include "engine/app/DataFolderGuard.h"
#include "engine/app/LogConsole.h"
#include "engine/input/EventSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/storage/Resources.h"
#include "engine/time/RealClock.h"
#include "engine/time/Runtime.h"
#include "window/FrameRenderer.h"
#include "window/GameLayers.h"
#include "window/GameWindow.h"
#include "window/OffscreenTarget.h"
#include "window/SdlLibrary.h"

namespace {

// Holds what the command line gave. An empty string or an unset frames means the option was not
// given, and the code below tests for that to pick its defaults.
struct Options {
    bool headless = false;
    std::optional<long> frames;
    std::string dataDir;
    std::string resourcesDir = BRIXEL_RESOURCES_DIR;
    std::string settings;
    std::string screenshot;
    std::string testScene;
};

// Frames a screenshot run draws when --frames does not say.
constexpr long kScreenshotFrames = 5;
// The lobby run's start-up takes some seconds past the login before the game starts.
constexpr long kLobbyScreenshotFrames = 360;

// The caller picks the stream: stdout when help was asked for, stderr after a refusal.
void PrintUsage(std::FILE* out) {
    std::fprintf(
        out,
        "usage: brixel [--headless] [--frames N] [--data-dir DIR] [--resources DIR]\n"
        "              [--settings FILE] [--screenshot FILE] [--test-scene "
        "board|lobby|play|shop|shop-account|shop-wallet|shop-history|shop-page] "
        "[--help]\n"
        "  --headless        run without a window (also wherever there is no display)\n"
        "  --frames N        run N frames (N > 0), then quit (default: until quit)\n"
        "  --screenshot FILE draw the frames (off-screen without a window), write the\n"
        "                    last one to FILE as PNG and exit (default: 5 frames)\n"
        "  --data-dir DIR    the persistent data folder\n"
        "                    (default: $XDG_DATA_HOME/brixel, else ~/.local/share/brixel)\n"
        "  --resources DIR   the built-in resource folder\n"
        "  --settings FILE   a settings document replacing the built-in one\n"
        "  --test-scene board  show one generated board instead of the game (test support)\n"
        "  --test-scene lobby  the game with a built-in login reply in place of the server\n"
        "                      (test support)\n"
        "  --test-scene play   the lobby run into play: a click through the window on a group\n"
        "                      and a check of the top bar's score (test support)\n"
        "  --test-scene shop|shop-account|shop-wallet|shop-history  the game on its server into\n"
        "                      the shop, a card's account screen, the card bought into the\n"
        "                      gift wallet, then the coin history; shop-page: the template\n"
        "                      gift-card shop page\n"
        "                      (test support)\n"
        "  --help            print this text and exit\n");
}

// What the command line asks for; `refusal` names the argument it could not take.
struct Parsed {
    // Help and Refused both end main before any engine set-up, with exit codes 0 and 2.
    enum class Outcome { Run, Help, Refused };
    Outcome outcome = Outcome::Run;
    std::string refusal;
};

Parsed Refuse(std::string why) {
    return {Parsed::Outcome::Refused, std::move(why)};
}

// A whole decimal number above zero.
std::optional<long> PositiveNumber(const std::string& text) {
    // strtol sets errno on overflow but does not clear it on success, so an older ERANGE would
    // otherwise refuse a good number.
    errno = 0;
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    // "12" passes. "12x" leaves end at the x, an empty text leaves end at the start, and "0" and
    // "-3" fail the last test.
    if (end == text.c_str() || *end != '\0' || errno == ERANGE || number <= 0) {
        return std::nullopt;
    }
    return number;
}

// Reads the arguments from left to right, writes into options as it goes and stops at the first
// one it refuses. After a refusal options may be partly filled. A repeated option keeps its last
// value, and --help returns at once without looking at what follows it.
Parsed ParseArguments(int argc, char** argv, Options& options) {
    struct TextOption {
        std::string_view name;
        std::string* target;
        const char* needs;
    };
    // Each row ties an option to the field it fills, so another option with a text value needs
    // just a row here and its line in the usage text.
    const TextOption textOptions[] = {
        {"--data-dir", &options.dataDir, "a folder"},
        {"--resources", &options.resourcesDir, "a folder"},
        {"--settings", &options.settings, "a file"},
        {"--screenshot", &options.screenshot, "a file"},
        {"--test-scene", &options.testScene, "a scene name"},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // False for the last argument; it guards the reads of argv[i + 1] below.
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            return {Parsed::Outcome::Help, {}};
        }
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        if (arg == "--frames") {
            const std::optional<long> frames =
                hasValue ? PositiveNumber(argv[i + 1]) : std::nullopt;
            if (!frames) {
                return Refuse("--frames needs a positive number");
            }
            options.frames = frames;
            // Steps over the number, so that the loop does not take it for an argument of its own.
            ++i;
            continue;
        }
        // Only the exact name matches: "--settings=a.json" is an unknown option, while "--settings
        // a.json" is taken.
        const TextOption* option =
            std::find_if(std::begin(textOptions), std::end(textOptions),
                         [arg](const TextOption& candidate) { return candidate.name == arg; });
        if (option == std::end(textOptions)) {
            return Refuse((arg.starts_with("-") ? "unknown option " : "unexpected argument ") +
                          std::string(arg));
        }
        // An empty value is refused too, because an empty field in Options means the option was
        // not given.
        if (!hasValue || std::string_view(argv[i + 1]).empty()) {
            return Refuse(std::string(option->name) + " needs " + option->needs);
        }
        *option->target = argv[++i];
    }
    // Checked after the loop, so only the last --data-dir given is judged. The default folder is
    // chosen later, in DataFolder, and does not pass through this check.
    if (!options.dataDir.empty()) {
        const std::string refusal = Engine::DataFolderGuard::Refusal(options.dataDir);
        if (!refusal.empty()) {
            return Refuse("--data-dir refused: " + refusal + ": give a folder of the game's own");
        }
    }
    // Names are settled here so that main can sort the runs by simple comparison: whatever is
    // neither lobby, play nor a shop scene must be the board.
    if (!options.testScene.empty() && options.testScene != "board" &&
        options.testScene != LobbyTestLogin::SceneName &&
        options.testScene != PlayTestScene::SceneName && !ShopTestScene::Names(options.testScene)) {
        return Refuse("unknown test scene " + options.testScene);
    }
    return {};
}

// Without --data-dir, the user's data folder; made when missing. Empty when there is none.
std::string DataFolder(const Options& options) {
    std::filesystem::path folder = options.dataDir;
    if (folder.empty()) {
        folder = Engine::Application::UserDataPath("brixel");
        if (folder.empty()) {
            std::fprintf(stderr, "brixel: no home folder for the data; give --data-dir DIR\n");
            return {};
        }
    }
    // The error_code overload reports failure without throwing, and a folder that already exists
    // is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "brixel: the data folder %s cannot be made: %s\n", folder.c_str(),
                     error.message().c_str());
        return {};
    }
    return folder.string();
}

// False when a settings document named on the command line does not load.
bool SetUpEngine(const Options& options) {
    Engine::LogConsole::SetEcho(true);
    Engine::Resources::SetRoot(options.resourcesDir);
    // Built from the resource folder, so --resources moves the default settings along with the
    // other resources.
    ProjectApp::Settings::SetDefaultPath(std::filesystem::path(options.resourcesDir) / "Preset" /
                                         "Settings.json");
    // A document that fails to load ends the set-up here, before the data path and the scene hooks
    // are set.
    if (!options.settings.empty() && !ProjectApp::Settings::Load(options.settings)) {
        return false;
    }
    // By now dataDir holds the folder main got from DataFolder, which is never empty at this
    // point.
    Engine::Application::SetPersistentDataPath(options.dataDir);
    Engine::EventSystem::RegisterBuiltinTypes();
    ProjectApp::Main::AppMain::Register();
    // Both hooks have to be registered before main calls runtime.Start, which brings up the first
    // scene.
    Engine::Runtime::RegisterBeforeSceneLoad(&ProjectApp::Main::MainLauncher::SceneMain);
    Engine::Runtime::RegisterAfterSceneLoad(&ProjectApp::Main::MainLauncher::SceneLoadAfter);
    return true;
}

// What the frames are drawn on: the window when there is a display and no
// --headless; off-screen when a screenshot is asked for without a window;
// nothing otherwise.
class Screen {
  public:
    Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    // The off-screen render hook holds a bare pointer to frames_, so it is taken off before the
    // renderer is destroyed. This is done only while the runtime it was set on is still the
    // current one. With a window frames_ stays null and nothing happens here.
    ~Screen() {
        if (frames_ && Engine::Runtime::Current() == runtime_) {
            runtime_->SetRenderHook(nullptr);
        }
    }

    // False when a screenshot run cannot draw at all.
    bool Open(const Options& options, Engine::Runtime& runtime) {
        // A window is tried first, even for a screenshot. If there is none, a plain run goes on
        // without drawing, and only a screenshot run needs the off-screen target to succeed.
        if (!options.headless && OpenWindow(runtime)) {
            return true;
        }
        return options.screenshot.empty() || OpenOffscreen(runtime);
    }

  private:
    bool OpenWindow(Engine::Runtime& runtime) {
        std::string error;
        // Having no display is not an error: the message goes to stdout and Open decides whether
        // the run can go on.
        if (!Window::SdlLibrary::DisplayNamed()) {
            std::printf("no display: running headless\n");
            std::fflush(stdout);
            return false;
        }
        window_ = Window::GameWindow::Open({}, error);
        if (!window_) {
            std::printf("no display: running headless (%s)\n", error.c_str());
            std::fflush(stdout);
            return false;
        }
        Window::GameLayers::Connect(*window_);
        window_->Attach(runtime);
        return true;
    }

    bool OpenOffscreen(Engine::Runtime& runtime) {
        library_ = std::make_unique<Window::SdlLibrary>(Window::SdlLibrary::Parts::Fonts);
        offscreen_ = std::make_unique<Window::OffscreenTarget>(kDesignWidth, kDesignHeight);
        // Both objects are made before either is tested; if both failed, the library's error is
        // the one printed.
        if (!library_->Ok() || !offscreen_->Ok()) {
            std::fprintf(stderr, "brixel: no off-screen target for the screenshot: %s\n",
                         library_->Ok() ? offscreen_->Error().c_str() : library_->Error().c_str());
            return false;
        }
        frames_ = std::make_unique<Window::FrameRenderer>(*offscreen_);
        frames_->RegisterScreenCapture();
        Window::GameLayers::AddTo(*frames_);
        runtime_ = &runtime;
        // Captures a pointer that frames_ owns. The hook must not outlive this Screen, which the
        // destructor sees to.
        runtime.SetRenderHook([frames = frames_.get()] { frames->RenderFrame(); });
        return true;
    }

    // 405 by 720 is a 9:16 portrait picture.
    static constexpr int kDesignWidth = 405;
    static constexpr int kDesignHeight = 720;
    // The order of these members matters: they are destroyed from the bottom up, so the renderer
    // goes before the target it draws on, and the library goes after both.
    std::unique_ptr<Window::GameWindow> window_;
    std::unique_ptr<Window::SdlLibrary> library_;
    std::unique_ptr<Window::OffscreenTarget> offscreen_;
    std::unique_ptr<Window::FrameRenderer> frames_;
    Engine::Runtime* runtime_ = nullptr;
};

bool WriteScreenshot(const std::string& file) {
    if (!Engine::ScreenCapture::CaptureScreenshotAsPNG(file)) {
        std::fprintf(stderr, "brixel: the screenshot %s was not written\n", file.c_str());
        return false;
    }
    std::printf("brixel: screenshot written to %s\n", file.c_str());
    return true;
}

}  // namespace

// Returns 0 on success, 1 when the run or its check fails, and 2 for arguments or a settings
// document it cannot use.
int main(int argc, char** argv) {
    Options options;
    const Parsed parsed = ParseArguments(argc, argv, options);
    if (parsed.outcome == Parsed::Outcome::Help) {
        PrintUsage(stdout);
        return 0;
    }
    if (parsed.outcome == Parsed::Outcome::Refused) {
        std::fprintf(stderr, "brixel: %s\n", parsed.refusal.c_str());
        PrintUsage(stderr);
        return 2;
    }
    // Must precede SetUpEngine, which hands this folder to the engine as the persistent data path.
    options.dataDir = DataFolder(options);
    if (options.dataDir.empty()) {
        return 1;
    }
    if (!SetUpEngine(options)) {
        std::fprintf(stderr, "brixel: the settings document %s does not load\n",
                     options.settings.c_str());
        return 2;
    }

    Engine::Runtime runtime(std::make_unique<Engine::RealClock>());
    // Declared after the runtime so that it is destroyed first, while the runtime its destructor
    // asks about still exists.
    Screen screen;
    if (!screen.Open(options, runtime)) {
        return 1;
    }
    // The lobby run is the game itself with the login reply given from here.
    const bool playRun = options.testScene == PlayTestScene::SceneName;
    // The play scene starts as a lobby run and needs the same login reply, so it counts as both.
    const bool lobbyRun = options.testScene == LobbyTestLogin::SceneName || playRun;
    PlayTestScene play;
    const bool shopRun = ShopTestScene::Names(options.testScene);
    ShopTestScene shop(options.testScene);
    const bool testScene = !options.testScene.empty() && !lobbyRun && !shopRun;
    runtime.Start(testScene ? BoardTestScene::SceneName
                            : ProjectApp::Main::MainLauncher::MainScene);
    if (testScene) {
        BoardTestScene::Build();
    } else if (ProjectApp::Main::MainLauncher::IsAppMainMissing) {
        std::fprintf(stderr, "brixel: the game's main function is not registered\n");
        runtime.Quit();
        return 1;
    }
    // An explicit --frames wins. Otherwise a screenshot of the lobby draws 360 frames and one of
    // the board 5.
    if (!options.screenshot.empty() && !options.frames) {
        options.frames = lobbyRun ? kLobbyScreenshotFrames : kScreenshotFrames;
    }
    if (options.frames) {
        bool replied = false;
        for (long i = 0; i < *options.frames && !runtime.HasQuit(); ++i) {
            // From frame 30 on, Give is tried before each frame until it returns true, and not
            // again after that.
            if (lobbyRun && !replied && i >= LobbyTestLogin::ReplyFrame) {
                replied = LobbyTestLogin::Give();
            }
            // Play steps begin in the same pass in which the reply was accepted. Like the shop
            // steps, they act before RunFrame, so the frame that follows can already respond to
            // them.
            if (playRun && replied) {
                play.BeforeFrame();
            }
            if (shopRun) {
                shop.BeforeFrame();
            }
            runtime.RunFrame();
            // Paced like the app loop so that timers see real time pass.
            runtime.GetClock().Sleep(runtime.FrameInterval());
        }
    } else {
        runtime.Run();
    }
    // An empty outcome means the frames ran out, or the runtime quit, before the scene reached its
    // end.
    if (playRun) {
        std::printf("%s\n", play.Outcome().empty() ? "[PlayTestScene]the road did not finish"
                                                   : play.Outcome().c_str());
        std::fflush(stdout);
    }
    if (shopRun && !shop.Finished()) {
        std::printf("[ShopTestScene]the road did not reach its screen\n");
        std::fflush(stdout);
    }
    // Taken after the last frame but before the board is disposed of and the runtime quits. A run
    // without --screenshot counts as having succeeded here.
    const bool shot = options.screenshot.empty() || WriteScreenshot(options.screenshot);
    if (testScene) {
        BoardTestScene::Dispose();
    }
    runtime.Quit();
    // A test scene whose check did not run or did not hold fails the run.
    const bool checked = playRun ? play.Passed() : !shopRun || shop.Finished();
    // A play run whose check failed exits with 1 even if its picture was written. A board or lobby
    // run has no check, so only the screenshot can fail it here.
    return shot && checked ? 0 : 1;
}
