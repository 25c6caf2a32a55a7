/*
 * Checks what the server keeps for a player between requests and logins: preferences, game data,
 * personal details and timers. The tests write through Ask, then read back either with another
 * request or through Relogin, whose login answer carries the stored documents. Preferences and
 * game data share one rule, that a save counts only with a higher data_ver than the stored one.
 * The timer tests move the server's clock by command instead of waiting.
 */
#include <gtest/gtest.h>

#include "DevServerFixture.h"

namespace DevServerTests {
namespace {

class DevServerState : public DevServerFixture {
  protected:
    void SetUp() override {
        StartServer();
        client = Connect();
        ASSERT_TRUE(client);
        uid = LogIn(*client, std::nullopt)["uid"];
    }

    // The reply type is a parameter of its own because a malformed request can be answered with
    // S2C_except instead of the matching S2C type.
    Json Ask(const std::string& type, const Json& data, const std::string& replyType) {
        EXPECT_TRUE(Send(*client, type, data));
        const std::optional<Json> reply = NextOf(*client, replyType);
        EXPECT_TRUE(reply) << replyType;
        return reply.value_or(Json());
    }
    // Opens a new connection for the same player, which replaces the old one, and returns the
    // login data. If the connection fails, the result is a null Json.
    Json Relogin() {
        client = Connect();
        return client ? LogIn(*client, uid) : Json();
    }

    std::unique_ptr<BrixelTest::DevServerClient> client;
    std::string uid;
};

TEST_F(DevServerState, PreferencesAreMergedOnlyForANewerDataVerThatStillReads) {
    struct Case {
        const char* name;
        Json fields;
        bool stored;
    };
    // The order matters, as each case meets what the earlier ones stored: version 2 is saved, 2
    // and 1 are refused, 5 is merged, and 6 is refused for its text value.
    const std::vector<Case> cases = {
        {"first save", Json{{"data_ver", 2}, {"gpCardCurrentLevel", 4}}, true},
        {"the same data_ver", Json{{"data_ver", 2}, {"gpCardCurrentLevel", 9}}, false},
        {"an older data_ver", Json{{"data_ver", 1}, {"gpCardCurrentLevel", 9}}, false},
        {"another field, newer", Json{{"data_ver", 5}, {"isPopPrivacy", true}}, true},
        {"a field of the wrong kind", Json{{"data_ver", 6}, {"gpCardCurrentLevel", "four"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json reply = Ask("C2S_preferences", c.fields, "S2C_preferences");
        EXPECT_EQ(reply["err"] == "", c.stored) << reply["err"];
        if (c.stored) {
            EXPECT_EQ(reply["data"]["data_ver"], c.fields["data_ver"]);
        }
    }
    const Json preferences = Relogin()["preferences"];
    // The refused save left the version at 5, and the level from version 2 survived the save that
    // named only isPopPrivacy.
    EXPECT_EQ(preferences["data_ver"], 5);
    EXPECT_EQ(preferences["gpCardCurrentLevel"], 4);
    EXPECT_EQ(preferences["isPopPrivacy"], true);
}

TEST_F(DevServerState, GameDataFollowsTheSameDataVerRule) {
    EXPECT_EQ(
        Ask("C2S_game_data", Json{{"data_ver", 1}, {"board", {1, 2}}}, "S2C_game_data")["err"], "");
    EXPECT_NE(Ask("C2S_game_data", Json{{"data_ver", 1}, {"board", {3}}}, "S2C_game_data")["err"],
              "");
    // A data_ver sent as text is no readable request, so the answer comes as an exception and not
    // as S2C_game_data.
    EXPECT_NE(Ask("C2S_game_data", Json{{"data_ver", "2"}}, "S2C_except")["err"], "");
    const Json gameData = Relogin()["game_data"];
    EXPECT_EQ(gameData["data_ver"], 1);
    EXPECT_EQ(gameData["board"], Json::array({1, 2}));
}

TEST_F(DevServerState, SetPersonalMergesWhatItSetsAndInfoAnswersThePartsNamed) {
    Ask("C2S_set_personal",
        Json{{"nick", "Ann"},
             {"icon", nullptr},
             {"sex", nullptr},
             {"mobile", nullptr},
             {"email", nullptr},
             {"firebase_token", nullptr}},
        "S2C_set_personal");
    // A null leaves the stored value alone, so the nick set before must survive this request.
    Ask("C2S_set_personal", Json{{"nick", nullptr}, {"firebase_token", "tok"}}, "S2C_set_personal");
    const Json info =
        Ask("C2S_info", Json{{"fields", {"personal", "basic", "msgs"}}}, "S2C_info")["data"];
    EXPECT_EQ(info["personal"]["nick"], "Ann");
    EXPECT_EQ(info["personal"]["firebase_token"], "tok");
    // The part holds all nine of its fields, though only two were given a value.
    EXPECT_EQ(info["personal"].size(), 9u);
    EXPECT_EQ(info["basic"]["credit"], 0);
    // Parts that the request did not name come back as null.
    EXPECT_TRUE(info["invite"].is_null());
    EXPECT_TRUE(info["gifts"].is_null());
    EXPECT_EQ(Relogin()["personal"]["nick"], "Ann");
}

TEST_F(DevServerState, TimersAreStoredRetimedCountedAndCapped) {
    // Null ids ask for all timers, while a list of ids picks out single ones.
    const Json sync = Ask("C2S_timer_sync", Json{{"ids", nullptr}}, "S2C_timer_sync")["data"];
    EXPECT_EQ(sync["min_timeout"], 60);
    EXPECT_EQ(sync["max_count"], 30);
    EXPECT_EQ(sync["timers"], Json::array());
    const auto add = [&](const std::string& id, int timeout) {
        return Ask("C2S_timer_add",
                   Json{{"id", id}, {"timeout", timeout}, {"data", {{"tag", "t"}, {"data", id}}}},
                   "S2C_timer_add");
    };
    // One second below the minimum of 60: refused, and not counted.
    Json reply = add("short", 59);
    EXPECT_NE(reply["err"], "");
    EXPECT_EQ(reply["data"]["timer_cnt"], 0);
    EXPECT_EQ(add("a", 60)["data"]["timer_cnt"], 1);
    // The same id again changes the time of the held timer, so the count stays at 1.
    EXPECT_EQ(add("a", 600)["data"]["timer_cnt"], 1);
    // Adds t1 to t29, which with "a" makes the 30 that are allowed.
    for (int i = 1; i < 30; ++i) {
        ASSERT_EQ(add("t" + std::to_string(i), 3600)["err"], "");
    }
    reply = add("one-too-many", 3600);
    EXPECT_NE(reply["err"], "");
    EXPECT_EQ(reply["data"]["timer_cnt"], 30);
    // Re-timing a held one is not a new timer.
    EXPECT_EQ(add("t1", 7200)["err"], "");
    const Json one =
        Ask("C2S_timer_sync", Json{{"ids", {"a"}}}, "S2C_timer_sync")["data"]["timers"];
    ASSERT_EQ(one.size(), 1u);
    // The later time of 600 replaced the first one of 60.
    EXPECT_EQ(one[0]["timeout"], 600);
    EXPECT_EQ(one[0]["data"], (Json{{"tag", "t"}, {"data", "a"}}));
    // Two of the three ids exist, so 30 - 2 leaves 28; the unknown one is no error.
    EXPECT_EQ(Ask("C2S_timer_del", Json{{"ids", {"a", "t1", "unknown"}}},
                  "S2C_timer_del")["data"]["timer_cnt"],
              28);
}

TEST_F(DevServerState, AnExpiredTimerIsPushedOnlineAndAfterTheNextLoginWhenOffline) {
    ASSERT_EQ(Ask("C2S_timer_add", Json{{"id", "now"}, {"timeout", 60}, {"data", {{"tag", "x"}}}},
                  "S2C_timer_add")["err"],
              "");
    ASSERT_EQ(server.Command("clock 61"), "ok");
    // No request asks for this message: the server sends it by itself once the timer has run out,
    // with the id, time and data it was given.
    const std::optional<Json> out = NextOf(*client, "S2C_timer_out", std::chrono::seconds(5));
    ASSERT_TRUE(out);
    EXPECT_EQ((*out)["data"], (Json{{"id", "now"}, {"timeout", 60}, {"data", {{"tag", "x"}}}}));

    ASSERT_EQ(Ask("C2S_timer_add", Json{{"id", "later"}, {"timeout", 60}, {"data", nullptr}},
                  "S2C_timer_add")["err"],
              "");
    // Closing the connection before the clock moves makes the timer run out while the player is
    // offline.
    client.reset();
    ASSERT_EQ(server.Command("clock 120"), "ok");
    client = Connect();
    ASSERT_TRUE(client);
    // Done without LogIn, because Next returns whatever message comes first and the order is what
    // is tested: the login answer must precede the timer.
    ASSERT_TRUE(Send(*client, "C2S_reg_login", LoginRequest(uid)));
    const std::optional<Json> first = Next(*client);
    ASSERT_TRUE(first);
    EXPECT_EQ((*first)["type"], "S2C_reg_login");
    const std::optional<Json> second = Next(*client);
    ASSERT_TRUE(second);
    EXPECT_EQ((*second)["type"], "S2C_timer_out");
    EXPECT_EQ((*second)["data"]["id"], "later");
    // A timer that has been delivered is no longer stored.
    EXPECT_EQ(Ask("C2S_timer_sync", Json{{"ids", nullptr}}, "S2C_timer_sync")["data"]["timers"],
              Json::array());
}

}  // namespace
}  // namespace DevServerTests
