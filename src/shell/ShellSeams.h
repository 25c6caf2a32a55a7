#pragma once

#include <functional>
#include <string>

#include "engine/render/MathTypes.h"

namespace QuorelCore {
class AssetLoader;
}  // namespace QuorelCore

namespace Toolkit {
class Object;
}  // namespace Toolkit

namespace ProjectApp {

class MainUI;

// Where the title bar's counters are, for the reward flights of the activities module.
struct TitleBarAnchors {
    Engine::Vector2 creditsPos;
    Engine::Vector2 phonePos;
    Engine::Vector2 gpCardPos;
    Toolkit::Object* creditsText = nullptr;
    Toolkit::Object* phoneText = nullptr;
    Toolkit::Object* gpCardText = nullptr;
    Toolkit::Object* credits = nullptr;
    Toolkit::Object* phone = nullptr;
    Toolkit::Object* gpCard = nullptr;
};

// What the lobby and the title bar ask of the money and activities modules, which sit above the
// shell; the composition root fills it. An empty seam answers as the module being absent: no
// gift switch, no timed cash mode, no cash, nothing done.
struct ShellSeams {
    static inline std::function<bool()> giftSwitch;
    static inline std::function<bool()> isLessTargetTime;
    static inline std::function<void()> signCheck;
    static inline std::function<void(bool)> setIsGameScence;
    // The money controller takes the lobby as the target of its countdown text.
    static inline std::function<void(MainUI&)> initLobbyUI;
    // The cash balance in dollars, and a dollar amount as its rupiah text.
    static inline std::function<double()> curReward;
    static inline std::function<std::string(double)> rupiahText;
    static inline std::function<void(const TitleBarAnchors&)> storeRewardAnchors;
    // The start-up scene's loader, which keeps the lobby's background template.
    static inline std::function<QuorelCore::AssetLoader*()> mainSceneLoader;

    static bool GiftSwitch() { return giftSwitch && giftSwitch(); }
    static bool IsLessTargetTime() { return isLessTargetTime && isLessTargetTime(); }
    static void SignCheck() {
        if (signCheck) {
            signCheck();
        }
    }
    static void SetIsGameScence(bool value) {
        if (setIsGameScence) {
            setIsGameScence(value);
        }
    }
    static std::string CashText();
};

}  // namespace ProjectApp
