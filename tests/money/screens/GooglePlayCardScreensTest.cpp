// The Google Play card screens with their build switch turned on: the offered value, the claim
// through the caller's advert, the card flight and the local sum, the refusals, the daily reset
// and the total screen; with the switch off nothing opens.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/ModelDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/ModelMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "data/tables/app/DormantSwitches.h"
#include "data/tables/money/GPCardVOModel.h"
#include "engine/app/LogConsole.h"
#include "money/MoneyFixture.h"
#include "money/roads/GPCardCongratulationInfo.h"
#include "money/roads/GPCardExchangeModel.h"
#include "money/screens/GPCardCongratulationUI.h"
#include "money/screens/GPCardCongratulationUICtrl.h"
#include "money/screens/GPCardExchangeUI.h"
#include "money/screens/GPCardExchangeUICtrl.h"
#include "native/Channel.h"
#include "support/RecordingChannel.h"
#include "toolkit/Button.h"
#include "toolkit/EventContext.h"
#include "toolkit/Image.h"
#include "toolkit/Loader.h"
#include "toolkit/TextField.h"

namespace {

using ProjectApp::GPCardCongratulationInfo;
using ProjectApp::PreferencesField;
using ProjectApp::UICtrlMsg;
using QuorelCore::ModuleMgr;

// Follows a card from the open request to the stored sum. An open message hands a
// GPCardCongratulationInfo to the controller; tapping claim only calls the caller back, and the
// caller's report through OnWatchAdFinish is what pays into the model, starts the flight and
// finally closes the screen. Three recordings show the order of these steps: events for
// statistics, calls for the caller's callbacks and updates for the database message. The derived
// fixture reruns SetUp with the switch off.
class GooglePlayCardScreensTest : public BrixelTest::MoneyFixture {
  protected:
    void SetUp() override {
        // The switch is set before the base SetUp, so whatever that starts already sees the chosen
        // value.
        ProjectApp::DormantSwitches::GooglePlayCardUI = SwitchOn();
        // The refusal tests search the captured log for exact lines, so the capture needs room for
        // all that a test prints.
        Engine::LogConsole::SetCaptureLimit(1'000'000);
        MoneyFixture::SetUp();
        // Installed after the base SetUp, so that this channel is the one in use during the test.
        // It records into events, where Sent looks.
        QuorelCore::Channel::Init(std::make_shared<BrixelTest::RecordingChannel>(events));
        model = dynamic_cast<ProjectApp::GPCardExchangeModel*>(
            ModuleMgr::Instance()->GetModel("GPCardExchangeModel"));
        ASSERT_NE(model, nullptr);
        QuorelCore::ModelDispatcher::Instance()->AddListener(
            ProjectApp::ModelMsg::Database_UpdateGPCard,
            QuorelCore::ModelDispatcher::ListenerType::FromFunction(
                [this](const std::any&) { ++updates; }));
        prefs->Set(PreferencesField::googlePlayCardID, 0);
        prefs->Set(PreferencesField::todayGooglePlayCardRewardCount, 0);
        // Starting from 0.25 instead of zero lets the tests tell a value that was added from one
        // that merely replaced the sum.
        prefs->Set(PreferencesField::totalGooglePlayCardReward, 0.25f);
    }
    // Called from SetUp and not from a constructor, so the override of a derived fixture takes
    // effect.
    virtual bool SwitchOn() const { return true; }

    static ProjectApp::GPCardCongratulationUICtrl* Ctrl() {
        return ModuleMgr::Instance()->GetUICtrl<ProjectApp::GPCardCongratulationUICtrl>(
            "GPCardCongratulationUICtrl");
    }
    static ProjectApp::GPCardCongratulationUI* Screen() { return Ctrl()->ui(); }
    static ProjectApp::GPCardExchangeUI* Total() {
        return ModuleMgr::Instance()
            ->GetUICtrl<ProjectApp::GPCardExchangeUICtrl>("GPCardExchangeUICtrl")
            ->ui();
    }
    // With fromOther false the offered value comes from the card table and value is ignored; with
    // true it is value itself. Each callback appends its name to calls, so one comparison checks
    // both which ones ran and in what order.
    GPCardCongratulationInfo Info(bool fromOther = false, float value = 0.0f) {
        GPCardCongratulationInfo info;
        info.AddGPCardFromOtherModule = fromOther;
        info.AddGPCardValue = value;
        info.adClickCallBack = [this] { calls.push_back("ad"); };
        info.successAddGPCardCallBack = [this] { calls.push_back("success"); };
        info.closeUICallBack = [this] { calls.push_back("close"); };
        return info;
    }
    // std::any holds a copy of the info, so a temporary from Info() may be passed. The half second
    // lets the screen open, or lets a refusal take its course, before the test looks.
    void Open(const GPCardCongratulationInfo& info) {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::GPCardCongratulationUI_Open,
                                                           std::any(info));
        Run(0.5);
    }
    void Tap(Toolkit::Button* button) {
        ASSERT_NE(button, nullptr);
        button->DispatchEvent(Toolkit::EventType::Click);
        Run(0.1);
    }
    bool Sent(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    ProjectApp::GPCardExchangeModel* model = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> calls;
    int updates = 0;
};

TEST_F(GooglePlayCardScreensTest, AClaimedTableCardIsAddedFliesToTheCornerAndThenCloses) {
    // SetUp stores card id 0, which the model reads as 1, so the first row is the one on offer.
    const float first = ProjectApp::Data::GPCardVOModel::Instance()->GetVO(1)->card;
    Open(Info());
    ProjectApp::GPCardCongratulationUI* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Sent("googleplayCard_ui_popup_level"));
    EXPECT_EQ(screen->text_value->Text(), "Rp 0.10");
    ASSERT_EQ(screen->img_gpCards.size(), 5u);
    for (Toolkit::Image* card : screen->img_gpCards) {
        ASSERT_NE(card, nullptr);
        EXPECT_FALSE(card->Visible());
    }

    Tap(screen->btn_googleClaim);
    EXPECT_TRUE(Sent("googleplayCard_ad_click"));
    EXPECT_EQ(calls, std::vector<std::string>{"ad"});
    // Pressing claim pays nothing: the caller's advert has to report first.
    EXPECT_FLOAT_EQ(model->TotalGooglePlayCard(), 0.25f);

    // Both positions are read before the report, because the report starts the flight and moves
    // the cards.
    const Engine::Vector2 start = screen->img_gpCards[4]->Position();
    const Engine::Vector2 end = screen->gld_gpCardEndPos->Position();
    Ctrl()->OnWatchAdFinish(true);
    // The sum, the row and the day's count change as soon as the advert reports, not when the
    // flight ends. The id goes from 0, read as 1, to 2.
    EXPECT_FLOAT_EQ(model->TotalGooglePlayCard(), 0.25f + first);
    EXPECT_EQ(model->GooglePlayCardID(), 2);
    EXPECT_EQ(model->TodayAddGPCardCount(), 1);
    EXPECT_TRUE(Sent("googleplayCard_ad_success"));
    EXPECT_EQ(calls, (std::vector<std::string>{"ad", "success"}));
    EXPECT_FALSE(screen->btn_googleClaim->Visible());
    EXPECT_FALSE(screen->btn_noThanks->Visible());
    // A second report during the flight pays nothing more.
    Ctrl()->OnWatchAdFinish(true);
    EXPECT_FLOAT_EQ(model->TotalGooglePlayCard(), 0.25f + first);

    Run(0.3);
    ASSERT_EQ(Screen(), screen);
    for (Toolkit::Image* card : screen->img_gpCards) {
        EXPECT_TRUE(card->Visible());
    }
    const Engine::Vector2 mid = screen->img_gpCards[4]->Position();
    EXPECT_NE(mid.x, start.x);
    // Both distances are measured from the fifth card's start. After 0.3 seconds the first card
    // must be further along than the fifth, which shows that they leave one after another.
    EXPECT_GT(screen->img_gpCards[0]->Position().x - start.x, mid.x - start.x)
        << "the first card leaves first";
    EXPECT_LT(screen->img_gpCards[4]->Alpha(), 1.0f);
    // The comparison of the distances only means something if the target lies elsewhere on the x
    // axis, so that is checked too.
    EXPECT_NE(end.x, start.x);
    // The model has already been paid, but the database message waits for the end of the flight.
    EXPECT_EQ(updates, 0);

    Run(0.6);
    EXPECT_EQ(Screen(), nullptr);
    // Two successful reports came in, yet there is one update message, and "close" is the last of
    // the caller's callbacks.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"ad", "success", "close"}));
}

TEST_F(GooglePlayCardScreensTest, AValueFromAnotherModuleIsShownAndAddedWithoutMovingTheRow) {
    // A row other than the first makes it visible that the id is left alone: it must still be 4
    // after the claim.
    prefs->Set(PreferencesField::googlePlayCardID, 4);
    Open(Info(true, 1.5f));
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->text_value->Text(), "Rp 1.50");
    Ctrl()->OnWatchAdFinish(true);
    // 0.25 from SetUp plus the 1.5 handed in; the table's own value for row 4 plays no part.
    EXPECT_FLOAT_EQ(model->TotalGooglePlayCard(), 1.75f);
    EXPECT_EQ(model->GooglePlayCardID(), 4);
    // A card from another module leaves the row alone but still counts towards the daily maximum.
    EXPECT_EQ(model->TodayAddGPCardCount(), 1);
    Run(1.0);
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(GooglePlayCardScreensTest, AFailedAdvertChangesNothingAndNoThanksClosesWithoutPaying) {
    Open(Info());
    ASSERT_NE(Screen(), nullptr);
    // A failed report leaves the screen open with its claim button visible, so the player can try
    // again or decline.
    Ctrl()->OnWatchAdFinish(false);
    EXPECT_FLOAT_EQ(model->TotalGooglePlayCard(), 0.25f);
    EXPECT_EQ(model->TodayAddGPCardCount(), 0);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(Screen()->btn_googleClaim->Visible());

    Tap(Screen()->btn_noThanks);
    Run(0.5);
    EXPECT_EQ(Screen(), nullptr);
    // Declining runs the close callback alone, and without a payment no database message follows.
    EXPECT_EQ(calls, std::vector<std::string>{"close"});
    EXPECT_EQ(updates, 0);
    // A report after the screen has gone pays nothing.
    Ctrl()->OnWatchAdFinish(true);
    EXPECT_FLOAT_EQ(model->TotalGooglePlayCard(), 0.25f);
}

TEST_F(GooglePlayCardScreensTest, TheCongratulationIsRefusedSilentlyWhenNoCardMayBeAdded) {
    // An id equal to the number of rows is already refused, so the highest id that may be offered
    // is rows - 1.
    const int32_t rows =
        static_cast<int32_t>(ProjectApp::Data::GPCardVOModel::Instance()->GetVOList().size());
    const int32_t most = ProjectApp::Data::AppCommonVOStatic::gpCardRewardDailyMaxCount;
    struct Case {
        const char* name;
        int32_t id;
        int32_t today;
        bool gifts;
        std::string line;
    };
    // Each case breaks one condition and keeps the other two satisfied. The id and the daily count
    // log a line of their own before the general refusal; the gift switch leaves only the general
    // one, which is why it is also the expected line of the third case.
    const Case cases[] = {
        {"table exhausted", rows, 0, true,
         "[GPCardCongratulationUICtrl] CanAddGooglePlayCard  GooglePlayCardID:" +
             std::to_string(rows) + ", reach max return false"},
        {"daily maximum", 1, most, true,
         "[GPCardCongratulationUICtrl] CanAddGooglePlayCard  TodayAddGPCardCount:" +
             std::to_string(most) + ", reach max return false"},
        {"gift switch off", 1, 0, false,
         "[GPCardCongratulationUICtrl] OpenUI()  CanAddGooglePlayCard = false "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case ends in the same general line, so a line left over from the case before would
        // satisfy the check.
        Engine::LogConsole::ClearCaptured();
        prefs->Set(PreferencesField::googlePlayCardID, c.id);
        prefs->Set(PreferencesField::todayGooglePlayCardRewardCount, c.today);
        info->basic().gifts_switch = c.gifts;
        Open(Info());
        EXPECT_EQ(Screen(), nullptr);
        EXPECT_TRUE(Engine::LogConsole::HasLine(c.line));
        EXPECT_TRUE(Engine::LogConsole::HasLine(
            "[GPCardCongratulationUICtrl] OpenUI()  CanAddGooglePlayCard = false "));
    }
    // The last row but one may still be offered.
    info->basic().gifts_switch = true;
    prefs->Set(PreferencesField::googlePlayCardID, rows - 1);
    // Both counters stand one below their limit here, and a card may still be added.
    prefs->Set(PreferencesField::todayGooglePlayCardRewardCount, most - 1);
    EXPECT_TRUE(model->CanAddGooglePlayCard());
}

TEST_F(GooglePlayCardScreensTest, ANewServerDayAllowsTheDailyMaximumAgain) {
    prefs->Set(PreferencesField::todayGooglePlayCardRewardCount,
               ProjectApp::Data::AppCommonVOStatic::gpCardRewardDailyMaxCount);
    Open(Info());
    EXPECT_EQ(Screen(), nullptr);
    // The new day resets only what blocked the first attempt, the count of today's cards. The same
    // open request then succeeds.
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::ServerNewDays);
    EXPECT_EQ(model->TodayAddGPCardCount(), 0);
    Open(Info());
    EXPECT_NE(Screen(), nullptr);
}

TEST_F(GooglePlayCardScreensTest, ASecondOpenKeepsTheOpenScreenAndItsInfo) {
    Open(Info());
    ProjectApp::GPCardCongratulationUI* screen = Screen();
    ASSERT_NE(screen, nullptr);
    Engine::LogConsole::ClearCaptured();
    // The second info differs in both fields, so taking it over would show: the flag checked below
    // would turn true and a claim would pay 9.
    Open(Info(true, 9.0f));
    EXPECT_EQ(Screen(), screen);
    EXPECT_TRUE(
        Engine::LogConsole::HasLine("[GPCardCongratulationUICtrl] OpenUI()  ui != null return "));
    EXPECT_FALSE(Ctrl()->Info.AddGPCardFromOtherModule);
    // The close id closes it too.
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::GPCardCongratulationUI_Close);
    Run(0.5);
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(GooglePlayCardScreensTest, TheTotalScreenShowsTheSumAndOnlyItsCloseButtonActs) {
    prefs->Set(PreferencesField::totalGooglePlayCardReward, 2.345f);
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::GPCardExchangeUI_Open);
    Run(0.5);
    ProjectApp::GPCardExchangeUI* screen = Total();
    ASSERT_NE(screen, nullptr);
    // Two decimals are shown, so 2.345 reads 2.35 on the screen while the stored sum keeps its
    // digits.
    EXPECT_EQ(screen->text_value->Text(), "Rp 2.35");
    // The exchange button has no effect here: the same screen stays open and the sum is unchanged.
    Tap(screen->btn_exchange);
    EXPECT_EQ(Total(), screen);
    EXPECT_FLOAT_EQ(model->TotalGooglePlayCard(), 2.345f);
    Tap(screen->btn_close);
    Run(0.5);
    EXPECT_EQ(Total(), nullptr);
}

TEST_F(GooglePlayCardScreensTest, AStoredCardIdOfZeroReadsAsTheFirstRow) {
    prefs->Set(PreferencesField::googlePlayCardID, 0);
    EXPECT_EQ(model->GooglePlayCardID(), 1);
    model->AddGooglePlayCard(0.5f);
    // Read from the preferences and not through the model, whose getter turns 0 into 1. The add
    // counted on from that first row and stored 2.
    EXPECT_EQ(prefs->googlePlayCardID(), 2);
}

// The game's build: the switch stays off.
class GooglePlayCardSwitchedOffTest : public GooglePlayCardScreensTest {
  protected:
    bool SwitchOn() const override { return false; }
};

TEST_F(GooglePlayCardSwitchedOffTest, NeitherOpenIdOpensAScreenAndNoCardMayBeAdded) {
    // SetUp leaves the counters at values that allow a card in the other fixture, so the switch
    // alone is what refuses it here.
    EXPECT_FALSE(model->CanAddGooglePlayCard());
    EXPECT_FALSE(model->IsGooglePlayCardVisable());
    Open(Info());
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::GPCardExchangeUI_Open);
    Run(0.5);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(Total(), nullptr);
    EXPECT_FALSE(Sent("googleplayCard_ui_popup_level"));
}

}  // namespace
