/*
 * Runs the local game server as a process of its own and checks what a client sees around login:
 * reply fields, configuration delivery, uids, stored state, refusals, channel paths, shutdown and
 * the log. A test starts the server, opens WebSocket connections, sends C2S_ messages and compares
 * the S2C_ answers. To log a player in again, a test opens a new connection and passes the uid
 * from the first reply. The player's state sits in the server's data directory and outlasts a kill
 * and restart, and control commands move the server's clock, so day changes need no waiting.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "DevServerFixture.h"
#include "devserver/ServerContent.h"
#include "util/codec/AESEncryptUtil.h"
#include "util/codec/Base64EncodeUtil.h"
#include "util/codec/ZlibHelper.h"
#include "util/json/SerializeUtil.h"

namespace DevServerTests {
namespace {

using Strings = std::vector<std::string>;

// The records' keys in the order the client's records declare them.
const Strings LoginDataKeys = {"type",
                               "invite_count",
                               "must_delay",
                               "uid",
                               "login_cnt",
                               "login_days",
                               "ip_country",
                               "country",
                               "rc",
                               "rating_ui",
                               "update",
                               "ui",
                               "unlock_game",
                               "b",
                               "invite_code",
                               "now",
                               "reg_time",
                               "basic",
                               "personal",
                               "preferences",
                               "game_data",
                               "gifts_credit_exchange_rate",
                               "tz",
                               "need_app_list",
                               "invite_wakeup",
                               "conf_hash",
                               "conf",
                               "game_settings_url",
                               "game_settings_info",
                               "extra_fields",
                               "daily_sign_in"};
const Strings BasicKeys = {"lucky_spin",
                           "reward_video",
                           "freechest",
                           "app_promo_tasks",
                           "daily_check_in",
                           "credit",
                           "USD",
                           "SPEC_COIN",
                           "IDP",
                           "gifts_switch",
                           "IAP_items",
                           "REDEEM_INVITEs"};
const Strings PersonalKeys = {"mobile", "invited",      "firebase_token", "redeem_cnt", "sex",
                              "nick",   "redeem_email", "email",          "icon"};
const Strings ConfKeys = {"lucky_spin",     "reward_video", "app_promo_tasks",
                          "daily_check_in", "share_links",  "redeem_cash",
                          "invite",         "ads",          "client",
                          "reward",         "shop",         "daily_free",
                          "sale_rate",      "sale_max",     "ad_cnt",
                          "ad_wait_time",   "paypal_trial", "spec_coins",
                          "modules_conf"};
// The spelling is compared as it stands, rank_commision included, so a key renamed on one side
// alone makes the comparison fail.
const Strings InfoKeys = {
    "invite",  "invite_wakeup",           "basic",          "personal",   "paypal_trial",
    "gifts",   "redeem_cashes",           "rank_commision", "SPEC_COINs", "SPEC_COIN_records",
    "credits", "redeem_spec_coin_history"};

// regex_match has to cover the whole text, so an empty string, 65 characters or a blank in the
// middle all fail. This checks names the server makes up; what it accepts from a client is tested
// separately below and is narrower, as a dot is refused there.
bool IsName(const std::string& text) {
    return std::regex_match(text, std::regex("[A-Za-z0-9_.-]{1,64}"));
}

class DevServerLogin : public DevServerFixture {};

// Passing no uid is what makes the server create a player, so the counters start at one and the
// stored parts are still null.
TEST_F(DevServerLogin, ANewPlayersReplyCarriesEveryRecordKeyInOrder) {
    StartServer();
    auto client = Connect();
    ASSERT_TRUE(client);
    const Json data = LogIn(*client, std::nullopt);

    // These compare vectors, so a missing key, an extra key and two swapped keys all fail. The
    // order matters because the lists follow the client's declarations.
    EXPECT_EQ(Keys(data), LoginDataKeys);
    EXPECT_EQ(Keys(data["basic"]), BasicKeys);
    EXPECT_EQ(Keys(data["personal"]), PersonalKeys);
    EXPECT_EQ(Keys(data["conf"]), ConfKeys);
    EXPECT_EQ(Keys(data["extra_fields"]), InfoKeys);
    EXPECT_EQ(Keys(data["game_settings_info"]), (Strings{"hash", "zip", "cur_ver", "latest_ver"}));
    EXPECT_TRUE(IsName(data["uid"].get<std::string>()));
    EXPECT_TRUE(IsName(data["invite_code"].get<std::string>()));
    // The login being answered is already counted in its own reply: the first one shows 1, not 0.
    EXPECT_EQ(data["login_cnt"], 1);
    EXPECT_EQ(data["login_days"], 1);
    EXPECT_TRUE(data["preferences"].is_null());
    EXPECT_TRUE(data["game_data"].is_null());
    EXPECT_GT(data["gifts_credit_exchange_rate"].get<double>(), 0);
    // The server's time is in whole seconds since the epoch; five seconds of leeway cover the time
    // between the reply and this line.
    EXPECT_NEAR(data["now"].get<int64_t>(), std::time(nullptr), 5);
    // Over the secure connection the set travels inside game_settings_info, so no download address
    // is given. The cleartext test below sees the reverse.
    EXPECT_TRUE(data["game_settings_url"].is_null());
    // Only the parts asked for are filled.
    EXPECT_EQ(data["extra_fields"]["invite"]["code"], data["invite_code"]);
    EXPECT_TRUE(data["extra_fields"]["invite_wakeup"].is_object());
    EXPECT_TRUE(data["extra_fields"]["redeem_spec_coin_history"].is_array());
    // A part that was not asked for keeps its key, as the key comparison above requires, and
    // carries null as its value.
    EXPECT_TRUE(data["extra_fields"]["basic"].is_null());
    EXPECT_TRUE(data["extra_fields"]["credits"].is_null());
}

// Ties the three together: zip unpacks to a JSON text, hash is the MD5 of that unpacked text, and
// the tables in it equal the content files.
TEST_F(DevServerLogin, TheConfigurationSetIsTheContentPackedAndNamedByItsDigest) {
    StartServer();
    auto client = Connect();
    ASSERT_TRUE(client);
    const Json info = LogIn(*client, std::nullopt)["game_settings_info"];
    const std::optional<std::string> plain =
        QuorelCore::ZlibHelper::DecompressString(info["zip"].get<std::string>());
    ASSERT_TRUE(plain);
    // The digest is taken over the unpacked text, not over the packed bytes, so it does not depend
    // on how the compressor packed them.
    EXPECT_EQ(info["hash"], DevServer::ServerContent::Md5Hex(*plain));
    const Json set = QuorelCore::SerializeUtil::Parse(*plain);
    // The client document's tables, each the content file's rows.
    ASSERT_TRUE(set.contains("AppCommon"));
    // The Language table is expected to stay out of the set.
    EXPECT_FALSE(set.contains("Language"));
    std::ifstream in(std::filesystem::path(BRIXEL_SOURCE_DIR) / "content/config/AppCommon.json");
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function named text instead of reading the file.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Both sides are compared as parsed JSON, so indentation and line breaks in the content file
    // make no difference.
    EXPECT_EQ(set["AppCommon"], QuorelCore::SerializeUtil::Parse(text));
}

// Three logins of one player show the caching rule: a hash that matches the server's saves the
// transfer, any difference brings the full data again.
TEST_F(DevServerLogin, HeldHashesLeaveOutTheConfigurationAndTheSet) {
    StartServer();
    auto first = Connect();
    ASSERT_TRUE(first);
    const Json data = LogIn(*first, std::nullopt);
    ASSERT_TRUE(data["conf"].is_object());

    auto second = Connect();
    ASSERT_TRUE(second);
    // The same request object serves the second and the third login, so the hashes are the one
    // thing that changes between them.
    Json request = LoginRequest(data["uid"].get<std::string>());
    request["conf_hash"] = data["conf_hash"];
    request["game_settings_info"]["hash"] = data["game_settings_info"]["hash"];
    ASSERT_TRUE(Send(*second, "C2S_reg_login", request));
    const std::optional<Json> reply = NextOf(*second, "S2C_reg_login");
    ASSERT_TRUE(reply);
    EXPECT_TRUE((*reply)["data"]["conf"].is_null());
    // The hashes come back even when the data is left out, so a reply names the current version in
    // either case.
    EXPECT_EQ((*reply)["data"]["conf_hash"], data["conf_hash"]);
    // The two omissions look different: conf becomes null, while game_settings_info stays an
    // object whose zip is an empty string.
    EXPECT_EQ((*reply)["data"]["game_settings_info"]["zip"], "");
    EXPECT_EQ((*reply)["data"]["game_settings_info"]["hash"], data["game_settings_info"]["hash"]);

    // A stale hash gets both again.
    auto third = Connect();
    ASSERT_TRUE(third);
    request["conf_hash"] = "stale";
    request["game_settings_info"]["hash"] = "stale";
    ASSERT_TRUE(Send(*third, "C2S_reg_login", request));
    const std::optional<Json> fresh = NextOf(*third, "S2C_reg_login");
    ASSERT_TRUE(fresh);
    // Equality with the first reply shows that the server sends the complete data again and not a
    // part of it.
    EXPECT_EQ((*fresh)["data"]["conf"], data["conf"]);
    EXPECT_EQ((*fresh)["data"]["game_settings_info"]["zip"], data["game_settings_info"]["zip"]);
}

// On the cleartext channel the set is not put into the reply. The reply names an HTTPS address
// instead, whose path contains the hash that the secure login reported, and the download is
// checked against that hash.
TEST_F(DevServerLogin, ACleartextLoginNamesTheHttpsDownloadWhichServesTheSameSet) {
    // The plain option is needed for the second channel; both connections in this test reach the
    // same server process.
    StartServer({.plain = true, .configSet = "content", .extraArgs = {}});
    auto secure = Connect();
    ASSERT_TRUE(secure);
    const Json wss = LogIn(*secure, std::nullopt);
    auto plain = Connect(true);
    ASSERT_TRUE(plain);
    ASSERT_TRUE(Send(*plain, "C2S_reg_login", LoginRequest(std::nullopt, false)));
    const std::optional<Json> reply = NextOf(*plain, "S2C_reg_login");
    ASSERT_TRUE(reply);
    const Json& data = (*reply)["data"];
    const std::string hash = wss["game_settings_info"]["hash"];
    const std::string path = "/config/" + hash + ".json";
    EXPECT_TRUE(data["game_settings_info"].is_null());
    // The address uses the secure port although the login came in over the plain one.
    EXPECT_EQ(data["game_settings_url"],
              "https://localhost:" + std::to_string(server.Port()) + path);

    const auto document = BrixelTest::DevServerClient::HttpsGet(
        "localhost", server.Port(), path, BrixelTest::DevServerProcess::CAFile());
    ASSERT_TRUE(document);
    EXPECT_EQ(document->first, 200);
    // The download is unwrapped from the outside in: Base64 text to bytes, then AES decryption
    // with the fixture's key and vector. The result is the JSON itself, with no zlib step as in
    // the zip field.
    const std::string json = QuorelCore::AESEncryptUtil::Decrypt(
        QuorelCore::Base64EncodeUtil::Base64DecodeBytes(document->second), Key(), IVector());
    EXPECT_EQ(DevServer::ServerContent::Md5Hex(json), hash);

    // A name that is not the current hash gets 404, so an outdated address cannot quietly return
    // the present set.
    const auto missing = BrixelTest::DevServerClient::HttpsGet(
        "localhost", server.Port(), "/config/other.json", BrixelTest::DevServerProcess::CAFile());
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->first, 404);
}

// With the builtin set the secure reply has a null game_settings_info, while the plain reply still
// names an address, with a fixed file name in place of a digest.
TEST_F(DevServerLogin, TheBuiltinSetSendsNoneOnEitherRoad) {
    StartServer({.plain = true, .configSet = "builtin", .extraArgs = {}});
    auto secure = Connect();
    ASSERT_TRUE(secure);
    EXPECT_TRUE(LogIn(*secure, std::nullopt)["game_settings_info"].is_null());
    auto plain = Connect(true);
    ASSERT_TRUE(plain);
    ASSERT_TRUE(Send(*plain, "C2S_reg_login", LoginRequest(std::nullopt, false)));
    const std::optional<Json> reply = NextOf(*plain, "S2C_reg_login");
    ASSERT_TRUE(reply);
    EXPECT_EQ((*reply)["data"]["game_settings_url"],
              "https://localhost:" + std::to_string(server.Port()) + "/config/20210531173544.json");
}

// The first half stores a player and preferences, then the process is killed without a chance to
// tidy up. The second half logs in with the remembered uid and expects the same invite code and
// preferences.
TEST_F(DevServerLogin, AReturningUidKeepsItsStateAcrossAKillAndARestart) {
    StartServer();
    std::string uid;
    std::string code;
    {
        auto client = Connect();
        ASSERT_TRUE(client);
        const Json data = LogIn(*client, std::nullopt);
        uid = data["uid"];
        code = data["invite_code"];
        // Waiting for this reply before the kill is essential: the promise tested is that what was
        // answered is stored, and nothing is promised for a request still under way.
        ASSERT_TRUE(Send(*client, "C2S_preferences", Json{{"data_ver", 3}, {"level", 7}}));
        const std::optional<Json> saved = NextOf(*client, "S2C_preferences");
        ASSERT_TRUE(saved);
        ASSERT_EQ((*saved)["err"], "");
    }
    // Nothing may be lost to a crash once the reply has left.
    server.Kill();
    ASSERT_TRUE(server.Restart());
    auto client = Connect();
    ASSERT_TRUE(client);
    const Json data = LogIn(*client, uid);
    EXPECT_EQ(data["uid"], uid);
    EXPECT_EQ(data["invite_code"], code);
    // The count goes on from the stored 1 to 2, while login_days stays at 1 because both logins
    // fall on one server day.
    EXPECT_EQ(data["login_cnt"], 2);
    EXPECT_EQ(data["login_days"], 1);
    EXPECT_EQ(data["preferences"]["data_ver"], 3);
    EXPECT_EQ(data["preferences"]["level"], 7);
}

// A uid the server has not seen creates a player under that name if it fits the rules. A refused
// one leaves the connection open but not logged in.
TEST_F(DevServerLogin, UidsAreCreatedWhenTheyAreNamesAndRefusedOtherwise) {
    StartServer();
    struct Case {
        std::string uid;
        bool accepted;
    };
    // The pair of 64 and 65 characters pins the length limit. The empty text is refused and not
    // taken for a missing uid, which would create a player, and the path and dot cases show that
    // neither slashes nor dots get through.
    const std::vector<Case> cases = {{"player_One-2", true},
                                     {std::string(64, 'a'), true},
                                     {std::string(65, 'a'), false},
                                     {"", false},
                                     {"two words", false},
                                     {"../etc", false},
                                     {"dot.ted", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uid);
        // A new connection for each case keeps an accepted login from hiding the not-logged-in
        // check of a later one.
        auto client = Connect();
        ASSERT_TRUE(client);
        ASSERT_TRUE(Send(*client, "C2S_reg_login", LoginRequest(c.uid)));
        const std::optional<Json> reply = NextOf(*client, "S2C_reg_login");
        ASSERT_TRUE(reply);
        if (c.accepted) {
            EXPECT_EQ((*reply)["err"], "");
            EXPECT_EQ((*reply)["data"]["uid"], c.uid);
        } else {
            EXPECT_NE((*reply)["err"], "");
            // Refused: still not logged in.
            ASSERT_TRUE(Send(*client, "C2S_info", Json{{"fields", {"basic"}}}));
            EXPECT_TRUE(NextOf(*client, "S2C_unlogined"));
        }
    }
}

// Fields of the wrong type must be refused before the login takes effect. The proof is the last
// login: after three bad requests for the same uid it still reports login_cnt 1.
TEST_F(DevServerLogin, ABadLoginRequestChangesNothing) {
    StartServer();
    // A number where a text belongs, a text where an object belongs, and a list of names with a
    // number among them, so the elements of the list are checked too.
    const std::vector<std::pair<std::string, Json>> faults = {
        {"conf_hash", 5}, {"game_settings_info", "zip"}, {"extra_fields", {"invite", 3}}};
    for (const auto& [key, value] : faults) {
        SCOPED_TRACE(key);
        auto client = Connect();
        ASSERT_TRUE(client);
        Json request = LoginRequest("keeper");
        request[key] = value;
        ASSERT_TRUE(Send(*client, "C2S_reg_login", request));
        // Next is used here and not NextOf because the first message to arrive has to be the
        // error.
        const std::optional<Json> reply = Next(*client);
        ASSERT_TRUE(reply);
        EXPECT_EQ((*reply)["type"], "S2C_except");
        ASSERT_TRUE(Send(*client, "C2S_info", Json{{"fields", {"basic"}}}));
        EXPECT_TRUE(NextOf(*client, "S2C_unlogined"));
    }
    auto client = Connect();
    ASSERT_TRUE(client);
    EXPECT_EQ(LogIn(*client, "keeper")["login_cnt"], 1);
}

// Three logins, the last on the following day, give login_cnt 1, 2, 3 and login_days 1, 1, 2.
TEST_F(DevServerLogin, LoginDaysCountServerDaysNotLogins) {
    StartServer();
    auto first = Connect();
    ASSERT_TRUE(first);
    const std::string uid = LogIn(*first, std::nullopt)["uid"];
    auto again = Connect();
    ASSERT_TRUE(again);
    Json data = LogIn(*again, uid);
    EXPECT_EQ(data["login_cnt"], 2);
    EXPECT_EQ(data["login_days"], 1);

    // Moves the server's clock on by 86400 seconds, one full day, so the next login falls on the
    // next server day whatever the time of the test.
    ASSERT_EQ(server.Command("clock 86400"), "ok");
    auto nextDay = Connect();
    ASSERT_TRUE(nextDay);
    data = LogIn(*nextDay, uid);
    EXPECT_EQ(data["login_cnt"], 3);
    EXPECT_EQ(data["login_days"], 2);
    // The time sent to clients follows the moved clock too, so it lies one day ahead of the test's
    // own.
    EXPECT_NEAR(data["now"].get<int64_t>(), std::time(nullptr) + 86400, 5);
}

// The heartbeat is the one request here that is answered without a login; the others get
// S2C_unlogined, and the connection stays usable for a login afterwards.
TEST_F(DevServerLogin, HeartbeatsAreAnsweredBeforeLoginAndOtherRequestsAreNot) {
    StartServer();
    auto client = Connect();
    ASSERT_TRUE(client);
    ASSERT_TRUE(Send(*client, "C2S_heartbeat", Json()));
    const std::optional<Json> beat = Next(*client);
    ASSERT_TRUE(beat);
    EXPECT_EQ((*beat)["type"], "S2C_heartbeat");
    EXPECT_NEAR((*beat)["data"]["time"].get<int64_t>(), std::time(nullptr), 5);

    for (const char* type : {"C2S_info", "C2S_preferences", "C2S_timer_sync"}) {
        SCOPED_TRACE(type);
        // One payload carries the fields of several request types, so the refusal comes from the
        // missing login and not from an empty request.
        ASSERT_TRUE(Send(*client, type, Json{{"fields", Json::array()}, {"data_ver", 1}}));
        const std::optional<Json> reply = Next(*client);
        ASSERT_TRUE(reply);
        EXPECT_EQ((*reply)["type"], "S2C_unlogined");
    }
    // Logging in on the same connection shows that the refusals above did not spoil it.
    LogIn(*client, std::nullopt);
    ASSERT_TRUE(Send(*client, "C2S_timer_sync", Json{{"ids", nullptr}}));
    EXPECT_TRUE(NextOf(*client, "S2C_timer_sync"));
}

// The two channel paths accept an upgrade and a neighbouring path does not.
TEST_F(DevServerLogin, UpgradesOnlyAtTheTwoChannelPaths) {
    StartServer();
    EXPECT_TRUE(Connect(false, "/8006/"));
    EXPECT_TRUE(Connect(false, "/8056/"));
    BrixelTest::DevServerClient client;
    std::string fault;
    EXPECT_FALSE(client.Connect("localhost", server.Port(), true, "/8007/",
                                BrixelTest::DevServerProcess::CAFile(), fault));
    // An ordinary GET on a channel path is answered with 404: the path exists for upgrades alone.
    const auto page = BrixelTest::DevServerClient::HttpsGet("localhost", server.Port(), "/8006/",
                                                            BrixelTest::DevServerProcess::CAFile());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->first, 404);
}

// Host, port and path are those that succeed in the test above; the CA file is the sole
// difference, so the failure comes from the certificate check.
TEST_F(DevServerLogin, AClientTrustingAnotherCaRefusesTheServer) {
    StartServer();
    BrixelTest::DevServerClient client;
    std::string fault;
    EXPECT_FALSE(client.Connect("localhost", server.Port(), true, "/8006/",
                                BrixelTest::DevServerProcess::OtherCAFile(), fault));
}

// SIGTERM, and the end of the control input (a test process that ended without stopping its
// server, say), both close the clients with going-away and exit with 0.
TEST_F(DevServerLogin, TerminationClosesClientsWithGoingAwayAndExitsZero) {
    // The first round stops the server by signal, the second by ending its input. Each round
    // starts a server again, as the one before has exited.
    for (bool endInput : {false, true}) {
        StartServer();
        auto client = Connect();
        ASSERT_TRUE(client);
        LogIn(*client, std::nullopt);
        EXPECT_EQ(endInput ? server.EndInput() : server.Stop(), 0) << endInput;
        // A close is not a message, so the read comes back empty. The closed state and the code
        // are looked at after it.
        EXPECT_FALSE(Next(*client, std::chrono::seconds(5)));
        EXPECT_TRUE(client->Closed()) << endInput;
        // 1001 is the WebSocket status for an endpoint that is going away, which a client can tell
        // from a broken connection.
        EXPECT_EQ(client->CloseCode(), 1001) << endInput;
    }
}

TEST_F(DevServerLogin, ATakenPortIsReportedAndExitsOne) {
    StartServer();
    BrixelTest::DevServerProcess second;
    // Start() asks for a free port; ask for the taken one instead.
    EXPECT_FALSE(second.Start({.plain = false,
                               .configSet = "content",
                               .extraArgs = {"--port", std::to_string(server.Port())}}));
    // A failed start ends the process with 1, against the 0 of an orderly stop.
    EXPECT_EQ(second.ExitCode(), 1);
    bool reported = false;
    for (const std::string& line : second.Lines()) {
        reported |= line.find("cannot listen on 127.0.0.1:" + std::to_string(server.Port())) !=
                    std::string::npos;
    }
    EXPECT_TRUE(reported);
}

// A file that is no database must make the start fail, not be replaced by a new, empty one: its
// bytes are compared before and after.
TEST_F(DevServerLogin, AnUnreadableDatabaseStopsTheServerAndIsLeftAsItWas) {
    // The file has to be in place before the first start, so this test creates the data directory
    // itself.
    std::filesystem::create_directories(server.DataDir());
    const std::filesystem::path file = server.DataDir() / "devserver.sqlite";
    // An SQLite file begins with a fixed header text, so 8192 times the letter x cannot pass for
    // one.
    const std::string garbage(8192, 'x');
    std::ofstream(file, std::ios::binary) << garbage;
    BrixelTest::DevServerProcess::Options options;
    EXPECT_FALSE(server.Start(options));
    EXPECT_EQ(server.ExitCode(), 1);
    std::ifstream in(file, std::ios::binary);
    const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(after, garbage);
}

}  // namespace
}  // namespace DevServerTests

namespace DevServerTests {
namespace {

// The server prints each login request as it came, so that the client's tests can check the
// fields the client sends.
TEST_F(DevServerLogin, EachLoginRequestIsPrintedAsItCame) {
    StartServer();
    auto client = Connect();
    ASSERT_TRUE(client);
    const Json request = LoginRequest(std::nullopt);
    // Taken before sending, so that the wait below looks at lines printed from here on and not at
    // earlier ones.
    const std::size_t from = server.Lines().size();
    ASSERT_TRUE(Send(*client, "C2S_reg_login", request));
    ASSERT_TRUE(NextOf(*client, "S2C_reg_login"));
    ASSERT_TRUE(server.WaitForLine("Login request: ", from));
    std::optional<Json> printed;
    for (const std::string& line : server.Lines()) {
        const std::size_t at = line.find("Login request: ");
        if (at != std::string::npos) {
            // 15 is the length of "Login request: ", so the substring starts at the JSON. With
            // several matches the last one stays in printed.
            printed = QuorelCore::SerializeUtil::Parse(line.substr(at + 15));
        }
    }
    ASSERT_TRUE(printed);
    EXPECT_EQ(*printed, request);
}

// The uid is the player's identity: the server's log shows a returning player's request with the
// uid masked as the client masks it, and no line of the log carries the uid.
TEST_F(DevServerLogin, TheLoggedLoginRequestMasksTheUid) {
    StartServer();
    auto client = Connect();
    ASSERT_TRUE(client);
    const std::string uid = LogIn(*client, std::nullopt).value("uid", "");
    // Guards the search at the end: an empty uid would be found at position 0 of any line.
    ASSERT_FALSE(uid.empty());
    const Json request = LoginRequest(uid);
    // The first login has printed a request line as well. Starting from this count leaves it out,
    // and the search below uses the same bound.
    const std::size_t from = server.Lines().size();
    ASSERT_TRUE(Send(*client, "C2S_reg_login", request));
    ASSERT_TRUE(NextOf(*client, "S2C_reg_login"));
    ASSERT_TRUE(server.WaitForLine("Login request: ", from));
    const std::vector<std::string> lines = server.Lines();
    std::optional<Json> printed;
    for (std::size_t i = from; i < lines.size(); ++i) {
        const std::size_t at = lines[i].find("Login request: ");
        if (at != std::string::npos) {
            printed = QuorelCore::SerializeUtil::Parse(lines[i].substr(at + 15));
        }
    }
    ASSERT_TRUE(printed);
    Json expected = request;
    // The mask is the only difference allowed between the request sent and the one printed; the
    // remaining fields must come through unchanged.
    expected["crypt_info"]["uid"] = "***";
    EXPECT_EQ(*printed, expected);
    // The whole log is searched, including the lines of the first login, in which the server
    // created the uid.
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(uid), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace DevServerTests
