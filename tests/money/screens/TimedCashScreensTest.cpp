// The timed cash mode's four screens in the started game: their texts and pages, the phone
// check, the binding, the payout started from the phone screen and the forfeit window. Every
// request is recorded instead of sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "core/time/DateTimeMgr.h"
#include "data/tables/app/LanguageCtrl.h"
#include "data/tables/money/MMPaypalConstVOStatic.h"
#include "money/MoneyFixture.h"
#include "money/binders/MM511_PaypalByTimer/btn_payple.h"
#include "money/binders/MM511_PaypalByTimer/com_emailDesc.h"
#include "money/binders/MM511_PaypalByTimer/com_paypal.h"
#include "money/binders/MM511_PaypalByTimer/com_paypalByTimer.h"
#include "money/binders/MM511_PaypalByTimer/com_paypalinputEmail.h"
#include "money/binders/MM511_PaypalByTimer/com_paypleRedeem.h"
#include "money/binders/MM511_PaypalByTimer/video_Slider.h"
#include "money/model/MMCtrl.h"
#include "money/screens/EmailDescUI.h"
#include "money/screens/EmailDescUICtrl.h"
#include "money/screens/PaypalByTimerUI.h"
#include "money/screens/PaypalByTimerUICtrl.h"
#include "money/screens/PaypalinputEmailUI.h"
#include "money/screens/PaypalinputEmailUICtrl.h"
#include "money/screens/VideoByRedeemUI.h"
#include "money/screens/VideoByRedeemUICtrl.h"
#include "native/Channel.h"
#include "net/protocol/S2C_redeem_spec_coin.h"
#include "presentation/ui/MM304_commonWindow/com_commonWindow.h"
#include "presentation/windows/CommonWindowUI.h"
#include "presentation/windows/CommonWindowUICtrl.h"
#include "support/RecordingChannel.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/TextField.h"
#include "toolkit/TextInput.h"
#include "util/text/StringUtil.h"

namespace {

using ProjectApp::PreferencesField;
using ProjectApp::UICtrlMsg;
using QuorelCore::ModuleMgr;

// Seconds in a day. The period clock and the video phase clock both count in seconds.
constexpr int32_t Day = 86400;

// Keeps toast texts in a list, so a test can compare the exact messages and how many there were.
// Everything else is recorded by the base channel.
class ToastChannel : public BrixelTest::RecordingChannel {
  public:
    ToastChannel(std::vector<std::string>& sent, std::vector<std::string>& toasts)
        : RecordingChannel(sent), m_toasts(toasts) {}
    void toast(std::string_view text) override { m_toasts.push_back(std::string(text)); }

  private:
    // Refers to the fixture's own list, which lets a test read and clear it while the channel is
    // installed.
    std::vector<std::string>& m_toasts;
};

// Screens are driven through dispatcher messages and button clicks, and are checked through their
// bound controls. Server replies are made by hand with Reply, so a test decides when a payout
// succeeds and can look at the state before that.
class TimedCashScreensTest : public BrixelTest::MoneyFixture {
  protected:
    void SetUp() override {
        MoneyFixture::SetUp();
        QuorelCore::Channel::Init(std::make_shared<ToastChannel>(statistics, toasts));
        // Fixed settings the expected values are built on: the period lasts 2 days (172800
        // seconds), the video task needs 800 videos, and the video phase lasts 8 days (691200
        // seconds).
        ProjectApp::Data::MMPaypalConstVOStatic::ActiveTime = 2;
        ProjectApp::Data::MMPaypalConstVOStatic::taskVideoCount = 800;
        ProjectApp::Data::MMPaypalConstVOStatic::paypalRedeemTime = 8;
        // These messages are recorded in the order they are dispatched, which lets tests check
        // both how often one was sent and which came first.
        for (uint32_t id :
             {UICtrlMsg::SetLayer, UICtrlMsg::PlayTitleAnim, UICtrlMsg::PaypalByTimerUI_Close,
              UICtrlMsg::PaypalinputEmailUI_Close, UICtrlMsg::PaypalinputUpdateState,
              UICtrlMsg::PaypleRedeemUI_Open, UICtrlMsg::EmailDescUI_Open}) {
            // The id is captured by value because the loop variable changes with each round. The
            // payload is not recorded.
            QuorelCore::UICtrlDispatcher::Instance()->AddListener(
                id, QuorelCore::UICtrlDispatcher::ListenerType::FromFunction(
                        [this, id](const std::any&) { ids.push_back(id); }));
        }
        // Drops whatever the start of the game sent, so a test sees its own requests.
        Sent().clear();
    }

    template <class C>
    static C* UICtrl(const char* name) {
        return ModuleMgr::Instance()->GetUICtrl<C>(name);
    }
    // Null while the screen is closed, as with the other screen getters; the tests use this to
    // check that a screen opened or closed.
    static ProjectApp::PaypalByTimerUI* TimerScreen() {
        return UICtrl<ProjectApp::PaypalByTimerUICtrl>("PaypalByTimerUICtrl")->ui();
    }
    static ProjectApp::PaypalinputEmailUI* PhoneScreen() {
        return UICtrl<ProjectApp::PaypalinputEmailUICtrl>("PaypalinputEmailUICtrl")->ui();
    }
    static ProjectApp::EmailDescUI* BoundScreen() {
        return UICtrl<ProjectApp::EmailDescUICtrl>("EmailDescUICtrl")->ui();
    }
    static ProjectApp::VideoByRedeemUI* VideoScreen() {
        return UICtrl<ProjectApp::VideoByRedeemUICtrl>("VideoByRedeemUICtrl")->ui();
    }
    static ProjectApp::CommonWindowUI* Window() {
        return UICtrl<ProjectApp::CommonWindowUICtrl>("CommonWindowUICtrl")->ui();
    }
    static std::string Lang(std::string_view key) {
        return ProjectApp::LanguageCtrl::Instance()->Get(key);
    }
    // Also used for close and refresh messages. The half second of running lets the screen finish
    // reacting before the caller checks it.
    void Open(uint32_t id, const QuorelCore::Payload& payload = {}) {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(id, payload);
        Run(0.5);
    }
    void Tap(Toolkit::Button* button) {
        ASSERT_NE(button, nullptr);
        button->DispatchEvent(Toolkit::EventType::Click);
        Run(0.5);
    }
    // Needs the phone screen to be open. Both fields are set because the check compares them.
    void Type(const std::string& first, const std::string& second) {
        ASSERT_NE(PhoneScreen(), nullptr);
        PhoneScreen()->ui->intputEmailText->SetText(first);
        PhoneScreen()->ui->intputEmailTextAgain->SetText(second);
    }
    // Enrolled; with `over` the period has ended.
    void Enrolled(bool over, const std::string& number) {
        prefs->Set(PreferencesField::isOpenThisModel, 1);
        // With the 2-day period, 2 * 86400 = 172800 puts the clock exactly at the end, while 100
        // leaves 172700 seconds.
        prefs->Set(PreferencesField::newTime, over ? 2 * Day : 100);
        prefs->Set(PreferencesField::paypalEmail, number);
        // The flag has to agree with the number: it is set only when a number is given.
        prefs->Set(PreferencesField::isInputEmail, !number.empty());
        SetBalance(3.5f);
    }
    // Plays the server's payout answer; an empty err means success. The err text goes into the
    // JSON unescaped, so it must not contain quotes or backslashes.
    static void Reply(std::string_view err) {
        const std::string json = std::string(R"({"type":"S2C_redeem_spec_coin","err":")") +
                                 std::string(err) + R"(","data":null})";
        auto message = std::make_shared<ProjectApp::Protocol::S2C_redeem_spec_coin>(
            QuorelCore::SerializeUtil::ToObject<ProjectApp::Protocol::S2C_redeem_spec_coin>(json));
        message->json = json;
        // HandleBatch follows directly, so the reply is worked through here instead of waiting for
        // a later frame.
        QuorelCore::WSNetDispatcher::Instance()->Dispatch(message);
        QuorelCore::WSNetDispatcher::Instance()->HandleBatch();
    }
    // Counts from SetUp on, since the list is not cleared between the steps of a test.
    int Count(uint32_t id) const {
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }

    std::vector<std::string> statistics;
    std::vector<std::string> toasts;
    std::vector<uint32_t> ids;
};

TEST_F(TimedCashScreensTest, TheTimedCashScreenShowsTheCountdownBalanceAndBoundNumber) {
    Enrolled(false, "");
    Open(UICtrlMsg::PaypalByTimerUI_Open);
    ProjectApp::PaypalByTimerUI* screen = TimerScreen();
    ASSERT_NE(screen, nullptr);
    const auto* ui = screen->ui;
    // Read after opening because opening itself moves the clock. Starting at 100, one counted
    // second leaves 172800 - 101 = 172699 seconds.
    const int64_t left = 2 * Day - prefs->newTime();
    EXPECT_EQ(ui->inputTimerText->Text(), QuorelCore::DateTimeMgr::GetIntervalHMSTextEn(left));
    EXPECT_EQ(ui->btn_playple->com_payple->paypalValue->Text(), ProjectApp::MMCtrl::GetString(3.5));
    EXPECT_EQ(ui->descInfo->Text(),
              QuorelCore::StringUtil::Format(Lang(ProjectApp::PaypalByTimerUI::DescKey), 2));
    // Page 0 is shown without a bound number, page 1 with one.
    EXPECT_EQ(ui->IsInputEmail->SelectedIndex(), 0);

    // A second open request keeps the open screen.
    Open(UICtrlMsg::PaypalByTimerUI_Open);
    // The same pointer means the screen was not built again, so the ui pointer taken above stays
    // usable below.
    EXPECT_EQ(TimerScreen(), screen);

    // A bound number shows on the refresh.
    prefs->Set(PreferencesField::paypalEmail, "0812345");
    prefs->Set(PreferencesField::isInputEmail, true);
    Open(UICtrlMsg::PaypalinputUpdateState);
    EXPECT_EQ(ui->IsInputEmail->SelectedIndex(), 1);
    EXPECT_EQ(ui->emaiShow->Text(), Lang("Bind account") + ": 0812345");

    Open(UICtrlMsg::PaypalByTimerUI_Close);
    EXPECT_EQ(TimerScreen(), nullptr);
}

TEST_F(TimedCashScreensTest, OpeningTheTimedCashOrVideoScreenCountsOneSecondOfThePeriod) {
    for (uint32_t id : {UICtrlMsg::PaypalByTimerUI_Open, UICtrlMsg::VideoByRedeemUI_Open}) {
        Enrolled(false, "");
        const int32_t before = prefs->newTime();
        // Dispatched directly with a very short run, because the half second in Open would leave
        // more room for the game's own tick.
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(id);
        Run(0.05);
        // The game's own one-second tick may fall inside the run as well.
        EXPECT_GE(prefs->newTime(), before + 1) << id;
        // From 100, the opening gives 101, and one tick during the run gives 102. Anything higher
        // would mean the opening counted more than once.
        EXPECT_LE(prefs->newTime(), before + 2) << id;
        // Relies on each screen's close message having the id right after its open message.
        // Closing here lets the next round start without the screen.
        Open(id + 1);
    }
}

TEST_F(TimedCashScreensTest, ThePhoneCheckRefusesWithOneToastAndKeepsTheScreen) {
    struct Case {
        const char* first;
        const char* second;
        std::string_view toast;
    };
    const Case cases[] = {
        {"", "0812", "PHONE IS BLANK"},          {"0812", "", "PHONE IS BLANK"},
        {"a@b.co", "a@b.co", "PHONE NOT RIGHT"}, {"   ", "   ", "PHONE NOT RIGHT"},
        {"a@b.co", "0812", "PHONE NOT EQUAL"},   {"0812", "0812 ", "PHONE NOT EQUAL"},
        {"0812", "0813", "PHONE NOT EQUAL"},
    };
    Enrolled(false, "");
    Open(UICtrlMsg::PaypalinputEmailUI_Open);
    for (const Case& c : cases) {
        // Cleared for each case, so the comparison below also proves that exactly one toast was
        // shown.
        toasts.clear();
        Type(c.first, c.second);
        Tap(PhoneScreen()->ui->btn_ok);
        EXPECT_EQ(toasts, std::vector<std::string>{Lang(c.toast)}) << c.first << "|" << c.second;
        ASSERT_NE(PhoneScreen(), nullptr) << c.first << "|" << c.second;
        // A refusal leaves the typed text in place and stores neither the number nor its flag.
        EXPECT_EQ(PhoneScreen()->ui->intputEmailText->Text(), c.first);
        EXPECT_TRUE(prefs->paypalEmail().empty());
        EXPECT_FALSE(prefs->isInputEmail());
    }
}

TEST_F(TimedCashScreensTest, BindingDuringThePeriodSavesTheNumberAndShowsItWithoutARequest) {
    Enrolled(false, "");
    Open(UICtrlMsg::PaypalByTimerUI_Open);
    Tap(TimerScreen()->ui->btn_enterInput);
    ASSERT_NE(PhoneScreen(), nullptr);
    // Opened during the period, the screen only binds a number; with this flag set, confirming
    // would start the payout.
    EXPECT_FALSE(PhoneScreen()->isOver3day);
    Sent().clear();
    Type("081234567890", "081234567890");
    Tap(PhoneScreen()->ui->btn_ok);
    EXPECT_EQ(prefs->paypalEmail(), "081234567890");
    EXPECT_TRUE(prefs->isInputEmail());
    EXPECT_TRUE(SentOf("C2S_redeem_spec_coin").empty());
    EXPECT_FALSE(SentOf("C2S_update_pref").empty() && SentOf("C2S_save").empty() && Sent().empty())
        << "the preferences go out at once";
    EXPECT_EQ(PhoneScreen(), nullptr);
    ASSERT_NE(BoundScreen(), nullptr);
    // Page 0 shows the number just bound. The page for a finished payout is 1.
    EXPECT_EQ(BoundScreen()->ui->isInputEmail->SelectedIndex(), 0);
    EXPECT_EQ(BoundScreen()->ui->emailValue->Text(), "081234567890");
    // The layer is lifted only when the mode ends, so binding during the period must not send this
    // message. The title animation below follows the same rule.
    EXPECT_EQ(Count(UICtrlMsg::SetLayer), 0);

    // Closing the bound-number screen refreshes the timed-cash screen, which stays open.
    Tap(BoundScreen()->ui->btn_close);
    EXPECT_EQ(BoundScreen(), nullptr);
    ASSERT_NE(TimerScreen(), nullptr);
    EXPECT_EQ(TimerScreen()->ui->IsInputEmail->SelectedIndex(), 1);
    EXPECT_EQ(TimerScreen()->ui->emaiShow->Text(), Lang("Bind account") + ": 081234567890");
    EXPECT_EQ(Count(UICtrlMsg::PlayTitleAnim), 0);
}

// Follows the payout in two stages. Confirming sends one request and closes the phone screen, but
// the bound-number screen must wait for the success reply. Closing that screen then ends the mode.
TEST_F(TimedCashScreensTest, AtThePeriodsEndTheNumberStartsOnePayoutAndTheSuccessEndsTheMode) {
    Enrolled(true, "");
    ProjectApp::MMCtrl::Instance()->Redeem();
    Run(0.5);
    ASSERT_NE(PhoneScreen(), nullptr);
    EXPECT_TRUE(PhoneScreen()->isOver3day);
    EXPECT_EQ(PhoneScreen()->ui->isAuto->SelectedIndex(), 1);
    Sent().clear();
    Type("0812", "0812");
    Tap(PhoneScreen()->ui->btn_ok);
    const auto payouts = SentOf("C2S_redeem_spec_coin");
    ASSERT_EQ(payouts.size(), 1u);
    // The whole balance of 3.5 set by Enrolled is requested, together with the number just typed.
    EXPECT_FLOAT_EQ(payouts[0]["data"]["amount"].get<float>(), 3.5f);
    EXPECT_EQ(payouts[0]["data"]["mobile"], "0812");
    EXPECT_EQ(PhoneScreen(), nullptr);
    EXPECT_EQ(BoundScreen(), nullptr) << "the bound-number screen waits for the server";

    // The balance is emptied before the reply is played, standing for the server having taken the
    // money by the time it reports success.
    SetBalance(0.0f);
    Reply("");
    Run(0.5);
    ASSERT_NE(BoundScreen(), nullptr);
    EXPECT_EQ(BoundScreen()->ui->isInputEmail->SelectedIndex(), 1);
    EXPECT_EQ(Count(UICtrlMsg::SetLayer), 1);
    Tap(BoundScreen()->ui->btn_close);
    EXPECT_EQ(BoundScreen(), nullptr);
    EXPECT_EQ(Count(UICtrlMsg::PlayTitleAnim), 1);
    // Ending the mode also closes the timed-cash screen, although this test never opened it.
    EXPECT_EQ(Count(UICtrlMsg::PaypalByTimerUI_Close), 1);
    // A lower bound, because the phone screen may be told to close on confirming as well as at the
    // end.
    EXPECT_GE(Count(UICtrlMsg::PaypalinputEmailUI_Close), 1);
}

TEST_F(TimedCashScreensTest, TheForfeitWindowAsksAndYesTakesTheBalanceAndEndsTheMode) {
    Enrolled(true, "");
    // Opened directly with true as payload instead of through Redeem. Closing the screen then asks
    // first, through the forfeit window.
    Open(UICtrlMsg::PaypalinputEmailUI_Open, QuorelCore::Payload(true));
    ASSERT_NE(PhoneScreen(), nullptr);
    Tap(PhoneScreen()->ui->btn_close);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->windowTitle(), Lang("TIPS"));
    EXPECT_EQ(Window()->content(), Lang(ProjectApp::PaypalinputEmailUI::ForfeitContentKey));
    EXPECT_FALSE(Window()->isShowClose());

    // "NO" keeps the phone screen and changes nothing.
    Tap(Window()->btn_positiveSmall);
    EXPECT_EQ(Window(), nullptr);
    ASSERT_NE(PhoneScreen(), nullptr);
    EXPECT_FALSE(prefs->isGetPaypal());
    EXPECT_TRUE(CashRequests().empty());

    Tap(PhoneScreen()->ui->btn_close);
    ASSERT_NE(Window(), nullptr);
    Tap(Window()->btn_negative);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(PhoneScreen(), nullptr);
    // The forfeit sets the paid flag too, although no payout was requested; all three flags
    // together mark the mode as finished.
    EXPECT_TRUE(prefs->isGetPaypal());
    EXPECT_TRUE(prefs->isOverModel());
    EXPECT_TRUE(prefs->finishTaskByVideo());
    const auto cash = CashRequests();
    ASSERT_EQ(cash.size(), 1u);
    // The balance leaves as an ordinary cash change of -3.5, not as a payout request.
    EXPECT_FLOAT_EQ(cash[0].at("data").at("change").get<float>(), -3.5f);
    EXPECT_TRUE(SentOf("C2S_redeem_spec_coin").empty());
    // Distance from the end of the list: 0 for the newest message, larger for older ones, and the
    // list's full size for an id that was never sent.
    const auto last = [this](uint32_t id) {
        return std::find(ids.rbegin(), ids.rend(), id) - ids.rbegin();
    };
    EXPECT_EQ(Count(UICtrlMsg::SetLayer), 1);
    EXPECT_EQ(Count(UICtrlMsg::PlayTitleAnim), 1);
    // A greater distance means an earlier message. If the list ended with SetLayer and then
    // PlayTitleAnim, the distances would be 1 and 0. Both were sent once, so comparing the last
    // ones settles the order.
    EXPECT_GT(last(UICtrlMsg::SetLayer), last(UICtrlMsg::PlayTitleAnim)) << "lift, then reset";

    // The cash counter now leads to the e-wallet order list.
    Open(UICtrlMsg::PaypalRedeemToOpen);
    EXPECT_EQ(Count(UICtrlMsg::PaypleRedeemUI_Open), 1);
}

TEST_F(TimedCashScreensTest, TheVideoScreenShowsTheClampedCountTimeLeftAndItsToast) {
    struct Case {
        int32_t videos;
        int32_t phaseSeconds;
        const char* count;
        int64_t left;
        std::string_view toast;
    };
    // The count is held between 0 and 800, so 1000 shows as 800 and -5 as 0. Time left stops at
    // zero: 9 days into an 8-day phase gives 0, not minus one day. The toast depends on the
    // videos: 799 is still too few even though the time has run out.
    const Case cases[] = {
        {1000, 0, "800/800", 8 * Day, ProjectApp::VideoByRedeemUI::WaitKey},
        {800, 100, "800/800", 8 * Day - 100, ProjectApp::VideoByRedeemUI::WaitKey},
        {799, 9 * Day, "799/800", 0, ProjectApp::VideoByRedeemUI::NotEnoughKey},
        {-5, 8 * Day, "0/800", 0, ProjectApp::VideoByRedeemUI::NotEnoughKey},
    };
    for (const Case& c : cases) {
        // Not enrolled and not paid: the game's tick leaves the phase's clock alone.
        prefs->Set(PreferencesField::isOpenThisModel, 0);
        prefs->Set(PreferencesField::paypalEmail, "0812");
        prefs->Set(PreferencesField::videoVariety, c.videos);
        prefs->Set(PreferencesField::newVarietyTime, c.phaseSeconds);
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::VideoByRedeemUI_Open);
        Run(0.2);
        ProjectApp::VideoByRedeemUI* screen = VideoScreen();
        ASSERT_NE(screen, nullptr) << c.videos;
        EXPECT_EQ(screen->allTime, 8 * Day);
        EXPECT_EQ(screen->ui->videoSlider->valueText->Text(), c.count) << c.videos;
        EXPECT_EQ(screen->ui->videoSlider->Max(), 800.0);
        EXPECT_EQ(
            screen->ui->timeText->Text(),
            QuorelCore::StringUtil::Format(Lang("remaining time: {0}"),
                                           QuorelCore::DateTimeMgr::GetIntervalHMSTextEn(c.left)))
            << c.videos;
        // The number is wrapped in color markup, and the text is compared with its tags.
        EXPECT_EQ(screen->ui->emailText->Text(),
                  Lang("Bind account") + ":  [color=#FF0000]0812[/color]");
        toasts.clear();
        Tap(screen->ui->btn_active);
        EXPECT_EQ(toasts, std::vector<std::string>{Lang(c.toast)}) << c.videos;
        // The tap closes the screen, so every case reads a newly opened one.
        EXPECT_EQ(VideoScreen(), nullptr);
    }
}

}  // namespace
