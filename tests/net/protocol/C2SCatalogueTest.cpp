/*
 * Compares the JSON written for game server requests with literal texts, so a member that is
 * renamed, moved or given another default shows up as a changed string. A table pairs writers with
 * expected texts; most writers only build a default request, and two fill members first. Other
 * tests read text back into records and expect JsonError for a member of the wrong kind. The rest
 * check the calls that fill payloads and the part names of C2S_info. Each test builds its own
 * records and sends nothing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/protocol/C2S_add_counter.h"
#include "net/protocol/C2S_common_raffle_extra_info.h"
#include "net/protocol/C2S_common_raffle_history.h"
#include "net/protocol/C2S_get_preference.h"
#include "net/protocol/C2S_gift_country.h"
#include "net/protocol/C2S_heartbeat.h"
#include "net/protocol/C2S_info.h"
#include "net/protocol/C2S_lucky_spin.h"
#include "net/protocol/C2S_ranking_v2.h"
#include "net/protocol/C2S_redeem_history.h"
#include "net/protocol/C2S_redeem_spec_coin.h"
#include "net/protocol/C2S_reg_login.h"
#include "net/protocol/C2S_reward_control.h"
#include "net/protocol/C2S_set_personal.h"
#include "net/protocol/C2S_timer_add.h"
#include "net/protocol/C2S_update_spec_coin.h"
#include "net/protocol/C2S_user_event.h"
#include "net/protocol/C2S_verify_token.h"
#include "util/json/SerializeUtil.h"

namespace {

using namespace ProjectApp::Protocol;
using QuorelCore::SerializeUtil;

// The requests are unrelated types, so each case holds a function that returns finished text.
// Whole texts are compared, which makes member order part of the check.
struct WireCase {
    const char* what;
    std::function<std::string()> write;
    const char* expected;
};

// Writes a default-built request, so the text shows the defaults themselves. An instantiation such
// as Fresh<C2S_info> fits WireCase::write directly.
template <class R>
std::string Fresh() {
    return SerializeUtil::ToJson(R());
}

TEST(C2SCatalogueTest, EachKindOfRequestGoesOutInItsWireForm) {
    // Absence has distinct forms here: "data":null when there is no payload, "data":{} for a
    // payload without members, and a null member for a value left unset. An empty list is written
    // as [] and not as null.
    const std::vector<WireCase> cases = {
        {"null data: the class itself", Fresh<C2S_heartbeat>,
         R"({"type":"C2S_heartbeat","data":null})"},
        {"null data: an empty class", Fresh<C2S_common_raffle_extra_info>,
         R"({"type":"C2S_common_raffle_extra_info","data":null})"},
        {"empty", Fresh<C2S_common_raffle_history>,
         R"({"type":"C2S_common_raffle_history","data":{}})"},
        {"empty", Fresh<C2S_gift_country>, R"({"type":"C2S_gift_country","data":{}})"},
        {"an empty list by default", Fresh<C2S_info>,
         R"({"type":"C2S_info","data":{"fields":[]}})"},
        {"defaults, unset texts null", Fresh<C2S_add_counter>,
         R"({"type":"C2S_add_counter","data":{"name":null,"cnt":1,"type":null}})"},
        {"a text default", Fresh<C2S_redeem_history>,
         R"({"type":"C2S_redeem_history","data":{"type":"PP"}})"},
        {"the e-wallet kind by default", Fresh<C2S_update_spec_coin>,
         R"({"type":"C2S_update_spec_coin","data":{"type":"PP","change":0.0,"from":"",)"
         R"("detail":null,"conf_pos":null}})"},
        {"flags", Fresh<C2S_lucky_spin>,
         R"({"type":"C2S_lucky_spin","data":{"tutorial":0,"award":true,"super_spin":false}})"},
        {"a key that is a keyword", Fresh<C2S_reward_control>,
         R"({"type":"C2S_reward_control","data":{"switch":0,"game":null}})"},
        {"on the reply envelope", Fresh<C2S_get_preference>,
         R"({"type":"C2S_get_preference","err":"","json":"","data":null})"},
        {"payload made by InitData only", Fresh<C2S_verify_token>,
         R"({"type":"C2S_verify_token","data":null})"},
        {"cash payout, unset mobile null",
         [] {
             C2S_redeem_spec_coin r;
             // 2.5 is exact in binary, so the float is written as 2.5 without rounding digits.
             r.data.amount = 2.5f;
             r.data.type = "PP";
             return SerializeUtil::ToJson(r);
         },
         R"({"type":"C2S_redeem_spec_coin","data":{"amount":2.5,"redeem_email":null,"mobile":null,)"
         R"("type":"PP","redeem_type":null,"country":null,"item_id":0,"limit_cnt":0}})"},
        {"login request in declaration order",
         [] {
             C2S_reg_login r;
             // A list that is set but empty is written as [], unlike conf_hash, which stays unset
             // and is written as null.
             r.data.network_config = std::vector<std::string>{};
             r.data.game_settings = true;
             return SerializeUtil::ToJson(r);
         },
         R"({"type":"C2S_reg_login","data":{"pg":null,"ver_code":0,"info":null,"crypt_info":null,)"
         R"("network_config":[],"conf_hash":null,"d":true,"relogin":false,"game_settings":true,)"
         R"("game_settings_info":null,"extra_fields":null}})"},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports every differing request by
    // its label.
    for (const WireCase& c : cases) {
        EXPECT_EQ(c.write(), c.expected) << c.what;
    }
}

TEST(C2SCatalogueTest, RecordsReadBackWhatTheyWroteAndTimesKeepTheirWidth) {
    C2S_user_event event;
    // The largest signed 32-bit value is 2147483647. Cut to that width, this time would come back
    // as 4102444800 - 4294967296 = -192522496.
    event.data.session_time = 4102444800LL;  // past the 32-bit range
    // The list is used without being set first, so a default-built request must already hold one.
    event.data.events->push_back(UserEvent{"e1", 3});
    const auto back = SerializeUtil::ToObject<C2S_user_event>(SerializeUtil::ToJson(event));
    EXPECT_EQ(back.data.session_time, 4102444800LL);
    ASSERT_TRUE(back.data.events.has_value());
    ASSERT_EQ(back.data.events->size(), 1u);
    EXPECT_EQ((*back.data.events)[0].e, "e1");
    EXPECT_EQ((*back.data.events)[0].times, 3);

    C2S_timer_add add;
    add.data.timeout = 30;
    // The callback payload is a shared pointer and has to be made before its members are set.
    add.data.data = std::make_shared<TimerCallBackData>();
    add.data.data->tag = "t";
    add.data.data->data.Set(QuorelCore::Json::parse(R"({"k":[1,"x"]})"));
    const std::string text = SerializeUtil::ToJson(add);
    // Writing, reading and writing again must give the same text, which covers all members without
    // comparing them one by one. The inner data is free-form JSON, here an object with a mixed
    // list.
    EXPECT_EQ(SerializeUtil::ToJson(SerializeUtil::ToObject<C2S_timer_add>(text)), text);
    EXPECT_NE(text.find(R"("data":{"tag":"t","data":{"k":[1,"x"]}})"), std::string::npos) << text;
}

// Reading does not convert between kinds: "1" is not taken as a number, nor 5 as a text.
// 2147483648 is one more than a signed 32-bit integer holds and is refused instead of wrapping.
TEST(C2SCatalogueTest, AMemberOfTheWrongKindIsRefused) {
    for (const char* text : {R"({"type":"C2S_add_counter","data":{"cnt":"1"}})",
                             R"({"type":"C2S_add_counter","data":{"name":5}})",
                             R"({"type":"C2S_add_counter","data":{"cnt":2147483648}})"}) {
        EXPECT_THROW(SerializeUtil::ToObject<C2S_add_counter>(text), QuorelCore::JsonError) << text;
    }
}

TEST(C2SCatalogueTest, SetDataCopiesTheSixProfileFieldsOnly) {
    Personal personal;
    personal.nick = "n";
    personal.icon = "i";
    personal.sex = "s";
    personal.mobile = "m";
    personal.email = "e";
    personal.firebase_token = "t";
    // A seventh field is filled so that the expected text, which lacks it, proves that it is not
    // copied.
    personal.redeem_email = "r";
    C2S_set_personal request;
    request.SetData(personal);
    EXPECT_EQ(SerializeUtil::ToJson(request.data),
              R"({"nick":"n","icon":"i","sex":"s","mobile":"m","email":"e","firebase_token":"t"})");
}

TEST(C2SCatalogueTest, InitDataMakesThePayloads) {
    C2S_verify_token verify;
    // Before this call the payload is null, as the table above shows. Afterwards it is an object
    // whose unset members are written as null.
    verify.InitData();
    EXPECT_EQ(SerializeUtil::ToJson(verify),
              R"({"type":"C2S_verify_token","data":{"orderId":null,"packageName":null,)"
              R"("productId":null,"purchaseToken":null}})");

    // Both values are tried, so a flag that is fixed instead of passed on fails one of the rounds.
    for (bool personalOnly : {false, true}) {
        C2S_ranking_v2 ranking;
        ranking.InitData(personalOnly);
        ASSERT_NE(ranking.data, nullptr);
        EXPECT_EQ(ranking.data->name, "max_score");
        EXPECT_EQ(ranking.data->personal_only, personalOnly);
        EXPECT_EQ(ranking.data->season, std::nullopt);
    }
}

TEST(C2SCatalogueTest, InfoPartNamesAreTheirTexts) {
    // Compared in order with the literal texts, so two swapped constants fail too. Upper and lower
    // case count, as in "SPEC_COINs".
    const std::vector<std::string> names = {C2S_info::field_basic,
                                            C2S_info::field_credits,
                                            C2S_info::field_msgs,
                                            C2S_info::field_gifts,
                                            C2S_info::field_personal,
                                            C2S_info::field_invite,
                                            C2S_info::field_share_tasks,
                                            C2S_info::field_invite_wakeup,
                                            C2S_info::field_redeem_cashes,
                                            C2S_info::field_SPEC_COINs,
                                            C2S_info::field_SPEC_COIN_records,
                                            C2S_info::field_games};
    EXPECT_EQ(names,
              (std::vector<std::string>{"basic", "credits", "msgs", "gifts", "personal", "invite",
                                        "share_tasks", "invite_wakeup", "redeem_cashes",
                                        "SPEC_COINs", "SPEC_COIN_records", "games"}));
}

}  // namespace
