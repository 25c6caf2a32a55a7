/*
 * Runs the started game and follows a chest reward from the click to the request that reports it.
 * A click on a chest uses up one opening and brings up the reward window, but the payment leaves
 * only when the window's button is pressed and the coins or cash fly. Coins are reported through
 * C2S_update_credit and cash through C2S_update_spec_coin. The game must be past its login with
 * the chest clock running before the panel is opened, which SetUp sees to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "activities/binders/MM506_SpecialOffersPanel/btn_freeChest.h"
#include "activities/binders/MM506_SpecialOffersPanel/btn_videoChest.h"
#include "activities/binders/MM506_SpecialOffersPanel/com_specialChest.h"
#include "activities/offers/SpecialChestUI.h"
#include "activities/offers/SpecialChestUICtrl.h"
#include "core/app/AppConst.h"
#include "core/app/AppGlobal.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "core/startup/StartUpFixture.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/SpecialOfferBoxVOStatic.h"
#include "money/model/CongratulationBuilder.h"
#include "net/WSNetMgr.h"
#include "net/session/InfoModel.h"
#include "presentation/windows/CommonCongratulationUI.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "toolkit/Button.h"
#include "toolkit/Loader.h"
#include "toolkit/TextField.h"
#include "util/json/SerializeUtil.h"

namespace {

using ProjectApp::PreferencesField;
using ProjectApp::UICtrlMsg;
using QuorelCore::ModuleMgr;

// The whole game past a login, the offers panel open with its chests lent, every request that
// would go out recorded.
class ChestPaymentTest : public BrixelTest::StartUpFixture {
  protected:
    void SetUp() override {
        QuorelCore::AppConst::IsConfigRollback = true;
        Launch();
        Run(1.0);
        GiveLoginReply();
        // Installed after the login reply, so the recorded list begins with what goes out from
        // here on. Returning true tells the caller that the request was sent.
        QuorelCore::WSNetMgr::Instance()->SetSender(
            [this](std::string_view type, const std::string& json) {
                sent.emplace_back(std::string(type), json);
                return true;
            });
        KeepLoggedIn();
        // The chest clock exists only once the game has started, so its task serves as the sign to
        // go on. The wait ends after 60 quarter seconds, or 15 seconds, and the assertion then
        // reports the failure.
        for (int i = 0; i < 60 && Chest()->RefreshTask() == nullptr; ++i) {
            Step(0.25);
        }
        ASSERT_NE(nullptr, Chest()->RefreshTask()) << "the game started";
    }

    // Tests use this instead of Run so that the login is renewed after every stretch of time.
    void Step(double seconds) {
        Run(seconds);
        KeepLoggedIn();
    }
    static ProjectApp::SpecialChestUICtrl* Chest() {
        return ModuleMgr::Instance()->GetUICtrl<ProjectApp::SpecialChestUICtrl>(
            "SpecialChestUICtrl");
    }
    static ProjectApp::CommonCongratulationUI* Window() {
        auto* ctrl = ModuleMgr::Instance()->GetUICtrl<ProjectApp::CommonCongratulationUICtrl>(
            "CommonCongratulationUICtrl");
        return ctrl != nullptr ? ctrl->ui() : nullptr;
    }
    UI::MM506_SpecialOffersPanel::com_specialChest* OpenPanel() {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::MM_SpecialOffersUI_Open);
        Step(0.5);
        // The chests are reached through the view that the panel lends to the chest controller.
        // Both pointers can be null when the panel did not open, so callers check the result.
        return Chest()->ui != nullptr ? Chest()->ui->ui : nullptr;
    }
    // Searches everything recorded since SetUp, not just what followed the latest press, so an
    // empty result means that no coins were reported in the whole test.
    std::vector<QuorelCore::Json> CreditReports() const {
        std::vector<QuorelCore::Json> found;
        for (const auto& [type, json] : sent) {
            if (type == "C2S_update_credit") {
                found.push_back(QuorelCore::SerializeUtil::Parse(json));
            }
        }
        return found;
    }

    std::vector<std::pair<std::string, std::string>> sent;
};

TEST_F(ChestPaymentTest, TheFreeChestsCoinsFlyAndAreReportedUnderTheChestRow) {
    auto* prefs = ProjectApp::PreferencesMgr::Instance();
    // Makes sure one opening is there whatever the game start left behind.
    prefs->Set(PreferencesField::freeRewardCount, 1);
    UI::MM506_SpecialOffersPanel::com_specialChest* chests = OpenPanel();
    ASSERT_NE(nullptr, chests);
    // Noted before the click, to be compared with lastCredit after the payment: that field must
    // hold the balance from before the coins were added.
    const int32_t before = prefs->credit;
    chests->btn_freeChest->DispatchEvent(Toolkit::EventType::Click);
    Step(0.5);
    // The opening is used up at the click, well before the coins are paid.
    EXPECT_EQ(0, prefs->freeRewardCount());
    ProjectApp::CommonCongratulationUI* window = Window();
    ASSERT_NE(nullptr, window);
    // The amount is drawn at random, so the test reads it from the window, checks that it lies
    // from 100 up to but not including 500, and later expects the same number in the report.
    const int coins = std::stoi(window->text_reward->Text());
    EXPECT_GE(coins, 100);
    EXPECT_LT(coins, 500);
    EXPECT_TRUE(CreditReports().empty()) << "nothing is paid before COLLECT";

    // Two clicks with no time between them must lead to one flight and one report.
    window->btn_first->DispatchEvent(Toolkit::EventType::Click);
    window->btn_first->DispatchEvent(Toolkit::EventType::Click);
    for (int i = 0; i < 40 && CreditReports().empty(); ++i) {
        Step(0.25);
    }
    const std::vector<QuorelCore::Json> reports = CreditReports();
    ASSERT_EQ(1u, reports.size()) << "a second tap pays nothing more";
    EXPECT_EQ(coins, reports[0]["data"]["change"]);
    EXPECT_EQ(QuorelCore::Json::parse(R"(["OtherRewardConst",3,"staticValue"])"),
              reports[0]["data"]["conf_pos"]);
    EXPECT_EQ(before, Chest()->lastCredit);
    Step(1.0);
    EXPECT_EQ(nullptr, Window()) << "the window closes when the flight ends";
}

TEST_F(ChestPaymentTest, WithTheGiftSwitchOffTheVideoChestAlwaysPaysCoins) {
    auto* info = dynamic_cast<ProjectApp::InfoModel*>(ModuleMgr::Instance()->GetModel("InfoModel"));
    info->basic().gifts_switch = false;
    auto* prefs = ProjectApp::PreferencesMgr::Instance();
    UI::MM506_SpecialOffersPanel::com_specialChest* chests = OpenPanel();
    ASSERT_NE(nullptr, chests);
    // With a cash chance of 0.8, the built-in value, four coin rewards in a row would come by luck
    // in only 0.2 to the fourth power, or 0.0016, of runs. Four rounds therefore show well that
    // the switch, and not the draw, decides.
    for (int opening = 0; opening < 4; ++opening) {
        const int32_t held = prefs->videoRewardCount();
        chests->btn_videoChest->DispatchEvent(Toolkit::EventType::Click);
        // The video chest's window does not have to be there at once, so the test waits for up to
        // 10 seconds and stops when it appears.
        for (int i = 0; i < 40 && Window() == nullptr; ++i) {
            Step(0.25);
        }
        ProjectApp::CommonCongratulationUI* window = Window();
        ASSERT_NE(nullptr, window) << opening;
        EXPECT_EQ(held - 1, prefs->videoRewardCount());
        const int coins = std::stoi(window->text_reward->Text());
        EXPECT_GE(coins, 2000) << "a coin amount, not rupiah";
        EXPECT_LT(coins, 3000);
        // The window has to be gone before the next round, or the wait above would end at once on
        // the old one. Closing it by message skips the payment.
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::CongratulationUI_Close);
        Step(1.0);
    }
}

TEST_F(ChestPaymentTest, ACashVideoChestShowsWholeCentsAsRupiahAndPaysThroughTheCashCell) {
    using Static = ProjectApp::Data::SpecialOfferBoxVOStatic;
    const float chance = Static::VideoRewardProbability;
    // A chance of 1 makes every draw a cash draw. ReadRules copies the table into the controller's
    // own rules, so the table can be put back at once, before any assertion could leave the test
    // early, while the controller keeps the 1.
    Static::VideoRewardProbability = 1.0f;
    Chest()->ReadRules();
    Static::VideoRewardProbability = chance;
    dynamic_cast<ProjectApp::InfoModel*>(ModuleMgr::Instance()->GetModel("InfoModel"))
        ->basic()
        .gifts_switch = true;
    UI::MM506_SpecialOffersPanel::com_specialChest* chests = OpenPanel();
    ASSERT_NE(nullptr, chests);
    chests->btn_videoChest->DispatchEvent(Toolkit::EventType::Click);
    for (int i = 0; i < 40 && Window() == nullptr; ++i) {
        Step(0.25);
    }
    ProjectApp::CommonCongratulationUI* window = Window();
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(ProjectApp::CongratulationBuilder::CashRewardUrl, window->gld_reward->Url())
        << "the cash variant";
    std::string rupiah = window->text_reward->Text();
    // Keeps only the digits, so currency signs and separators do not matter. Digits of 28570 would
    // give 28570 / 14285 = 2 dollars.
    rupiah.erase(
        std::remove_if(rupiah.begin(), rupiah.end(), [](char ch) { return ch < '0' || ch > '9'; }),
        rupiah.end());
    ASSERT_FALSE(rupiah.empty()) << window->text_reward->Text();
    const double dollars = std::stod(rupiah) / 14285.0;
    // The cent of slack on both sides allows for the rounding of the drawn amount to whole cents.
    EXPECT_GE(dollars, Static::VideoPpkReward[0] - 0.01) << window->text_reward->Text();
    EXPECT_LE(dollars, Static::VideoPpkReward[1] + 0.01) << window->text_reward->Text();

    // Marks the end of the list before the press, so the types gathered below are only those that
    // the payment caused.
    const size_t before = sent.size();
    window->btn_first->DispatchEvent(Toolkit::EventType::Click);
    // Waits for the window to close, which happens when the flight ends, so the payment's requests
    // are in the list by then.
    for (int i = 0; i < 40 && Window() != nullptr; ++i) {
        Step(0.25);
    }
    std::vector<std::string> types;
    for (size_t i = before; i < sent.size(); ++i) {
        types.push_back(sent[i].first);
    }
    EXPECT_NE(types.end(), std::find(types.begin(), types.end(), "C2S_update_spec_coin"))
        << testing::PrintToString(types);
    EXPECT_TRUE(CreditReports().empty())
        << "no coins beside the cash" << (CreditReports().empty() ? "" : CreditReports()[0].dump());
}

}  // namespace
