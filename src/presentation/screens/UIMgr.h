#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/MainLoopOrder.h"
#include "core/mgr/BaseComponentMgr.h"

namespace QuorelCore {

// The screen manager. So far it takes what the registration data give it: the shared screen
// packages and the fonts. Loading them, and the screens themselves, come with the screen toolkit.
// Main thread only.
class UIMgr : public BaseComponentMgr<UIMgr> {
  public:
    // The toolkit's default font.
    std::string uiDefaultFontName;
    // "UI/" + package name of every shared package, in registration order, without duplicates.
    std::vector<std::string> commonPackagePaths;

    int ExecutionOrder() const override { return MainLoopOrder::ScreenManager; }

    // Closes, newest first, every open screen that asks to be closed on a scene switch. No screen
    // is opened through the manager yet, so there is none to close.
    void SwitchSceneCloseAllUI() {}

    void RegisterCommonPackage(std::string_view packageName);
    void RegisterCommonPackages(const std::vector<std::string>& packageNames);
    // Stores the default font name. Each font, the default first, is to be loaded from
    // "DynamicFont/" + name and registered with the toolkit's font manager when found; the
    // engine serves no fonts yet, so every font counts as missing and is skipped silently.
    void RegisterFont(std::string_view defaultFontName, const std::vector<std::string>& fontNames);
};

}  // namespace QuorelCore
