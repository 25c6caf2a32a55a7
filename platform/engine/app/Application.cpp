/*
 * Holds the application's settings in one process-wide state and offers them through static
 * getters and setters. Most setters only record a value for others to read. The data path and the
 * culture are worked out at the first read unless they were set before, and then stay fixed until
 * they are set again or Reset runs. The quit request is kept apart as an atomic, because it may
 * come from any thread; the rest is plain data without a lock.
 */
#include "engine/app/Application.h"

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include <pwd.h>
#include <unistd.h>

namespace Engine {
namespace {

struct ApplicationState {
    RuntimePlatform platform = RuntimePlatform::Android;
    // Empty means not yet decided, which a default path could not express.
    std::optional<std::filesystem::path> dataPath;
    bool runInBackground = false;
    int targetFrameRate = -1;
    bool focused = true;
    bool paused = false;
    Resolution resolution{1080, 1920, 60};
    float dpi = 420;
    bool fullScreen = true;
    int sleepTimeout = -2;
    std::optional<std::string> culture;
    std::vector<std::string> openedUrls;
};

// Built at the first call, so static initialisers in other files can use the settings whatever the
// order of initialisation.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

// Set from any thread (a native callback may ask to quit).
std::atomic<bool> quitRequested{false};

// "en_US.UTF-8" -> "en-US"; "C", "POSIX" and unset give the default.
std::string CultureFromEnvironment() {
    const char* lang = std::getenv("LANG");
    std::string text = lang != nullptr ? lang : "";
    // When the character is missing, find gives npos and substr keeps the whole text.
    // "sr_RS@latin" becomes "sr_RS" and, below, "sr-RS".
    text = text.substr(0, text.find('.'));
    text = text.substr(0, text.find('@'));
    // Compared after the cuts, so that "C.UTF-8" counts as "C" too.
    if (text.size() < 2 || text == "C" || text == "POSIX") {
        return "en-US";
    }
    for (char& ch : text) {
        if (ch == '_') {
            ch = '-';
        }
    }
    return text;
}

// A scheme is a letter followed by letters, digits, '+', '-' or '.', then ':'.
bool HasScheme(const std::string& url) {
    // The first colon ends the scheme: "mailto:x" passes, while "a/b:c" fails at the slash and
    // "1a:b" at its first character. The casts to unsigned char matter because the character tests
    // are undefined for negative values.
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0 ||
        !std::isalpha(static_cast<unsigned char>(url[0]))) {
        return false;
    }
    for (std::size_t i = 1; i < colon; ++i) {
        const auto ch = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(ch) && ch != '+' && ch != '-' && ch != '.') {
            return false;
        }
    }
    return true;
}

}  // namespace

RuntimePlatform Application::Platform() {
    return State().platform;
}

void Application::SetPlatform(RuntimePlatform platform) {
    State().platform = platform;
}

bool Application::IsMobilePlatform() {
    return State().platform == RuntimePlatform::Android ||
           State().platform == RuntimePlatform::IPhonePlayer;
}

std::filesystem::path Application::PersistentDataPath() {
    auto& path = State().dataPath;
    if (!path) {
        std::error_code error;
        // The overload with an error code does not throw; if the working directory cannot be read,
        // the path becomes "./PersistentData".
        std::filesystem::path cwd = std::filesystem::current_path(error);
        // Stored on first use, so a later change of the working directory does not move the app's
        // files.
        path = (error ? std::filesystem::path(".") : cwd) / "PersistentData";
    }
    return *path;
}

void Application::SetPersistentDataPath(std::filesystem::path path) {
    State().dataPath = std::move(path);
}

std::filesystem::path Application::HomePath() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset. The account entry can be missing as well, so the result is
    // tested again below.
    if (home == nullptr || *home == '\0') {
        const passwd* account = getpwuid(getuid());
        home = account != nullptr ? account->pw_dir : nullptr;
    }
    if (home == nullptr || *home == '\0') {
        return {};
    }
    // The conversion to a path copies the text, so the result does not depend on the environment
    // or the account entry's buffer.
    return home;
}

std::filesystem::path Application::UserDataPath(std::string_view appName) {
    // A relative XDG_DATA_HOME is to be ignored, as the base-directory rules say.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty value is not an absolute path, so it falls through to the home folder like an unset
    // one.
    if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / appName;
    }
    const std::filesystem::path home = HomePath();
    // Without this check, an empty home would yield the relative path ".local/share/...", which
    // depends on the working directory.
    if (home.empty()) {
        return {};
    }
    return home / ".local" / "share" / appName;
}

void Application::Quit() {
    // Only raises a flag and returns at once; repeated requests before ClearQuitRequest count as
    // one.
    quitRequested = true;
}

bool Application::IsQuitRequested() {
    return quitRequested;
}

void Application::ClearQuitRequest() {
    quitRequested = false;
}

bool Application::RunInBackground() {
    return State().runInBackground;
}

void Application::SetRunInBackground(bool run) {
    State().runInBackground = run;
}

int Application::TargetFrameRate() {
    return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

bool Application::IsFocused() {
    return State().focused;
}

bool Application::IsPaused() {
    return State().paused;
}

void Application::SetFocused(bool focused) {
    State().focused = focused;
}

void Application::SetPaused(bool paused) {
    State().paused = paused;
}

int Application::ScreenWidth() {
    return State().resolution.width;
}

int Application::ScreenHeight() {
    return State().resolution.height;
}

void Application::SetScreenSize(int width, int height) {
    // The refresh rate stays as it was: 800 x 600 set over the defaults still reads 60.
    State().resolution.width = width;
    State().resolution.height = height;
}

Resolution Application::CurrentResolution() {
    return State().resolution;
}

void Application::SetCurrentResolution(Resolution resolution) {
    State().resolution = resolution;
}

float Application::Dpi() {
    return State().dpi;
}

void Application::SetDpi(float dpi) {
    State().dpi = dpi;
}

void Application::SetResolution(int width, int height, bool fullScreen) {
    State().resolution.width = width;
    State().resolution.height = height;
    State().fullScreen = fullScreen;
}

bool Application::FullScreen() {
    return State().fullScreen;
}

void Application::SetFullScreen(bool fullScreen) {
    State().fullScreen = fullScreen;
}

int Application::SleepTimeout() {
    return State().sleepTimeout;
}

void Application::SetSleepTimeout(int seconds) {
    State().sleepTimeout = seconds;
}

std::string Application::CultureName() {
    auto& culture = State().culture;
    if (!culture) {
        // Kept after the first read, so a later change of LANG shows only after Reset.
        culture = CultureFromEnvironment();
    }
    return *culture;
}

void Application::SetCultureName(std::string name) {
    State().culture = std::move(name);
}

void Application::OpenURL(const std::string& url) {
    // Checked before anything is stored, so a refused address leaves the list unchanged.
    if (!HasScheme(url)) {
        throw std::invalid_argument("cannot open an address without a scheme: " + url);
    }
    State().openedUrls.push_back(url);
}

std::vector<std::string> Application::OpenedURLs() {
    return State().openedUrls;
}

void Application::Reset() {
    // This also empties the data path and the culture, so the next read works them out anew from
    // the working directory and the environment of that moment.
    State() = ApplicationState{};
    // The flag lives outside the state object, so the assignment above does not clear it.
    quitRequested = false;
}

}  // namespace Engine
