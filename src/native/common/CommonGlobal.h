#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/mgr/Singleton.h"

namespace QuorelCore::Data {
struct BaseVO;
}  // namespace QuorelCore::Data

namespace Toolkit {
class Loader;
}  // namespace Toolkit

namespace ProjectApp {

class InfoModel;
class LoginModel;
class PreferencesMgr;

namespace Data {
struct RewardsMaxVO;
}  // namespace Data

namespace Protocol {
struct Conf;
struct Personal;
struct RedeemCash;
struct S2C_info_data;
struct S2C_reg_login_data;
}  // namespace Protocol

// The game's facade over the server-given state that most features read. It sits with the native
// bridge, the lowest layer that reads it, so that the bridge and the services above it reach the
// login reply's configuration through it; what it asks of higher layers goes through
// CommonGlobalSeams. Members with a stated fallback are safe before a login; the others need a
// completed login and throw std::logic_error naming the member when what they read is absent.
// Main thread only.
class CommonGlobal : public QuorelCore::Singleton<CommonGlobal> {
  public:
    using GrantCallback = std::function<void()>;
    using AdCallback = std::function<void(bool)>;

    PreferencesMgr* preferencesMgr = nullptr;
    InfoModel* infoModel = nullptr;
    LoginModel* loginModel = nullptr;
    bool isInit = false;

    // Takes the preferences manager and the two models, and the vibration switch from the
    // preference store (default: the switch as it is).
    void Init();

    // --- Sources and switches ---
    // The information model's record.
    Protocol::S2C_info_data& InfoData() const;
    // That record's profile; null when the record has none.
    Protocol::Personal* UserPersonal() const;
    // The last login reply; null without a login model or before the first login.
    Protocol::S2C_reg_login_data* LoginData() const;
    // The login reply's operation configuration; null without a login model, a reply or conf.
    Protocol::Conf* ConfData() const;
    // The server's gift switch; false before any user info.
    bool GiftSwitch() const;
    int32_t GiftSwitchInt() const;
    // The module switch of the configuration; true when any part of the road to it is missing.
    bool Enable_funs() const;
    int32_t GetDayPassedSinceFirstLogin() const;
    // The native sign-in state, logged; false without a bridge.
    bool LoginFacebookOrGoogleStatus() const;
    bool BindMobileStatus() const { return true; }
    void BindingMobile() {}
    void SetMusicStatus(bool isOpen);
    void SetSoundStatus(bool isOpen);
    bool Vibration() const;
    void SetVibration(bool isOpen);
    void ShowTips(std::string text);

    // --- Money and currency (dollars unless local; local = dollars x the rate) ---
    double CreaditExchangeRate() const;
    // The local rate, 1 without a currency.
    double UseRate() const;
    // The currency symbol, "Rp" without one.
    std::string Symol() const;
    std::string Country() const;
    double Cash() const;
    std::string CashString() const;
    double Diamonds() const;
    std::string DiamondsString() const;
    double Coins() const;
    std::string CoinsString() const;
    std::string GPCardString() const;
    // False, with a warning, while the exchange rate is 0 or less.
    bool CanRedeemCash() const;
    // 100, 50 or 1 dollars by the coins' worth; 1, with a warning, while the rate is 0 or less.
    int32_t RedeemUSD() const;
    double RedeemCashNumber() const;
    double RedeemCashConsumeDiamonds() const;
    float PPCashFloat() const;
    std::string PPCash() const;
    double PPRedeemEachCoin() const;
    // False without the redeem-by-friends record.
    bool PPRedeemGiftSwitch() const;
    bool canShowPPRedeemEntrance() const;

    // --- Invitations ---
    std::string InvitedCode() const;
    // "" before Init.
    std::string InvitedLink() const;
    // 0 without the invitation settings.
    int32_t BeInviteReward() const;
    // The profile exists and no inviter's code was entered yet.
    bool Invited() const;
    int32_t Summary() const;
    // Gift switch on: the local cash value of one invitation; off: its coins.
    double InvitedObtain() const;
    std::string InvitedObtainString() const;
    double InviteTotalObtain() const;
    std::string InviteTotalObtainString() const;

    // --- Capped grants: each answers whether the change went to the server; the callback runs
    // after deciding, whatever the outcome ---
    bool RaiseDiamondForAlone(int32_t amount, const QuorelCore::Data::BaseVO& vo,
                              std::string_view fileName, const GrantCallback& callback = {});
    bool RaiseUSDForAlone(float amount, const QuorelCore::Data::BaseVO& vo,
                          std::string_view fileName, const QuorelCore::Data::BaseVO& limitVo,
                          std::string_view limitFieldName, const GrantCallback& callback = {});
    // The total cash cap of today's login day; null before a login.
    const Data::RewardsMaxVO* TotalRewardsMaxVo() const;

    // --- Pictures and offline ---
    std::string GetDefaultHead() const;
    // An empty address shows the default head; otherwise the downloaded (cached) picture, once
    // it arrives and while the loader is alive.
    void GetPlayerHead(Toolkit::Loader* loader, const std::string& url) const;
    // The profile's nick; "" without a profile.
    std::string GetUserName() const;
    // The profile's picture in the loader (the default head without one).
    void GetUserHead(Toolkit::Loader* loader) const;
    // An offline time is stored and the server clock is more than 300 s past it.
    bool CanShowOffline() const;

    // --- Broadcasts and adverts ---
    void DispatchLocalBroadcast(std::string text) const;
    void SendBroadcastToSever(std::string text) const;
    // The player holds the "vip" subscription item.
    bool IsVip() const;

  private:
    static constexpr int64_t OfflineShowSeconds = 300;
    static constexpr const char* DefaultSymbol = "Rp";
    static constexpr const char* TotalLimitField = "allCashRewardsMax";

    // What a member without a fallback reads, or std::logic_error naming `member`.
    const Protocol::S2C_reg_login_data& RequireLogin(const char* member) const;
    const Protocol::Conf& RequireConf(const char* member) const;
    const Protocol::RedeemCash& RequireRedeemCash(const char* member) const;
    PreferencesMgr& RequirePreferences(const char* member) const;
    // The redeem settings when they name a currency.
    const Protocol::RedeemCash* CurrencySettings() const;
    // The exchange rate when it is above 0; 0, with a warning naming `member`, otherwise.
    double UsableExchangeRate(const char* member) const;
};

}  // namespace ProjectApp
