/*
 * Answers questions about the player's login, balances, currency, invitations and rewards from
 * records held by the preferences manager and two models. Init stores pointers to these sources,
 * and the values are read afresh on each call, so a new login reply shows at once. Readers either
 * go through the Require methods and InfoData, which throw when a link is absent, or test the
 * links and fall back. Grants check the balance or the cap here first, then go to the preferences
 * manager.
 */
#include "native/common/CommonGlobal.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "core/time/DateTimeMgr.h"
#include "data/player/CommonConst.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/puzzle/RewardsMaxVOModel.h"
#include "native/Channel.h"
#include "native/common/CommonGlobalSeams.h"
#include "native/common/DownloadUtil.h"
#include "net/protocol/C2S_broadcast.h"
#include "net/protocol/Conf.h"
#include "net/protocol/RequestSender.h"
#include "net/protocol/S2C_broadcast.h"
#include "net/protocol/S2C_reg_login_data.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"
#include "presentation/media/AudioMgr.h"
#include "presentation/media/VibrationHelper.h"
#include "presentation/uikit/CommonLoadMgr.h"
#include "toolkit/Config.h"
#include "toolkit/Loader.h"
#include "toolkit/ObjectRef.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"
#include "util/text/UnitConvertUtil.h"

namespace ProjectApp {

namespace {

using QuorelCore::TextFormat;

// Being noreturn, it lets callers dereference right after their check. Missing("Cash", "the
// balances") throws "CommonGlobal.Cash read without the balances".
[[noreturn]] void Missing(const char* member, const char* what) {
    throw std::logic_error(std::string("CommonGlobal.") + member + " read without " + what);
}

// Trailing zeros stay, so 3.5 reads 3.50.
std::string TwoDecimals(double value) {
    return TextFormat::Of("{0:0.00}", value);
}

}  // namespace

void CommonGlobal::Init() {
    preferencesMgr = PreferencesMgr::Instance();
    QuorelCore::ModuleMgr* modules = QuorelCore::ModuleMgr::Instance();
    // The dynamic_cast gives null for an absent model or one of another type. Init does not fail
    // then; the members that read the model later fall back or throw.
    infoModel = dynamic_cast<InfoModel*>(modules->GetModel("InfoModel"));
    loginModel = dynamic_cast<LoginModel*>(modules->GetModel("LoginModel"));
    QuorelCore::VibrationHelper::SetIsOpenVibration(
        QuorelCore::PrefsUtil::ReadBool(QuorelCore::PrefsKeys::Common_isOpenVibration,
                                        QuorelCore::VibrationHelper::IsOpenVibration()));
    isInit = true;
}

// --- What the members read ---

Protocol::S2C_info_data& CommonGlobal::InfoData() const {
    // The exception names InfoData and not the member that called it, so Cash without user info
    // reports "CommonGlobal.InfoData read without user info".
    if (infoModel == nullptr || !infoModel->infoData) {
        Missing("InfoData", "user info");
    }
    return *infoModel->infoData;
}

// Null means a record without a profile; with no record at all, InfoData throws. The pointer is
// borrowed, so do not keep it beyond the record.
Protocol::Personal* CommonGlobal::UserPersonal() const {
    return InfoData().personal.get();
}

Protocol::S2C_reg_login_data* CommonGlobal::LoginData() const {
    return loginModel != nullptr ? loginModel->loginData.get() : nullptr;
}

Protocol::Conf* CommonGlobal::ConfData() const {
    // Each link is tested before the next is followed, so callers with a fallback can ask at any
    // time.
    const Protocol::S2C_reg_login_data* login = LoginData();
    return login != nullptr ? login->conf.get() : nullptr;
}

// RequireRedeemCash calls RequireConf, which calls this. All three pass the same member name
// along, so the message names the member that was asked and the first link that was absent.
const Protocol::S2C_reg_login_data& CommonGlobal::RequireLogin(const char* member) const {
    const Protocol::S2C_reg_login_data* login = LoginData();
    if (login == nullptr) {
        Missing(member, "a login");
    }
    return *login;
}

const Protocol::Conf& CommonGlobal::RequireConf(const char* member) const {
    const Protocol::Conf* conf = RequireLogin(member).conf.get();
    if (conf == nullptr) {
        Missing(member, "the login's conf");
    }
    return *conf;
}

const Protocol::RedeemCash& CommonGlobal::RequireRedeemCash(const char* member) const {
    const Protocol::RedeemCash* redeem = RequireConf(member).redeem_cash.get();
    if (redeem == nullptr) {
        Missing(member, "conf.redeem_cash");
    }
    return *redeem;
}

PreferencesMgr& CommonGlobal::RequirePreferences(const char* member) const {
    if (preferencesMgr == nullptr) {
        Missing(member, "the preferences manager");
    }
    return *preferencesMgr;
}

// UseRate and Symol both read through here, so they fall back together: a rate that comes without
// a currency is ignored, and the pair becomes 1 and "Rp".
const Protocol::RedeemCash* CommonGlobal::CurrencySettings() const {
    const Protocol::Conf* conf = ConfData();
    const Protocol::RedeemCash* redeem = conf != nullptr ? conf->redeem_cash.get() : nullptr;
    return redeem != nullptr && redeem->currency.has_value() ? redeem : nullptr;
}

// --- Switches ---

bool CommonGlobal::GiftSwitch() const {
    // Tests the links itself instead of calling InfoData, which would throw before user info
    // arrives.
    if (infoModel == nullptr || !infoModel->infoData || !infoModel->infoData->basic) {
        return false;
    }
    return infoModel->infoData->basic->gifts_switch;
}

// Unlike GiftSwitch, this throws when the user info or the balances are absent.
int32_t CommonGlobal::GiftSwitchInt() const {
    const Protocol::Basic* basic = InfoData().basic.get();
    if (basic == nullptr) {
        Missing("GiftSwitchInt", "the balances");
    }
    return basic->gifts_switch ? 1 : 0;
}

bool CommonGlobal::Enable_funs() const {
    const Protocol::Conf* conf = ConfData();
    // The first absent link ends the test with true; the switch itself is read only when the whole
    // path exists.
    return conf == nullptr || !conf->modules_conf || conf->modules_conf->enable_funs;
}

int32_t CommonGlobal::GetDayPassedSinceFirstLogin() const {
    return RequireLogin("GetDayPassedSinceFirstLogin").login_days;
}

bool CommonGlobal::LoginFacebookOrGoogleStatus() const {
    QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current();
    const bool signedIn = channel != nullptr && channel->firebaseIsLogin();
    LogUtil::LogFormat("[CommonGlobal]LoginFacebookOrGoogleStatus: {0}", signedIn);
    return signedIn;
}

void CommonGlobal::SetMusicStatus(bool isOpen) {
    QuorelCore::AudioMgr* audio = QuorelCore::AudioMgr::Instance();
    audio->SetIsOpenBGM(isOpen);
    // The volume follows the switch, so music is both disabled and silent when off.
    audio->SetBgmVolume(isOpen ? 1.0f : 0.0f);
}

void CommonGlobal::SetSoundStatus(bool isOpen) {
    QuorelCore::AudioMgr::Instance()->SetIsOpenEffect(isOpen);
    // The toolkit's button sound has its own volume scale, which must change along with the
    // effects switch.
    Toolkit::Config::buttonSoundVolumeScale = isOpen ? 1.0f : 0.0f;
}

bool CommonGlobal::Vibration() const {
    return QuorelCore::VibrationHelper::IsOpenVibration();
}

void CommonGlobal::SetVibration(bool isOpen) {
    QuorelCore::VibrationHelper::SetIsOpenVibration(isOpen);
}

void CommonGlobal::ShowTips(std::string text) {
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::C_OpenTipsUI,
                                                       QuorelCore::Payload(std::move(text)));
}

// --- Money and currency ---

double CommonGlobal::CreaditExchangeRate() const {
    return RequireLogin("CreaditExchangeRate").gifts_credit_exchange_rate;
}

double CommonGlobal::UseRate() const {
    const Protocol::RedeemCash* redeem = CurrencySettings();
    return redeem != nullptr ? redeem->USD_rate : 1.0;
}

std::string CommonGlobal::Symol() const {
    const Protocol::RedeemCash* redeem = CurrencySettings();
    return redeem != nullptr ? *redeem->currency : DefaultSymbol;
}

std::string CommonGlobal::Country() const {
    // An absent country gives an empty text, but an absent login, conf or redeem_cash throws.
    return RequireRedeemCash("Country").country.value_or("");
}

double CommonGlobal::Cash() const {
    const Protocol::Basic* basic = InfoData().basic.get();
    if (basic == nullptr) {
        Missing("Cash", "the balances");
    }
    // At a rate of 15000, a balance of 2.5 dollars gives 37500. The rate is read directly, so
    // absent settings throw here where UseRate would answer 1.
    return basic->USD * RequireRedeemCash("Cash").USD_rate;
}

std::string CommonGlobal::CashString() const {
    return TwoDecimals(Cash());
}

double CommonGlobal::Diamonds() const {
    return RequirePreferences("Diamonds").credit;
}

std::string CommonGlobal::DiamondsString() const {
    return TextFormat::DoubleText(Diamonds());
}

double CommonGlobal::Coins() const {
    return RequirePreferences("Coins").coin();
}

std::string CommonGlobal::CoinsString() const {
    return QuorelCore::UnitConvertUtil::ConvertFloatUnitStr(Coins(), 2);
}

std::string CommonGlobal::GPCardString() const {
    // The dollar sign is fixed and the total is not multiplied by the local rate.
    return "$ " + TwoDecimals(CommonGlobalSeams::TotalGooglePlayCard());
}

// A result of 0 marks an unusable rate, so callers must test it before dividing. Without a login
// this throws instead.
double CommonGlobal::UsableExchangeRate(const char* member) const {
    const double rate = RequireLogin(member).gifts_credit_exchange_rate;
    if (rate <= 0) {
        LogUtil::LogWarningFormat(
            "[CommonGlobal]{0}: gifts_credit_exchange_rate {1} is not above 0", member, rate);
        return 0;
    }
    return rate;
}

bool CommonGlobal::CanRedeemCash() const {
    const double rate = UsableExchangeRate("CanRedeemCash");
    // At a rate of 1000 diamonds to the dollar, 1000 diamonds are enough and 999 are not.
    return rate > 0 && Diamonds() >= rate;
}

int32_t CommonGlobal::RedeemUSD() const {
    const double rate = UsableExchangeRate("RedeemUSD");
    if (rate <= 0) {
        return 1;
    }
    // The worth is cut to whole dollars before the tier is chosen. At a rate of 1000, 120500
    // diamonds are worth 120 and give 100; 50000 give 50; 49999 are worth 49 and give 1. The
    // lowest tier is also the answer for an empty balance, so affordability is a question for
    // CanRedeemCash.
    const double worth = std::floor(Diamonds() / rate);
    return worth >= 100 ? 100 : worth >= 50 ? 50 : 1;
}

double CommonGlobal::RedeemCashNumber() const {
    // The 50 dollar tier at a local rate of 15000 gives 750000. A login is still needed, because
    // RedeemUSD reads the exchange rate.
    return UseRate() * RedeemUSD();
}

double CommonGlobal::RedeemCashConsumeDiamonds() const {
    // With 62300 diamonds at a rate of 1000, RedeemUSD picks 50 and the cost is 50000.
    return RequireLogin("RedeemCashConsumeDiamonds").gifts_credit_exchange_rate * RedeemUSD();
}

float CommonGlobal::PPCashFloat() const {
    const Protocol::Basic* basic = InfoData().basic.get();
    if (basic == nullptr || !basic->SPEC_COIN) {
        Missing("PPCashFloat", "basic.SPEC_COIN");
    }
    return basic->SPEC_COIN->PP;
}

std::string CommonGlobal::PPCash() const {
    // Two decimals, a tie to the even hundredth, written as a plain number.
    const double cents = std::nearbyint(static_cast<double>(PPCashFloat()) * 100.0);
    // Under the default rounding mode, 2.125 becomes 212.5 hundredths, rounds to 212 and reads
    // $2.12, while 2.375 rounds up to 238 and reads $2.38.
    return "$" + TextFormat::DoubleText(cents / 100.0);
}

double CommonGlobal::PPRedeemEachCoin() const {
    const Protocol::Conf& conf = RequireConf("PPRedeemEachCoin");
    // One check covers three links, so the message cannot tell which of them was absent.
    if (!conf.redeem_cash || !conf.spec_coins || !conf.spec_coins->PP) {
        Missing("PPRedeemEachCoin", "conf.redeem_cash or conf.spec_coins.PP");
    }
    return conf.redeem_cash->USD_rate * conf.spec_coins->PP->each_coins;
}

bool CommonGlobal::PPRedeemGiftSwitch() const {
    // Absent user info still throws; only an absent record or a closed switch answers false.
    const Protocol::SPEC_COIN_records* records = InfoData().SPEC_COIN_records.get();
    return records != nullptr && records->PP && records->PP->switch_open;
}

bool CommonGlobal::canShowPPRedeemEntrance() const {
    // The gift switch and the records are tested before the configuration is required, so a player
    // without either gets false and not an exception.
    if (!GiftSwitch()) {
        return false;
    }
    const Protocol::SPEC_COIN_records* records = InfoData().SPEC_COIN_records.get();
    if (records == nullptr) {
        return false;
    }
    const Protocol::Conf& conf = RequireConf("canShowPPRedeemEntrance");
    if (!records->PP || !conf.spec_coins || !conf.spec_coins->PP) {
        Missing("canShowPPRedeemEntrance", "SPEC_COIN_records.PP or conf.spec_coins.PP");
    }
    const Protocol::SpecCoins_PP& settings = *conf.spec_coins->PP;
    // Compares one step with the distance between switch_coins and switch_max. With each_coins 10
    // and switch_max 100, a switch_coins of 80 leaves 20 and shows the entrance; 95 leaves 5 and
    // hides it.
    return settings.each_coins <= std::fabs(records->PP->switch_coins - settings.switch_max);
}

// --- Invitations ---

std::string CommonGlobal::InvitedCode() const {
    return RequireLogin("InvitedCode").invite_code.value_or("");
}

std::string CommonGlobal::InvitedLink() const {
    // This covers only the time before Init. After it, an absent login, conf or share_links
    // throws.
    if (!isInit) {
        return "";
    }
    const Protocol::Conf& conf = RequireConf("InvitedLink");
    if (!conf.share_links) {
        Missing("InvitedLink", "conf.share_links");
    }
    // The code is appended with no separator, so the configured link must end where the code can
    // follow directly.
    return conf.share_links->more.value_or("") + InvitedCode();
}

int32_t CommonGlobal::BeInviteReward() const {
    const Protocol::Conf* conf = ConfData();
    return conf != nullptr && conf->invite ? conf->invite->invited_credit : 0;
}

bool CommonGlobal::Invited() const {
    // The record is tested before UserPersonal is called, since that call would throw without one.
    const bool hasProfile = infoModel != nullptr && infoModel->infoData && UserPersonal();
    return hasProfile && UserPersonal()->invited == 0;
}

int32_t CommonGlobal::Summary() const {
    const Protocol::InviteWakeup* wakeup = InfoData().invite_wakeup.get();
    if (wakeup == nullptr || !wakeup->summary) {
        Missing("Summary", "invite_wakeup.summary");
    }
    // InviteTotalObtain multiplies by this count while the gift switch is off.
    return wakeup->summary->count;
}

double CommonGlobal::InvitedObtain() const {
    const Protocol::Conf& conf = RequireConf("InvitedObtain");
    // Needed in both modes: the invite settings hold the coin reward and the dollar reward.
    if (!conf.invite) {
        Missing("InvitedObtain", "conf.invite");
    }
    if (!GiftSwitch()) {
        return conf.invite->credit;
    }
    // A reward of 0.5 dollars at a rate of 15000 gives 7500.
    return RequireRedeemCash("InvitedObtain").USD_rate * conf.invite->USD;
}

std::string CommonGlobal::InvitedObtainString() const {
    if (!GiftSwitch()) {
        return TextFormat::DoubleText(InvitedObtain());
    }
    // The switch is read here and again inside InvitedObtain, so the symbol goes with a cash value
    // and never with coins. An absent currency gives no symbol here, not the "Rp" of Symol.
    return RequireRedeemCash("InvitedObtainString").currency.value_or("") +
           TwoDecimals(InvitedObtain());
}

double CommonGlobal::InviteTotalObtain() const {
    // The two modes count invitations from different records: Summary for coins, the invite record
    // for cash. With the switch on, 3 invitations at 7500 each give 22500.
    if (!GiftSwitch()) {
        return InvitedObtain() * Summary();
    }
    const Protocol::Invite* invite = InfoData().invite.get();
    if (invite == nullptr) {
        Missing("InviteTotalObtain", "the invitations");
    }
    return InvitedObtain() * invite->count;
}

std::string CommonGlobal::InviteTotalObtainString() const {
    const Protocol::Conf& conf = RequireConf("InviteTotalObtainString");
    if (!conf.invite) {
        Missing("InviteTotalObtainString", "conf.invite");
    }
    // Counts in coins whatever the gift switch says, and floor drops any fraction of the total.
    const double coins = std::floor(static_cast<double>(Summary()) * conf.invite->credit);
    return TextFormat::DoubleText(coins);
}

// --- Capped grants ---

bool CommonGlobal::RaiseDiamondForAlone(int32_t amount, const QuorelCore::Data::BaseVO& vo,
                                        std::string_view fileName, const GrantCallback& callback) {
    PreferencesMgr& prefs = RequirePreferences("RaiseDiamondForAlone");
    bool sent = false;
    // A negative amount spends. With 500 diamonds, -500 is passed on and -501 shows the tip. The
    // amount is widened before the sign is changed, because the lowest 32-bit value has no
    // positive counterpart in 32 bits.
    if (amount > 0 || prefs.credit >= -static_cast<int64_t>(amount)) {
        sent = prefs.Verify_SaveCredit(amount, vo, fileName);
    } else {
        ShowTips("No Enough Diamonds!");
    }
    // Runs after a refusal too and receives no outcome, so a caller that cares must use the return
    // value. It does not run when RequirePreferences throws.
    if (callback) {
        callback();
    }
    return sent;
}

bool CommonGlobal::RaiseUSDForAlone(float amount, const QuorelCore::Data::BaseVO& vo,
                                    std::string_view fileName,
                                    const QuorelCore::Data::BaseVO& limitVo,
                                    std::string_view limitFieldName,
                                    const GrantCallback& callback) {
    PreferencesMgr& prefs = RequirePreferences("RaiseUSDForAlone");
    bool sent = false;
    if (amount > 0) {
        // A grant is only ever sent with its total cap.
        if (const Data::RewardsMaxVO* total = TotalRewardsMaxVo(); total != nullptr) {
            sent = prefs.Verify_SaveUSD(amount, vo, fileName, limitVo, limitFieldName, total,
                                        TotalLimitField);
        } else {
            // Without a cap row the grant is dropped and logged, and the method returns false.
            LogUtil::LogError("[CommonGlobal]RaiseUSDForAlone: no RewardsMax row for the day");
        }
    } else if (prefs.USD > -static_cast<double>(amount)) {
        // Spending needs no total cap, so a null row is passed; the caller's own limit still goes
        // along.
        sent = prefs.Verify_SaveUSD(amount, vo, fileName, limitVo, limitFieldName, nullptr, "");
    } else {
        ShowTips("No Enough Moneys!");
    }
    if (callback) {
        callback();
    }
    return sent;
}

const Data::RewardsMaxVO* CommonGlobal::TotalRewardsMaxVo() const {
    const Protocol::S2C_reg_login_data* login = LoginData();
    // Null before a login makes RaiseUSDForAlone refuse any positive amount.
    if (login == nullptr) {
        return nullptr;
    }
    return Data::RewardsMaxVOModel::Instance()->GetDayLimitVO(login->login_days);
}

// --- Pictures and offline ---

std::string CommonGlobal::GetDefaultHead() const {
    return QuorelCore::CommonLoadMgr::LoadGameUiKitUrl(CommonConst::defaultHead);
}

void CommonGlobal::GetPlayerHead(Toolkit::Loader* loader, const std::string& url) const {
    if (loader == nullptr) {
        return;
    }
    if (url.empty()) {
        loader->SetUrl(GetDefaultHead());
        return;
    }
    // The download may end after the loader is gone, so the callback captures this reference and
    // not the raw pointer.
    Toolkit::ObjectRef<Toolkit::Loader> target(loader);
    DownloadUtil::Instance()->DownloadImage(
        url,
        [target](const DownloadUtil::Picture& picture) {
            Toolkit::Loader* shown = target.Get();
            // Both tests are needed: the reference may be empty, or the loader may still exist but
            // be disposed.
            if (shown != nullptr && !shown->IsDisposed()) {
                shown->SetTexture(picture);
            }
        },
        true);
}

std::string CommonGlobal::GetUserName() const {
    const Protocol::Personal* personal = UserPersonal();
    return personal != nullptr ? personal->nick.value_or("") : "";
}

void CommonGlobal::GetUserHead(Toolkit::Loader* loader) const {
    const Protocol::Personal* personal = UserPersonal();
    // An absent profile or icon becomes an empty address, which GetPlayerHead turns into the
    // default head.
    GetPlayerHead(loader, personal != nullptr ? personal->icon.value_or("") : "");
}

bool CommonGlobal::CanShowOffline() const {
    // A stored time of 0 or less counts as none; without this test the difference would be the
    // whole server timestamp and pass the limit.
    if (preferencesMgr == nullptr || preferencesMgr->offline_timestamp() <= 0) {
        return false;
    }
    // The limit itself does not count: stored at 1000, a server time of 1300 gives false and 1301
    // gives true.
    return QuorelCore::DateTimeMgr::Instance()->GetServerCurrTimestamp() -
               preferencesMgr->offline_timestamp() >
           OfflineShowSeconds;
}

// --- Broadcasts and adverts ---

void CommonGlobal::DispatchLocalBroadcast(std::string text) const {
    auto broadcast = std::make_shared<Protocol::S2C_broadcast_data>();
    // The message part is created before its text is set, since def is reached through this
    // pointer.
    broadcast->msg = std::make_shared<Protocol::BroadcastMsg>();
    broadcast->msg->def = std::move(text);
    // The text travels inside the game as a server broadcast record; this method sends no request.
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::AddBroadcast,
                                                     QuorelCore::Payload(std::move(broadcast)));
}

void CommonGlobal::SendBroadcastToSever(std::string text) const {
    Protocol::C2S_broadcast request;
    request.data.msg = std::make_shared<Protocol::BroadcastMsg>();
    request.data.msg->def = std::move(text);
    // The request goes to the server only; nothing is dispatched locally here.
    QuorelCore::RequestSender::Send(request);
}

bool CommonGlobal::IsVip() const {
    if (infoModel == nullptr || !infoModel->infoData || !infoModel->infoData->basic) {
        return false;
    }
    const auto& items = infoModel->infoData->basic->IAP_items;
    // The list itself may be absent, which answers false. The id must equal "vip" exactly,
    // including case.
    return items &&
           std::any_of(items->begin(), items->end(),
                       [](const QuorelCore::Data::IAPItem& item) { return item.id == "vip"; });
}

}  // namespace ProjectApp
