/*
 * Drives the raffle controller with control-bus messages and judges it by what leaves it: requests
 * on the recorded channel, messages seen on the two buses, analytics events and the model's state.
 * Server answers are fed in as JSON text through the real decoder, so a case plays a whole
 * exchange without a network. No case clears the recorded lists, so an expected count is the total
 * since the case began, not since the last step.
 */
#include "activities/raffle/RaffleCtrl.h"

#include <gtest/gtest.h>

#include "RaffleFixture.h"
#include "core/timer/TaskProcedure.h"

namespace RaffleTests {
namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::UICtrlMsg;
using QuorelCore::Payload;

// The case for the extra-info reply reads back ticket 4 and cur_buy_cnt0 1, both different from
// zero so that an untouched record cannot pass for a decoded one.
constexpr const char* ExtraInfoReply = R"({"ticket":4,"rank":0,"progress":0.5,"is_free":0,
    "reveal_time":0,"now":0,"last_reward":0,"credit":0,"USDs":0,"reward_type":2,
    "probability":null,"last_ad_buy_time":0,"ad_lefts":3,"cur_buy_cnt0":1,"cur_buy_cnt1":0,
    "cur_buy_cnt2":0})";

class RaffleCtrlTest : public RaffleFixture {
  protected:
    // Runs after the fixture's own constructor, so the configuration, the 5000 coins and the
    // preferences are in place before the controller starts.
    RaffleCtrlTest() { StartRaffle(); }

    // The default payload is empty, which the controller must take as "no argument given". The
    // cases check results on the next line, so they rely on handlers running inside Dispatch.
    static void Ctrl(uint32_t id, const Payload& payload = {}) {
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(id, payload);
    }
    void SetCoins(int32_t coins) { prefs->credit = coins; }
};

// Position 1 is the pack of 5 tickets for 4500 coins, which 5000 coins cover. The request carries
// the position, while the analytics event and the banner carry the ticket count.
TEST_F(RaffleCtrlTest, APurchaseSendsThePositionAndItsReplyShowsThePacksTickets) {
    Ctrl(CtrlMsg::BuyTicketMsg, Payload(int32_t{1}));
    ASSERT_EQ(1u, SentOf("C2S_common_raffle_pool_buy_ticket").size());
    EXPECT_EQ(1, SentOf("C2S_common_raffle_pool_buy_ticket")[0]["data"]["price_type"]);
    EXPECT_EQ(std::vector<std::string>{"raffle_buy_ticket_btn_click:5"}, events);

    // The answer names no pack: the 5 on the banner has to come from the position the controller
    // kept when it sent the request.
    Reply("S2C_common_raffle_pool_buy_ticket", "{}");
    const Payload* banner = Last(uiMsgs, UICtrlMsg::TicketBannerUI_Open);
    ASSERT_NE(nullptr, banner);
    EXPECT_EQ(5, std::any_cast<int32_t>(*banner));
    EXPECT_EQ(1u, SentOf("C2S_common_raffle_extra_info").size());
}

// Packs of 1000, 4500 and 8000 coins; the player holds 5000. The check uses the undiscounted
// price, whatever the discount the screen shows.
TEST_F(RaffleCtrlTest, TheCoinsAreCheckedAgainstTheUndiscountedPrice) {
    // 5000 coins against 8000: refused on the client, so a tip shows and no request goes out.
    Ctrl(CtrlMsg::BuyTicketMsg, Payload(int32_t{2}));
    EXPECT_TRUE(SentOf("C2S_common_raffle_pool_buy_ticket").empty());
    const Payload* tip = Last(uiMsgs, UICtrlMsg::C_OpenTipsUI);
    ASSERT_NE(nullptr, tip);
    EXPECT_EQ("NOT ENOUGH DIAMONDS", std::any_cast<std::string>(*tip));
    EXPECT_EQ(std::vector<std::string>{"raffle_buy_ticket_btn_click:10"}, events)
        << "counted also when refused";

    // Ten packs bought: 30 % off shows 5600, but 5600 coins do not buy an 8000 pack.
    model->extraInfo = Extra();
    // Ten at 5 % each would be 50 %, cut to the 30 % limit: 8000 less 2400 is 5600.
    model->extraInfo->cur_buy_cnt2 = 10;
    ASSERT_EQ(model->GetTicketPrice(2), 5600);
    SetCoins(5600);
    Ctrl(CtrlMsg::BuyTicketMsg, Payload(int32_t{2}));
    EXPECT_TRUE(SentOf("C2S_common_raffle_pool_buy_ticket").empty());
    // One coin short, then the exact price: the check lets the price itself through.
    SetCoins(7999);
    Ctrl(CtrlMsg::BuyTicketMsg, Payload(int32_t{2}));
    EXPECT_TRUE(SentOf("C2S_common_raffle_pool_buy_ticket").empty());
    SetCoins(8000);
    Ctrl(CtrlMsg::BuyTicketMsg, Payload(int32_t{2}));
    EXPECT_EQ(1u, SentOf("C2S_common_raffle_pool_buy_ticket").size());
    // One tip for each refusal, at 5000, 5600 and 7999 coins; the purchase with 8000 adds none.
    EXPECT_EQ(3, Count(uiMsgs, UICtrlMsg::C_OpenTipsUI));
}

// A second tap on a pack whose purchase waits does nothing; its answer, success or refusal,
// frees that pack again, and each answer shows the tickets of the pack it belongs to.
TEST_F(RaffleCtrlTest, OnePurchasePerPackWaitsAtATime) {
    Ctrl(CtrlMsg::BuyTicketMsg, Payload(int32_t{1}));
    Ctrl(CtrlMsg::BuyTicketMsg, Payload(int32_t{1}));
    EXPECT_EQ(1u, SentOf("C2S_common_raffle_pool_buy_ticket").size()) << "the double tap";
    Ctrl(CtrlMsg::BuyTicketMsg, Payload(int32_t{0}));
    ASSERT_EQ(2u, SentOf("C2S_common_raffle_pool_buy_ticket").size()) << "another pack may go";

    // Two purchases are open now, pack 1's and then pack 0's. Answers carry no position, so they
    // are matched in the order of sending; a match with the newest request would show pack 0's
    // single ticket here.
    Reply("S2C_common_raffle_pool_buy_ticket", "{}");
    const Payload* banner = Last(uiMsgs, UICtrlMsg::TicketBannerUI_Open);
    ASSERT_NE(nullptr, banner);
    EXPECT_EQ(5, std::any_cast<int32_t>(*banner)) << "the first answer is pack 1's";
    Ctrl(CtrlMsg::BuyTicketMsg, Payload(int32_t{0}));
    EXPECT_EQ(2u, SentOf("C2S_common_raffle_pool_buy_ticket").size()) << "pack 0 still waits";
    // The second answer is pack 0's. An error must end the wait too, or a refused pack could not
    // be bought again.
    Reply("S2C_common_raffle_pool_buy_ticket", "null", "a draw is scheduled");
    Ctrl(CtrlMsg::BuyTicketMsg, Payload(int32_t{0}));
    Ctrl(CtrlMsg::BuyTicketMsg, Payload(int32_t{1}));
    // The two earlier requests plus one new one for each pack. Pack 1 passes the coin check again
    // only while the preferences still hold at least 4500 after its successful purchase.
    EXPECT_EQ(4u, SentOf("C2S_common_raffle_pool_buy_ticket").size()) << "both free again";
}

// The shop has positions 0 to 2, so 3 is the first past the end and -1 lies before the start; the
// empty payload holds no number to read. Unlike a refusal for lack of coins, these do not even
// count a click.
TEST_F(RaffleCtrlTest, APositionOutsideTheShopOrWithoutPayloadDoesNothing) {
    for (const Payload& payload : {Payload(int32_t{3}), Payload(int32_t{-1}), Payload()}) {
        Ctrl(CtrlMsg::BuyTicketMsg, payload);
    }
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(0, Count(uiMsgs, UICtrlMsg::C_OpenTipsUI));
}

// The coins suffice here, so the request goes out and it is the server's error that refuses it: no
// banner and no refresh of the pool may follow.
TEST_F(RaffleCtrlTest, ARefusedPurchaseChangesNothing) {
    Ctrl(CtrlMsg::BuyTicketMsg, Payload(int32_t{0}));
    Reply("S2C_common_raffle_pool_buy_ticket", "null", "a draw is scheduled");
    EXPECT_EQ(0, Count(uiMsgs, UICtrlMsg::TicketBannerUI_Open));
    EXPECT_TRUE(SentOf("C2S_common_raffle_extra_info").empty());
    EXPECT_EQ(5000, prefs->credit);
}

TEST_F(RaffleCtrlTest, FreeAndVideoTicketsSendTheirFlagAndShowOneTicket) {
    // No payload means the free ticket, the same as false. All three requests go out with no
    // answer in between, so these tickets have no one-at-a-time rule as the packs do.
    Ctrl(CtrlMsg::GetFreeOrADTicketMsg);
    Ctrl(CtrlMsg::GetFreeOrADTicketMsg, Payload(true));
    Ctrl(CtrlMsg::GetFreeOrADTicketMsg, Payload(false));
    const auto requests = SentOf("C2S_common_raffle_pool_free_ticket");
    ASSERT_EQ(3u, requests.size());
    EXPECT_EQ(false, requests[0]["data"]["ad"]);
    EXPECT_EQ(true, requests[1]["data"]["ad"]);
    EXPECT_EQ(false, requests[2]["data"]["ad"]);

    // The data is the same "{}" as in the successful answer below, so the error text alone must
    // decide.
    Reply("S2C_common_raffle_pool_free_ticket", "{}", "no free ticket");
    EXPECT_EQ(0, Count(uiMsgs, UICtrlMsg::TicketBannerUI_Open));
    Reply("S2C_common_raffle_pool_free_ticket", "{}");
    ASSERT_EQ(1, Count(uiMsgs, UICtrlMsg::TicketBannerUI_Open));
    EXPECT_EQ(1, std::any_cast<int32_t>(*Last(uiMsgs, UICtrlMsg::TicketBannerUI_Open)));
    // Only the successful answer asks for fresh pool data; the failed one before it added no
    // request.
    EXPECT_EQ(1u, SentOf("C2S_common_raffle_extra_info").size());
}

TEST_F(RaffleCtrlTest, AClaimSendsAnEmptyRecordAndItsReplyRefreshesThePool) {
    Ctrl(CtrlMsg::GetRaffleRewardMsg);
    ASSERT_EQ(1u, SentOf("C2S_get_common_raffle_reward").size());
    // The claim sends an empty object, whereas the extra-info request sends null as its data.
    EXPECT_EQ(QuorelCore::Json::object(), SentOf("C2S_get_common_raffle_reward")[0]["data"]);
    Reply("S2C_get_common_raffle_reward", "{}", "nothing to claim");
    EXPECT_TRUE(SentOf("C2S_common_raffle_extra_info").empty());
    Reply("S2C_get_common_raffle_reward", "{}");
    EXPECT_EQ(1u, SentOf("C2S_common_raffle_extra_info").size());
}

TEST_F(RaffleCtrlTest, TheExtraInfoReplyReplacesTheModelAndAnErrorKeepsIt) {
    Ctrl(CtrlMsg::ReqRaffleExtraInfo);
    ASSERT_EQ(1u, SentOf("C2S_common_raffle_extra_info").size());
    EXPECT_TRUE(SentOf("C2S_common_raffle_extra_info")[0]["data"].is_null());
    Reply("S2C_common_raffle_extra_info", ExtraInfoReply);
    ASSERT_TRUE(model->extraInfo);
    EXPECT_EQ(4, model->extraInfo->ticket);
    EXPECT_EQ(1, model->extraInfo->cur_buy_cnt0);
    EXPECT_EQ(1, Count(ctrlMsgs, CtrlMsg::FreshRaffleExtraInfo));

    // Keeps the pointer, not a copy of the fields: the comparison below fails if the record is
    // replaced, even by one with equal values.
    const auto kept = model->extraInfo;
    // This data would decode to 9 tickets, so the record survives only if the error is looked at
    // first.
    Reply("S2C_common_raffle_extra_info", R"({"ticket":9})", "busy");
    // A member of the wrong kind does not read: the reply is dropped.
    Reply("S2C_common_raffle_extra_info", R"({"ticket":"nine"})");
    EXPECT_EQ(kept, model->extraInfo);
    // Still the one announcement from the good reply: neither dropped answer tells the screens to
    // refresh.
    EXPECT_EQ(1, Count(ctrlMsgs, CtrlMsg::FreshRaffleExtraInfo));
}

// Each kind of request has its own wait, so one unanswered kind does not hold back the other.
TEST_F(RaffleCtrlTest, BasicInfoSkipsAKindStillWaitingForItsAnswer) {
    Ctrl(CtrlMsg::ReqRaffleBasicInfo);
    EXPECT_EQ(
        (std::vector<std::string>{"C2S_common_raffle_extra_info", "C2S_common_raffle_history"}),
        SentTypes());
    Ctrl(CtrlMsg::ReqRaffleBasicInfo);
    EXPECT_EQ(2u, sent.size()) << "both still pending";

    Reply("S2C_common_raffle_history", R"({"history":[]})");
    EXPECT_EQ(1, Count(ctrlMsgs, CtrlMsg::FreshRaffleHistoryInfo));
    ASSERT_TRUE(model->historyList);
    // The history has been answered and the extra info has not, so this round sends the history
    // alone.
    Ctrl(CtrlMsg::ReqRaffleBasicInfo);
    EXPECT_EQ(2u, SentOf("C2S_common_raffle_history").size());
    EXPECT_EQ(1u, SentOf("C2S_common_raffle_extra_info").size());

    // An error answer ends the wait as well.
    Reply("S2C_common_raffle_extra_info", "null", "busy");
    Ctrl(CtrlMsg::ReqRaffleBasicInfo);
    EXPECT_EQ(2u, SentOf("C2S_common_raffle_extra_info").size());
}

// A refused send gets no answer that could end its wait. Both flags must therefore be down after
// the refusal, or the next round would skip both kinds as still pending.
TEST_F(RaffleCtrlTest, ARequestTheChannelRefusedIsAskedForAgain) {
    refuseNext = 2;
    Ctrl(CtrlMsg::ReqRaffleBasicInfo);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(ctrl->c2sRaffleExtraInfo);
    EXPECT_FALSE(ctrl->c2sRafflehistoryInfo);
    Ctrl(CtrlMsg::ReqRaffleBasicInfo);
    EXPECT_EQ(
        (std::vector<std::string>{"C2S_common_raffle_extra_info", "C2S_common_raffle_history"}),
        SentTypes());
}

// The opening is a sequence that pauses at the rules until NextRafflePopupsProcess moves it on;
// only then are the requests sent.
TEST_F(RaffleCtrlTest, TheOpeningShowsTheRulesThenAsksAndAnnouncesTheEnd) {
    Ctrl(CtrlMsg::InitRafflePopupsProcess);
    EXPECT_EQ(1, Count(ctrlMsgs, CtrlMsg::OpenRaffleRules));
    EXPECT_TRUE(sent.empty()) << "nothing asked while the rules show";
    EXPECT_EQ(0, Count(ctrlMsgs, CtrlMsg::RafflePopupsProcessFinish));

    Ctrl(CtrlMsg::NextRafflePopupsProcess);
    EXPECT_EQ(
        (std::vector<std::string>{"C2S_common_raffle_extra_info", "C2S_common_raffle_history"}),
        SentTypes());
    // The end is announced though neither request has been answered: the sequence does not wait
    // for the server.
    EXPECT_EQ(1, Count(ctrlMsgs, CtrlMsg::RafflePopupsProcessFinish));

    // A later one only ends the sequence.
    Ctrl(CtrlMsg::NextRafflePopupsProcess);
    // With no step left waiting, further Next messages must repeat neither the requests nor the
    // announcement, as the unchanged counts show.
    EXPECT_EQ(nullptr, ctrl->WaitingProcedure());
    Ctrl(CtrlMsg::NextRafflePopupsProcess);
    EXPECT_EQ(2u, sent.size());
    EXPECT_EQ(1, Count(ctrlMsgs, CtrlMsg::RafflePopupsProcessFinish));
    EXPECT_EQ(1, Count(ctrlMsgs, CtrlMsg::OpenRaffleRules));

    // Each opening runs it anew.
    Ctrl(CtrlMsg::InitRafflePopupsProcess);
    EXPECT_EQ(2, Count(ctrlMsgs, CtrlMsg::OpenRaffleRules));
}

}  // namespace
}  // namespace RaffleTests
