// The PayPal trial with its build switch turned on: the model's numbers from the settings and the
// trial info, the button table, both countdowns, the friends list and the replies' faults. Server
// messages are dispatched as the channel would; requests are recorded instead of sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/tables/app/DormantSwitches.h"
#include "money/MoneyFixture.h"
#include "money/binders/CS610_paypalTrial/btn_cutTime.h"
#include "money/binders/CS610_paypalTrial/com_friendItem.h"
#include "money/binders/CS610_paypalTrial/com_paypalTrial.h"
#include "money/binders/CS610_paypalTrial/com_paypalTrialFriends.h"
#include "money/roads/PayPalTrialModel.h"
#include "money/screens/PayPalTrialFriendsUI.h"
#include "money/screens/PayPalTrialFriendsUICtrl.h"
#include "money/screens/PayPalTrialUI.h"
#include "money/screens/PayPalTrialUICtrl.h"
#include "native/common/CommonGlobal.h"
#include "net/protocol/Conf.h"
#include "net/protocol/S2C_friends_info.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_paypaltrial_reduce_time.h"
#include "net/session/LoginModel.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/List.h"
#include "toolkit/TextField.h"
#include "util/text/TextFormat.h"
#include "util/time/DateUtils.h"

namespace {

using ProjectApp::PayPalTrialModel;
using ProjectApp::PayPalTrialUI;
using ProjectApp::PayPalTrialUICtrl;
using ProjectApp::UICtrlMsg;
using QuorelCore::Json;
using QuorelCore::ModuleMgr;
using UI::CS610_paypalTrial::com_paypalTrial;

// Feeds the trial with server messages made from JSON and checks what the model, the controller
// and the two screens make of them. A test normally calls StartGame first, which puts the settings
// into the login data and fires Game_Start; Trial and FriendsReply then supply the numbers, and
// Open shows the screen built from them. Requests, statistics, tips and some UI messages are
// recorded, so a test can also prove that something was not sent. The parameterised fixture runs
// the button rules as a table, and the last fixture repeats the flow with the switch off.
constexpr int Hour = 3600;

// Ten hours online, an hour's threshold, five minutes between adverts, three a day, two friends.
const Json TrialConf = {
    {"ads_cooldown_time", 300},   {"ads_daily_limit", 3},  {"ads_cooling_time_threshold", 1.0},
    {"ads_reduce_time", 2.0},     {"first_redeem_usd", 5}, {"require_friends_count", 2},
    {"require_online_time", 10.0}};

// The message takes the whole way through text and back, so the protocol type's own parsing is
// tested as well. HandleBatch delivers it within this call, and a test can read the model right
// after Receive without a Run.
template <class T>
void Receive(const Json& message) {
    const std::string json = message.dump();
    auto record = std::make_shared<T>(QuorelCore::SerializeUtil::ToObject<T>(json));
    record->json = json;
    QuorelCore::WSNetDispatcher::Instance()->Dispatch(record);
    QuorelCore::WSNetDispatcher::Instance()->HandleBatch();
}

class PayPalTrialTest : public BrixelTest::MoneyFixture {
  protected:
    void SetUp() override {
        // Set before the base SetUp because the switch decides what gets set up: with it off the
        // controller has no proxy and ignores the messages.
        ProjectApp::DormantSwitches::PayPalTrialUI = SwitchOn();
        MoneyFixture::SetUp();
        ctrl = ModuleMgr::Instance()->GetUICtrl<PayPalTrialUICtrl>("PayPalTrialUICtrl");
        model =
            dynamic_cast<PayPalTrialModel*>(ModuleMgr::Instance()->GetModel("PayPalTrialModel"));
        ASSERT_NE(ctrl, nullptr);
        ASSERT_NE(model, nullptr);
        // These three messages are recorded because they are how the tests see a tip, a refresh of
        // the entry button and a request for the friends screen.
        for (uint32_t id : {UICtrlMsg::C_OpenTipsUI, UICtrlMsg::SetPayPalTrialButtonDisplay,
                            UICtrlMsg::PayPalTrialFriendsUI_Open}) {
            QuorelCore::UICtrlDispatcher::Instance()->AddListener(
                id, QuorelCore::UICtrlDispatcher::ListenerType::FromFunction(
                        [this, id](const QuorelCore::Payload& arg) {
                            uiMsgs.push_back(id);
                            // Only the tip is known to carry a string. any_cast throws on another
                            // type, so the payload of the other two ids is left alone.
                            if (id == UICtrlMsg::C_OpenTipsUI) {
                                tips.push_back(std::any_cast<std::string>(arg));
                            }
                        }));
        }
    }
    // The switch is static and outlives the fixture. It is put back only after the base has taken
    // the game down.
    void TearDown() override {
        MoneyFixture::TearDown();
        ProjectApp::DormantSwitches::PayPalTrialUI = false;
    }
    virtual bool SwitchOn() const { return true; }

    // The model's own clock, so that the tests can compare time stamps for equality.
    static int64_t Now() { return PayPalTrialModel::ServerNow(); }
    // The login reply carries these settings (none for null), then the game starts.
    void StartGame(const Json& conf) {
        auto* login =
            dynamic_cast<ProjectApp::LoginModel*>(ModuleMgr::Instance()->GetModel("LoginModel"));
        ASSERT_TRUE(login && login->loginData);
        if (!login->loginData->conf) {
            login->loginData->conf = std::make_shared<ProjectApp::Protocol::Conf>();
        }
        // A null conf clears the settings instead of leaving those of the login data in place,
        // which is how a test plays a server that has no trial.
        login->loginData->conf->paypal_trial =
            conf.is_null()
                ? nullptr
                : std::make_shared<ProjectApp::Protocol::PayPalTrialConf>(
                      QuorelCore::SerializeUtil::ToObject<ProjectApp::Protocol::PayPalTrialConf>(
                          conf.dump()));
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::Game_Start);
        Run(0.1);
    }
    static void Info(const Json& data, const std::string& err = "") {
        Receive<ProjectApp::Protocol::S2C_info>(
            Json{{"type", "S2C_info"}, {"err", err}, {"data", data}});
    }
    // valid is the online time in seconds and lastAd a server time, with 0 for no advert yet. The
    // defaults describe a player who has watched nothing and redeemed nothing.
    static void Trial(int64_t valid, int32_t ads = 0, int64_t lastAd = 0, bool got = false) {
        Info(Json{{"paypal_trial",
                   {{"is_got", got},
                    {"last_ad_time", lastAd},
                    {"today_watchad_cnt", ads},
                    {"valid_online_time", valid},
                    {"last_beat_time", 0}}}});
    }
    // Friend i is called "Friend i" and has 100 * i seconds online, so a test can tell the rows
    // apart. A count of 0 sends an empty array, which is not the same as the null list of a later
    // test.
    static void FriendsReply(int count, const std::string& err = "") {
        Json result = Json::array();
        for (int i = 0; i < count; ++i) {
            result.push_back({{"uid", "f" + std::to_string(i)},
                              {"valid_online_time", 100 * i},
                              {"icon", ""},
                              {"nick", "Friend " + std::to_string(i)}});
        }
        Receive<ProjectApp::Protocol::S2C_friends_info>(
            Json{{"type", "S2C_friends_info"},
                 {"err", err},
                 {"data", {{"status", "ok"}, {"result", result}}}});
    }
    void Open() {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::PayPalTrialUI_Open);
        Run(0.5);
    }
    PayPalTrialUI* Screen() const { return ctrl->ui(); }
    // Dereferences the screen, so a test checks Screen() for null before it uses this or the
    // helpers built on it.
    com_paypalTrial& View() const { return *Screen()->com_paypalTrial; }
    int Page() const { return View().cont_button->SelectedIndex(); }
    bool AdEnabled() const { return View().btn_watchAdCooling->Touchable(); }
    // Joins the three text fields just as they stand, without padding, so a wrong number of digits
    // shows in the comparison.
    std::string Clock() const {
        return View().text_hour->Text() + ":" + View().text_minute->Text() + ":" +
               View().text_second->Text();
    }
    // The click is dispatched straight to the object, whatever page is showing, and no time runs
    // afterwards. What a test reads next was done within the click itself.
    static void Tap(Toolkit::Object* button) {
        ASSERT_NE(button, nullptr);
        button->DispatchEvent(Toolkit::EventType::Click);
    }
    std::size_t CountHead(const std::string& head) {
        std::size_t count = 0;
        for (const std::string& text : Log().Texts()) {
            // rfind with position 0 can only match at the start, which makes this a test for the
            // prefix. The rest of the line, such as the printed settings, may vary.
            count += text.rfind(head, 0) == 0 ? 1 : 0;
        }
        return count;
    }
    int Statistics(std::string_view name) const {
        return static_cast<int>(std::count(statistics.begin(), statistics.end(), name));
    }

    PayPalTrialUICtrl* ctrl = nullptr;
    PayPalTrialModel* model = nullptr;
    std::vector<uint32_t> uiMsgs;
    std::vector<std::string> tips;
};

TEST_F(PayPalTrialTest, TheSettingsBecomeSecondsAndTheGameStartAsksForTheTrialInfo) {
    Json conf = TrialConf;
    // Half hours show that the factor is applied before the fraction is lost: 2.5 * 3600 is 9000,
    // and the threshold of 0.5 becomes 1800.
    conf["require_online_time"] = 2.5;
    conf["ads_cooling_time_threshold"] = 0.5;
    StartGame(conf);
    EXPECT_EQ(9000, model->RequireOnlineTime);
    EXPECT_EQ(1800, model->AdCanReduceTimeThreshold);
    EXPECT_EQ(300, model->AdCoolingSeconds);
    EXPECT_EQ(3, model->AdDailyLimitCount);
    // Unlike the two times above, the cut stays in hours, since the button prints it that way.
    EXPECT_FLOAT_EQ(2.0f, model->AdReduceHour);
    EXPECT_DOUBLE_EQ(5.0, model->PayPalTrialUSD);
    EXPECT_EQ(2, model->RequireFriendsCount);
    EXPECT_EQ(1u, CountHead("[ProjectApp.PayPalTrialModel] OnGameStart() conf:{"));
    const std::vector<Json> asked = SentOf("C2S_info");
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ(Json::array({"paypal_trial"}), asked[0]["data"]["fields"]);
}

TEST_F(PayPalTrialTest, TheTrialInfoSetsTheStampsFromTheServerTimeItArrivedAt) {
    StartGame(TrialConf);
    const int64_t now = Now();
    Trial(3000, 2, now - 100, true);
    EXPECT_TRUE(model->IsPayPalTrialRedeemed);
    // The end of the wait is the arrival time plus what is still missing: 36000 - 3000 leaves
    // 33000 seconds.
    EXPECT_EQ(now + 10 * Hour - 3000, model->PayPalCoolingTimeStamp);
    // The advert's cool-down counts from the last advert and not from the arrival: 100 seconds
    // have gone, so 200 remain.
    EXPECT_EQ(now - 100 + 300, model->AdCoolingTimeStamp);
    EXPECT_EQ(2, model->TodayWatchAdCount);
    EXPECT_EQ(3000, model->PlayerValidOnlineTime);
    EXPECT_EQ(0, model->CurrentCoolingCount());
    EXPECT_EQ(1, std::count(uiMsgs.begin(), uiMsgs.end(), UICtrlMsg::SetPayPalTrialButtonDisplay));
    EXPECT_EQ(1u, CountHead("[ProjectApp.PayPalTrialUICtrl] OnPayPalTrialInfoUpdate() info:{"));
    // An info without the trial part changes nothing.
    Info(Json{{"basic", nullptr}});
    EXPECT_EQ(now + 10 * Hour - 3000, model->PayPalCoolingTimeStamp);
    // Still 1, the message from the first info: an info without the trial part does not refresh
    // the button either.
    EXPECT_EQ(1, std::count(uiMsgs.begin(), uiMsgs.end(), UICtrlMsg::SetPayPalTrialButtonDisplay));
}

TEST_F(PayPalTrialTest, OnlineTimeJustCompleteCountsAsDoneAndStartsNoCountdown) {
    StartGame(TrialConf);
    // Exactly the required 36000 seconds, the edge at which the end of the wait falls on the
    // present second. That already counts as done.
    Trial(10 * Hour);
    EXPECT_EQ(Now(), model->PayPalCoolingTimeStamp);
    EXPECT_EQ(1, model->CurrentCoolingCount());
    Open();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(nullptr, Screen()->paypalTickTimer);
    // The finished clock has three hour digits, whereas a running one starts with at least two.
    EXPECT_EQ("000:00:00", Clock());
    EXPECT_EQ("( 1/1 )", View().text_requireCoolingTime->Text());
}

TEST_F(PayPalTrialTest, WithoutSettingsTheScreenShowsNothingToWaitFor) {
    StartGame(Json());
    EXPECT_EQ(0, model->RequireOnlineTime);
    EXPECT_EQ(0u, CountHead("[ProjectApp.PayPalTrialModel] OnGameStart() conf:"));
    Trial(0);
    Open();
    ASSERT_NE(Screen(), nullptr);
    // Without settings both requirements are zero, and zero seconds and zero friends meet them, so
    // the page to get appears at once.
    EXPECT_EQ(com_paypalTrial::Cont_button_get, Page());
    EXPECT_EQ("( 0/0 )", View().text_requireFriendsCount->Text());
    const ProjectApp::CommonGlobal* global = ProjectApp::CommonGlobal::Instance();
    EXPECT_EQ(global->Symol() + " 0.00", View().text_redeemUSD->Text());
}

TEST_F(PayPalTrialTest, TheScreenShowsTheAmountTheCutAndBothProgressTexts) {
    StartGame(TrialConf);
    Trial(Hour);
    FriendsReply(1);
    Open();
    ASSERT_NE(Screen(), nullptr);
    const ProjectApp::CommonGlobal* global = ProjectApp::CommonGlobal::Instance();
    // The 5 dollars of the settings are multiplied by the local rate and shown with two decimals
    // behind the currency sign.
    EXPECT_EQ(global->Symol() + " " + QuorelCore::TextFormat::Of("{0:F2}", global->UseRate() * 5),
              View().text_redeemUSD->Text());
    EXPECT_EQ("-2H Time", View().btn_watchAdCooling->text_buttonReduce->Text());
    // This text counts finished waits and not hours: one hour out of ten still gives 0 of 1.
    EXPECT_EQ("( 0/1 )", View().text_requireCoolingTime->Text());
    EXPECT_EQ("( 1/2 )", View().text_requireFriendsCount->Text());
    // The second reply arrives while the screen is open, and the text follows without another
    // opening.
    FriendsReply(2);
    EXPECT_EQ("( 2/2 )", View().text_requireFriendsCount->Text());
}

// One row of the button table: what the server reports, and the page and advert button that must
// come of it. valid is in seconds, and friends is set against the two that TrialConf requires.
struct ButtonCase {
    const char* name;
    int64_t valid;
    int32_t ads;
    // The last advert, seconds before now; none when negative.
    int64_t adAgo;
    int friends;
    bool got;
    int page;
    bool adEnabled;
};

// Found by googletest through the argument's type; a failing case then prints its name instead of
// the bytes of the struct.
void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class PayPalTrialButtonTest : public PayPalTrialTest,
                              public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PayPalTrialButtonTest, TheButtonPageFollowsTheRulesInTheirOrder) {
    const ButtonCase& c = GetParam();
    StartGame(TrialConf);
    // A negative adAgo becomes a last advert time of 0, meaning none. Otherwise it is counted back
    // from now, so 100 gives a cool-down with 200 seconds left.
    Trial(c.valid, c.ads, c.adAgo < 0 ? 0 : Now() - c.adAgo, c.got);
    FriendsReply(c.friends);
    Open();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(c.page, Page());
    EXPECT_EQ(c.adEnabled, AdEnabled());
    // Grey and touchable must be opposites in each case, even where the page itself is not the
    // grey one.
    EXPECT_EQ(!c.adEnabled, View().btn_watchAdCooling->Grayed());
}

// The edges lie a second apart. An advert 300 seconds ago ends its cool-down this second and is
// still grey; at 301 it is free. With nine hours online 3600 seconds are left, which equals the
// threshold and disables the button, while 3601 enables it. A finished wait goes before the advert
// rules: one friend of two gives noReached, two give get. The redeemed flag does not change the
// page.
INSTANTIATE_TEST_SUITE_P(
    Table, PayPalTrialButtonTest,
    ::testing::Values(ButtonCase{"AdvertReady", 0, 0, -1, 0, false,
                                 com_paypalTrial::Cont_button_2hTime, true},
                      ButtonCase{"CoolDownRunning", 0, 1, 100, 0, false,
                                 com_paypalTrial::Cont_button_2hTimeGray, false},
                      ButtonCase{"CoolDownEndingNow", 0, 1, 300, 0, false,
                                 com_paypalTrial::Cont_button_2hTimeGray, false},
                      ButtonCase{"CoolDownOverASecondAgo", 0, 1, 301, 0, false,
                                 com_paypalTrial::Cont_button_2hTime, true},
                      ButtonCase{"LeftTimeAtTheThreshold", 9 * Hour, 0, -1, 0, false,
                                 com_paypalTrial::Cont_button_2hTime, false},
                      ButtonCase{"LeftTimeASecondAboveTheThreshold", 9 * Hour - 1, 0, -1, 0, false,
                                 com_paypalTrial::Cont_button_2hTime, true},
                      ButtonCase{"DailyLimitUsed", 0, 3, -1, 0, false,
                                 com_paypalTrial::Cont_button_2hTime, false},
                      ButtonCase{"OnlineDoneFriendsMissing", 10 * Hour, 0, -1, 1, false,
                                 com_paypalTrial::Cont_button_noReached, false},
                      ButtonCase{"OnlineDoneFriendsEnough", 10 * Hour + 5, 0, -1, 2, false,
                                 com_paypalTrial::Cont_button_get, false},
                      ButtonCase{"RedeemedChangesNothing", 0, 0, -1, 0, true,
                                 com_paypalTrial::Cont_button_2hTime, true}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

TEST_F(PayPalTrialTest, AnAdvertCoolDownEndingNowFreesTheButtonASecondLater) {
    StartGame(TrialConf);
    // The end of the cool-down is exactly now, which still counts as running. The timer must
    // therefore start, free the button on its first tick and then remove itself.
    Trial(0, 1, Now() - 300);
    Open();
    ASSERT_NE(Screen(), nullptr);
    ASSERT_EQ(com_paypalTrial::Cont_button_2hTimeGray, Page());
    EXPECT_NE(nullptr, Screen()->adTickTimer);
    Run(1.0);
    EXPECT_EQ(com_paypalTrial::Cont_button_2hTime, Page());
    EXPECT_TRUE(AdEnabled());
    EXPECT_EQ(nullptr, Screen()->adTickTimer);
}

TEST_F(PayPalTrialTest, TheAdvertCountdownShowsMinutesAndSecondsEverySecond) {
    StartGame(TrialConf);
    Trial(0, 1, Now() - 100);
    Open();
    ASSERT_NE(Screen(), nullptr);
    Run(1.0);
    // Read after the Run, so the expected text is worked out from the same second that the screen
    // last showed.
    const int64_t left = model->AdCoolingTimeStamp - Now();
    EXPECT_EQ(QuorelCore::DateUtils::GetTimeDiffMinuteAndSecond(left),
              View().text_adCoolingTime->Text());
    EXPECT_EQ(std::string(left / 60 < 10 ? "0" : "") + std::to_string(left / 60),
              View().text_adCoolingTime->Text().substr(0, 2));
}

TEST_F(PayPalTrialTest, TheOnlineCountdownShowsHoursMinutesAndSecondsAndEndsOnThePageToGet) {
    StartGame(TrialConf);
    // 3725 seconds are left, or 01:02:05, so hours, minutes and seconds all have a value of their
    // own.
    Trial(10 * Hour - 3725);
    // Both friends are there from the start. Otherwise the countdown would end on noReached and
    // not on the page to get.
    FriendsReply(2);
    Open();
    ASSERT_NE(Screen(), nullptr);
    const int64_t left = model->PayPalCoolingTimeStamp - Now();
    // Opening the screen takes some time, so a little may be gone from the 3725 seconds. The texts
    // are compared with the time left now and not with a fixed string.
    ASSERT_GT(left, 3700);
    EXPECT_EQ(PayPalTrialUI::GetTimeDiffHour(left), Clock());
    Run(1.0);
    EXPECT_EQ(PayPalTrialUI::GetTimeDiffHour(left - 1), Clock());
    // Run to the end: the countdown stops, the texts show zeros and the page to get.
    RunFor(0);
    // A second was already run since left was read, so this goes past the end and also shows that
    // the clock stays at zero.
    Run(static_cast<double>(left));
    EXPECT_EQ(nullptr, Screen()->paypalTickTimer);
    EXPECT_EQ("000:00:00", Clock());
    EXPECT_EQ(com_paypalTrial::Cont_button_get, Page());
}

TEST_F(PayPalTrialTest, TheHourTextHasAtLeastTwoDigitsAndNeverGoesBelowZero) {
    struct Case {
        int64_t diff;
        const char* text;
    };
    // 3725 is 1 * 3600 + 2 * 60 + 5. A hundred hours keep all three digits instead of wrapping
    // into days, and a time already past is held at zero.
    for (const Case c : {Case{3725, "01:02:05"}, Case{100 * Hour, "100:00:00"},
                         Case{59, "00:00:59"}, Case{0, "00:00:00"}, Case{-5, "00:00:00"}}) {
        EXPECT_EQ(c.text, PayPalTrialUI::GetTimeDiffHour(c.diff)) << c.diff;
    }
}

TEST_F(PayPalTrialTest, AHundredHourCountdownShowsAllThreeHourDigits) {
    Json conf = TrialConf;
    conf["require_online_time"] = 100.0;
    StartGame(conf);
    Trial(0);
    Open();
    ASSERT_NE(Screen(), nullptr);
    // 100 hours need a third digit and 99 do not, so the first tick also changes the length of the
    // hour text.
    EXPECT_EQ("100:00:00", Clock());
    Run(1.0);
    EXPECT_EQ("99:59:59", Clock());
}

TEST_F(PayPalTrialTest, OpeningTwiceCountsTwiceAndAsksTwiceButKeepsOneScreen) {
    StartGame(TrialConf);
    // The invite part of an info fills the controller's friends list before any screen is open.
    // Those uids are what each opening asks about.
    Info(Json{{"invite", {{"code", "X"}, {"count", 2}, {"friends", {"u1", "u2"}}}}});
    EXPECT_EQ((std::vector<std::string>{"u1", "u2"}), ctrl->friends);
    Open();
    PayPalTrialUI* first = Screen();
    ASSERT_NE(first, nullptr);
    Open();
    EXPECT_EQ(first, Screen());
    // Counted for each open request and not for each screen, and the same goes for the friends
    // request below.
    EXPECT_EQ(2, Statistics("paypaltrial_entry_click"));
    const std::vector<Json> asked = SentOf("C2S_friends_info");
    ASSERT_EQ(2u, asked.size());
    EXPECT_EQ(Json::array({"u1", "u2"}), asked[1]["data"]["uids"]);
}

TEST_F(PayPalTrialTest, WithTheGiftSwitchOffAnOpenRequestDoesNothing) {
    StartGame(TrialConf);
    // With a friend invited, an accepted opening would send a friends request. Its absence below
    // therefore comes from the gift switch and not from an empty list.
    Info(Json{{"invite", {{"code", "X"}, {"count", 1}, {"friends", {"u1"}}}}});
    info->basic().gifts_switch = false;
    Open();
    EXPECT_EQ(nullptr, Screen());
    EXPECT_EQ(0, Statistics("paypaltrial_entry_click"));
    EXPECT_TRUE(SentOf("C2S_friends_info").empty());
}

TEST_F(PayPalTrialTest, WithoutInvitedFriendsNoFriendsRequestGoesOut) {
    StartGame(TrialConf);
    Open();
    ASSERT_NE(Screen(), nullptr);
    // The friends list is empty, so the controller asks nothing, although the screen itself opens
    // as usual.
    EXPECT_TRUE(SentOf("C2S_friends_info").empty());
}

TEST_F(PayPalTrialTest, TheButtonsSendTheirStatisticsAndCloseCloses) {
    StartGame(TrialConf);
    Trial(0);
    Open();
    ASSERT_NE(Screen(), nullptr);
    Tap(View().btn_get);
    Tap(View().btn_watchAdCooling);
    Tap(View().btn_whatsapp);
    EXPECT_EQ(1, Statistics("paypaltrial_redeem"));
    EXPECT_EQ(1, Statistics("paypaltrial_ad_click"));
    EXPECT_EQ(1, Statistics("paypaltrial_share"));
    // The advert button only reports its statistic. The cut is requested by OnWatchVideoFinish,
    // once an advert has really been watched.
    EXPECT_TRUE(SentOf("C2S_paypaltrial_reduce_time").empty()) << "the buttons ask nothing";
    Tap(View().btn_close);
    Run(0.5);
    EXPECT_EQ(nullptr, Screen());
}

TEST_F(PayPalTrialTest, TheFriendsButtonWithoutFriendsShowsATip) {
    StartGame(TrialConf);
    Open();
    ASSERT_NE(Screen(), nullptr);
    Tap(View().btn_friendList);
    EXPECT_EQ(std::vector<std::string>{"You haven't invited friends yet."}, tips);
    // The tip replaces the friends screen: the message to open it is not sent at all.
    EXPECT_EQ(0, std::count(uiMsgs.begin(), uiMsgs.end(), UICtrlMsg::PayPalTrialFriendsUI_Open));
}

TEST_F(PayPalTrialTest, TheFriendsScreenListsTheFriendsAndWakingOneUpOnlyMarksItsRow) {
    StartGame(TrialConf);
    FriendsReply(3);
    EXPECT_EQ(1u, CountHead("[ProjectApp.PayPalTrialUICtrl] OnFriendInfoRespond() friends:["));
    ASSERT_EQ(3u, model->FriendInfos->size());
    // The reply's nick becomes userName and its valid_online_time becomes validOnlineTime; friend
    // 1 was made with 100 * 1 seconds.
    EXPECT_EQ("Friend 1", (*model->FriendInfos)[1].userName);
    EXPECT_EQ(100, (*model->FriendInfos)[1].validOnlineTime);
    Open();
    ASSERT_NE(Screen(), nullptr);
    Tap(View().btn_friendList);
    Run(0.5);
    auto* friendsCtrl = ModuleMgr::Instance()->GetUICtrl<ProjectApp::PayPalTrialFriendsUICtrl>(
        "PayPalTrialFriendsUICtrl");
    ASSERT_NE(friendsCtrl->ui(), nullptr);
    Toolkit::List* list = friendsCtrl->ui()->com_paypalTrialFriends->list_friends;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(3, list->NumItems());
    auto* row = dynamic_cast<UI::CS610_paypalTrial::com_friendItem*>(list->GetChildAt(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ("Friend 0", row->text_userName->Text());
    // Remembered so that waking a friend up can be shown to stay local: the tip and the row's mark
    // change, but no request goes out.
    const std::size_t sentBefore = Sent().size();
    Tap(row->btn_Inviting);
    EXPECT_EQ(std::vector<std::string>{"Wake Up Success"}, tips);
    EXPECT_EQ(UI::CS610_paypalTrial::com_friendItem::Cont_invit_invited,
              row->cont_invit->SelectedIndex());
    EXPECT_EQ(sentBefore, Sent().size());
    Tap(friendsCtrl->ui()->com_paypalTrialFriends->btn_close);
    Run(0.5);
    EXPECT_EQ(nullptr, friendsCtrl->ui());
}

TEST_F(PayPalTrialTest, AWatchedAdvertAsksForTheCutAndStartsTheCoolDownAtOnce) {
    StartGame(TrialConf);
    // An advert that was not finished neither counts as a success nor asks the server for the cut.
    ctrl->OnWatchVideoFinish(false);
    EXPECT_TRUE(SentOf("C2S_paypaltrial_reduce_time").empty());
    EXPECT_EQ(0, Statistics("paypaltrial_ad_success"));
    ctrl->OnWatchVideoFinish(true);
    EXPECT_EQ(1, Statistics("paypaltrial_ad_success"));
    const std::vector<Json> asked = SentOf("C2S_paypaltrial_reduce_time");
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ(Json::object(), asked[0]["data"]);
    // No reply has come yet. The client sets the cool-down itself from the settings, so the button
    // is blocked even while the server's answer is on its way.
    EXPECT_EQ(Now() + 300, model->AdCoolingTimeStamp);
}

TEST_F(PayPalTrialTest, OnlyAnAcceptedCutRefreshesTheOpenScreen) {
    StartGame(TrialConf);
    Trial(0);
    Open();
    ASSERT_NE(Screen(), nullptr);
    // The model is changed behind the screen's back, so the button's text turns into a marker: it
    // stays at 2H until something refreshes the screen and then reads 3H.
    model->AdReduceHour = 3;
    const auto reply = [](int status) {
        Receive<ProjectApp::Protocol::S2C_paypaltrial_reduce_time>(Json{
            {"type", "S2C_paypaltrial_reduce_time"}, {"err", ""}, {"data", {{"status", status}}}});
    };
    // Status 0 is the accepted cut. With any of the refresh done for status 2 as well, the text
    // would already show 3H here.
    reply(2);
    EXPECT_EQ("-2H Time", View().btn_watchAdCooling->text_buttonReduce->Text());
    reply(0);
    EXPECT_EQ("-3H Time", View().btn_watchAdCooling->text_buttonReduce->Text());
}

TEST_F(PayPalTrialTest, RepliesWithAnErrorOrWithoutDataChangeNothing) {
    StartGame(TrialConf);
    Trial(3000, 1);
    FriendsReply(2);
    Open();
    ASSERT_NE(Screen(), nullptr);
    const int64_t stamp = model->PayPalCoolingTimeStamp;
    // The refused message carries data that would change the flag, the online time and the
    // friends. All of it has to be ignored because the error text is not empty.
    Info(Json{{"paypal_trial", {{"is_got", true}, {"valid_online_time", 1}}},
              {"invite", {{"friends", {"u9"}}}}},
         "SERVER BUSY");
    FriendsReply(0, "SERVER BUSY");
    // The same marker as in the test before: a refresh caused by one of the faulty replies would
    // turn the button's text into 3H.
    model->AdReduceHour = 3;
    Receive<ProjectApp::Protocol::S2C_paypaltrial_reduce_time>(
        Json{{"type", "S2C_paypaltrial_reduce_time"}, {"err", "LIMIT"}, {"data", {{"status", 0}}}});
    for (const char* type : {"S2C_info", "S2C_friends_info", "S2C_paypaltrial_reduce_time"}) {
        // The opposite fault: no error text, but no data either. Each handler has to check for the
        // null before it reads a field.
        const Json bare{{"type", type}, {"err", ""}, {"data", nullptr}};
        if (std::string_view(type) == "S2C_info") {
            Receive<ProjectApp::Protocol::S2C_info>(bare);
        } else if (std::string_view(type) == "S2C_friends_info") {
            Receive<ProjectApp::Protocol::S2C_friends_info>(bare);
        } else {
            Receive<ProjectApp::Protocol::S2C_paypaltrial_reduce_time>(bare);
        }
    }
    EXPECT_FALSE(model->IsPayPalTrialRedeemed);
    EXPECT_EQ(3000, model->PlayerValidOnlineTime);
    EXPECT_EQ(stamp, model->PayPalCoolingTimeStamp);
    EXPECT_TRUE(ctrl->friends.empty());
    // The refused reply had an empty list, so the two friends still being here shows that it was
    // not taken over.
    EXPECT_EQ(2u, model->FriendInfos->size());
    EXPECT_EQ("-2H Time", View().btn_watchAdCooling->text_buttonReduce->Text());
    EXPECT_NE(nullptr, Screen());
}

TEST_F(PayPalTrialTest, AFriendsReplyWithoutAListEmptiesIt) {
    StartGame(TrialConf);
    FriendsReply(2);
    Receive<ProjectApp::Protocol::S2C_friends_info>(
        Json{{"type", "S2C_friends_info"},
             {"err", ""},
             {"data", {{"status", "ok"}, {"result", nullptr}}}});
    // A null result in an accepted reply replaces the two friends with an empty list and not with
    // a null one, so the count can still be read.
    ASSERT_NE(model->FriendInfos, nullptr);
    EXPECT_EQ(0, model->CurrentFriendsCount());
}

// The build as it ships: the switch off.
class PayPalTrialSwitchOffTest : public PayPalTrialTest {
  protected:
    bool SwitchOn() const override { return false; }
};

TEST_F(PayPalTrialSwitchOffTest, NothingListensOrOpensButTheModelStillReadsItsSettings) {
    StartGame(TrialConf);
    // Reading the settings does not depend on the switch, but the request for the trial info that
    // normally follows the game start does.
    EXPECT_EQ(10 * Hour, model->RequireOnlineTime);
    EXPECT_TRUE(SentOf("C2S_info").empty());
    Info(Json{{"invite", {{"friends", {"u1"}}}}});
    Trial(3000);
    FriendsReply(2);
    EXPECT_TRUE(ctrl->friends.empty());
    EXPECT_EQ(0, model->PlayerValidOnlineTime);
    // Null and not empty, because no friends reply has been handled; with the switch on, the same
    // reply would fill the list.
    EXPECT_EQ(nullptr, model->FriendInfos);
    EXPECT_EQ(nullptr, ctrl->proxy);
    Open();
    // The friends screen has an open message of its own, so it is tried directly and not through
    // the trial screen, which did not open.
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::PayPalTrialFriendsUI_Open);
    Run(0.5);
    EXPECT_EQ(nullptr, Screen());
    EXPECT_EQ(nullptr,
              ModuleMgr::Instance()
                  ->GetUICtrl<ProjectApp::PayPalTrialFriendsUICtrl>("PayPalTrialFriendsUICtrl")
                  ->ui());
    EXPECT_EQ(0, Statistics("paypaltrial_entry_click"));
}

}  // namespace
