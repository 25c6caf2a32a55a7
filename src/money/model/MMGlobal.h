#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/mgr/Singleton.h"
#include "presentation/screens/UIInfo.h"

namespace ProjectApp::Protocol {
struct Conf;
struct S2C_info_data;
struct S2C_reg_login_data;
}  // namespace ProjectApp::Protocol

namespace ProjectApp {

class CommonWindowBuilder;
class CongratulationBuilder;
class InfoModel;
class LoginModel;
class PreferencesMgr;
class RewardAniBuilder;
class TextAniBuilder;
struct CommonCongratulateData;
enum class TextAniType : int32_t;

// The money module's facade: every feature shows its rewards through its builders (the reward
// window with its cash variant, the reward flight, the message window and the floating text),
// beside toasts, tips, the input mask, the gift switch, the sign-in's first opening, the timed
// cash mode's period, the sound switches and a few flags of the run. Made on first use.
class MMGlobal : public QuorelCore::Singleton<MMGlobal> {
  public:
    PreferencesMgr* preferencesMgr = nullptr;
    InfoModel* infoModel = nullptr;
    LoginModel* loginModel = nullptr;
    // The sign-in has not yet opened by itself in this run.
    bool IsFirstEnterGame = true;
    // The reward window on screen is the forced cash window of a cleared cash block.
    bool IsRandomChest = false;
    // True while play is shown.
    static inline bool IsGameScence = false;

    // Takes the preferences and looks up the user info and login models.
    void Init(PreferencesMgr* preferences);

    // The user info, the last login reply's data and its configuration; null before them.
    const Protocol::S2C_info_data* InfoData() const;
    const Protocol::S2C_reg_login_data* LoginData() const;
    const Protocol::Conf* conf() const;

    // The server's gift switch; false while there is no user info.
    static bool GiftSwitch();

    static bool isOpenBgm();
    static void SetIsOpenBgm(bool isOpen);
    // On while the effects are on and the screen toolkit's sound is audible.
    static bool isOpenSfx();
    static void SetIsOpenSfx(bool isOpen);

    static void ShowToast(std::string_view content);
    static void ShowTips(std::string_view content);
    static void ShowMask(QuorelCore::UILayerType layer);
    static void HideMask();

    static CommonWindowBuilder BuildCommonWindow(std::string title, std::string content);
    static CongratulationBuilder BuildCongratulation(std::string reward);
    // The reward window of a caller that filled its own payload.
    static CongratulationBuilder BuildCongratulation(std::shared_ptr<CommonCongratulateData> data);
    static RewardAniBuilder BuildRewardAni();
    static TextAniBuilder BuildTextAni(float x, float y, std::string text, TextAniType type);

    // Asks the server for the named parts of the player's info; nothing without a list.
    static void RequestInfo(const std::optional<std::vector<std::string>>& fields);
    static void RequestBasicInfo();

    // Stops the title bar's coin counter and gives the balance to count from.
    static int32_t StartAniCredit();
    static void EndAniCredit();

    // The timed cash mode's length in seconds, and whether the player is still inside it.
    static int64_t AllTime();
    static bool IsLessTargetTime();
    // On the first call of a run made while the gift switch is on, asks the sign-in to show.
    static void SignCheck();
};

}  // namespace ProjectApp
