// The PayPal trial on the local game server: online time counted by the server from the
// player's connected time, time cuts granted only within the configuration's cool-down, daily
// limit and threshold, and friends' facts only for the player's own invited friends.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "DevServerFixture.h"
#include "support/ServerContentCopy.h"

namespace DevServerTests {
namespace {

constexpr int64_t Hour = 3600;
constexpr int64_t Day = 86400;
// The cut cases are built from this value, and SetUp writes it into the server's configuration, so
// both change together.
constexpr int64_t CoolDown = 600;
// Real seconds a test may take between two readings of the online time.
constexpr int64_t Slack = 30;

class DevServerPayPalTrial : public DevServerFixture {
  protected:
    // The configuration is patched before the start because the server is pointed at the copy
    // through its arguments.
    void SetUp() override {
        // Ten hours online, cuts of two hours, none once an hour or less is left.
        content.PatchConf(Json{{"paypal_trial",
                                {{"ads_cooldown_time", CoolDown},
                                 {"ads_daily_limit", 2},
                                 {"ads_cooling_time_threshold", 1.0},
                                 {"ads_reduce_time", 2.0},
                                 {"first_redeem_usd", 5},
                                 {"require_friends_count", 2},
                                 {"require_online_time", 10.0}}}});
        StartServer({.plain = false, .configSet = "content", .extraArgs = content.Args()});
        client = ConnectRegistered();
        ASSERT_TRUE(client);
        // Every test starts just after a server day begins, so its cuts fall on one day; the
        // clock moves before the login, so the move is no online time.
        const int64_t now = Ask(*client, "C2S_heartbeat", "S2C_heartbeat", Json())["data"]["time"];
        // With 80000 seconds of the day gone the clock moves on by 6410, to ten seconds past
        // midnight.
        Clock(Day - now % Day + 10);
        uid = LogIn(*client, std::nullopt)["uid"];
    }

    // Takes the connection as a parameter, since several tests speak for more than one player. A
    // missing answer is recorded as a failure and yields a null Json.
    static Json Ask(BrixelTest::DevServerClient& on, const std::string& request,
                    const std::string& reply, const Json& data) {
        EXPECT_TRUE(Send(on, request, data));
        const std::optional<Json> answer = NextOf(on, reply);
        EXPECT_TRUE(answer) << reply;
        return answer.value_or(Json());
    }
    // Reads the trial as the server sees it at this moment, including the time of the present
    // connection.
    static Json Trial(BrixelTest::DevServerClient& on) {
        return Ask(on, "C2S_info", "S2C_info",
                   Json{{"fields", {"paypal_trial"}}})["data"]["paypal_trial"];
    }
    static Json Cut(BrixelTest::DevServerClient& on) {
        return Ask(on, "C2S_paypaltrial_reduce_time", "S2C_paypaltrial_reduce_time",
                   Json::object());
    }
    void Clock(int64_t seconds) {
        ASSERT_EQ("ok", server.Command("clock " + std::to_string(seconds)));
    }
    // A fresh player on a connection of its own.
    std::unique_ptr<BrixelTest::DevServerClient> OtherPlayer(std::string& otherUid) {
        // If the connection fails, the result is null and otherUid is left untouched, so callers
        // check the pointer first.
        auto other = ConnectRegistered();
        EXPECT_TRUE(other);
        if (other) {
            otherUid = LogIn(*other, std::nullopt)["uid"];
        }
        return other;
    }

    BrixelTest::ServerContentCopy content;
    std::unique_ptr<BrixelTest::DevServerClient> client;
    std::string uid;
};

// A new player logs in without a conf_hash of its own, so the reply contains conf, and with it the
// values patched in by SetUp.
TEST_F(DevServerPayPalTrial, TheLoginReplyCarriesTheTrialSettingsOfTheServerContent) {
    auto fresh = ConnectRegistered();
    ASSERT_TRUE(fresh);
    const Json conf = LogIn(*fresh, std::nullopt)["conf"]["paypal_trial"];
    EXPECT_EQ(CoolDown, conf["ads_cooldown_time"]);
    EXPECT_EQ(2, conf["ads_daily_limit"]);
    EXPECT_DOUBLE_EQ(10.0, conf["require_online_time"].get<double>());
}

// The clock jumps by 1000 seconds while the player is connected and by 5000 while it is away. The
// first jump has to show up in the online time, the second must not.
TEST_F(DevServerPayPalTrial, OnlineTimeCountsOnlyWhileThePlayerIsConnected) {
    const Json fresh = Trial(*client);
    EXPECT_EQ(false, fresh["is_got"]);
    EXPECT_EQ(0, fresh["today_watchad_cnt"]);
    EXPECT_LT(fresh["valid_online_time"].get<int64_t>(), Slack);

    Clock(1000);
    const int64_t online = Trial(*client)["valid_online_time"];
    EXPECT_GE(online, 1000);
    EXPECT_LT(online, 1000 + Slack);

    client.reset();
    // Leaves the server time to notice the close. If the clock moved first, the 5000 seconds would
    // count as time online.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Clock(5000);
    client = ConnectRegistered();
    ASSERT_TRUE(client);
    LogIn(*client, uid);
    const int64_t back = Trial(*client)["valid_online_time"];
    EXPECT_GE(back, online);
    // Had the absence been counted, the value would be about 6000 and not about 1000.
    EXPECT_LT(back, online + Slack) << "the hours away are not online time";
}

// The sizes of the stored documents whose name begins with `prefix`, read from the server's
// database file as another process would.
std::vector<int64_t> DocumentSizes(const std::filesystem::path& dataDir,
                                   const std::string& prefix) {
    sqlite3* db = nullptr;
    std::vector<int64_t> sizes;
    const std::string file = (dataDir / "devserver.sqlite").string();
    // Opened for reading alone: a missing file is then an error and not created, and the empty
    // result fails the caller's check for at least one size.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        // Compares the prefix with substr because LIKE would take the underscore in "paypal_trial"
        // as a wildcard for any character.
        sqlite3_prepare_v2(db, "SELECT length(body) FROM documents WHERE substr(name, 1, ?) = ?",
                           -1, &select, nullptr);
        // SQLite counts bound parameters from 1 but result columns from 0, as in the read below.
        sqlite3_bind_int64(select, 1, static_cast<int64_t>(prefix.size()));
        sqlite3_bind_text(select, 2, prefix.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(select) == SQLITE_ROW) {
            sizes.push_back(sqlite3_column_int64(select, 0));
        }
        sqlite3_finalize(select);
    }
    // Runs after a failed open as well, since SQLite can hand out a handle even then that has to
    // be closed.
    sqlite3_close(db);
    return sizes;
}

// Runs one statement on the stopped server's database file.
bool Execute(const std::filesystem::path& dataDir, const std::string& sql) {
    sqlite3* db = nullptr;
    const std::string file = (dataDir / "devserver.sqlite").string();
    // Without the create flag a missing file makes the open fail, so a wrong path cannot silently
    // produce a new database. The statement runs only after a successful open.
    const bool done =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done;
}

// Forty players each stay a minute of server time and leave. If their records shared one document,
// each disconnect would rewrite all of them, and that document would grow with the number of
// players.
TEST_F(DevServerPayPalTrial, WhatADisconnectWritesDoesNotGrowWithThePlayers) {
    // Each login without a uid is a new player, and each disconnect keeps its stay.
    constexpr int Players = 40;
    for (int i = 0; i < Players; ++i) {
        std::string otherUid;
        auto other = OtherPlayer(otherUid);
        ASSERT_TRUE(other);
        Clock(60);
        other.reset();
    }
    client.reset();
    // The server has seen the closes once it has answered a later connection's login.
    auto last = ConnectRegistered();
    ASSERT_TRUE(last);
    LogIn(*last, uid);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::vector<int64_t> sizes = DocumentSizes(server.DataDir(), "paypal_trial");
    // Without this check an empty list would pass the loop below unseen.
    ASSERT_GE(sizes.size(), 1u) << "the stays are stored";
    for (const int64_t size : sizes) {
        // 120 characters suffice for one record, while forty records would have three characters
        // each.
        EXPECT_LT(size, 120) << "a document holds one player's record, not all " << Players;
    }
}

// Plants a document in the shared layout, with the uid as a key below "players", and expects the
// server to take over its 7200 seconds for this player.
TEST_F(DevServerPayPalTrial, RecordsKeptInTheEarlierSharedDocumentAreKept) {
    // The server is stopped first, so that it has the file closed while the test writes to it and
    // reads the new row when it starts again.
    ASSERT_EQ(0, server.Stop());
    const std::string shared = Json{{"players", {{uid, {{"online", 7200}}}}}}.dump();
    ASSERT_TRUE(Execute(
        server.DataDir(),
        "INSERT OR REPLACE INTO documents (name, body) VALUES ('paypal_trial', '" + shared + "')"));
    ASSERT_TRUE(server.Restart());
    client = ConnectRegistered();
    ASSERT_TRUE(client);
    LogIn(*client, uid);
    const int64_t online = Trial(*client)["valid_online_time"];
    EXPECT_GE(online, 7200);
    // The upper bound shows that the old value is taken over once and not added twice.
    EXPECT_LT(online, 7200 + Slack);
}

// Steps before the cut whose answer is checked: a cut, or the server clock moved on.
struct Step {
    // When this is true the clock value is not used, so {true, 0} is a cut and {false, 600} a move
    // by ten minutes.
    bool cut = false;
    int64_t clock = 0;
};
struct CutCase {
    const char* name;
    std::vector<Step> before;
    // The status expected of the checked cut: 0 granted, 1 within the cool-down, 2 daily limit
    // used, 3 too little time left.
    int32_t status;
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside CutCase. Without it
// a failing case would be shown as raw bytes.
void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.name;
}

class DevServerPayPalTrialCut : public DevServerPayPalTrial,
                                public ::testing::WithParamInterface<CutCase> {};

// Brings the player into the case's situation, then reads the trial before and after one more cut.
// The difference between the two readings shows what the cut did.
TEST_P(DevServerPayPalTrialCut, ACutIsGrantedOnlyWithinTheRulesAndARefusalChangesNothing) {
    for (const Step& step : GetParam().before) {
        if (step.cut) {
            ASSERT_EQ(0, Cut(*client)["data"]["status"]) << "a preparing cut";
        } else {
            Clock(step.clock);
        }
    }
    const Json before = Trial(*client);
    const Json reply = Cut(*client);
    const Json after = Trial(*client);
    // A refusal by the rules is no error of the request: err stays empty and the reason is in
    // status.
    EXPECT_EQ("", reply["err"]);
    EXPECT_EQ(GetParam().status, reply["data"]["status"]);
    const int64_t gained =
        after["valid_online_time"].get<int64_t>() - before["valid_online_time"].get<int64_t>();
    if (GetParam().status == 0) {
        // A granted cut adds the two hours to the online time at once: 7200 seconds plus the few
        // that really pass, at most 7229.
        EXPECT_GE(gained, 2 * Hour);
        EXPECT_LT(gained, 2 * Hour + Slack);
        EXPECT_EQ(before["today_watchad_cnt"].get<int>() + 1, after["today_watchad_cnt"]);
        EXPECT_GT(after["last_ad_time"].get<int64_t>(), before["last_ad_time"].get<int64_t>());
    } else {
        EXPECT_LT(gained, Slack);
        EXPECT_EQ(before["today_watchad_cnt"], after["today_watchad_cnt"]);
        EXPECT_EQ(before["last_ad_time"], after["last_ad_time"]);
        const std::vector<std::string> lines = server.Lines();
        // The preparing cuts were all granted, so exactly one line may name a refusal, and it
        // belongs to the checked cut.
        EXPECT_EQ(1, std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
                      return line.find("Refused C2S_paypaltrial_reduce_time") != std::string::npos;
                  }));
    }
}

// Ten hours are required and cuts end at one hour left. After 9 hours at most 1 hour is left,
// which is refused; after 9 hours less 120 seconds about 1 hour 2 minutes are left, which is
// granted. The 120 seconds, and the 60 in the cool-down case, exceed Slack, so a slow run does not
// tip a case over. In the daily limit case the cool-down has passed and over five hours are left,
// so the limit alone can refuse.
INSTANTIATE_TEST_SUITE_P(
    Rules, DevServerPayPalTrialCut,
    ::testing::Values(
        CutCase{"FirstCut", {}, 0},
        CutCase{"WithinTheCoolDown", {{true, 0}, {false, CoolDown - 60}}, 1},
        CutCase{"AfterTheCoolDown", {{true, 0}, {false, CoolDown}}, 0},
        CutCase{"DailyLimitUsed", {{true, 0}, {false, CoolDown}, {true, 0}, {false, CoolDown}}, 2},
        CutCase{"LeftTimeAtTheThreshold", {{false, 9 * Hour}}, 3},
        CutCase{"LeftTimeAboveTheThreshold", {{false, 9 * Hour - 120}}, 0}),
    [](const ::testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

// Uses up the two cuts of one day and expects the count to be back at 0 on the next day, before
// any new cut is made.
TEST_F(DevServerPayPalTrial, TheDailyCountStartsAgainOnTheNextServerDay) {
    ASSERT_EQ(0, Cut(*client)["data"]["status"]);
    Clock(CoolDown);
    ASSERT_EQ(0, Cut(*client)["data"]["status"]);
    EXPECT_EQ(2, Trial(*client)["today_watchad_cnt"]);
    // Away for a day, so that the day does not count as online time.
    client.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Clock(Day);
    client = ConnectRegistered();
    ASSERT_TRUE(client);
    LogIn(*client, uid);
    EXPECT_EQ(0, Trial(*client)["today_watchad_cnt"]);
    EXPECT_EQ(0, Cut(*client)["data"]["status"]);
    EXPECT_EQ(1, Trial(*client)["today_watchad_cnt"]);
}

// The friend enters the player's invite code, the stranger does not. The answer is then checked
// from both sides: the player sees the friend, the stranger does not.
TEST_F(DevServerPayPalTrial, FriendsInfoAnswersOnlyThePlayersOwnInvitedFriends) {
    const std::string code = Ask(*client, "C2S_info", "S2C_info",
                                 Json{{"fields", {"invite"}}})["data"]["invite"]["code"];
    std::string friendUid;
    auto invited = OtherPlayer(friendUid);
    std::string strangerUid;
    auto stranger = OtherPlayer(strangerUid);
    ASSERT_TRUE(invited && stranger);
    ASSERT_EQ("", Ask(*invited, "C2S_set_personal", "S2C_set_personal",
                      Json{{"nick", "Rina"}, {"icon", "https://localhost/rina.png"}})["err"]);
    ASSERT_EQ("", Ask(*invited, "C2S_invited", "S2C_invited", Json{{"code", code}})["err"]);
    // All three players are connected, so this adds 700 seconds to the friend's online time as
    // well, which the reply must show.
    Clock(700);

    // Five uids and one result: the friend named twice comes back once, and the stranger, the
    // player and an unknown uid are left out without an error.
    const Json reply = Ask(*client, "C2S_friends_info", "S2C_friends_info",
                           Json{{"uids", {friendUid, strangerUid, uid, friendUid, "nobody"}}});
    EXPECT_EQ("", reply["err"]);
    const Json& result = reply["data"]["result"];
    ASSERT_EQ(1u, result.size());
    EXPECT_EQ(friendUid, result[0]["uid"]);
    EXPECT_EQ("Rina", result[0]["nick"]);
    EXPECT_EQ("https://localhost/rina.png", result[0]["icon"]);
    EXPECT_GE(result[0]["valid_online_time"].get<int64_t>(), 700);

    // Knowing a uid is not enough: the stranger names the friend correctly and gets an empty list.
    const Json strangers =
        Ask(*stranger, "C2S_friends_info", "S2C_friends_info", Json{{"uids", {friendUid}}});
    EXPECT_TRUE(strangers["data"]["result"].empty());
}

// A number, a list of numbers and a bare text are refused, since uids has to be a list of texts.
// Leaving the field out is allowed and brings no error.
TEST_F(DevServerPayPalTrial, FriendsInfoWithUidsThatAreNoTextsIsAnsweredWithAnError) {
    for (const Json& uids : {Json(7), Json::array({1, 2}), Json("abc")}) {
        SCOPED_TRACE(uids.dump());
        const Json reply =
            Ask(*client, "C2S_friends_info", "S2C_friends_info", Json{{"uids", uids}});
        EXPECT_NE("", reply["err"]);
    }
    EXPECT_EQ("", Ask(*client, "C2S_friends_info", "S2C_friends_info", Json::object())["err"]);
}

}  // namespace
}  // namespace DevServerTests
