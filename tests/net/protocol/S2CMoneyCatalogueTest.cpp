/*
 * Sends server payloads about money, rewards, rankings and raffles through decoding and writing,
 * and checks that nothing declared is lost on the way. The first test gives each payload in full
 * and expects the same members back in the same order. The second takes messages whose data record
 * has no members and checks what an empty object, an unknown member and null turn into.
 * KindOf<T>() yields a value with the message name and a rewrite function, so one loop can serve
 * many message types.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "CatalogueCases.h"
#include "ReceivedFixture.h"
#include "net/protocol/S2C_broadcast.h"
#include "net/protocol/S2C_common_raffle_extra_info.h"
#include "net/protocol/S2C_common_raffle_history.h"
#include "net/protocol/S2C_common_raffle_pool_buy_ticket.h"
#include "net/protocol/S2C_common_raffle_pool_free_ticket.h"
#include "net/protocol/S2C_credit2USD.h"
#include "net/protocol/S2C_daily_check_in.h"
#include "net/protocol/S2C_daily_sign_in.h"
#include "net/protocol/S2C_free_chest.h"
#include "net/protocol/S2C_friends_info.h"
#include "net/protocol/S2C_game_award_times.h"
#include "net/protocol/S2C_get_common_raffle_reward.h"
#include "net/protocol/S2C_get_counter.h"
#include "net/protocol/S2C_gift_country.h"
#include "net/protocol/S2C_gift_list.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_invite_wakeup.h"
#include "net/protocol/S2C_invite_wakeup_collect.h"
#include "net/protocol/S2C_lucky_spin.h"
#include "net/protocol/S2C_paypaltrial_reduce_time.h"
#include "net/protocol/S2C_ranking_v2.h"
#include "net/protocol/S2C_redeem.h"
#include "net/protocol/S2C_redeem_cash.h"
#include "net/protocol/S2C_redeem_history.h"
#include "net/protocol/S2C_redeem_invite.h"
#include "net/protocol/S2C_redeem_spec_coin.h"
#include "net/protocol/S2C_reward.h"

namespace {

using namespace ProjectApp::Protocol;
using namespace BrixelTest::Catalogue;

// The class adds nothing to ReceivedFixture; it gives these tests a group name of their own, and
// its object is what they pass as *this to the table helpers.
class S2CMoneyCatalogueTest : public BrixelTest::ReceivedFixture {};

// The money and activity payloads with every member present, in declaration order; points in
// time lie beyond 2^31 seconds. Decoded and written again, each gives back the same members in
// the same order.
TEST_F(S2CMoneyCatalogueTest, EveryPayloadKeepsEveryMemberInItsOrderAndKind) {
    // Rows carry values that a wrong member type would lose: negative numbers (status -1, change
    // -50), times above the int range, a time written as 4102444800.0 in the invite history, and
    // nulls such as FR in S2C_broadcast. Empty lists and the empty SPEC_COINs object have to come
    // back empty and not as null. In S2C_ranking_v2 pre_season has no personal_ranking, and none
    // may appear on writing. A member added to a record belongs in its row too, at the place of
    // its declaration, or the written data has one the text lacks.
    const Case cases[] = {
        {KindOf<S2C_common_raffle_extra_info>(),
         R"({"ticket":3,"rank":2,"progress":0.42,"is_free":1,"reveal_time":4102444800,)"
         R"("now":4102444000,"last_reward":1,"credit":5000,"USDs":10,"reward_type":2,)"
         R"("probability":{"reward1":0.1,"reward2":0.25,"reward3":0.65},)"
         R"("last_ad_buy_time":4102440000,"ad_lefts":2,"cur_buy_cnt0":1,"cur_buy_cnt1":0,)"
         R"("cur_buy_cnt2":4})"},
        {KindOf<S2C_common_raffle_history>(),
         R"({"history":[{"NO":17,"name":"Ann","icon":"https://i/a.png","country":"ID",)"
         R"("revealed_time":4102444800,"ticket":12,"price":4711}]})"},
        {KindOf<S2C_gift_country>(), R"({"countries":["US","ID"]})"},
        {KindOf<S2C_gift_list>(),
         R"({"gift_list":[{"provider":"Amazon","gifts":[{"provider":"Amazon","id":7,)"
         R"("currency":"USD","type":"card","credit":50000,"amount":5.0,"expire":4102444800}]}]})"},
        {KindOf<S2C_redeem_history>(),
         R"({"type":"PP","records":[{"time":4102444800,"status":1,"coins":2.5,"amount":2.5,)"
         R"("country":"US","currency":"USD","redeem_type":"AWS"}]})"},
        {KindOf<S2C_get_counter>(), R"({"name":"redeem_limit_3_US","cnt":2})"},
        {KindOf<S2C_friends_info>(),
         R"({"status":"ok","result":[{"uid":"f1","valid_online_time":3600,)"
         R"("icon":"https://i/f.png","nick":"Bo"}]})"},
        {KindOf<S2C_paypaltrial_reduce_time>(), R"({"status":0})"},
        {KindOf<S2C_broadcast>(),
         R"({"pri":3,"msg":{"def":"Ann won $10","FR":null,"BR":"Ann ganhou"},"pg":"com.x"})"},
        {KindOf<S2C_credit2USD>(), R"({"USD":0.5})"},
        {KindOf<S2C_daily_check_in>(),
         R"({"credit":100,"daily_check_in":{"day":4,"next_time":4102444800}})"},
        {KindOf<S2C_daily_sign_in>(), R"({"credit":200,"days":5,"extra":true})"},
        {KindOf<S2C_free_chest>(), R"({"freechest":{"time":4102444800,"credit":30}})"},
        {KindOf<S2C_game_award_times>(), R"({"game":"blocks","credit":20,"times":3})"},
        {KindOf<S2C_lucky_spin>(), R"({"award_index":5})"},
        {KindOf<S2C_ranking_v2>(),
         R"({"name":"max_score","season":"s9","cur_season_time":4102444800,)"
         R"("next_season_time":4103049600,"cur_season":{"num":"9","ranking":[{"score":900,)"
         R"("num":1,"name":"Ann","change_num":2,"icon":null,"sub_score":3,"uid":"u1"}],)"
         R"("personal_ranking":{"score":10,"num":77,"name":"Me","change_num":0,"icon":"",)"
         R"("sub_score":0,"uid":"u2"}},"pre_season":{"num":"8","ranking":[]}})"},
        {KindOf<S2C_reward>(),
         R"({"name":"video","credits":[10,20],"reward_video":{"left":4,"inc_time":4102444800}})"},
        {KindOf<S2C_info>(),
         R"({"invite":{"code":"K7M2","count":2,"credit":1000,"friends":["f1","f2"],)"
         R"("history":[{"time":4102444800.0,"uid":"f1"}],"tasks":{"reset_time":4102444800,)"
         R"("count":1,"tasks":[{"id":1,"count":3,"credit":100,"extra_credit":50,)"
         R"("status":"done"}]}},)"
         R"("invite_wakeup":{"can_wakeup":true,"summary":{"count":2,"credit":10,"total":30,)"
         R"("pending":5,"active":1}},)"
         R"("basic":{"lucky_spin":null,"reward_video":null,"freechest":null,)"
         R"("app_promo_tasks":[],"daily_check_in":null,"credit":9,"USD":1.5,)"
         R"("SPEC_COIN":{"PP":0.5,"GP":0.0},"IDP":100.0,"gifts_switch":false,"IAP_items":[],)"
         R"("REDEEM_INVITEs":null},)"
         R"("personal":{"mobile":"","invited":1,"firebase_token":"tok","redeem_cnt":2,)"
         R"("sex":"f","nick":"Ann","redeem_email":"","email":"a@b.c","icon":""},)"
         R"("paypal_trial":{"is_got":false,"last_ad_time":4102444800,"today_watchad_cnt":2,)"
         R"("valid_online_time":7200,"last_beat_time":4102444801},)"
         R"("gifts":[{"id":"g1","time":4102444800,"status":-1,"country":"US",)"
         R"("provider":"Amazon","type":"card","currency":"USD","amount":5.0,"credit":50000}],)"
         R"("redeem_cashes":[{"time":4102444800,"status":2,"diamond":0,"USD":1.0,)"
         R"("amount":15000.0,"country":"ID","currency":"Rp"}],)"
         R"("rank_commision":[{"uid":"f1","nick":"Bo","icon":"","commission":40,)"
         R"("pending_commission":{"a":1,"b":2}}],)"
         R"("SPEC_COINs":{},)"
         R"("SPEC_COIN_records":{"PP":{"switch_open":true,"switch_cnt":1,"switch_coins":5.0,)"
         R"("friend_cnt":2,"friends":[{"uid":"f1","nick":"Bo","icon":"","type":1}],)"
         R"("pre_friend_cnt":0,"pre_friends":[{"uid":null,"nick":"R","icon":"","type":2}]}},)"
         R"("credits":[{"id":1,"time":4102444800,"from":"level","change":-50,"amount":950}],)"
         R"("redeem_spec_coin_history":[{"type":"PP","item_id":3,"time":4102444800,)"
         R"("amount":2.5}]})"},
    };
    // std::size counts the rows at compile time, so a row added to the table is checked with no
    // other change.
    ExpectEveryMemberKept(*this, cases, std::size(cases));
}

// An empty record and no record are different answers: {} must create a record, null must not.
TEST_F(S2CMoneyCatalogueTest, EmptyPayloadsReadAsRecordsAndNullDataAsNone) {
    // Each kind here is a message whose data record declares no members. A type that gains a
    // member has to leave this list, because {} would then be written back with that member's
    // default in it.
    const Kind kinds[] = {
        KindOf<S2C_common_raffle_pool_buy_ticket>(),
        KindOf<S2C_common_raffle_pool_free_ticket>(),
        KindOf<S2C_get_common_raffle_reward>(),
        KindOf<S2C_redeem>(),
        KindOf<S2C_redeem_spec_coin>(),
        KindOf<S2C_invite_wakeup_collect>(),
        KindOf<S2C_invite_wakeup>(),
        KindOf<S2C_redeem_cash>(),
        KindOf<S2C_redeem_invite>(),
    };
    for (const Kind& kind : kinds) {
        // EXPECT lets the loop go on after a failure, so the name is needed to tell which kinds
        // failed.
        SCOPED_TRACE(kind.name);
        // Json::object() is the empty object {}; a default-constructed Json would be null, which
        // is the result expected only by the last check of this loop.
        EXPECT_EQ(kind.rewrite(*this, Envelope(kind.name, R"("")", "{}")),
                  QuorelCore::Json::object());
        // Members the record does not declare are dropped.
        EXPECT_EQ(kind.rewrite(*this, Envelope(kind.name, R"("")", R"({"ok":1})")),
                  QuorelCore::Json::object());
        // This is a refusal: err is set and data is null, so no record is made and JSON null is
        // written in place of {}. Readers therefore have to test data before use, even for a
        // record without members.
        EXPECT_EQ(kind.rewrite(*this, Envelope(kind.name, R"("NOT ENOUGH")", "null")),
                  QuorelCore::Json(nullptr));
    }
}

}  // namespace
