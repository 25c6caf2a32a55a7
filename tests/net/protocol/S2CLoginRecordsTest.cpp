/*
 * Checks the login, heartbeat, timer and refusal replies of the server from JSON text to C++
 * records and back. One full login payload, LoginData, is decoded by two tests: the first reads
 * single values out of the nested records, the second writes the record again and compares it with
 * the text. The other tests use short inputs to look at refusals, constructor defaults, null or
 * missing members, wrong kinds and unknown members. Receive, ReceivedData and ExpectRefused come
 * from the fixture and take the text along with the type name expected in it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ReceivedFixture.h"
#include "net/protocol/S2C_except.h"
#include "net/protocol/S2C_heartbeat.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_reg_login.h"
#include "net/protocol/S2C_timer_add.h"
#include "net/protocol/S2C_timer_del.h"
#include "net/protocol/S2C_timer_out.h"
#include "net/protocol/S2C_timer_sync.h"
#include "net/protocol/S2C_unlogined.h"
#include "util/json/JsonCodec.h"
#include "util/json/SerializeUtil.h"

namespace {

using namespace ProjectApp::Protocol;
using BrixelTest::ReceivedFixture;
using QuorelCore::Json;
using QuorelCore::SerializeUtil;

// Beyond 2^31 seconds: the year 2100 and a registration in 2099.
constexpr int64_t Year2100 = 4102444800;
// Exactly 365 days (31536000 seconds) before Year2100, so now and reg_time hold different values
// and a mix-up of the two shows. Both constants need int64_t, being larger than 2147483647.
constexpr int64_t Year2099 = 4070908800;

// The data of a login reply as the local game server writes it for a new player over a secure
// socket, every member present in the order the server writes them; the player's balances and
// profile are the server's new-player content, the operation configuration its Conf document.
const std::string LoginData =
    R"({"type":"","invite_count":0,"must_delay":0,"uid":"u1x2",)"
    R"("login_cnt":1,"login_days":1,"ip_country":"ID","country":"ID",)"
    R"("rc":null,"rating_ui":null,"update":null,"ui":null,)"
    R"("unlock_game":null,"b":false,"invite_code":"K7M2Q9PX",)"
    R"("now":4102444800,"reg_time":4070908800,)"
    R"("basic":{"lucky_spin":{"left":2,"inc_time":4102444801,"left_add":1},)"
    R"("reward_video":{"left":0,"inc_time":0,"left_add":0},)"
    R"("freechest":{"time":4102444802,"credit":30},)"
    R"("app_promo_tasks":[{"name":"tapfun","state":1}],)"
    R"("daily_check_in":{"day":3,"next_time":4102444803},)"
    R"("credit":1200,"USD":0.75,"SPEC_COIN":{"PP":0.35,"GP":0.5},)"
    R"("IDP":100.0,"gifts_switch":true,)"
    R"("IAP_items":[{"platform":"gp","id":"vip","name":"VIP","count":1,)"
    R"("start_time":4070908800,"expire_time":4102444800}],)"
    R"("REDEEM_INVITEs":{"INVITE":[{"id":4,"price":500,"cnt":2}]}},)"
    R"("personal":{"mobile":"","invited":0,"firebase_token":null,)"
    R"("redeem_cnt":0,"sex":"","nick":"","redeem_email":"","email":"",)"
    R"("icon":""},)"
    R"("preferences":null,"game_data":null,)"
    R"("gifts_credit_exchange_rate":10000.0,"tz":0,"need_app_list":false,)"
    R"("invite_wakeup":{"can_wakeup":false,"summary":{"count":2,)"
    R"("credit":0,"total":0,"pending":5,"active":0}},)"
    R"("conf_hash":"9f3c","conf":{)"
    R"("lucky_spin":{"max":3,"awards":[{"type":"credit","amount":50}]},)"
    R"("reward_video":{"max":10},)"
    R"("app_promo_tasks":[{"name":"tapfun","icon":"https://i/1.png",)"
    R"("title":"Tap","content":"Play it","reward":300,"pg":"com.tap",)"
    R"("type":"app","keyword":"tap","url":""}],)"
    R"("daily_check_in":{"days":7,"awards":[{"credit":10}]},)"
    R"("share_links":{"facebook":"","gplus":"","instagram":"","youtube":"",)"
    R"("more":"https://localhost/invite?code=",)"
    R"("whatsapp":"https://localhost/invite?code="},)"
    R"("redeem_cash":{"country":"ID","currency":"Rp","currency_code":"IDR",)"
    R"("diamond_rate":0.0,"USD_rate":15000.0,"min_amount":0.0,)"
    R"("max_amount":0.0},)"
    R"("invite":{"credit":1000,"USD":0.5,"invited_credit":500},)"
    R"("ads":{"unit":"b1","floors":[1,2]},)"
    R"("client":{"task_center":{"orders":["app_promo_tasks"]},)"
    R"("interstitial_time_interval":45,"ad_limit":null},)"
    R"("reward":[{"number":1,"type":3,"value":10,"probability":0.01}],)"
    R"("shop":[{"price":1000,"tickets":1},{"price":4500,"tickets":5}],)"
    R"("daily_free":1,"sale_rate":0.05,"sale_max":0.3,"ad_cnt":0,)"
    R"("ad_wait_time":30,)"
    R"("paypal_trial":{"ads_cooldown_time":600,"ads_daily_limit":5,)"
    R"("ads_cooling_time_threshold":1.5,"ads_reduce_time":0.5,)"
    R"("first_redeem_usd":10,"require_friends_count":3,)"
    R"("require_online_time":2.5},)"
    R"("spec_coins":{"PP":{"switch_limit":1.0,"switch_max":20.0,)"
    R"("day_limit":2,"switch_pre":{"friends":4},"each_coins":5.0}},)"
    R"("modules_conf":{"enable_funs":false}},)"
    R"("game_settings_url":null,)"
    R"("game_settings_info":{"hash":"s42","zip":"eJwDAAAAAAE=",)"
    R"("cur_ver":1,"latest_ver":2},)"
    R"("extra_fields":{"invite":{"code":"K7M2Q9PX","count":0,"credit":0,)"
    R"("friends":["f1"],"history":[{"time":4102444800.0,"uid":"f1"}],)"
    R"("tasks":null},"invite_wakeup":null,"basic":null,"personal":null,)"
    R"("paypal_trial":null,"gifts":null,"redeem_cashes":null,)"
    R"("rank_commision":null,"SPEC_COINs":null,"SPEC_COIN_records":null,)"
    R"("credits":null,"redeem_spec_coin_history":null},)"
    R"("daily_sign_in":{"credits":[10,20],"days":2,"extra_days":[7],)"
    R"("extra_gots":[0]}})";

// type is wrapped in quotes here, but err and data are pasted in as finished JSON, so err has to
// bring its own quotes: type A, err "X" and data null give {"type":"A","err":"X","data":null}.
// Nothing is escaped. A data member is always written, so a reply that lacks one cannot be built
// with this function.
std::string Envelope(const std::string& type, const std::string& err, const std::string& data) {
    return R"({"type":")" + type + R"(","err":)" + err + R"(,"data":)" + data + "}";
}

class S2CLoginRecordsTest : public ReceivedFixture {};

TEST_F(S2CLoginRecordsTest, TheServersLoginReplyFillsEveryRecordOfIt) {
    const auto reply =
        Receive<S2C_reg_login>(Envelope("S2C_reg_login", R"("")", LoginData), "S2C_reg_login");
    ASSERT_TRUE(reply && reply->data);
    // The reference points into the record held by reply, so it is valid only while reply lives.
    const S2C_reg_login_data& d = *reply->data;
    EXPECT_EQ(d.type, "");
    EXPECT_EQ(d.uid, "u1x2");
    EXPECT_EQ(d.login_cnt, 1);
    EXPECT_EQ(d.ip_country, "ID");
    // A null in the reply has two readings: an optional text such as rc becomes nullopt, a nested
    // record such as update becomes a null pointer.
    EXPECT_EQ(d.rc, std::nullopt);
    EXPECT_EQ(d.update, nullptr);
    EXPECT_EQ(d.invite_code, "K7M2Q9PX");
    EXPECT_EQ(d.now, Year2100);
    EXPECT_EQ(d.reg_time, Year2099);
    EXPECT_EQ(d.preferences, nullptr);
    EXPECT_DOUBLE_EQ(d.gifts_credit_exchange_rate, 10000.0);
    EXPECT_EQ(d.conf_hash, "9f3c");
    EXPECT_EQ(d.game_settings_url, std::nullopt);

    ASSERT_TRUE(d.basic && d.basic->SPEC_COIN && d.basic->IAP_items && d.basic->freechest);
    EXPECT_EQ(d.basic->credit, 1200);
    EXPECT_DOUBLE_EQ(d.basic->USD, 0.75);
    // PP is compared as a float: 0.35 has no exact binary form, and EXPECT_FLOAT_EQ accepts a
    // rounding difference of up to 4 units in the last place.
    EXPECT_FLOAT_EQ(d.basic->SPEC_COIN->PP, 0.35f);
    EXPECT_TRUE(d.basic->gifts_switch);
    // The times under basic differ in their last digit, 4102444801 for lucky_spin, 4102444802 for
    // freechest and 4102444803 for daily_check_in, so a value taken from a neighbouring record
    // would not match.
    EXPECT_EQ(d.basic->freechest->time, Year2100 + 2);
    ASSERT_EQ(d.basic->IAP_items->size(), 1u);
    EXPECT_EQ(d.basic->IAP_items->front().id, "vip");
    EXPECT_EQ(d.basic->IAP_items->front().expire_time, Year2100);
    ASSERT_TRUE(d.basic->app_promo_tasks && d.basic->app_promo_tasks->size() == 1);
    EXPECT_EQ(d.basic->app_promo_tasks->front().state, AppPromoTaskState::StartedState);

    ASSERT_TRUE(d.personal);
    EXPECT_EQ(d.personal->nick, "");
    EXPECT_EQ(d.personal->firebase_token, std::nullopt);

    ASSERT_TRUE(d.conf && d.conf->redeem_cash && d.conf->client && d.conf->client->task_center);
    EXPECT_EQ(d.conf->redeem_cash->currency, "Rp");
    EXPECT_DOUBLE_EQ(d.conf->redeem_cash->USD_rate, 15000.0);
    EXPECT_EQ(*d.conf->client->task_center->orders, std::vector<std::string>{"app_promo_tasks"});
    EXPECT_EQ(d.conf->client->interstitial_time_interval, 45);
    // ad_limit is a JSON tree and not a record, so a null in the reply becomes a tree holding
    // null, which is asked for with is_null.
    EXPECT_TRUE(d.conf->client->ad_limit.Get().is_null());
    // ads is also kept as a tree. The text has unit before floors, so equal output shows that
    // members keep their arrival order; sorting by name would put floors first.
    EXPECT_EQ(SerializeUtil::Dump(d.conf->ads.Get()), R"({"unit":"b1","floors":[1,2]})");
    ASSERT_TRUE(d.conf->shop && d.conf->shop->size() == 2);
    EXPECT_EQ((*d.conf->shop)[1].price, 4500);
    EXPECT_FLOAT_EQ(d.conf->sale_rate, 0.05f);
    ASSERT_TRUE(d.conf->modules_conf);
    // false is the telling value here, since a ModulesConf that was never filled holds true.
    EXPECT_FALSE(d.conf->modules_conf->enable_funs);
    ASSERT_TRUE(d.conf->spec_coins && d.conf->spec_coins->PP && d.conf->spec_coins->PP->switch_pre);
    EXPECT_EQ(d.conf->spec_coins->PP->switch_pre->friends, 4);

    ASSERT_TRUE(d.game_settings_info);
    EXPECT_EQ(d.game_settings_info->zip, "eJwDAAAAAAE=");
    ASSERT_TRUE(d.extra_fields && d.extra_fields->invite && d.extra_fields->invite->friends);
    EXPECT_EQ(*d.extra_fields->invite->friends, std::vector<std::string>{"f1"});
    // This basic belongs to extra_fields and is null in the reply, although the basic at the top
    // level is filled; the two are separate.
    EXPECT_EQ(d.extra_fields->basic, nullptr);
    ASSERT_TRUE(d.invite_wakeup && d.invite_wakeup->summary);
    EXPECT_EQ(d.invite_wakeup->summary->pending, 5);
}

// Written again, the decoded reply is the server's own data member by member and in order:
// every member is declared, under its name, in its place, with a kind that keeps its value.
TEST_F(S2CLoginRecordsTest, ADecodedLoginReplyWritesBackTheServersDataInOrder) {
    const auto reply =
        Receive<S2C_reg_login>(Envelope("S2C_reg_login", R"("")", LoginData), "S2C_reg_login");
    ASSERT_TRUE(reply && reply->data);
    // Trees are compared and not texts: must_delay is 0 in the reply but is a floating-point
    // member and writes 0.0, so equal data need not be spelled alike.
    ExpectSameMembersInOrder(QuorelCore::JsonCodec::Write(*reply->data),
                             SerializeUtil::Parse(LoginData));
}

TEST_F(S2CLoginRecordsTest, RefusedLoginRepliesKeepTheirErrorAndWhatTheyCarry) {
    struct Case {
        const char* err;
        const char* data;
        // Each row brings its own check because the data differs from row to row; the callables
        // must return void for the ASSERT macros inside them to compile.
        std::function<void(const S2C_reg_login&)> check;
    };
    const Case cases[] = {
        {R"("LOGIN REFUSED")", "null", [](const S2C_reg_login& r) { EXPECT_EQ(r.data, nullptr); }},
        {R"("RELOGIN MUST DELAY")", R"({"must_delay":2.5})",
         [](const S2C_reg_login& r) {
             // A failing ASSERT returns from this lambda only; it guards the reads below but does
             // not stop the loop over the remaining rows.
             ASSERT_NE(r.data, nullptr);
             EXPECT_DOUBLE_EQ(r.data->must_delay, 2.5);
             // Missing members keep the constructor's defaults.
             EXPECT_EQ(r.data->type, "");
             EXPECT_EQ(r.data->ip_country, "");
             EXPECT_EQ(r.data->country, "");
             // uid is an optional text and starts as nullopt, unlike type and the two country
             // texts, which start as empty strings.
             EXPECT_EQ(r.data->uid, std::nullopt);
             EXPECT_EQ(r.data->basic, nullptr);
         }},
        {R"("MUST UPDATE")",
         R"({"update":{"must":true,"ver":"9.9.9","pg":"com.brixel.game",)"
         R"("log":"A newer build is ready.","url":"https://localhost/brixel.apk","md5":null}})",
         [](const S2C_reg_login& r) {
             ASSERT_TRUE(r.data && r.data->update);
             EXPECT_TRUE(r.data->update->must);
             EXPECT_EQ(r.data->update->url, "https://localhost/brixel.apk");
             // The update screen hands the record on as this text.
             EXPECT_EQ(SerializeUtil::ToJson(*r.data->update),
                       R"({"must":true,"ver":"9.9.9","pg":"com.brixel.game",)"
                       R"("log":"A newer build is ready.",)"
                       R"("url":"https://localhost/brixel.apk","md5":null})");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const auto reply =
            Receive<S2C_reg_login>(Envelope("S2C_reg_login", c.err, c.data), "S2C_reg_login");
        // Only the message is required here and not its data, since the first row expects null
        // data.
        ASSERT_TRUE(reply);
        // c.err is JSON text with its quotes; parsing strips them, so the message's err is
        // compared with the bare words LOGIN REFUSED in the first row.
        EXPECT_EQ(reply->err, Json::parse(c.err).get<std::string>());
        c.check(*reply);
    }
}

// The comparison is on exact text, so it pins member names, their order and the kind of number:
// whole-number members write 0 while floating-point ones write 0.0.
TEST_F(S2CLoginRecordsTest, FreshRecordsWriteTheirDefaultsInDeclarationOrder) {
    struct Case {
        const char* what;
        // A function without arguments lets rows build records of different types and still share
        // one table; the record is created and written when its row is checked.
        std::function<std::string()> write;
        const char* expected;
    };
    // Defaults are not zero throughout: InviteTask starts with count 1 and status invite,
    // ModulesConf with enable_funs true, and TaskCenter with an empty list where Basic has null
    // lists. S2C_heartbeat fills in its own type name. Changing such a default in a constructor
    // changes what readers see when the server leaves the member out.
    const Case cases[] = {
        {"update: texts empty, address and digest null",
         [] { return SerializeUtil::ToJson(Update()); },
         R"({"must":false,"ver":"","pg":"","log":"","url":null,"md5":null})"},
        {"profile: texts empty but the token", [] { return SerializeUtil::ToJson(Personal()); },
         R"({"mobile":"","invited":0,"firebase_token":null,"redeem_cnt":0,"sex":"","nick":"",)"
         R"("redeem_email":"","email":"","icon":""})"},
        {"offer walls: an empty list", [] { return SerializeUtil::ToJson(TaskCenter()); },
         R"({"orders":[]})"},
        {"module switch on", [] { return SerializeUtil::ToJson(ModulesConf()); },
         R"({"enable_funs":true})"},
        {"invitation task", [] { return SerializeUtil::ToJson(InviteTask()); },
         R"({"id":0,"count":1,"credit":0,"extra_credit":0,"status":"invite"})"},
        {"balances: records and lists null, numbers 0",
         [] { return SerializeUtil::ToJson(Basic()); },
         R"({"lucky_spin":null,"reward_video":null,"freechest":null,"app_promo_tasks":null,)"
         R"("daily_check_in":null,"credit":0,"USD":0.0,"SPEC_COIN":null,"IDP":0.0,)"
         R"("gifts_switch":false,"IAP_items":null,"REDEEM_INVITEs":null})"},
        {"login reply data", [] { return SerializeUtil::ToJson(S2C_reg_login_data()); },
         R"({"type":"","invite_count":0,"must_delay":0.0,"uid":null,"login_cnt":0,)"
         R"("login_days":0,"ip_country":"","country":"","rc":null,"rating_ui":null,)"
         R"("update":null,"ui":null,"unlock_game":null,"b":false,"invite_code":null,"now":0,)"
         R"("reg_time":0,"basic":null,"personal":null,"preferences":null,"game_data":null,)"
         R"("gifts_credit_exchange_rate":0.0,"tz":0.0,"need_app_list":false,)"
         R"("invite_wakeup":null,"conf_hash":null,"conf":null,"game_settings_url":null,)"
         R"("game_settings_info":null,"extra_fields":null,"daily_sign_in":null})"},
        {"a timer record", [] { return SerializeUtil::ToJson(TimerData()); },
         R"({"id":null,"timeout":0,"elapsed":0,"data":null})"},
        {"a heartbeat reply built here", [] { return SerializeUtil::ToJson(S2C_heartbeat()); },
         R"({"type":"S2C_heartbeat","err":"","json":"","data":null})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.write(), c.expected);
    }
}

TEST_F(S2CLoginRecordsTest, AbsentAndNullMembersOfTheConfigurationReadAsTheReadersExpect) {
    struct Case {
        const char* conf;
        // hasModules tells whether a record is expected at all; enableFuns is compared with the
        // record when there is one.
        bool hasModules;
        bool enableFuns;
        std::optional<std::string> currency;
    };
    const Case cases[] = {
        // No module switches at all: the getter answers true for a missing record.
        {R"({"redeem_cash":{"country":"US"}})", false, true, std::nullopt},
        {R"({"modules_conf":{},"redeem_cash":{"currency":null}})", true, true, std::nullopt},
        {R"({"modules_conf":null,"redeem_cash":{"currency":""}})", false, true, ""},
        {R"({"modules_conf":{"enable_funs":false},"redeem_cash":{"currency":"Rp"}})", true, false,
         "Rp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conf);
        const auto conf = SerializeUtil::ToObject<Conf>(c.conf);
        // An empty object, as in the second row, makes a record with its defaults, so enable_funs
        // is true; null and absence both make no record.
        EXPECT_EQ(conf.modules_conf != nullptr, c.hasModules);
        if (conf.modules_conf) {
            EXPECT_EQ(conf.modules_conf->enable_funs, c.enableFuns);
        }
        ASSERT_NE(conf.redeem_cash, nullptr);
        // The absent currency of the first row and the null of the second both give nullopt,
        // whereas the empty text of the third stays an empty text.
        EXPECT_EQ(conf.redeem_cash->currency, c.currency);
    }
}

TEST_F(S2CLoginRecordsTest, HeartbeatAndTimerRepliesAsTheServerWritesThem) {
    const auto beat = Receive<S2C_heartbeat>(
        Envelope("S2C_heartbeat", R"("")", R"({"time":4102444800})"), "S2C_heartbeat");
    ASSERT_TRUE(beat && beat->data);
    EXPECT_EQ(beat->data->time, Year2100);

    // A refusal can carry data: err is set and timer_cnt is filled in the same reply, and neither
    // hides the other.
    const auto added = Receive<S2C_timer_add>(
        Envelope("S2C_timer_add", R"("TOO MANY TIMERS: at most 20")", R"({"timer_cnt":20})"),
        "S2C_timer_add");
    ASSERT_TRUE(added && added->data);
    EXPECT_EQ(added->err, "TOO MANY TIMERS: at most 20");
    EXPECT_EQ(added->data->timer_cnt, 20);

    const auto dropped = Receive<S2C_timer_del>(
        Envelope("S2C_timer_del", R"("")", R"({"timer_cnt":0})"), "S2C_timer_del");
    ASSERT_TRUE(dropped && dropped->data);
    EXPECT_EQ(dropped->data->timer_cnt, 0);

    const auto sync = Receive<S2C_timer_sync>(
        Envelope(
            "S2C_timer_sync", R"("")",
            R"({"min_timeout":10,"max_count":20,"timers":[)"
            R"({"id":"spin","timeout":600,"elapsed":30,"data":{"tag":"Spin","data":{"n":[1,2]}}},)"
            R"({"id":"bare","timeout":60,"elapsed":0,"data":null}]})"),
        "S2C_timer_sync");
    ASSERT_TRUE(sync && sync->data && sync->data->timers);
    EXPECT_EQ(sync->data->min_timeout, 10);
    EXPECT_EQ(sync->data->max_count, 20);
    ASSERT_EQ(sync->data->timers->size(), 2u);
    const TimerData& spin = sync->data->timers->at(0);
    EXPECT_EQ(spin.id, "spin");
    EXPECT_EQ(spin.timeout, 600);
    EXPECT_EQ(spin.elapsed, 30);
    ASSERT_NE(spin.data, nullptr);
    EXPECT_EQ(spin.data->tag, "Spin");
    // The inner data has no record type of its own and stays a JSON tree, so it is compared in
    // written form.
    EXPECT_EQ(SerializeUtil::Dump(spin.data->data.Get()), R"({"n":[1,2]})");
    // Null data is a null pointer and not an empty record, so readers must test it before reaching
    // for the tag.
    EXPECT_EQ(sync->data->timers->at(1).data, nullptr);

    const auto out = Receive<S2C_timer_out>(
        Envelope("S2C_timer_out", R"("")",
                 R"({"id":"spin","timeout":600,"data":{"tag":"Spin","data":7}})"),
        "S2C_timer_out");
    ASSERT_TRUE(out && out->data && out->data->data);
    EXPECT_EQ(out->data->id, "spin");
    EXPECT_EQ(out->data->timeout, 600);
    EXPECT_EQ(out->data->data->tag, "Spin");
    // Here the inner data is the bare number 7: the tree need not be an object.
    EXPECT_EQ(out->data->data->data.Get(), Json(7));
}

TEST_F(S2CLoginRecordsTest, RefusalsCarryAnyDataAsAJsonTree) {
    struct Case {
        const char* type;
        const char* data;
    };
    const Case cases[] = {
        {"S2C_unlogined", "null"},
        {"S2C_except", "null"},
        {"S2C_except", R"({"request":"C2S_info","why":["bad",1,null]})"},
        {"S2C_unlogined", R"("text")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.data);
        const std::string text = Envelope(c.type, R"("UNLOGINED")", c.data);
        // The message type is a template argument and must be fixed at compile time, so the name
        // selects between two instantiations. Converting to std::string makes == compare
        // characters; on two char pointers it would compare addresses.
        const std::optional<Json> data = std::string(c.type) == "S2C_except"
                                             ? ReceivedData<S2C_except>(text, c.type)
                                             : ReceivedData<S2C_unlogined>(text, c.type);
        // An optional holding JSON null still has a value, so the rows with null data have to pass
        // here as well; an empty optional is a different result and fails.
        ASSERT_TRUE(data.has_value());
        EXPECT_EQ(*data, Json::parse(c.data));
    }
}

TEST_F(S2CLoginRecordsTest, AMemberOfTheWrongKindDropsTheMessageWithTheDecodersLine) {
    struct Case {
        const char* type;
        const char* data;
        const char* path;
    };
    // The decoder converts nothing between these kinds: digits in quotes are not a number, 1 is
    // not true, 1.5 is not a whole time, an object is not a list, and a list is not a record.
    // 2147483648 exceeds the largest int by one and is refused instead of wrapping to a negative
    // value.
    const Case cases[] = {
        {"S2C_heartbeat", R"({"time":"4102444800"})", "data.time"},
        {"S2C_heartbeat", R"({"time":1.5})", "data.time"},
        {"S2C_timer_add", R"({"timer_cnt":2147483648})", "data.timer_cnt"},
        {"S2C_timer_sync", R"({"timers":{"id":"x"}})", "data.timers"},
        {"S2C_timer_sync", R"({"timers":[{"data":{"tag":5}}]})", "data.timers[0].data.tag"},
        {"S2C_timer_out", R"({"data":[]})", "data.data"},
        {"S2C_info", R"({"basic":{"IAP_items":[{"expire_time":"soon"}]}})",
         "data.basic.IAP_items[0].expire_time"},
        {"S2C_info", R"({"basic":{"gifts_switch":1}})", "data.basic.gifts_switch"},
        {"S2C_reg_login", R"({"conf":{"modules_conf":{"enable_funs":"yes"}}})",
         "data.conf.modules_conf.enable_funs"},
        {"S2C_reg_login", R"({"ip_country":42})", "data.ip_country"},
        {"S2C_reg_login", R"({"basic":[]})", "data.basic"},
    };
    for (const Case& c : cases) {
        // A failure is reported at the same source line for each row, so the type and data are
        // added to the message to tell the rows apart.
        SCOPED_TRACE(std::string(c.type) + " " + c.data);
        ExpectRefused(Envelope(c.type, R"("")", c.data), c.type, c.path);
    }
}

TEST_F(S2CLoginRecordsTest, UnknownMembersAreIgnoredButStayInTheRawText) {
    // Unknown members sit at three levels: new_wallet within basic, age within personal, and
    // future_part beside them. None of them may cause a refusal, so the server can add members
    // without its replies being dropped here.
    const std::string text =
        Envelope("S2C_info", R"("")",
                 R"({"basic":{"credit":5,"new_wallet":{"x":1}},"personal":{"nick":"Ann","age":3},)"
                 R"("future_part":[1]})");
    const auto info = Receive<S2C_info>(text, "S2C_info");
    ASSERT_TRUE(info && info->data && info->data->basic && info->data->personal);
    EXPECT_EQ(info->data->basic->credit, 5);
    EXPECT_EQ(info->data->personal->nick, "Ann");
    // A member the reply lacks keeps its default, not null.
    EXPECT_EQ(info->data->personal->icon, "");
    EXPECT_EQ(info->data->invite, nullptr);
    // GetJson gives back the received text character for character, envelope and unknown members
    // included, so what the records ignore can still be read from there.
    EXPECT_EQ(info->GetJson(), text);
}

}  // namespace
