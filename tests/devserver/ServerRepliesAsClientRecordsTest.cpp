/*
 * Plays requests against a running local game server and reads the replies into the client's own
 * record types. SetUp starts the server, moves its clock and leaves an open connection without a
 * login in `client`. A test then sends a request and calls ReadsWhole, which picks the next
 * message of the wanted type, has Read turn it into a record, and has ExpectInOrder compare the
 * record written again with the payload as it came. Messages are taken from the connection as the
 * test goes on, so a request must go out before its reply is asked for.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "DevServerFixture.h"
#include "net/protocol/S2C_except.h"
#include "net/protocol/S2C_heartbeat.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_preferences.h"
#include "net/protocol/S2C_reg_login.h"
#include "net/protocol/S2C_timer_add.h"
#include "net/protocol/S2C_timer_del.h"
#include "net/protocol/S2C_timer_out.h"
#include "net/protocol/S2C_timer_sync.h"
#include "net/protocol/S2C_unlogined.h"
#include "util/json/JsonCodec.h"

namespace DevServerTests {
namespace {

using namespace ProjectApp::Protocol;

// The server's clock moved past 2^31 seconds, so that every point in time it writes needs 64 bits.
constexpr int64_t Beyond2038 = 2200000000;

// The replies of the local game server, read into the client's records: each reads without
// error, and its payload written again is the server's own, member by member and in order.
class ServerRepliesAsClientRecords : public DevServerFixture {
  protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        StartServer();
        // 2^31 is 2147483648, so moving the clock forward by 2200000000 seconds ends past it
        // whatever the present time is. It happens before the connection opens, so the times of
        // the whole session lie there.
        ASSERT_EQ(server.Command("clock " + std::to_string(Beyond2038)), "ok");
        client = Connect();
        ASSERT_TRUE(client);
    }

    // Turns a failed read into a test failure and an empty result, so the caller can stop at its
    // own ASSERT instead of ending in an exception.
    template <class T>
    std::optional<T> Read(const Json& message) {
        T record;
        try {
            QuorelCore::JsonCodec::Read(message, record);
        } catch (const std::exception& e) {
            ADD_FAILURE() << record.type << ": " << e.what();
            return std::nullopt;
        }
        EXPECT_EQ(record.type, message["type"]);
        return record;
    }

    // The next message of the record's type reads whole into it.
    template <class T>
    std::optional<T> ReadsWhole() {
        // A fresh record already carries its message name, which makes the type parameter alone
        // enough to know what to wait for.
        const std::string type = T().type;
        const std::optional<Json> message = NextOf(*client, type);
        if (!message) {
            ADD_FAILURE() << "no " << type;
            return std::nullopt;
        }
        std::optional<T> record = Read<T>(*message);
        // There are three outcomes: a payload is compared, a record without one demands a null
        // from the server as well, and a failed read adds nothing here because Read has already
        // reported it.
        if (record && record->data) {
            ExpectInOrder(QuorelCore::JsonCodec::Write(*record->data), (*message)["data"], type);
        } else if (record) {
            EXPECT_TRUE((*message)["data"].is_null()) << type;
        }
        return record;
    }

    // Returns void because ASSERT_TRUE needs that. A fatal failure here leaves this helper alone,
    // and ReadsWhole still returns the record.
    static void ExpectInOrder(const Json& written, const Json& sent, const std::string& where) {
        ASSERT_TRUE(written.is_object() && sent.is_object()) << where << " " << sent.dump();
        // Comparing the names first catches a member the record drops or adds, even one whose
        // value is null.
        EXPECT_EQ(Keys(written), Keys(sent)) << where;
        for (const auto& [key, value] : sent.items()) {
            // A member missing from the written object counts as null here, so it shows up as a
            // difference under its own name and does not throw.
            EXPECT_EQ(written.value(key, Json()), value) << where << "." << key;
        }
    }

    // The connection a test talks through. Assigning a new one opens it first and then destroys
    // the old one.
    std::unique_ptr<BrixelTest::DevServerClient> client;
};

// Logs in without a player id and checks that the nested parts arrived as objects, not merely that
// the reply could be parsed.
TEST_F(ServerRepliesAsClientRecords, TheLoginReplyReadsWholeWithItsTimesBeyond2038) {
    ASSERT_TRUE(Send(*client, "C2S_reg_login", LoginRequest(std::nullopt)));
    const std::optional<S2C_reg_login> login = ReadsWhole<S2C_reg_login>();
    ASSERT_TRUE(login && login->data);
    EXPECT_EQ(login->err, "");
    // The clock was moved by Beyond2038 from a present later than zero, so the time must be
    // strictly greater. A value cut to 32 bits could not pass.
    EXPECT_GT(login->data->now, Beyond2038);
    EXPECT_GT(login->data->reg_time, Beyond2038);
    ASSERT_TRUE(login->data->conf && login->data->conf->modules_conf);
    EXPECT_TRUE(login->data->conf->modules_conf->enable_funs);
    ASSERT_TRUE(login->data->extra_fields && login->data->extra_fields->invite);
    // The invite code stands in two places of the same reply, and the two must agree.
    EXPECT_EQ(login->data->extra_fields->invite->code, login->data->invite_code);
    ASSERT_TRUE(login->data->basic && login->data->basic->SPEC_COIN);
    EXPECT_FLOAT_EQ(login->data->basic->SPEC_COIN->PP, 0.0f);

    ASSERT_TRUE(Send(*client, "C2S_heartbeat", nullptr));
    const std::optional<S2C_heartbeat> beat = ReadsWhole<S2C_heartbeat>();
    ASSERT_TRUE(beat && beat->data);
    // Equality is allowed because the heartbeat can fall within the same second as the login.
    EXPECT_GE(beat->data->time, login->data->now);
}

TEST_F(ServerRepliesAsClientRecords, EveryInfoPartReadsWhole) {
    LogIn(*client, std::nullopt);
    // These names ask for the optional parts in one request, so one reply exercises the records of
    // them together.
    const Json fields = {
        "invite",  "invite_wakeup",           "basic",          "personal",   "paypal_trial",
        "gifts",   "redeem_cashes",           "rank_commision", "SPEC_COINs", "SPEC_COIN_records",
        "credits", "redeem_spec_coin_history"};
    ASSERT_TRUE(Send(*client, "C2S_info", Json{{"fields", fields}}));
    const std::optional<S2C_info> info = ReadsWhole<S2C_info>();
    ASSERT_TRUE(info && info->data);
    // ReadsWhole accepts a null member as long as both sides have it, so the presence of these
    // parts needs checks of its own.
    EXPECT_NE(info->data->paypal_trial, nullptr);
    EXPECT_NE(info->data->SPEC_COINs, nullptr);
    ASSERT_TRUE(info->data->SPEC_COIN_records && info->data->SPEC_COIN_records->PP);
    // A new player's gift switch is on and the content prices a redemption.
    EXPECT_TRUE(info->data->SPEC_COIN_records->PP->switch_open);
    EXPECT_EQ(info->data->SPEC_COIN_records->PP->friend_cnt, 0);
}

// Follows one timer through its life: added with 60 seconds to run, listed, run out by a clock
// moved 120 seconds, announced after a new login, and deleted.
TEST_F(ServerRepliesAsClientRecords, TimerRepliesAndTheRanOutPushReadWhole) {
    const std::string uid = LogIn(*client, std::nullopt)["uid"];
    // The inner `data` is free content, here the array 1, 2. It must come back unchanged in the
    // push after the timer runs out.
    ASSERT_TRUE(
        Send(*client, "C2S_timer_add",
             Json{{"id", "spin"}, {"timeout", 60}, {"data", {{"tag", "Spin"}, {"data", {1, 2}}}}}));
    const std::optional<S2C_timer_add> added = ReadsWhole<S2C_timer_add>();
    ASSERT_TRUE(added && added->data);
    EXPECT_EQ(added->data->timer_cnt, 1);

    // Null ids name no timer, and the answer still lists the one just added.
    ASSERT_TRUE(Send(*client, "C2S_timer_sync", Json{{"ids", nullptr}}));
    const std::optional<S2C_timer_sync> sync = ReadsWhole<S2C_timer_sync>();
    ASSERT_TRUE(sync && sync->data && sync->data->timers);
    ASSERT_EQ(sync->data->timers->size(), 1u);
    ASSERT_NE(sync->data->timers->front().data, nullptr);
    EXPECT_EQ(sync->data->timers->front().data->tag, "Spin");

    // Past its time, the timer comes back after the next login.
    ASSERT_EQ(server.Command("clock 120"), "ok");
    // A second connection logs in with the same uid, since the timer belongs to that player and a
    // login without the uid would not lead back to it.
    client = Connect();
    ASSERT_TRUE(client);
    LogIn(*client, uid);
    const std::optional<S2C_timer_out> out = ReadsWhole<S2C_timer_out>();
    ASSERT_TRUE(out && out->data && out->data->data);
    EXPECT_EQ(out->data->id, "spin");
    EXPECT_EQ(out->data->data->data.Get(), Json({1, 2}));

    ASSERT_TRUE(Send(*client, "C2S_timer_del", Json{{"ids", {"spin"}}}));
    const std::optional<S2C_timer_del> dropped = ReadsWhole<S2C_timer_del>();
    ASSERT_TRUE(dropped && dropped->data);
    // The player had this one timer, so none is left after the deletion.
    EXPECT_EQ(dropped->data->timer_cnt, 0);
}

TEST_F(ServerRepliesAsClientRecords, RefusalsAndTheSavedPreferencesAnswerReadWhole) {
    // SetUp connects without logging in, so this request comes too early and is answered by a
    // refusal of another type than S2C_info.
    ASSERT_TRUE(Send(*client, "C2S_info", Json{{"fields", {"basic"}}}));
    const std::optional<S2C_unlogined> unlogined = ReadsWhole<S2C_unlogined>();
    ASSERT_TRUE(unlogined);
    EXPECT_EQ(unlogined->err, "UNLOGINED");
    // The refusal has no payload, which takes ReadsWhole through its branch for a null `data`.
    EXPECT_EQ(unlogined->data, nullptr);

    LogIn(*client, std::nullopt);
    // The id is a number instead of a string and there is no timeout, so the server answers with
    // S2C_except rather than S2C_timer_add.
    ASSERT_TRUE(Send(*client, "C2S_timer_add", Json{{"id", 5}}));
    const std::optional<S2C_except> refused = ReadsWhole<S2C_except>();
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->err, "");

    ASSERT_TRUE(Send(*client, "C2S_preferences", Json{{"data_ver", 2}}));
    const std::optional<S2C_preferences> saved = ReadsWhole<S2C_preferences>();
    ASSERT_TRUE(saved && saved->data);
    EXPECT_EQ(saved->data->at("data_ver").Get(), Json(2));
}

}  // namespace
}  // namespace DevServerTests
