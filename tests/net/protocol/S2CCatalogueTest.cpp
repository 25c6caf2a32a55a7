/*
 * Feeds server replies, given as JSON text, through the decoders of the S2C message types and
 * checks what the resulting records hold. A reply is an envelope of type, err and data: Envelope
 * puts one together, and the fixture's Receive<T> turns it into a typed message whose result is
 * tested before it is read. The tests cover payloads that survive a round trip, absent against
 * null data, single values that callers read, and payloads refused for a member of the wrong kind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CatalogueCases.h"
#include "ReceivedFixture.h"
#include "net/protocol/S2C_app_promo_task.h"
#include "net/protocol/S2C_broadcast.h"
#include "net/protocol/S2C_common_raffle_extra_info.h"
#include "net/protocol/S2C_common_raffle_history.h"
#include "net/protocol/S2C_common_raffle_pool_buy_ticket.h"
#include "net/protocol/S2C_common_raffle_pool_free_ticket.h"
#include "net/protocol/S2C_consume_IAP_item.h"
#include "net/protocol/S2C_credit2USD.h"
#include "net/protocol/S2C_daily_check_in.h"
#include "net/protocol/S2C_daily_sign_in.h"
#include "net/protocol/S2C_free_chest.h"
#include "net/protocol/S2C_friends_info.h"
#include "net/protocol/S2C_game_award_times.h"
#include "net/protocol/S2C_get_common_raffle_reward.h"
#include "net/protocol/S2C_get_counter.h"
#include "net/protocol/S2C_get_preference.h"
#include "net/protocol/S2C_get_verify_code.h"
#include "net/protocol/S2C_gift_country.h"
#include "net/protocol/S2C_gift_list.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_invite_wakeup.h"
#include "net/protocol/S2C_invite_wakeup_collect.h"
#include "net/protocol/S2C_invited.h"
#include "net/protocol/S2C_lucky_spin.h"
#include "net/protocol/S2C_paypaltrial_reduce_time.h"
#include "net/protocol/S2C_preferences.h"
#include "net/protocol/S2C_push.h"
#include "net/protocol/S2C_ranking_v2.h"
#include "net/protocol/S2C_redeem.h"
#include "net/protocol/S2C_redeem_cash.h"
#include "net/protocol/S2C_redeem_history.h"
#include "net/protocol/S2C_redeem_invite.h"
#include "net/protocol/S2C_redeem_spec_coin.h"
#include "net/protocol/S2C_reward.h"
#include "net/protocol/S2C_set_personal.h"
#include "net/protocol/S2C_update_credit.h"
#include "net/protocol/S2C_update_spec_coin.h"
#include "net/protocol/S2C_update_usd.h"
#include "net/protocol/S2C_user_event.h"
#include "net/protocol/S2C_user_status.h"
#include "net/protocol/S2C_verify_code.h"
#include "net/protocol/S2C_verify_token.h"
#include "util/json/SerializeUtil.h"

namespace {

using namespace ProjectApp::Protocol;
using BrixelTest::ReceivedFixture;
using QuorelCore::Json;
using QuorelCore::SerializeUtil;
using namespace BrixelTest::Catalogue;

// GoogleTest builds a new fixture object for each TEST_F, so no test here may rely on a message
// received by another.
class S2CCatalogueTest : public ReceivedFixture {};

// Every payload with every member present, in declaration order; points in time lie beyond
// 2^31 seconds. Decoded and written again, each gives back the same members in the same order.
// (The money and activity payloads are in S2CMoneyCatalogueTest.cpp: one table of all of them
// compiles into a unit above 1 GB.)
TEST_F(S2CCatalogueTest, EveryPayloadKeepsEveryMemberInItsOrderAndKind) {
    // The rows reach beyond plain records: S2C_user_event carries a bare list and S2C_user_status
    // a bare string as data, and the ids of S2C_push mix a number with an object. The empty icon
    // in S2C_set_personal must come back as an empty text and not as null.
    const Case cases[] = {
        {KindOf<S2C_invited>(), R"({"invited":1,"credit":500})"},
        {KindOf<S2C_update_credit>(), R"({"credit":1700})"},
        {KindOf<S2C_update_usd>(), R"({"usd":12.25})"},
        {KindOf<S2C_update_spec_coin>(),
         R"({"type":"PP","change":0.25,"spec_coin":1.5,"switch_open":true})"},
        {KindOf<S2C_get_verify_code>(), R"({"status":200})"},
        {KindOf<S2C_verify_code>(), R"({"status":403})"},
        {KindOf<S2C_consume_IAP_item>(), R"({"productId":"iap_gems","count":2,"status":0})"},
        {KindOf<S2C_verify_token>(),
         R"({"status":0,"IAP_item":{"platform":"gp","id":"vip","name":"VIP","count":1,)"
         R"("start_time":4070908800,"expire_time":4102444800}})"},
        {KindOf<S2C_app_promo_task>(), R"({"state":2,"name":"tapfun"})"},
        {KindOf<S2C_preferences>(), R"({"data_ver":3})"},
        {KindOf<S2C_push>(), R"({"title":"Hi","ids":[1,{"x":null}]})"},
        {KindOf<S2C_set_personal>(), R"({"nick":"Ann","icon":""})"},
        {KindOf<S2C_user_event>(), R"([1,2])"},
        {KindOf<S2C_user_status>(), R"("ok")"},
    };
    ExpectEveryMemberKept(*this, cases, std::size(cases));
}

// These two messages own a data record from the moment they are constructed, so three inputs have
// to be told apart: a missing member leaves that record in place, an explicit null removes it, and
// an object supplies its values.
TEST_F(S2CCatalogueTest, PayloadsTheConstructorMakesStayUnlessTheTextSaysNull) {
    EXPECT_NE(S2C_redeem_history().data, nullptr);
    EXPECT_NE(S2C_paypaltrial_reduce_time().data, nullptr);

    // The text is written out by hand because it must have no data member at all; the Envelope
    // calls in this test each pass one.
    const auto absent = Receive<S2C_redeem_history>(R"({"type":"S2C_redeem_history","err":"x"})",
                                                    "S2C_redeem_history");
    ASSERT_TRUE(absent && absent->data);
    EXPECT_EQ(absent->data->records, nullptr);

    const auto nulled = Receive<S2C_paypaltrial_reduce_time>(
        Envelope("S2C_paypaltrial_reduce_time", R"("")", "null"), "S2C_paypaltrial_reduce_time");
    ASSERT_TRUE(nulled);
    EXPECT_EQ(nulled->data, nullptr);

    const auto given = Receive<S2C_paypaltrial_reduce_time>(
        Envelope("S2C_paypaltrial_reduce_time", R"("")", R"({"status":7})"),
        "S2C_paypaltrial_reduce_time");
    ASSERT_TRUE(given && given->data);
    EXPECT_EQ(given->data->status, 7);
}

TEST_F(S2CCatalogueTest, ReadersSeeTheValuesTheyActOn) {
    const auto token = Receive<S2C_verify_token>(
        Envelope("S2C_verify_token", R"("")",
                 R"({"status":3,"IAP_item":{"id":"vip","expire_time":4102444800}})"),
        "S2C_verify_token");
    ASSERT_TRUE(token && token->data && token->data->IAP_item);
    EXPECT_EQ(token->data->status, 3);
    // 4102444800 is above 2147483647, the largest signed 32-bit value, so this fails if the time
    // is held in a 32-bit int.
    EXPECT_EQ(token->data->IAP_item->expire_time, 4102444800);
    // platform is missing from the text above and reads as an empty string, not as null.
    EXPECT_EQ(token->data->IAP_item->platform, "");

    const auto gifts = Receive<S2C_gift_list>(
        Envelope("S2C_gift_list", R"("")",
                 R"({"gift_list":[{"provider":"Google","gifts":[{"id":9,"credit":100,)"
                 R"("amount":1.5}]},{"provider":"Steam","gifts":null}]})"),
        "S2C_gift_list");
    // Each pointer on the way is tested before it is followed, since && stops at the first null;
    // ASSERT then leaves the test instead of letting the lines below crash.
    ASSERT_TRUE(gifts && gifts->data && gifts->data->gift_list);
    const auto& brands = *gifts->data->gift_list;
    ASSERT_EQ(brands.size(), 2u);
    EXPECT_EQ(brands[0].provider, "Google");
    ASSERT_TRUE(brands[0].gifts && brands[0].gifts->size() == 1);
    EXPECT_EQ(brands[0].gifts->front().id, 9);
    // The provider of a gift is its own optional member: it is absent here and stays empty
    // although the enclosing brand says Google.
    EXPECT_EQ(brands[0].gifts->front().provider, std::nullopt);
    EXPECT_DOUBLE_EQ(brands[0].gifts->front().amount, 1.5);
    // A null list reads as a null pointer, which is distinct from an empty list, so readers must
    // test gifts before walking it.
    EXPECT_EQ(brands[1].gifts, nullptr);

    const auto info = Receive<S2C_info>(
        Envelope("S2C_info", R"("")",
                 R"({"SPEC_COIN_records":{"PP":{"friends":[{"nick":"R","type":0},)"
                 R"({"nick":"F","type":1},{"nick":"P","type":2}]}},)"
                 R"("rank_commision":[{"nick":"Bo","pending_commission":{"x":4,"y":6}}]})"),
        "S2C_info");
    ASSERT_TRUE(info && info->data && info->data->SPEC_COIN_records &&
                info->data->SPEC_COIN_records->PP && info->data->SPEC_COIN_records->PP->friends);
    const auto& friends = *info->data->SPEC_COIN_records->PP->friends;
    ASSERT_EQ(friends.size(), 3u);
    // The numbers in the text map to the enumerators by value: 0 is robot, 1 is friend_, 2 is
    // preFriend.
    EXPECT_EQ(friends[0].type, SpecCoinRedeenItemType::robot);
    EXPECT_EQ(friends[1].type, SpecCoinRedeenItemType::friend_);
    EXPECT_EQ(friends[2].type, SpecCoinRedeenItemType::preFriend);
    ASSERT_TRUE(info->data->rank_commision && info->data->rank_commision->size() == 1);
    const auto& pending = info->data->rank_commision->front().pending_commission;
    ASSERT_NE(pending, nullptr);
    // The keys of pending_commission are looked up by name as in a map: x = 4 and y = 6 give 10.
    EXPECT_EQ(pending->at("x") + pending->at("y"), 10);

    const auto saved = Receive<S2C_preferences>(
        Envelope("S2C_preferences", R"("")", R"({"data_ver":3})"), "S2C_preferences");
    ASSERT_TRUE(saved && saved->data);
    EXPECT_EQ(saved->data->at("data_ver").Get(), Json(3));
}

TEST_F(S2CCatalogueTest, AMemberOfTheWrongKindDropsTheMessageWithTheDecodersLine) {
    // This local Case hides any Case visible through the using directives for the rest of the
    // test; a row names the message, its data and the path at which decoding must stop.
    struct Case {
        const char* type;
        const char* data;
        const char* path;
    };
    // Each row has one wrong member, so the path is unambiguous: names are joined by dots and list
    // positions count from 0, as in data.credits[1] for the second of two credits. Numbers are not
    // bent to fit: 2147483648 is one above the int maximum and is refused, and so is 1.5 for a
    // whole count. A payload that is wrong as a whole gives just data.
    const Case cases[] = {
        {"S2C_invited", R"({"invited":"1"})", "data.invited"},
        {"S2C_get_counter", R"({"cnt":2147483648})", "data.cnt"},
        {"S2C_verify_token", R"({"IAP_item":{"count":1.5}})", "data.IAP_item.count"},
        {"S2C_gift_list", R"({"gift_list":[{"gifts":[{"amount":"1"}]}]})",
         "data.gift_list[0].gifts[0].amount"},
        {"S2C_common_raffle_extra_info", R"({"reveal_time":"soon"})", "data.reveal_time"},
        {"S2C_common_raffle_extra_info", R"({"probability":{"reward2":true}})",
         "data.probability.reward2"},
        {"S2C_friends_info", R"({"result":[{"valid_online_time":true}]})",
         "data.result[0].valid_online_time"},
        {"S2C_ranking_v2", R"({"cur_season":{"personal_ranking":{"score":"x"}}})",
         "data.cur_season.personal_ranking.score"},
        {"S2C_reward", R"({"credits":[1,"2"]})", "data.credits[1]"},
        {"S2C_broadcast", R"({"msg":{"def":3}})", "data.msg.def"},
        {"S2C_info", R"({"SPEC_COIN_records":{"PP":{"friends":[{"type":"friend"}]}}})",
         "data.SPEC_COIN_records.PP.friends[0].type"},
        {"S2C_info", R"({"rank_commision":[{"pending_commission":{"a":0.5}}]})",
         "data.rank_commision[0].pending_commission.a"},
        {"S2C_daily_sign_in", R"({"extra":"true"})", "data.extra"},
        {"S2C_preferences", R"([1])", "data"},
        {"S2C_redeem", R"(5)", "data"},
        {"S2C_gift_country", R"({"countries":"US"})", "data.countries"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.data);
        // err is empty in these envelopes, which leaves the data as the only cause of the refusal.
        ExpectRefused(Envelope(c.type, R"("")", c.data), c.type, c.path);
    }
}

}  // namespace
