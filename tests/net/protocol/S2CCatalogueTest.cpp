#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

std::string Envelope(const std::string& type, const std::string& err, const std::string& data) {
    return R"({"type":")" + type + R"(","err":)" + err + R"(,"data":)" + data + "}";
}

// One message kind: its name, a payload text and how to decode and rewrite it.
struct Kind {
    std::string name;
    std::function<std::optional<Json>(ReceivedFixture&, const std::string&)> rewrite;
};

template <class T>
Kind KindOf() {
    const std::string name = T().type;
    return {name, [name](ReceivedFixture& f, const std::string& text) {
                return f.Rewritten<T>(text, name);
            }};
}

class S2CCatalogueTest : public ReceivedFixture {};

// Every payload with every member present, in declaration order; points in time lie beyond
// 2^31 seconds. Decoded and written again, each gives back the same members in the same order.
TEST_F(S2CCatalogueTest, EveryPayloadKeepsEveryMemberInItsOrderAndKind) {
    struct Case {
        Kind kind;
        const char* data;
    };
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
        {KindOf<S2C_preferences>(), R"({"data_ver":3})"},
        {KindOf<S2C_push>(), R"({"title":"Hi","ids":[1,{"x":null}]})"},
        {KindOf<S2C_set_personal>(), R"({"nick":"Ann","icon":""})"},
        {KindOf<S2C_user_event>(), R"([1,2])"},
        {KindOf<S2C_user_status>(), R"("ok")"},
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.name);
        const std::optional<Json> written =
            c.kind.rewrite(*this, Envelope(c.kind.name, R"("")", c.data));
        ASSERT_TRUE(written.has_value());
        const Json sent = Json::parse(c.data);
        if (sent.is_object()) {
            ExpectSameMembersInOrder(*written, sent);
        } else {
            EXPECT_EQ(*written, sent);
        }
    }
}

TEST_F(S2CCatalogueTest, EmptyPayloadsReadAsRecordsAndNullDataAsNone) {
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
        SCOPED_TRACE(kind.name);
        EXPECT_EQ(kind.rewrite(*this, Envelope(kind.name, R"("")", "{}")), Json::object());
        // Members the record does not declare are dropped.
        EXPECT_EQ(kind.rewrite(*this, Envelope(kind.name, R"("")", R"({"ok":1})")), Json::object());
        EXPECT_EQ(kind.rewrite(*this, Envelope(kind.name, R"("NOT ENOUGH")", "null")),
                  Json(nullptr));
    }
}

TEST_F(S2CCatalogueTest, PayloadsTheConstructorMakesStayUnlessTheTextSaysNull) {
    EXPECT_NE(S2C_redeem_history().data, nullptr);
    EXPECT_NE(S2C_paypaltrial_reduce_time().data, nullptr);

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
    EXPECT_EQ(token->data->IAP_item->expire_time, 4102444800);
    EXPECT_EQ(token->data->IAP_item->platform, "");

    const auto gifts = Receive<S2C_gift_list>(
        Envelope("S2C_gift_list", R"("")",
                 R"({"gift_list":[{"provider":"Google","gifts":[{"id":9,"credit":100,)"
                 R"("amount":1.5}]},{"provider":"Steam","gifts":null}]})"),
        "S2C_gift_list");
    ASSERT_TRUE(gifts && gifts->data && gifts->data->gift_list);
    const auto& brands = *gifts->data->gift_list;
    ASSERT_EQ(brands.size(), 2u);
    EXPECT_EQ(brands[0].provider, "Google");
    ASSERT_TRUE(brands[0].gifts && brands[0].gifts->size() == 1);
    EXPECT_EQ(brands[0].gifts->front().id, 9);
    EXPECT_EQ(brands[0].gifts->front().provider, std::nullopt);
    EXPECT_DOUBLE_EQ(brands[0].gifts->front().amount, 1.5);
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
    EXPECT_EQ(friends[0].type, SpecCoinRedeenItemType::robot);
    EXPECT_EQ(friends[1].type, SpecCoinRedeenItemType::friend_);
    EXPECT_EQ(friends[2].type, SpecCoinRedeenItemType::preFriend);
    ASSERT_TRUE(info->data->rank_commision && info->data->rank_commision->size() == 1);
    const auto& pending = info->data->rank_commision->front().pending_commission;
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(pending->at("x") + pending->at("y"), 10);

    const auto saved = Receive<S2C_preferences>(
        Envelope("S2C_preferences", R"("")", R"({"data_ver":3})"), "S2C_preferences");
    ASSERT_TRUE(saved && saved->data);
    EXPECT_EQ(saved->data->at("data_ver").Get(), Json(3));
}

TEST_F(S2CCatalogueTest, AMemberOfTheWrongKindDropsTheMessageWithTheDecodersLine) {
    struct Case {
        const char* type;
        const char* data;
        const char* path;
    };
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
        ExpectRefused(Envelope(c.type, R"("")", c.data), c.type, c.path);
    }
}

}  // namespace
