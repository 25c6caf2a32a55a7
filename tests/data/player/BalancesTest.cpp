/*
 * Feeds server messages through the network dispatcher and checks what PreferencesMgr makes of
 * them: its own balances, the user info record, the accumulated credit and the model messages it
 * sends out. Each test starts from 500 coins and 2.0 cash, set before the manager starts, and
 * reads the announcements from modelMsgs in order of arrival. The manager must be disposed after
 * each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "core/bus/ModelDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/msg/ModelMsg.h"
#include "data/state/PreferencesMgr.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_update_credit.h"
#include "net/protocol/S2C_update_spec_coin.h"
#include "net/protocol/S2C_update_usd.h"

namespace {

using ProjectApp::ModelMsg;
using ProjectApp::PreferencesMgr;
using QuorelCore::Payload;
using QuorelCore::SerializeUtil;
using QuorelCore::WSNetDispatcher;
namespace Protocol = ProjectApp::Protocol;

// A received message as the channel hands it on: the record read from its
// text, with the text kept.
template <class Message>
Message Received(const std::string& json) {
    Message message = SerializeUtil::ToObject<Message>(json);
    message.json = json;
    return message;
}

// The expected results below are all relative to the starting balances given here.
class BalancesTest : public BrixelTest::PlayerFixture {
  protected:
    void SetUp() override {
        auto& basic = *(loginModel->loginData->basic = std::make_shared<Protocol::Basic>());
        basic.credit = 500;
        basic.USD = 2.0;
        prefs = StartPreferences();
        for (uint32_t id : {ModelMsg::Database_UpdateUSD, ModelMsg::Database_UpdateCredit,
                            ModelMsg::Database_UpdateSpecCoin}) {
            // Each listener notes only its message id and drops the payload, so the tests can
            // compare which announcements came and in what order, but not their contents.
            QuorelCore::ModelDispatcher::Instance()->AddListener(
                id, QuorelCore::Listener<Payload>::FromFunction(
                        [this, id](const Payload&) { modelMsgs.push_back(id); }));
        }
    }
    void TearDown() override { prefs->Dispose(); }

    // Dispatch only queues the record; HandleBatch then delivers it, so the effects can be checked
    // as soon as this returns. The separate name lets a test send a record under a name that does
    // not match its type.
    template <class Message>
    void Deliver(const std::string& name, const std::string& json) {
        // Queued under `name`, whatever the text says.
        auto record = std::make_shared<Message>(Received<Message>(json));
        record->type = name;
        WSNetDispatcher::Instance()->Dispatch(record);
        WSNetDispatcher::Instance()->HandleBatch();
    }

    PreferencesMgr* prefs = nullptr;
    std::vector<uint32_t> modelMsgs;
};

TEST_F(BalancesTest, TheLoginReplySetsTheBalancesWithoutMessages) {
    EXPECT_EQ(prefs->credit, 500);
    EXPECT_DOUBLE_EQ(prefs->USD, 2.0);
    EXPECT_TRUE(modelMsgs.empty());
}

// The absent USD field must be told apart from a zero: cash stays at 2.0 and is not announced. The
// coins rise from 500 to 650, which adds 150 to the accumulated credit.
TEST_F(BalancesTest, UserInfoWithCreditOnlyChangesOnlyTheCoins) {
    Deliver<Protocol::S2C_info>("S2C_info",
                                R"({"type":"S2C_info","err":"","data":{"basic":{"credit":650}}})");
    EXPECT_EQ(prefs->credit, 650);
    EXPECT_DOUBLE_EQ(prefs->USD, 2.0);
    EXPECT_EQ(modelMsgs, std::vector<uint32_t>{ModelMsg::Database_UpdateCredit});
    EXPECT_EQ(prefs->acc_credit(), 150);
}

// The credit sent equals the current 500 and is announced all the same, so it is the presence of a
// balance that counts and not a change in it.
TEST_F(BalancesTest, UserInfoWithBothBalancesUpdatesCashThenCoins) {
    Deliver<Protocol::S2C_info>(
        "S2C_info", R"({"type":"S2C_info","err":"","data":{"basic":{"USD":3.25,"credit":500}}})");
    EXPECT_DOUBLE_EQ(prefs->USD, 3.25);
    EXPECT_DOUBLE_EQ(infoModel->basic().USD, 3.25);
    EXPECT_EQ(modelMsgs, (std::vector<uint32_t>{ModelMsg::Database_UpdateUSD,
                                                ModelMsg::Database_UpdateCredit}));
}

// Covers data without a basic record, a reply with an error, and null data. The values sent differ
// from the starting ones, so a balance taken by mistake would show.
TEST_F(BalancesTest, MessagesThatCarryNothingUsableChangeNothing) {
    const char* cases[] = {
        R"({"type":"S2C_info","err":"","data":{"personal":{"email":"a@b"}}})",
        R"({"type":"S2C_info","err":"E_FAIL","data":{"basic":{"credit":1}}})",
        R"({"type":"S2C_info","err":"","data":null})",
    };
    for (const char* json : cases) {
        Deliver<Protocol::S2C_info>("S2C_info", json);
    }
    Deliver<Protocol::S2C_update_credit>(
        "S2C_update_credit", R"({"type":"S2C_update_credit","err":"E","data":{"credit":1}})");
    // A message of another record type under the name is not read as one.
    Deliver<Protocol::S2C_update_usd>("S2C_update_credit",
                                      R"({"type":"S2C_update_usd","err":"","data":{"usd":9}})");
    EXPECT_EQ(prefs->credit, 500);
    EXPECT_DOUBLE_EQ(prefs->USD, 2.0);
    EXPECT_TRUE(modelMsgs.empty());
}

// Accumulation is measured from the previous balance, not from the starting one. Falling from 500
// to 300 adds nothing; rising from 300 to 450 adds 150, although 450 is still below 500.
TEST_F(BalancesTest, ALowerCreditIsTakenAndOnlyRisesAddToTheAccumulatedCredit) {
    Deliver<Protocol::S2C_update_credit>(
        "S2C_update_credit", R"({"type":"S2C_update_credit","err":"","data":{"credit":300}})");
    EXPECT_EQ(prefs->credit, 300);
    EXPECT_EQ(prefs->acc_credit(), 0);
    Deliver<Protocol::S2C_update_credit>(
        "S2C_update_credit", R"({"type":"S2C_update_credit","err":"","data":{"credit":450}})");
    EXPECT_EQ(prefs->credit, 450);
    EXPECT_EQ(prefs->acc_credit(), 150);
    EXPECT_EQ(modelMsgs.size(), 2u);
    // Saving at once sends exactly one message, which carries the accumulated 150 and not the
    // current 450.
    prefs->ImmediateSendSave();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].json["data"]["acc_credit"], 150);
}

// The record is created first because an update fills an existing one and does not install its
// own, as the next test shows.
TEST_F(BalancesTest, CashAndEWalletUpdatesReachTheUserInfo) {
    infoModel->basic().SPEC_COIN = std::make_shared<Protocol::SPEC_COIN_Basic>();
    Deliver<Protocol::S2C_update_usd>("S2C_update_usd",
                                      R"({"type":"S2C_update_usd","err":"","data":{"usd":7.5}})");
    Deliver<Protocol::S2C_update_spec_coin>(
        "S2C_update_spec_coin",
        R"({"type":"S2C_update_spec_coin","err":"","data":{"spec_coin":12.5,"change":1}})");
    EXPECT_DOUBLE_EQ(prefs->USD, 7.5);
    EXPECT_DOUBLE_EQ(infoModel->basic().USD, 7.5);
    ASSERT_NE(infoModel->basic().SPEC_COIN, nullptr);
    EXPECT_FLOAT_EQ(infoModel->basic().SPEC_COIN->PP, 12.5f);
    EXPECT_EQ(modelMsgs, (std::vector<uint32_t>{ModelMsg::Database_UpdateUSD,
                                                ModelMsg::Database_UpdateSpecCoin}));
}

// The announcement does not depend on the record: without one the value has nowhere to go, yet
// listeners are still told.
TEST_F(BalancesTest, ACashUpdateWithoutACashRecordInstallsNoneButIsAnnounced) {
    Deliver<Protocol::S2C_update_spec_coin>(
        "S2C_update_spec_coin",
        R"({"type":"S2C_update_spec_coin","err":"","data":{"spec_coin":12.5,"change":1}})");
    EXPECT_EQ(infoModel->basic().SPEC_COIN, nullptr);
    EXPECT_EQ(modelMsgs, std::vector<uint32_t>{ModelMsg::Database_UpdateSpecCoin});
    // A refused change carries the old balance: nothing is taken from it.
    infoModel->basic().SPEC_COIN = std::make_shared<Protocol::SPEC_COIN_Basic>();
    infoModel->basic().SPEC_COIN->PP = 2.0f;
    Deliver<Protocol::S2C_update_spec_coin>(
        "S2C_update_spec_coin",
        R"({"type":"S2C_update_spec_coin","err":"CHANGE REFUSED: x","data":{"spec_coin":0}})");
    EXPECT_FLOAT_EQ(infoModel->basic().SPEC_COIN->PP, 2.0f);
    // Still the one announcement from the first update, so the refused one was silent.
    EXPECT_EQ(modelMsgs.size(), 1u);
}

// The recording listeners are still registered here, so an empty list shows that the disposed
// manager no longer reacts.
TEST_F(BalancesTest, ListenersLeaveWithTheManager) {
    prefs->Dispose();
    Deliver<Protocol::S2C_update_credit>(
        "S2C_update_credit", R"({"type":"S2C_update_credit","err":"","data":{"credit":1}})");
    EXPECT_TRUE(modelMsgs.empty());
    // TearDown calls Dispose through this pointer, so it is fetched again after the early
    // disposal.
    prefs = PreferencesMgr::Instance();
}

}  // namespace
