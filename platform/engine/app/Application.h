#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class RuntimePlatform {
    Android,
    IPhonePlayer,
    Editor,
    Linux,
    // Platforms the system names but the stand-in never runs as; tests set them.
    WindowsPlayer,
    WindowsEditor,
    OSXPlayer,
    OSXEditor,
    WebGLPlayer,
};

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

// Process-wide application settings and requests. They hold without a
// Runtime (so helpers can be tested alone); Reset returns to the defaults.
class Application {
  public:
    // Android by default, so the system takes its device paths.
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool IsMobilePlatform();

    // Where the app keeps its files (the preference store among them).
    // Default: "PersistentData" under the working directory at first use.
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);
    // The desktop user's data folder for an app named `appName`:
    // $XDG_DATA_HOME/appName when that variable holds an absolute path, else
    // ~/.local/share/appName (home from $HOME, else the user's account entry);
    // empty when no home is known. Nothing is created.
    static std::filesystem::path UserDataPath(std::string_view appName);
    // The user's home folder ($HOME, else the account's); empty when there is none.
    static std::filesystem::path HomePath();

    // Asks the Runtime to quit at the end of the current frame.
    static void Quit();
    static bool IsQuitRequested();
    // The Runtime takes the request when it acts on it.
    static void ClearQuitRequest();

    static bool RunInBackground();
    static void SetRunInBackground(bool run);
    // Frames per second the app paces at; 0 or less: the default pace (60).
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Whether the app has focus / is paused, as last notified by the Runtime.
    static bool IsFocused();
    static bool IsPaused();

    // The screen in pixels (default 1080 x 1920 at 60 Hz, 420 dpi).
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);
    static Resolution CurrentResolution();
    static void SetCurrentResolution(Resolution resolution);
    static float Dpi();
    static void SetDpi(float dpi);
    // Sets the current resolution's width and height (the refresh rate stays) and the
    // full-screen flag.
    static void SetResolution(int width, int height, bool fullScreen);
    static bool FullScreen();
    static void SetFullScreen(bool fullScreen);
    // Seconds of inactivity before the screen dims; -1: never (default: the system's, -2).
    static int SleepTimeout();
    static void SetSleepTimeout(int seconds);

    // The device's culture ("en-US" style). Default: from LANG, else "en-US".
    static std::string CultureName();
    static void SetCultureName(std::string name);

    // Opens the address in the system's browser. Headless, the stand-in
    // keeps the addresses in order for whoever watches. An address without a
    // scheme ("https:", "mailto:") cannot be opened and throws
    // std::invalid_argument.
    static void OpenURL(const std::string& url);
    static std::vector<std::string> OpenedURLs();

    static void Reset();

  private:
    friend class Runtime;
    static void SetFocused(bool focused);
    static void SetPaused(bool paused);
};

}  // namespace Engine
