/*
 * Drives the CommonGlobal singleton against server replies built by hand and checks the figures,
 * texts and grants it derives from them. SetUp prepares the preferences, an empty info record and
 * the cap table; a test then fills in just the reply parts it needs and reads the outcome through
 * the facade. Grants and broadcasts are checked where they end up: as recorded JSON requests,
 * dispatched payloads, tips or log lines. The tests and the facade share the same models and
 * preferences, so a value written after Init is seen by the next read.
 */
#include "native/common/CommonGlobal.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/time/DateTimeMgr.h"
#include "data/player/PlayerFixture.h"
#include "data/tables/puzzle/RewardsMaxVOModel.h"
#include "engine/storage/Resources.h"
#include "money/roads/GPCardExchangeModel.h"
#include "native/common/CommonGlobalSeams.h"
#include "net/protocol/Conf.h"
#include "net/protocol/S2C_broadcast.h"
#include "net/protocol/S2C_reg_login_data.h"
#include "toolkit/Loader.h"
#include "toolkit/Package.h"

namespace {

using ProjectApp::CommonGlobal;
using ProjectApp::CtrlMsg;
using ProjectApp::UICtrlMsg;
using QuorelCore::Json;
namespace Protocol = ProjectApp::Protocol;

// The facade over the login and info models of the player fixture, with the preferences taken
// in and the RewardsMax table of three days; the tips asked for are kept.
class CommonGlobalTest : public BrixelTest::PlayerFixture {
  protected:
    void SetUp() override {
        prefs = StartPreferences();
        // As the information model starts: an empty record until user info arrives.
        infoModel->infoData = std::make_shared<Protocol::S2C_info_data>();
        common = CommonGlobal::Instance();
        common->Init();
        // Row ids start at 1, but requests name a row by its position from 0, so Row(1) appears in
        // the sent JSON as 0 and Row(3) as 2.
        ProjectApp::Data::RewardsMaxVOModel::Instance()->OnConfigParser(Json::parse(
            R"([{"id":1,"allCashRewardsMax":5},{"id":2,"allCashRewardsMax":8},
                {"id":3,"allCashRewardsMax":10}])"));
        QuorelCore::UICtrlDispatcher::Instance()->AddListener(
            UICtrlMsg::C_OpenTipsUI, QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
                                         [this](const QuorelCore::Payload& text) {
                                             // The cast needs a payload that holds exactly a
                                             // std::string; a tip posted as any other type would
                                             // throw std::bad_any_cast here.
                                             tips.push_back(std::any_cast<std::string>(text));
                                         }));
        // Cleared last, so that nothing logged during the setup counts in tests that expect an
        // exact number of warnings.
        Log().Clear();
    }
    void TearDown() override {
        prefs->Dispose();
        // The seam is static and outlives the fixture; left set, one test's card total would show
        // up in the next test.
        ProjectApp::CommonGlobalSeams::totalGooglePlayCard = nullptr;
    }

    // A login reply with the configuration parts the members read.
    Protocol::S2C_reg_login_data& Reply() { return *loginModel->loginData; }
    // Creates the part on first use, so even a read through this helper changes the reply: after
    // it ConfData() is no longer null. The login reply itself must already exist. Redeem() and
    // InviteConf() build on this one and add the conf along with their own part.
    Protocol::Conf& Conf() {
        if (!Reply().conf) {
            Reply().conf = std::make_shared<Protocol::Conf>();
        }
        return *Reply().conf;
    }
    Protocol::RedeemCash& Redeem() {
        if (!Conf().redeem_cash) {
            Conf().redeem_cash = std::make_shared<Protocol::RedeemCash>();
        }
        return *Conf().redeem_cash;
    }
    Protocol::ConfigInvite& InviteConf() {
        if (!Conf().invite) {
            Conf().invite = std::make_shared<Protocol::ConfigInvite>();
        }
        return *Conf().invite;
    }
    // Relies on infoData being set, which SetUp ensures; only the basic part is created on demand.
    Protocol::Basic& Basic() {
        if (!infoModel->infoData->basic) {
            infoModel->infoData->basic = std::make_shared<Protocol::Basic>();
        }
        return *infoModel->infoData->basic;
    }
    // Replaces the whole invite_wakeup record, so anything a test stored there earlier is lost.
    void SetSummary(int32_t count) {
        auto wakeup = std::make_shared<Protocol::InviteWakeup>();
        wakeup->summary = std::make_shared<Protocol::InviteWakeup_summary>();
        wakeup->summary->count = count;
        infoModel->infoData->invite_wakeup = wakeup;
    }

    // The message of the std::logic_error `read` throws; "" when it throws none.
    static std::string LogicError(const std::function<void()>& read) {
        // Types derived from std::logic_error are caught too, while any other exception escapes
        // and fails the test. Since "" contains no member name, a search in the result also fails
        // when nothing was thrown.
        try {
            read();
        } catch (const std::logic_error& error) {
            return error.what();
        }
        return "";
    }

    // Dereferences the lookup directly, so only the ids 1 to 3 loaded in SetUp may be asked for.
    static const QuorelCore::Data::BaseVO& Row(int32_t id) {
        return *ProjectApp::Data::RewardsMaxVOModel::Instance()->GetVO(id);
    }

    ProjectApp::PreferencesMgr* prefs = nullptr;
    CommonGlobal* common = nullptr;
    // Kept in order of arrival; tests compare the whole list, so an unexpected extra tip fails
    // them as well.
    std::vector<std::string> tips;
};

TEST_F(CommonGlobalTest, LoginSourcesAreNullUntilALoginReplyWithConfArrives) {
    // Three stages of absence follow: no model, a model without a reply, and a reply without conf.
    // Each must give null instead of dereferencing the missing link.
    common->loginModel = nullptr;
    EXPECT_EQ(nullptr, common->LoginData());
    EXPECT_EQ(nullptr, common->ConfData());
    common->loginModel = loginModel;
    loginModel->loginData.reset();
    EXPECT_EQ(nullptr, common->LoginData());
    EXPECT_EQ(nullptr, common->ConfData());
    loginModel->loginData = std::make_shared<Protocol::S2C_reg_login_data>();
    EXPECT_EQ(loginModel->loginData.get(), common->LoginData());
    EXPECT_EQ(nullptr, common->ConfData());
    // Comparing addresses shows that the facade hands out the held object itself and not a copy.
    const Protocol::Conf* conf = &Conf();
    EXPECT_EQ(conf, common->ConfData());
}

TEST_F(CommonGlobalTest, InfoSourcesNeedUserInfoAndNameTheMemberOtherwise) {
    ProjectApp::InfoModel* info = common->infoModel;
    common->infoModel = nullptr;
    // A missing model is an error, unlike in the login getters above, which return null. The
    // message has to carry the member's name so that the failing read can be found.
    EXPECT_NE(std::string::npos, LogicError([this] { common->InfoData(); }).find("InfoData"));
    EXPECT_NE("", LogicError([this] { common->UserPersonal(); }));
    common->infoModel = info;
    EXPECT_EQ(info->infoData.get(), &common->InfoData());
    // With the record present, a missing profile is an ordinary state: null is returned and
    // nothing is thrown.
    info->infoData->personal.reset();
    EXPECT_EQ(nullptr, common->UserPersonal());
    info->infoData->personal = std::make_shared<Protocol::Personal>();
    EXPECT_EQ(info->infoData->personal.get(), common->UserPersonal());
}

// Before any login: what has a fallback gives it, the rest names itself in a logic_error.
TEST_F(CommonGlobalTest, BeforeALoginOnlyMembersWithAFallbackAnswer) {
    loginModel->loginData.reset();
    infoModel->infoData = std::make_shared<Protocol::S2C_info_data>();
    EXPECT_FALSE(common->GiftSwitch());
    EXPECT_TRUE(common->Enable_funs());
    EXPECT_DOUBLE_EQ(1.0, common->UseRate());
    EXPECT_EQ("Rp", common->Symol());
    EXPECT_EQ(0, common->BeInviteReward());
    EXPECT_FALSE(common->Invited());
    EXPECT_FALSE(common->PPRedeemGiftSwitch());
    EXPECT_FALSE(common->IsVip());
    // With no login reply there is no login day to pick a row by, so the result is null, and
    // callers have to check it before use.
    EXPECT_EQ(nullptr, common->TotalRewardsMaxVo());
    EXPECT_EQ("", common->GetUserName());

    // The first entry is the name expected inside the message, which can differ from the method
    // called: PPCash() reports itself as PPCashFloat.
    const std::vector<std::pair<std::string, std::function<void()>>> unguarded{
        {"GiftSwitchInt", [this] { common->GiftSwitchInt(); }},
        {"GetDayPassedSinceFirstLogin", [this] { common->GetDayPassedSinceFirstLogin(); }},
        {"CreaditExchangeRate", [this] { common->CreaditExchangeRate(); }},
        {"Country", [this] { common->Country(); }},
        {"Cash", [this] { common->Cash(); }},
        {"CanRedeemCash", [this] { common->CanRedeemCash(); }},
        {"RedeemCashConsumeDiamonds", [this] { common->RedeemCashConsumeDiamonds(); }},
        {"PPCashFloat", [this] { common->PPCash(); }},
        {"PPRedeemEachCoin", [this] { common->PPRedeemEachCoin(); }},
        {"InvitedCode", [this] { common->InvitedCode(); }},
        {"InvitedLink", [this] { common->InvitedLink(); }},
        {"Summary", [this] { common->Summary(); }},
        {"InvitedObtain", [this] { common->InvitedObtain(); }},
        {"InviteTotalObtainString", [this] { common->InviteTotalObtainString(); }},
    };
    for (const auto& [member, read] : unguarded) {
        EXPECT_NE(std::string::npos, LogicError(read).find(member)) << member;
    }
}

TEST_F(CommonGlobalTest, ALoginReplyWithoutItsConfigurationPartsGivesTheFallbacks) {
    // A missing modules_conf counts as enabled; only an explicit false in the record turns the
    // functions off.
    Conf().modules_conf.reset();
    EXPECT_TRUE(common->Enable_funs());
    Conf().modules_conf = std::make_shared<Protocol::ModulesConf>();
    Conf().modules_conf->enable_funs = false;
    EXPECT_FALSE(common->Enable_funs());
    EXPECT_EQ(0, common->BeInviteReward());
    InviteConf().invited_credit = 300;
    EXPECT_EQ(300, common->BeInviteReward());
    // The reply and its conf exist here, so the message names the absent part, redeem_cash, and
    // not the reply.
    EXPECT_NE(std::string::npos, LogicError([this] { common->Country(); }).find("redeem_cash"));
}

TEST_F(CommonGlobalTest, WithoutACurrencyTheSymbolAndRateFallBackButCashStillUsesTheRate) {
    // The amount is 2.5 * 15000 = 37500 although UseRate() answers 1.0 at the same moment, so
    // Cash() must not be rewritten in terms of UseRate() without changing this result.
    Redeem().USD_rate = 15000;
    Basic().USD = 2.5;
    EXPECT_EQ("Rp", common->Symol());
    EXPECT_DOUBLE_EQ(1.0, common->UseRate());
    EXPECT_DOUBLE_EQ(37500.0, common->Cash());
    EXPECT_EQ("37500.00", common->CashString());
    // Setting the currency is what makes UseRate() switch from 1.0 to the configured 15000. The
    // trailing space in the symbol is kept as sent.
    Redeem().currency = "IDR ";
    Redeem().country = "ID";
    EXPECT_EQ("IDR ", common->Symol());
    EXPECT_DOUBLE_EQ(15000.0, common->UseRate());
    EXPECT_EQ("ID", common->Country());
}

// One balance with the tier expected for it. The tier is 1 even when the balance is too small, so
// canRedeem has to be looked at separately.
struct RedeemCase {
    int32_t coins;
    int32_t usd;
    bool canRedeem;
};

TEST_F(CommonGlobalTest, TheRedeemTierFollowsWholeDollarsOfCoins) {
    // At 100 coins a dollar, 4999 coins are 49 whole dollars and stay in tier 1, while 5000 make
    // 50 and reach the next tier. 9999 give 99 and remain at 50, and 10000 reach 100, the highest
    // tier. 99 coins are less than one dollar, so nothing can be redeemed.
    Reply().gifts_credit_exchange_rate = 100;
    Redeem().currency = "Rp";
    Redeem().USD_rate = 10;
    for (const RedeemCase& c :
         {RedeemCase{0, 1, false}, RedeemCase{99, 1, false}, RedeemCase{100, 1, true},
          RedeemCase{4999, 1, true}, RedeemCase{5000, 50, true}, RedeemCase{9999, 50, true},
          RedeemCase{10000, 100, true}, RedeemCase{250000, 100, true}}) {
        prefs->credit = c.coins;
        EXPECT_EQ(c.usd, common->RedeemUSD()) << c.coins;
        EXPECT_EQ(c.canRedeem, common->CanRedeemCash()) << c.coins;
        // Both figures follow from the tier, not from the balance: tier 50 pays 50 * 10 = 500 and
        // costs 50 * 100 = 5000 coins, even when 9999 are held.
        EXPECT_DOUBLE_EQ(10.0 * c.usd, common->RedeemCashNumber()) << c.coins;
        EXPECT_DOUBLE_EQ(100.0 * c.usd, common->RedeemCashConsumeDiamonds()) << c.coins;
    }
    // A positive rate must stay silent through the whole table; the warning belongs to unusable
    // rates.
    EXPECT_EQ(0u, Log().Texts(Engine::LogType::Warning).size());
}

TEST_F(CommonGlobalTest, AnExchangeRateOfZeroOrLessRedeemsNothingWithAWarning) {
    // This balance reached tier 100 at a rate of 100, so the lowest tier below is caused by the
    // rate alone.
    prefs->credit = 10000;
    for (double rate : {0.0, -5.0}) {
        Reply().gifts_credit_exchange_rate = rate;
        Log().Clear();
        EXPECT_EQ(1, common->RedeemUSD()) << rate;
        EXPECT_FALSE(common->CanRedeemCash()) << rate;
        // RedeemUSD() and CanRedeemCash() together leave two warnings per round, which is why the
        // log is cleared at the start of each one.
        EXPECT_EQ(2u, Log().Texts(Engine::LogType::Warning).size()) << rate;
        EXPECT_TRUE(Log().HasContaining("gifts_credit_exchange_rate")) << rate;
    }
}

TEST_F(CommonGlobalTest, BalancesAndTheirTexts) {
    prefs->credit = 1234;
    // Diamonds come from prefs->credit and coins from prefs->coin(); the names do not match the
    // fields one to one.
    EXPECT_DOUBLE_EQ(1234.0, common->Diamonds());
    EXPECT_EQ("1234", common->DiamondsString());
    EXPECT_DOUBLE_EQ(prefs->coin(), common->Coins());
    EXPECT_EQ("500", common->CoinsString());
    // With no seam function installed the total counts as zero and still formats with two
    // decimals.
    EXPECT_EQ("$ 0.00", common->GPCardString());
    ProjectApp::CommonGlobalSeams::totalGooglePlayCard = [] { return 1.5f; };
    EXPECT_EQ("$ 1.50", common->GPCardString());
}

TEST_F(CommonGlobalTest, TheCardTextShowsWhatTheMoneyModulesModelCollected) {
    auto model = std::make_unique<ProjectApp::GPCardExchangeModel>();
    QuorelCore::ModuleMgr::Instance()->AddModel("GPCardExchangeModel", std::move(model));
    // The value is written to the preferences and read back through the registered model; this
    // test assigns no seam function. As a float 2.345 lies slightly above the half cent, hence
    // 2.35.
    prefs->Set(ProjectApp::PreferencesField::totalGooglePlayCardReward, 2.345f);
    EXPECT_EQ("$ 2.35", common->GPCardString());
}

TEST_F(CommonGlobalTest, TheCashEngineBalanceIsRoundedToCents) {
    Basic().SPEC_COIN = std::make_shared<Protocol::SPEC_COIN_Basic>();
    // Trailing zeros are dropped, so 12 gives $12 and 1.5 gives $1.5. 0.125 is exact in binary and
    // therefore a true tie, which goes to the even neighbour 0.12 and not to 0.13.
    for (const auto& [pp, text] : std::vector<std::pair<float, std::string>>{
             {0.0f, "$0"}, {1.5f, "$1.5"}, {2.346f, "$2.35"}, {12.0f, "$12"}, {0.125f, "$0.12"}}) {
        Basic().SPEC_COIN->PP = pp;
        EXPECT_EQ(text, common->PPCash()) << pp;
    }
}

TEST_F(CommonGlobalTest, TheRedeemByFriendsEntranceNeedsTheGiftSwitchTheRecordAndRoom) {
    Conf().spec_coins = std::make_shared<Protocol::SpecCoins>();
    Conf().spec_coins->PP = std::make_shared<Protocol::SpecCoins_PP>();
    Conf().spec_coins->PP->each_coins = 2;
    Conf().spec_coins->PP->switch_max = 10;
    Redeem().USD_rate = 100;
    // The price in local money is each_coins times the rate, 2 * 100.
    EXPECT_DOUBLE_EQ(200.0, common->PPRedeemEachCoin());
    Basic().gifts_switch = true;
    EXPECT_FALSE(common->canShowPPRedeemEntrance());  // no record yet
    auto records = std::make_shared<Protocol::SPEC_COIN_records>();
    records->PP = std::make_shared<Protocol::SPEC_COIN_records_PP>();
    infoModel->infoData->SPEC_COIN_records = records;
    EXPECT_FALSE(common->PPRedeemGiftSwitch());
    records->PP->switch_open = true;
    EXPECT_TRUE(common->PPRedeemGiftSwitch());
    // The entrance shows when switch_coins is at least each_coins away from switch_max, on either
    // side. 8 and 12 are both 2 away from 10 and pass; 8.5 and 11.5 are 1.5 away and do not.
    for (const auto& [coins, shown] : std::vector<std::pair<float, bool>>{
             {0.0f, true}, {8.0f, true}, {8.5f, false}, {12.0f, true}, {11.5f, false}}) {
        records->PP->switch_coins = coins;
        EXPECT_EQ(shown, common->canShowPPRedeemEntrance()) << coins;
    }
    // Zero coins passed in the table above, so the false result here comes from the gift switch
    // alone.
    Basic().gifts_switch = false;
    records->PP->switch_coins = 0;
    EXPECT_FALSE(common->canShowPPRedeemEntrance());
}

TEST_F(CommonGlobalTest, TheInviteLinkWaitsForInitAndFollowsTheShareBase) {
    Reply().invite_code = "BRX42";
    Conf().share_links = std::make_shared<Protocol::ShareLinks>();
    Conf().share_links->more = "https://brixel.example/i/";
    // Code and share base are both present, so the empty link is due to isInit alone. It is an
    // empty string and no exception, unlike the missing login reply in the earlier test.
    common->isInit = false;
    EXPECT_EQ("", common->InvitedLink());
    common->isInit = true;
    // The code is appended directly to the base, with no separator added; the base has to bring
    // its own closing slash.
    EXPECT_EQ("https://brixel.example/i/BRX42", common->InvitedLink());
    EXPECT_EQ("BRX42", common->InvitedCode());
}

TEST_F(CommonGlobalTest, InvitationFiguresFollowTheGiftSwitch) {
    Redeem().currency = "Rp";
    Redeem().USD_rate = 15000;
    InviteConf().USD = 0.1;
    InviteConf().credit = 250;
    // The two counts differ on purpose, 3 in the wakeup summary and 4 in the invite record, so
    // that each total shows which one it used.
    SetSummary(3);
    infoModel->infoData->invite = std::make_shared<Protocol::Invite>();
    infoModel->infoData->invite->count = 4;

    // With gifts on, one invitation is worth 0.1 * 15000 = 1500 in local money, and the total
    // takes the invite record: 4 * 1500 = 6000.
    Basic().gifts_switch = true;
    EXPECT_DOUBLE_EQ(1500.0, common->InvitedObtain());
    EXPECT_EQ("Rp1500.00", common->InvitedObtainString());
    EXPECT_DOUBLE_EQ(6000.0, common->InviteTotalObtain());

    // With gifts off, the reward is the plain credit of 250, written without symbol or decimals,
    // and the total takes the summary: 3 * 250 = 750.
    Basic().gifts_switch = false;
    EXPECT_DOUBLE_EQ(250.0, common->InvitedObtain());
    EXPECT_EQ("250", common->InvitedObtainString());
    EXPECT_DOUBLE_EQ(750.0, common->InviteTotalObtain());
    EXPECT_EQ("750", common->InviteTotalObtainString());
    EXPECT_EQ(3, common->Summary());
}

TEST_F(CommonGlobalTest, InvitedMeansAProfileWithoutAnInvitersCode) {
    infoModel->infoData->personal.reset();
    EXPECT_FALSE(common->Invited());
    infoModel->infoData->personal = std::make_shared<Protocol::Personal>();
    // The answer is the reverse of the record's invited field: a fresh profile gives true and a
    // value of 1 gives false. False can therefore also mean that no profile has arrived yet.
    EXPECT_TRUE(common->Invited());
    infoModel->infoData->personal->invited = 1;
    EXPECT_FALSE(common->Invited());
    infoModel->infoData->personal->nick = "Ana";
    EXPECT_EQ("Ana", common->GetUserName());
}

TEST_F(CommonGlobalTest, TheTotalCapRowIsTheLoginDayUpToTheLastRow) {
    // The table ends at row 3, so day 9 is held at the last row and does not run past it.
    for (const auto& [day, id] :
         std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {2, 2}, {3, 3}, {9, 3}}) {
        Reply().login_days = day;
        // A fatal check, because the next line dereferences the result.
        ASSERT_NE(nullptr, common->TotalRewardsMaxVo()) << day;
        EXPECT_EQ(id, common->TotalRewardsMaxVo()->id) << day;
    }
}

TEST_F(CommonGlobalTest, CoinGrantsAreSentAndSpendsNeedTheBalance) {
    int callbacks = 0;
    const auto counted = [&callbacks] { ++callbacks; };
    prefs->credit = 50;
    // With 50 coins held, a grant of 0 is still sent and a spend of exactly 50 is allowed; 51 is
    // refused with a tip and no request. The callback runs in all four cases, so it reports
    // completion and not success.
    EXPECT_TRUE(common->RaiseDiamondForAlone(30, Row(1), "reward", counted));
    EXPECT_TRUE(common->RaiseDiamondForAlone(0, Row(1), "reward", counted));
    EXPECT_TRUE(common->RaiseDiamondForAlone(-50, Row(1), "reward", counted));
    EXPECT_FALSE(common->RaiseDiamondForAlone(-51, Row(1), "reward", counted));
    EXPECT_EQ(4, callbacks);
    EXPECT_EQ(std::vector<std::string>{"No Enough Diamonds!"}, tips);
    const auto sentCredit = SentOf("C2S_update_credit");
    ASSERT_EQ(3u, sentCredit.size());
    EXPECT_EQ(30, sentCredit[0]["data"]["change"]);
    EXPECT_EQ(0, sentCredit[1]["data"]["change"]);
    EXPECT_EQ(Json::parse(R"(["RewardsMax",0,"reward"])"), sentCredit[0]["data"]["conf_pos"]);
    EXPECT_EQ(50, prefs->credit);  // the balance waits for the server
}

TEST_F(CommonGlobalTest, CashGrantsCarryTheDayAndTotalCapsAndSpendsNeedMoreThanTheirSize) {
    Reply().login_days = 2;
    prefs->USD = 0;
    // Zero is treated as a spend here, and the balance must be greater than the amount, so 0
    // against 0 is refused. The coin version accepts a zero amount.
    EXPECT_FALSE(common->RaiseUSDForAlone(0.0f, Row(1), "cash", Row(1), "day"));
    EXPECT_EQ(std::vector<std::string>{"No Enough Moneys!"}, tips);
    EXPECT_TRUE(SentOf("C2S_update_usd").empty());

    EXPECT_TRUE(common->RaiseUSDForAlone(0.5f, Row(1), "cash", Row(3), "day"));
    prefs->USD = 1.0;
    // Spending the full 1.0 is refused because the comparison is strict, while 0.75 leaves
    // something over and is sent.
    EXPECT_FALSE(common->RaiseUSDForAlone(-1.0f, Row(1), "cash", Row(3), "day"));
    EXPECT_TRUE(common->RaiseUSDForAlone(-0.75f, Row(1), "cash", Row(3), "day"));
    const auto sentCash = SentOf("C2S_update_usd");
    ASSERT_EQ(2u, sentCash.size());
    EXPECT_EQ(Json::parse(R"(["RewardsMax",2,"day"])"), sentCash[0]["data"]["day_limit_conf_pos"]);
    // Login day 2 selects the row with id 2, at position 1. The spend further down carries null in
    // this field, since the total cap applies to grants.
    EXPECT_EQ(Json::parse(R"(["RewardsMax",1,"allCashRewardsMax"])"),
              sentCash[0]["data"]["total_limit_conf_pos"]);
    EXPECT_TRUE(sentCash[1]["data"]["total_limit_conf_pos"].is_null());
    EXPECT_EQ(2u, tips.size());
}

TEST_F(CommonGlobalTest, GrantsTheServerNeverReceivedAnswerFalseAndStillCallBack) {
    int callbacks = 0;
    const auto counted = [&callbacks] { ++callbacks; };
    prefs->credit = 100;
    prefs->USD = 5;
    Reply().login_days = 1;
    // The balances cover both spends, so no tip appears: a false result without a tip means that
    // the request did not go out.
    SetLoggedIn(false);
    EXPECT_FALSE(common->RaiseDiamondForAlone(10, Row(1), "reward", counted));
    EXPECT_FALSE(common->RaiseDiamondForAlone(-10, Row(1), "reward", counted));
    EXPECT_FALSE(common->RaiseUSDForAlone(1.0f, Row(1), "cash", Row(1), "day", counted));
    EXPECT_FALSE(common->RaiseUSDForAlone(-1.0f, Row(1), "cash", Row(1), "day", counted));
    SetLoggedIn(true);
    // Logged in again, but the next send is refused, which must end in the same way as being
    // logged out. That makes the fifth callback.
    refuseNext = 1;
    EXPECT_FALSE(common->RaiseDiamondForAlone(10, Row(1), "reward", counted));
    EXPECT_EQ(5, callbacks);
    EXPECT_TRUE(tips.empty());
    EXPECT_TRUE(sent.empty());
}

TEST_F(CommonGlobalTest, ACashGrantWithoutATotalCapRowIsNotSent) {
    // Day 0 has no row in the cap table. The grant is stopped and logged instead of being sent
    // without its total limit.
    Reply().login_days = 0;
    prefs->USD = 0;
    EXPECT_FALSE(common->RaiseUSDForAlone(1.0f, Row(1), "cash", Row(1), "day"));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(Log().HasContaining("RaiseUSDForAlone"));
}

TEST_F(CommonGlobalTest, OfflineRewardShowsOnlyAfterMoreThanFiveMinutes) {
    QuorelCore::DateTimeMgr* clock = QuorelCore::DateTimeMgr::Instance();
    clock->SetServerCurrTimestamp(1'766'800'000);
    const auto away = [&](int64_t seconds) {
        // Zero is stored as it is and stands for no recorded time; subtracting it from the clock
        // would give the current time instead. The limit is strict: 300 seconds do not count, 301
        // do.
        prefs->Set(ProjectApp::PreferencesField::offline_timestamp,
                   seconds == 0 ? int64_t{0} : clock->GetServerCurrTimestamp() - seconds);
        return common->CanShowOffline();
    };
    EXPECT_FALSE(away(0));
    EXPECT_FALSE(away(300));
    EXPECT_TRUE(away(301));
    common->preferencesMgr = nullptr;
    EXPECT_FALSE(common->CanShowOffline());
}

TEST_F(CommonGlobalTest, BroadcastsGoToTheTickerOrTheServerWithTheText) {
    std::string local;
    QuorelCore::CtrlDispatcher::Instance()->AddListener(
        CtrlMsg::AddBroadcast,
        QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
            [&local](const QuorelCore::Payload& payload) {
                // The payload must hold exactly this shared_ptr type for the cast to succeed. The
                // text is copied out, so it stays valid after the payload is gone.
                local = *std::any_cast<std::shared_ptr<Protocol::S2C_broadcast_data>>(payload)
                             ->msg->def;
            }));
    common->DispatchLocalBroadcast("Ana won 5 $");
    EXPECT_EQ("Ana won 5 $", local);
    common->SendBroadcastToSever("Budi won 9 $");
    const auto sentBroadcast = SentOf("C2S_broadcast");
    // One request after both calls shows that the local broadcast stays in the process and only
    // the second one goes to the server.
    ASSERT_EQ(1u, sentBroadcast.size());
    EXPECT_EQ("Budi won 9 $", sentBroadcast[0]["data"]["msg"]["def"]);
}

TEST_F(CommonGlobalTest, SwitchesAndTipsReachTheirOwners) {
    // Both values are written, so the result does not depend on what the preferences held before.
    common->SetVibration(false);
    EXPECT_FALSE(common->Vibration());
    common->SetVibration(true);
    EXPECT_TRUE(common->Vibration());
    Basic().gifts_switch = true;
    EXPECT_EQ(1, common->GiftSwitchInt());
    Reply().login_days = 6;
    EXPECT_EQ(6, common->GetDayPassedSinceFirstLogin());
    EXPECT_TRUE(common->BindMobileStatus());
    common->ShowTips("hello");
    EXPECT_EQ(std::vector<std::string>{"hello"}, tips);
}

TEST_F(CommonGlobalTest, AnEmptyPictureAddressShowsTheDefaultHead) {
    Engine::Resources::SetRoot(BRIXEL_RESOURCES_DIR);
    // The default head is an address inside the UI packages, so these are loaded before it is
    // asked for.
    ASSERT_NE(Toolkit::Package::AddPackage("UI/A000_common"), nullptr);
    ASSERT_NE(Toolkit::Package::AddPackage("UI/A001_commonModule"), nullptr);
    const std::string head = common->GetDefaultHead();
    EXPECT_TRUE(head.starts_with("ui://")) << head;
    Toolkit::Loader loader;
    infoModel->infoData->personal.reset();
    common->GetUserHead(&loader);
    EXPECT_EQ(head, loader.Url());
    // Emptied first, since the address left by the previous call would otherwise satisfy the next
    // check.
    loader.SetUrl("");
    common->GetPlayerHead(&loader, "");
    EXPECT_EQ(head, loader.Url());
    Toolkit::Package::RemoveAllPackages();
}

}  // namespace
