// A PayPal card cashed out against the local game server, on a content copy whose first card
// needs one login day: the check asks the server's counter, the redeem is paid from the server's
// balance, the card leaves the list and the history shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/money/MMGpCardConstVOModel.h"
#include "data/tables/money/PpCardVOModel.h"
#include "engine/app/LogConsole.h"
#include "money/cash/GpCardCtrl.h"
#include "money/model/MMCtrl.h"
#include "money/roads/PPCardCtrl.h"
#include "net/protocol/S2C_redeem_history.h"
#include "net/session/SessionFixture.h"
#include "support/ServerContentCopy.h"

namespace {

using namespace std::chrono_literals;
using ProjectApp::GpCardCtrl;
using ProjectApp::PPCardCtrl;
using ProjectApp::PreferencesField;
using ProjectApp::PreferencesMgr;
using ProjectApp::UICtrlMsg;
using ProjectApp::Data::PpCardVO;

// Runs the game against a real server process, so results come at no fixed moment: the tests wait
// on a condition and never count on a set number of steps.
class PPCardAgainstServerTest : public BrixelTest::SessionFixture {
  protected:
    void SetUp() override {
        Engine::LogConsole::SetCaptureLimit(1'000'000);
        std::ifstream in(std::filesystem::path(BRIXEL_SOURCE_DIR) / "content/config/PpCard.json");
        nlohmann::json cards = nlohmann::json::parse(in);
        // The change below goes by position, while the test fetches its card by id 1. This
        // assertion keeps the two on the same row if the table is ever reordered.
        ASSERT_EQ(cards[0]["id"], 1);
        cards[0]["activeDays"] = 1;
        // The table is replaced in the copy, before the server is started with the copy's
        // arguments; the source file is only read.
        content.SetTable("PpCard", cards);
        BrixelTest::DevServerProcess::Options options;
        options.extraArgs = content.Args();
        ASSERT_TRUE(server.Start(options));
        UseServer();
        Start(0.1);
        // The controllers and preferences used below are fetched after the game has reported its
        // start, so this wait has to come first.
        ASSERT_TRUE(RunUntil(
            [this] {
                return std::find(steps.begin(), steps.end(), "Ctrl:Game_Start") != steps.end();
            },
            600, 1.0 / 45, 40s));
        prefs = PreferencesMgr::Instance();
        prefs->Set(PreferencesField::isOpenThisModel, 0);
        ctrl = PPCardCtrl::Instance();
        ASSERT_NE(ctrl, nullptr);
        for (uint32_t id :
             {UICtrlMsg::UpdateUI_PpCardEnableList, UICtrlMsg::UpdateUI_PpCardInventoryStatus,
              UICtrlMsg::UpdateUI_PpCardRedeemStatus, UICtrlMsg::UpdateUI_PpCardRedeemHistory}) {
            // Payloads are kept as std::any beside their id because the messages carry different
            // types: a bool for the two status messages, vectors for the lists.
            QuorelCore::UICtrlDispatcher::Instance()->AddListener(
                id, QuorelCore::UICtrlDispatcher::ListenerType::FromFunction(
                        [this, id](const std::any& payload) {
                            heard.push_back({id, payload});
                        }));
        }
    }
    template <class Condition>
    bool Wait(Condition done) {
        return RunUntil(done, 60, 1.0 / 45, 20s);
    }
    // Adds the money in slices of at most 5: 12 dollars would go in as 5, 5 and 2, and the 10 used
    // here as 5 and 5. The target is taken before the first slice, since the balance may move as
    // soon as one is saved.
    void Earn(double dollars) {
        const auto& row = *ProjectApp::Data::MMGpCardConstVOModel::Instance()->GetVO("rewardRange");
        const double target = GpCardCtrl::CurReward() + dollars;
        for (double left = dollars; left > 0; left -= 5) {
            GpCardCtrl::SavePPSpecCoin(static_cast<float>(std::min(5.0, left)), row, "staticValue",
                                       "SPIN", {});
        }
        // The 1e-6 leaves room for float rounding in the summed slices.
        ASSERT_TRUE(Wait([&] { return GpCardCtrl::CurReward() >= target - 1e-6; }));
    }
    // The payload of the latest message `id`, once one is heard.
    template <class T>
    std::optional<T> Latest(uint32_t id) {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it) {
            if (it->first == id) {
                return std::any_cast<T>(it->second);
            }
        }
        return std::nullopt;
    }
    // A message heard earlier also satisfies this, which is why the tests clear `heard` before
    // they wait for the same id again.
    bool WaitFor(uint32_t id) {
        return Wait([&] {
            return std::any_of(heard.begin(), heard.end(),
                               [id](const auto& message) { return message.first == id; });
        });
    }

    BrixelTest::ServerContentCopy content;
    PreferencesMgr* prefs = nullptr;
    PPCardCtrl* ctrl = nullptr;
    std::vector<std::pair<uint32_t, std::any>> heard;
};

TEST_F(PPCardAgainstServerTest, ACardIsCheckedRedeemedAndPaidByTheServer) {
    const PpCardVO* card = ProjectApp::Data::PpCardVOModel::Instance()->GetVO(1);
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->reward, 10);
    Earn(card->reward);
    // Taken after earning and before the redeem; both later balance checks measure from it.
    const double before = GpCardCtrl::CurReward();

    ASSERT_TRUE(ctrl->FetchPpCardInventoryStatus(*card));
    ASSERT_TRUE(WaitFor(UICtrlMsg::UpdateUI_PpCardInventoryStatus));
    EXPECT_EQ(Latest<bool>(UICtrlMsg::UpdateUI_PpCardInventoryStatus), true)
        << "the server's count for the card is below its limit";

    // Drops the messages from the check, so that what is read next belongs to the redeem.
    heard.clear();
    ASSERT_TRUE(ctrl->DoRedeem(*card, "player@example.com"));
    ASSERT_TRUE(WaitFor(UICtrlMsg::UpdateUI_PpCardRedeemStatus));
    EXPECT_EQ(Latest<bool>(UICtrlMsg::UpdateUI_PpCardRedeemStatus), true);
    // The balance is waited for separately from the redeem status, as the two need not change at
    // the same moment.
    ASSERT_TRUE(Wait([&] { return GpCardCtrl::CurReward() < before - 1e-6; }));
    EXPECT_NEAR(GpCardCtrl::CurReward(), before - card->reward, 1e-5);
    EXPECT_EQ(*prefs->Get(PreferencesField::ppCardAlreadyRedeemIds), std::vector<int32_t>{1});
    const auto offered = Latest<std::vector<PpCardVO>>(UICtrlMsg::UpdateUI_PpCardEnableList);
    ASSERT_TRUE(offered);
    // The list is published again after the redeem and must no longer hold the card.
    EXPECT_TRUE(std::none_of(offered->begin(), offered->end(),
                             [](const PpCardVO& row) { return row.id == 1; }));
    // Exactly one payment line in the server's log, so the server has paid once and not merely
    // answered.
    EXPECT_EQ(ServerLines("Card cash-out 1 by"), 1u);

    ASSERT_TRUE(ctrl->FetchRedeemHistory());
    ASSERT_TRUE(WaitFor(UICtrlMsg::UpdateUI_PpCardRedeemHistory));
    const auto records = Latest<std::vector<ProjectApp::Protocol::SpecCoinRecordData>>(
        UICtrlMsg::UpdateUI_PpCardRedeemHistory);
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 1u);
    EXPECT_DOUBLE_EQ(records->at(0).amount, 10.0);
    EXPECT_EQ(records->at(0).redeem_type, "PP");

    // A second redeem of the same card is answered as the first was, and pays nothing more.
    heard.clear();
    // The client still sends a card that is already marked as redeemed; it is the server that
    // recognises the repeat.
    ASSERT_TRUE(ctrl->DoRedeem(*card, "player@example.com"));
    ASSERT_TRUE(WaitFor(UICtrlMsg::UpdateUI_PpCardRedeemStatus));
    EXPECT_EQ(Latest<bool>(UICtrlMsg::UpdateUI_PpCardRedeemStatus), true);
    EXPECT_EQ(ServerLines("again: paid before"), 1u);
    EXPECT_EQ(*prefs->Get(PreferencesField::ppCardAlreadyRedeemIds), std::vector<int32_t>{1})
        << "marked once";
    // Measured from the same `before` as the first time: with 30 at the start both checks expect
    // 20, and a second payment would leave 10.
    EXPECT_NEAR(GpCardCtrl::CurReward(), before - card->reward, 1e-5);
}

}  // namespace
