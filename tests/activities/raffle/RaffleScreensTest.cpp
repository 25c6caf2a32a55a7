/*
 * Drives the raffle screens of a fully started game from the outside: server replies go in as JSON
 * text, and the tests look at window contents, open or closed windows and the types of requests
 * sent. Start has to come first in a test, since it launches the game, installs the recording
 * sender and waits for the raffle window. After that Reply and Extra feed the server's side, Step
 * lets frames pass, and Raffle, Open and Sent read the outcome. The list of sent requests keeps
 * growing within a test, so the expected counts are totals and not differences.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "RaffleConf.h"
#include "activities/binders/C504_raffle/btn_buy.h"
#include "activities/binders/C504_raffle/com_content.h"
#include "activities/binders/C504_raffle/com_lotteyAwardsChance.h"
#include "activities/binders/C504_raffle/com_pend.h"
#include "activities/binders/C504_raffle/com_raffle.h"
#include "activities/binders/C504_raffle/com_raffleRewardPop.h"
#include "activities/binders/C504_raffle/com_ticketAndDiamond.h"
#include "activities/raffle/LotteryRankUI.h"
#include "activities/raffle/LotteryRankUICtrl.h"
#include "activities/raffle/RaffleModel.h"
#include "activities/raffle/RaffleRewardPopUI.h"
#include "activities/raffle/RaffleRewardPopUICtrl.h"
#include "activities/raffle/RaffleRulesUICtrl.h"
#include "activities/raffle/RaffleUI.h"
#include "activities/raffle/RaffleUICtrl.h"
#include "activities/raffle/TicketBannerUICtrl.h"
#include "core/app/AppConst.h"
#include "core/app/AppGlobal.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "core/startup/StartUpFixture.h"
#include "core/time/DateTimeMgr.h"
#include "data/state/PreferencesMgr.h"
#include "net/WSNetMgr.h"
#include "net/protocol/Conf.h"
#include "net/session/InfoModel.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/List.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/TextField.h"
#include "util/json/SerializeUtil.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::UICtrlMsg;
using QuorelCore::ModuleMgr;

// The name picks the controller and C is the type it is handed back as, so the two have to belong
// together. The tests use the result without a null check.
template <class C>
C* Ctrl(const char* name) {
    return ModuleMgr::Instance()->GetUICtrl<C>(name);
}

// The game started past a login on the second game start of the day with the gift switch on,
// the raffle's configuration in the login reply, and every request that would go out recorded.
class RaffleScreensTest : public BrixelTest::StartUpFixture {
  protected:
    // The order matters: the login reply has to be in before its conf can be replaced, and the
    // gift switch, preferences and sender are set before the waiting loop lets the start-up's
    // pop-ups come. With rulesSeen false the guide flag is left as the fixture has it, not written
    // as false.
    void Start(bool rulesSeen) {
        // Set ahead of Launch so that it already holds while the game starts.
        QuorelCore::AppConst::IsConfigRollback = true;
        Launch();
        Run(1.0);
        GiveLoginReply();
        auto* login =
            dynamic_cast<ProjectApp::LoginModel*>(ModuleMgr::Instance()->GetModel("LoginModel"));
        login->loginData->conf = RaffleTests::RaffleConf(2);
        auto* info =
            dynamic_cast<ProjectApp::InfoModel*>(ModuleMgr::Instance()->GetModel("InfoModel"));
        info->basic().gifts_switch = true;
        // The day's second game start.
        ProjectApp::PreferencesMgr::Instance()->Set(
            ProjectApp::PreferencesField::loginGameTodayTimes, 2);
        if (rulesSeen) {
            ProjectApp::PreferencesMgr::Instance()->Set(
                ProjectApp::PreferencesField::raffleGuide_Game, true);
        }
        // Returning true tells the caller that the message went out, though here just its type is
        // kept. The lambda holds this, so it must not be called after the fixture is gone.
        QuorelCore::WSNetMgr::Instance()->SetSender(
            [this](std::string_view type, const std::string&) {
                sent.emplace_back(type);
                return true;
            });
        KeepLoggedIn();
        // The start-up's loading runs partly on worker threads: frames go on until the game has
        // started and its pop-ups have come.
        for (int i = 0; i < 60 && Raffle() == nullptr; ++i) {
            // At most 60 steps of 0.25 s, 15 s in all. Running out of steps is not reported here,
            // so a test that needs the window asserts Raffle() itself.
            Step(0.25);
        }
    }

    // Passing time through Step and not through a bare Run renews the login after each stretch,
    // which the longer waits in these tests rely on.
    void Step(double seconds) {
        Run(seconds);
        KeepLoggedIn();
    }

    // The controller can still hold a window that is closed or not yet open. Both flags are
    // checked, so a non-null result means a window that is showing now.
    ProjectApp::RaffleUI* Raffle() const {
        ProjectApp::RaffleUI* ui = Ctrl<ProjectApp::RaffleUICtrl>("RaffleUICtrl")->ui();
        return ui != nullptr && ui->isOpen && !ui->isClose ? ui : nullptr;
    }
    // The same check as Raffle, for a controller given by name, through the base class so that the
    // window's own type is not needed.
    static bool Open(const char* ctrl) {
        const QuorelCore::BaseUI* ui = Ctrl<QuorelCore::BaseUICtrl>(ctrl)->HeldUI();
        return ui != nullptr && ui->isOpen && !ui->isClose;
    }
    static ProjectApp::RaffleModel* Model() {
        return dynamic_cast<ProjectApp::RaffleModel*>(
            ModuleMgr::Instance()->GetModel("RaffleModel"));
    }
    // The data text is pasted in unquoted, so it must itself be a valid JSON value. The 0.1 s
    // afterwards gives the screens frames to react before the test looks at them.
    void Reply(const std::string& type, const std::string& data) {
        QuorelCore::WSNetMgr::Instance()->ReceiveProtoMsg(R"({"type":")" + type +
                                                          R"(","err":"","data":)" + data + "}");
        Step(0.1);
    }
    // Takes the fields without the outer braces: "ticket":0 is sent as {"ticket":0}.
    void Extra(const std::string& fields) {
        Reply("S2C_common_raffle_extra_info", "{" + fields + "}");
    }
    // Counts from the moment Start installed the sender. Requests made while the game was
    // launching before that are not in the list.
    int Sent(const std::string& type) const {
        int n = 0;
        for (const std::string& name : sent) {
            n += name == type ? 1 : 0;
        }
        return n;
    }
    // Server time in whole seconds, the unit in which reveal_time is given.
    static int64_t Now() { return QuorelCore::DateTimeMgr::Instance()->GetServerCurrTimestamp(); }

    std::vector<std::string> sent;
};

TEST_F(RaffleScreensTest, AFirstTimePlayerSeesTheRulesAndOnlyThenThePoolIsAskedFor) {
    Start(false);
    ASSERT_NE(nullptr, Raffle()) << "the second game start of the day opens the raffle";
    EXPECT_TRUE(Open("RaffleRulesUICtrl"));
    // The flag is already set while the rules are still open, so it marks them as shown and does
    // not wait for them to be closed.
    EXPECT_TRUE(ProjectApp::PreferencesMgr::Instance()->raffleGuide_Game());
    // Nothing may be asked for behind the rules; the close message below is what sets off both
    // requests.
    EXPECT_EQ(0, Sent("C2S_common_raffle_extra_info"));

    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::RaffleRulesUI_Close);
    Step(0.1);
    EXPECT_EQ(1, Sent("C2S_common_raffle_extra_info"));
    EXPECT_EQ(1, Sent("C2S_common_raffle_history"));
    // 21 steps of 0.5 s, with the 0.1 s above, make 10.6 s: past the first refresh at 10 s and
    // well short of a second one at 20 s, so the total has to be exactly 2.
    for (int i = 0; i < 21; ++i) {
        Step(0.5);
    }
    EXPECT_EQ(2, Sent("C2S_common_raffle_extra_info")) << "the 10-s refresh";

    // Closing lets the game-start chain finish.
    Ctrl<ProjectApp::RaffleUICtrl>("RaffleUICtrl")->CloseUI({});
    EXPECT_EQ(nullptr, Raffle());
    // No frame runs between CloseUI and this check, so the line saying that the start-up pop-up
    // flow has ended must be in the log by then.
    EXPECT_TRUE(Log().Has("游戏启动弹窗流程结束"));
    // Long enough for a 10-s timer left running to fire at least once and raise the total above 2.
    Step(20.0);
    EXPECT_EQ(2, Sent("C2S_common_raffle_extra_info")) << "no refresh once closed";
}

TEST_F(RaffleScreensTest, AReturningPlayerSkipsTheRulesAndAsksAtOnce) {
    Start(true);
    ASSERT_NE(nullptr, Raffle());
    EXPECT_FALSE(Open("RaffleRulesUICtrl"));
    // Both requests went out inside Start, as part of opening the window; no close message is
    // needed when the rules are skipped.
    EXPECT_EQ(1, Sent("C2S_common_raffle_extra_info"));
    EXPECT_EQ(1, Sent("C2S_common_raffle_history"));
}

TEST_F(RaffleScreensTest, WithTheGiftSwitchOffOnlyATipShows) {
    Start(true);
    // Start has opened the raffle, so it is closed first. Otherwise a window left from the start
    // could not be told from one opened by the dispatch below.
    Ctrl<ProjectApp::RaffleUICtrl>("RaffleUICtrl")->CloseUI({});
    auto* info = dynamic_cast<ProjectApp::InfoModel*>(ModuleMgr::Instance()->GetModel("InfoModel"));
    info->basic().gifts_switch = false;
    std::vector<std::string> tips;
    QuorelCore::UICtrlDispatcher::Instance()->AddListener(
        UICtrlMsg::C_OpenTipsUI, QuorelCore::UICtrlDispatcher::ListenerType::FromFunction(
                                     [&tips](const QuorelCore::Payload& text) {
                                         tips.push_back(std::any_cast<std::string>(text));
                                     }));
    // Start has already caused requests, so the test remembers the count and expects it unchanged
    // instead of expecting zero.
    const int asked = Sent("C2S_common_raffle_extra_info");
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::OpenRaffle);
    Step(0.1);
    EXPECT_EQ(nullptr, Raffle());
    // Comparing the whole list also catches a tip shown twice.
    EXPECT_EQ(std::vector<std::string>{"Function not open"}, tips);
    EXPECT_EQ(asked, Sent("C2S_common_raffle_extra_info")) << "no opening sequence";
}

TEST_F(RaffleScreensTest, TheCountdownShowsHoursPastADayAndZeroOnceDue) {
    Start(true);
    ASSERT_NE(nullptr, Raffle());
    Toolkit::TextField* countdown = Raffle()->text_CDTime;
    ASSERT_NE(nullptr, countdown);
    // A marker text that no countdown would produce, so it shows whether the field was written at
    // all.
    countdown->SetText("untouched");
    // A reveal_time of 0 stands for a pool that is still filling: the status goes to page 1 and
    // the countdown is not touched. A non-zero time puts the status on page 0.
    Extra(R"("ticket":1,"reveal_time":0,"progress":0.5)");
    Step(0.1);
    EXPECT_EQ("untouched", countdown->Text()) << "a filling pool leaves the text";
    EXPECT_EQ(1, Raffle()->ui->com_pend->cont_lotteryStatus->SelectedIndex());

    struct Case {
        int64_t ahead;
        const char* shown;
    };
    // 90061 is 25 * 3600 + 60 + 1, so the hours run on past 24 with no day part. The -5 is a draw
    // already due, which shows zeros and not a negative time.
    for (const Case& c : {Case{90061, "25:01:01"}, Case{59, "00:00:59"}, Case{-5, "00:00:00"}}) {
        // The time is computed afresh for each case, so c.ahead is what remains when the reply
        // arrives; 0.15 s of frames run before the text is read.
        Extra(R"("ticket":1,"reveal_time":)" + std::to_string(Now() + c.ahead));
        Step(0.05);
        EXPECT_EQ(c.shown, countdown->Text()) << c.ahead;
        EXPECT_EQ(0, Raffle()->ui->com_pend->cont_lotteryStatus->SelectedIndex());
    }
}

TEST_F(RaffleScreensTest, APrizeWonShowsItsPopupAndClosingItClaimsOnce) {
    Start(true);
    // Rank 2 with last_reward set is a prize waiting to be claimed. It selects page 1 of the
    // popup, and the 5 in USDs becomes "$5".
    Extra(R"("ticket":1,"rank":2,"last_reward":1,"reward_type":3,"USDs":5)");
    ASSERT_TRUE(Open("RaffleRewardPopUICtrl"));
    auto* pop = static_cast<ProjectApp::RaffleRewardPopUI*>(
        Ctrl<ProjectApp::RaffleRewardPopUICtrl>("RaffleRewardPopUICtrl")->HeldUI());
    EXPECT_EQ("$5", pop->text_cashNumberClaimed->Text());
    EXPECT_EQ(1, pop->cont_lottery->SelectedIndex());
    // A refresh that finds the prize again does not open a second popup.
    Extra(R"("ticket":1,"rank":2,"last_reward":1,"reward_type":3,"USDs":5)");
    // Showing the popup, even with the prize reported twice, claims nothing; the request belongs
    // to closing it.
    EXPECT_EQ(0, Sent("C2S_get_common_raffle_reward"));
    pop->btn_claim->FireClick();
    Step(0.1);
    EXPECT_FALSE(Open("RaffleRewardPopUICtrl"));
    EXPECT_EQ(1, Sent("C2S_get_common_raffle_reward"));
}

TEST_F(RaffleScreensTest, TheFreeTicketPopupShowsTheDailyFreeAndTakesATicket) {
    Start(true);
    // With rank 0 and is_free set the same popup window opens in its free-ticket form, page 4,
    // where the number is a plain count without the dollar sign.
    Extra(R"("ticket":0,"rank":0,"is_free":1)");
    ASSERT_TRUE(Open("RaffleRewardPopUICtrl"));
    auto* pop = static_cast<ProjectApp::RaffleRewardPopUI*>(
        Ctrl<ProjectApp::RaffleRewardPopUICtrl>("RaffleRewardPopUICtrl")->HeldUI());
    EXPECT_EQ("2", pop->text_cashNumberClaimed->Text());
    EXPECT_EQ(4, pop->cont_lottery->SelectedIndex());
    // Closed by message this time, not by the button. The request has to go out during the
    // dispatch itself, since no frame runs before the check.
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::C_CloseRaffleRewardUI);
    EXPECT_EQ(1, Sent("C2S_common_raffle_pool_free_ticket"));
    // Both forms share one window, so the close must pick the request that fits what was shown.
    EXPECT_EQ(0, Sent("C2S_get_common_raffle_reward"));
}

TEST_F(RaffleScreensTest, ARankOutsideTheGradesShowsNoPopup) {
    Start(true);
    // Both last_reward and is_free are set, so either popup would have a reason to open; the bad
    // rank holds back the free-ticket one as well.
    Extra(R"("ticket":1,"rank":7,"last_reward":1,"is_free":1)");
    EXPECT_FALSE(Open("RaffleRewardPopUICtrl"));
    EXPECT_TRUE(Log().Has("[RaffleUICtrl]A prize rank outside 0 to 4: no result popup"));
}

TEST_F(RaffleScreensTest, TheWinnerIsTheLatestDrawAndAnEmptyHistoryKeepsIt) {
    Start(true);
    ProjectApp::RaffleUI* raffle = Raffle();
    ASSERT_NE(nullptr, raffle);
    Extra(R"("ticket":0)");
    EXPECT_EQ(1, raffle->cont_haveWinner->SelectedIndex()) << "no winner yet";
    // The third row has both the highest NO and the latest revealed_time, so it is the one to
    // show. Odd icon and country values in the second row must not keep the third from coming
    // through.
    Reply("S2C_common_raffle_history", R"({"history":[
        {"NO":1,"name":"Ana","icon":"","country":"ID","revealed_time":1766700000,"ticket":3,"price":10},
        {"NO":2,"name":"Budi","icon":"javascript:x","country":"../id","revealed_time":1766750000,"ticket":4,"price":10},
        {"NO":3,"name":"Citra","icon":"","country":"id","revealed_time":1766790000,"ticket":9,"price":20}]})");
    EXPECT_EQ("Citra", raffle->text_playerID->Text());
    EXPECT_EQ("3", raffle->text_luckDraw->Text());
    // The winning number is the row's price, 20, and not its ticket, 9.
    EXPECT_EQ("20", raffle->text_winNumber->Text());
    EXPECT_EQ(0, raffle->cont_haveWinner->SelectedIndex());
    // An empty history is no news: the name from the earlier reply stays.
    Reply("S2C_common_raffle_history", R"({"history":[]})");
    EXPECT_EQ("Citra", raffle->text_playerID->Text());
}

TEST_F(RaffleScreensTest, PrizesAndPacksShowTheirRatesPricesAndTheVideoTicket) {
    Start(true);
    ProjectApp::RaffleUI* raffle = Raffle();
    ASSERT_NE(nullptr, raffle);
    // The progress is a fraction shown as a percentage, so 1.7 would be 170 and is held at 100.
    // One video left and no earlier video purchase put the first pack's button on its video page.
    Extra(R"("ticket":2,"progress":1.7,"ad_lefts":1,"last_ad_buy_time":0,"cur_buy_cnt1":2)");
    EXPECT_DOUBLE_EQ(100.0, Raffle()->pb_lotteryProgress->Value()) << "clamped";
    EXPECT_EQ("2", raffle->text_ticketNumber->Text());
    // The counts are asserted before GetChildAt is used with indices 0 to 2.
    ASSERT_EQ(3, raffle->list_lotteyAwardsChance->NumChildren());
    std::vector<std::string> rates;
    for (int i = 0; i < 3; ++i) {
        auto* item = raffle->list_lotteyAwardsChance->GetChildAt(i);
        rates.push_back(
            dynamic_cast<UI::C504_raffle::com_lotteyAwardsChance*>(item)->text_percentage->Text());
    }
    EXPECT_EQ((std::vector<std::string>{"5.00%", "13.00%", "27.00%"}), rates);
    std::vector<std::string> tickets;
    std::vector<std::string> prices;
    std::vector<int> pages;
    for (int i = 0; i < 3; ++i) {
        auto* cell = dynamic_cast<UI::C504_raffle::com_ticketAndDiamond*>(
            raffle->list_ticketAndDiamond->GetChildAt(i));
        ASSERT_NE(nullptr, cell);
        tickets.push_back(cell->text_ticketNumber->Text());
        prices.push_back(cell->btn_buy->text_number->Text());
        pages.push_back(cell->btn_buy->cont_video->SelectedIndex());
    }
    // These values are not in the reply above. The packs of 1, 5 and 10 cost 1000, 810 and 800 per
    // ticket, so a price worked out as count times 1000 would fail here.
    EXPECT_EQ((std::vector<std::string>{"×1", "×5", "×10"}), tickets);
    EXPECT_EQ((std::vector<std::string>{"1000", "4050", "8000"}), prices);
    // The video page belongs to the single ticket alone; the larger packs stay on page 0 although
    // the same reply offers a video.
    EXPECT_EQ((std::vector<int>{1, 0, 0}), pages);
}

TEST_F(RaffleScreensTest, TwoPurchasesShowTwoBannersThatCloseThemselves) {
    Start(true);
    auto* banners = Ctrl<ProjectApp::TicketBannerUICtrl>("TicketBannerUICtrl");
    // The int32_t is spelled out because a payload is read back by its exact type.
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::TicketBannerUI_Open,
                                                       QuorelCore::Payload(int32_t{5}));
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::TicketBannerUI_Open,
                                                       QuorelCore::Payload(int32_t{10}));
    // Both banners are held side by side; the second purchase does not replace the first.
    EXPECT_EQ(2u, banners->uis.size());
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::TicketBannerUI_Close);
    EXPECT_EQ(2u, banners->uis.size()) << "a close without a banner closes nothing";
    // Each banner has to close by its own timer within 3 s, and the controller must drop it from
    // uis when it does.
    Step(3.0);
    EXPECT_TRUE(banners->uis.empty());
}

}  // namespace
