// A level's pass reward that turns into cash, against the local game server: the puzzle's reward
// window goes through the money facade, COLLECT flies the cash to the counter, the landing pays
// it and the server's answer redraws the cash counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/money/BaseMMGpcardVO.h"
#include "engine/app/LogConsole.h"
#include "money/cash/GpCardCtrl.h"
#include "money/flight/RewardTrasitionInfo.h"
#include "money/model/MMCtrl.h"
#include "net/session/SessionFixture.h"
#include "presentation/windows/CommonCongratulateData.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "puzzle/board/WorldMoneyGate.h"

namespace {

using namespace std::chrono_literals;
using ProjectApp::CommonCongratulateData;
using ProjectApp::GpCardCtrl;
using ProjectApp::PreferencesField;
using ProjectApp::PreferencesMgr;
using ProjectApp::UICtrlMsg;
using QuorelCore::Payload;

// Holds a client session against a running local server and records what the dispatchers announce.
// The tests act through the same gate as the puzzle and then run frames until the server's answer
// shows.
class CashRewardRoadTest : public BrixelTest::SessionFixture {
  protected:
    void SetUp() override {
        Engine::LogConsole::SetCaptureLimit(1'000'000);
        // The server must be up before the session is pointed at it and started.
        ASSERT_TRUE(server.Start());
        UseServer();
        auto* ui = QuorelCore::UICtrlDispatcher::Instance();
        // The listeners go in before Start, so that nothing announced during the start-up is
        // missed.
        ui->AddListener(
            UICtrlMsg::CongratulationUI_Open,
            QuorelCore::Listener<Payload>::FromFunction([this](const Payload& p) {
                // The cast needs exactly this shared pointer type in the payload; another type
                // throws std::bad_any_cast.
                windows.push_back(std::any_cast<std::shared_ptr<CommonCongratulateData>>(p));
            }));
        ui->AddListener(UICtrlMsg::C_OpenRewardTrasitionUI,
                        QuorelCore::Listener<Payload>::FromFunction([this](const Payload& p) {
                            flights.push_back(
                                std::any_cast<std::shared_ptr<ProjectApp::RewardTrasitionInfo>>(p));
                        }));
        ui->AddListener(UICtrlMsg::UpdateUI_GiftCardUpdateCredit,
                        QuorelCore::Listener<Payload>::FromFunction([this](const Payload& p) {
                            // The payload has to be a float; a double would make the cast throw
                            // and not convert.
                            counter.push_back(std::any_cast<float>(p));
                        }));
        QuorelCore::CtrlDispatcher::Instance()->AddListener(
            ProjectApp::CtrlMsg::Module_UpdatePPK,
            QuorelCore::Listener<Payload>::FromFunction([this](const Payload&) { ++ppkUpdates; }));
        Start(0.1);
        ASSERT_TRUE(RunUntil(
            [this] {
                // The cash engine and the window controller are fetched right after this, so the
                // setup waits for the game start step and fails if it never comes.
                return std::find(steps.begin(), steps.end(), "Ctrl:Game_Start") != steps.end();
            },
            600, 1.0 / 45, 40s));
        ASSERT_NE(GpCardCtrl::Instance(), nullptr);
        ctrl = QuorelCore::ModuleMgr::Instance()->GetUICtrl<ProjectApp::CommonCongratulationUICtrl>(
            "CommonCongratulationUICtrl");
        ASSERT_NE(ctrl, nullptr);
    }
    // Runs frames until the condition holds and returns false when the limits run out, so callers
    // assert on the result.
    template <class Condition>
    bool Wait(Condition done) {
        return RunUntil(done, 60, 1.0 / 45, 20s);
    }
    // The level chest's window as the puzzle fills it: two coin buttons.
    std::shared_ptr<CommonCongratulateData> PassChest() {
        // Both buttons only count their taps. A coinTaps of zero at the end proves that the cash
        // window dropped the coin callbacks and did not run them.
        auto data = std::make_shared<CommonCongratulateData>();
        data->rewardNumber = "80";
        data->firstBtnData = std::make_shared<CommonCongratulateData::Btn>(
            "DOUBLE COLLECT", [this](ProjectApp::CommonCongratulationUICtrl&) { ++coinTaps; });
        data->secondBtnData = std::make_shared<CommonCongratulateData::Btn>(
            "COLLECT", [this](ProjectApp::CommonCongratulationUICtrl&) { ++coinTaps; });
        return data;
    }

    // A plain pointer fetched from the module manager in SetUp; the fixture does not delete it.
    ProjectApp::CommonCongratulationUICtrl* ctrl = nullptr;
    std::vector<std::shared_ptr<CommonCongratulateData>> windows;
    std::vector<std::shared_ptr<ProjectApp::RewardTrasitionInfo>> flights;
    std::vector<float> counter;
    // Filled only by a callback that a test passes in, with true for cash taken.
    std::vector<bool> finishes;
    int ppkUpdates = 0;
    int coinTaps = 0;
};

TEST_F(CashRewardRoadTest, ThePassRewardTurnsToCashIsPaidOnLandingAndTheServersAnswerRedrawsIt) {
    PreferencesMgr& prefs = *PreferencesMgr::Instance();
    // A count of zero forces the cash, so the outcome does not hang on a random draw.
    ASSERT_EQ(prefs.gpCardTodayRewardCount(), 0) << "the first cash of the day is forced";
    ASSERT_TRUE(GpCardCtrl::TodayIsCanFetchReward());
    // Taken before the window opens; the later expectations are this balance plus the amount
    // shown.
    const double before = GpCardCtrl::CurReward();

    // True means that the gate took over the window. The callback reports its end later, once the
    // cash has landed or been declined.
    ASSERT_TRUE(ProjectApp::WorldMoneyGate::TryShowCongratulation(
        PassChest(), [this](bool taken) { finishes.push_back(taken); }));
    ASSERT_EQ(windows.size(), 1u);
    const CommonCongratulateData& cash = *windows[0];
    // Copied at once, because nextReward is static and a later draw would overwrite it.
    const float shown = GpCardCtrl::nextReward;
    ASSERT_GT(shown, 0.0f);
    EXPECT_EQ(cash.rewardNumber, ProjectApp::MMCtrl::GetString(shown));
    EXPECT_EQ(cash.secondBtnData, nullptr) << "the coin buttons are gone";
    ASSERT_NE(cash.firstBtnData, nullptr);
    EXPECT_FALSE(cash.firstBtnData->icon) << "the first cash rewards need no video";

    // The flight overlay plays the flight; its landing pays.
    cash.firstBtnData->cb(*ctrl);
    // The tap asks for a flight and pays nothing yet; the payment hangs on the landing.
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->RewardType, ProjectApp::RewardType::GpCard);

    // Frames have to run here for the flight to land, the request to go out and the answer to come
    // back. A balance of 1 and a shown amount of 0.25 would end at 1.25.
    ASSERT_TRUE(Wait([&] { return GpCardCtrl::CurReward() > before; }));
    EXPECT_NEAR(GpCardCtrl::CurReward(), before + shown, 1e-5);
    ASSERT_FALSE(counter.empty());
    // The last value is the one that counts, since the start-up may have announced the counter
    // before.
    EXPECT_NEAR(counter.back(), before + shown, 1e-5) << "the cash counter redraws";
    EXPECT_GE(ppkUpdates, 1);
    EXPECT_EQ(prefs.gpCardTodayRewardCount(), 1);
    // Comparing the whole list proves both the value and that the callback ran just once.
    EXPECT_EQ(finishes, std::vector<bool>{true});
    EXPECT_EQ(coinTaps, 0);
    EXPECT_EQ(ctrl->ui(), nullptr) << "the window closed when the flight landed";
}

TEST_F(CashRewardRoadTest, CashTheServerRefusesLeavesTheBalanceAsItWas) {
    ASSERT_EQ(server.Command("gifts-switch off"), "ok");
    // The command changes the server first, and the client learns of it later, so the test waits
    // until the client's own check says no.
    ASSERT_TRUE(Wait([] { return !GpCardCtrl::TodayIsCanFetchReward(); }));
    const double before = GpCardCtrl::CurReward();
    // The switch is off: the pass reward stays coins.
    ASSERT_TRUE(ProjectApp::WorldMoneyGate::TryShowCongratulation(PassChest(), nullptr));
    ASSERT_EQ(windows.size(), 1u);
    // The chest's own text and second button are still there, so the window was opened as the
    // puzzle filled it.
    EXPECT_EQ(windows[0]->rewardNumber, "80");
    EXPECT_NE(windows[0]->secondBtnData, nullptr);
    // A cash request sent all the same is refused by the server.
    const auto* row = GpCardCtrl::CurLevelConfData();
    ASSERT_NE(row, nullptr);
    // Goes straight to the request and past the gate that kept the reward as coins, so here the
    // refusal has to come from the server.
    GpCardCtrl::SavePPSpecCoin(0.05f, *row, GpCardCtrl::RangeField, {}, {});
    ASSERT_TRUE(Wait([this] {
        // Copied into a local first, so that begin and end below belong to the same vector.
        const std::vector<std::string> lines = server.Lines();
        return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("Refused update_spec_coin") != std::string::npos;
        });
    }));
    // The condition never holds, so this runs to its limit and gives a late answer time to arrive
    // before the balance is compared.
    RunUntil([] { return false; }, 2, 1.0 / 45, 4s);
    EXPECT_DOUBLE_EQ(GpCardCtrl::CurReward(), before);
}

}  // namespace
