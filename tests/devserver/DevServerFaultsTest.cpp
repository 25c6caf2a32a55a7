/*
 * Starts a dev server for each test, gives it fault and control lines through server.Command and
 * checks what clients then see. The command itself is answered with ok or an error, while its
 * effect shows elsewhere: as a closed or quiet connection, a pushed frame, a changed login reply
 * or a log line. Login faults have to be set before the login they change, and pushes are read
 * after the command that causes them.
 */
#include <gtest/gtest.h>

#include "DevServerFixture.h"
#include "util/json/SerializeUtil.h"

namespace DevServerTests {
namespace {

class DevServerFaults : public DevServerFixture {
  protected:
    void SetUp() override { StartServer(); }

    // Gives the whole reply, err included, so that a test can look at a refused login.
    std::optional<Json> LoginReply(BrixelTest::DevServerClient& client) {
        EXPECT_TRUE(Send(client, "C2S_reg_login", LoginRequest(std::nullopt)));
        return NextOf(client, "S2C_reg_login");
    }
};

TEST_F(DevServerFaults, CloseEndsEveryConnection) {
    auto a = Connect();
    auto b = ConnectRegistered();
    ASSERT_TRUE(a && b);
    LogIn(*a, std::nullopt);
    ASSERT_EQ(server.Command("fault close"), "ok");
    // Next also comes back empty when its time runs out, so Closed is what proves that the
    // connection ended.
    EXPECT_FALSE(Next(*a, std::chrono::seconds(5)));
    EXPECT_TRUE(a->Closed());
    EXPECT_FALSE(Next(*b, std::chrono::seconds(5)));
    EXPECT_TRUE(b->Closed());
    // The server itself goes on.
    auto c = Connect();
    ASSERT_TRUE(c);
    EXPECT_TRUE(LoginReply(*c));
}

TEST_F(DevServerFaults, SilentStopsReadingSendingAndPongsForItsSeconds) {
    auto client = Connect();
    ASSERT_TRUE(client);
    ASSERT_TRUE(client->Ping());
    // The ping goes first, so once the heartbeat's answer is read its pong should be counted and
    // the number taken below stays still.
    ASSERT_TRUE(Send(*client, "C2S_heartbeat", Json()));
    ASSERT_TRUE(NextOf(*client, "S2C_heartbeat"));
    const int pongs = client->PongsReceived();
    EXPECT_GE(pongs, 1);

    ASSERT_EQ(server.Command("fault silent 3"), "ok");
    ASSERT_TRUE(client->Ping());
    ASSERT_TRUE(Send(*client, "C2S_heartbeat", Json()));
    // Half of the 3 silent seconds: long enough to notice an answer, short enough to end before
    // the server speaks again.
    EXPECT_FALSE(Next(*client, std::chrono::milliseconds(1500)));
    EXPECT_FALSE(client->Closed());
    EXPECT_EQ(client->PongsReceived(), pongs);
    // Afterwards what was sent is read and answered.
    EXPECT_TRUE(NextOf(*client, "S2C_heartbeat", std::chrono::seconds(5)));
    // The ping sent during the silence gets its pong late; it is not lost.
    EXPECT_GT(client->PongsReceived(), pongs);
}

TEST_F(DevServerFaults, UnregisteredAndMalformedPushesReachTheClient) {
    auto client = ConnectRegistered();
    ASSERT_TRUE(client);
    ASSERT_EQ(server.Command("fault unregistered"), "ok");
    const std::optional<Json> odd = Next(*client);
    ASSERT_TRUE(odd);
    const std::string type = (*odd)["type"];
    EXPECT_EQ(type.rfind("S2C_", 0), 0u);
    // The test does not fix the type's name: it must look like a server message and be none of
    // these.
    for (const char* known : {"S2C_reg_login", "S2C_heartbeat", "S2C_info", "S2C_except",
                              "S2C_unlogined", "S2C_timer_out", "S2C_update_credit"}) {
        EXPECT_NE(type, known);
    }
    ASSERT_EQ(server.Command("fault malformed"), "ok");
    // Read takes the raw frame, as these bytes are not meant to parse.
    const auto frame = client->Read();
    ASSERT_TRUE(frame);
    EXPECT_THROW(QuorelCore::SerializeUtil::Parse(frame->bytes), std::exception);
    EXPECT_FALSE(client->Closed());
}

TEST_F(DevServerFaults, LoginFaultsTakeTheNextLoginOnly) {
    struct Case {
        std::string line;
        std::string err;
        double delay = 0;
    };
    // 2.2 checks that a fraction of a second survives, and the last line that the text after
    // login-error, spaces included, becomes the err.
    const std::vector<Case> cases = {
        {"fault relogin-delay 3", "RELOGIN MUST DELAY", 3},
        {"fault relogin-delay 2.2", "RELOGIN MUST DELAY", 2.2},
        {"fault must-update", "MUST UPDATE"},
        {"fault update-offer", ""},
        {"fault login-error The server is resting", "The server is resting"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_EQ(server.Command(c.line), "ok");
        auto client = Connect();
        ASSERT_TRUE(client);
        const std::optional<Json> reply = LoginReply(*client);
        ASSERT_TRUE(reply);
        EXPECT_EQ((*reply)["err"], c.err);
        const Json& data = (*reply)["data"];
        if (c.err == "RELOGIN MUST DELAY") {
            EXPECT_EQ(data["must_delay"].get<double>(), c.delay);
        } else if (c.err == "MUST UPDATE") {
            EXPECT_EQ(data["update"]["must"], true);
        } else if (c.err.empty()) {
            // An offered update does not stop the login: err is empty and the uid is there.
            EXPECT_EQ(data["update"]["must"], false);
            EXPECT_TRUE(data["uid"].is_string());
        }
        // A second login, on its own connection, must get the normal reply: the fault is used up
        // and cannot reach the next case.
        auto after = Connect();
        ASSERT_TRUE(after);
        const std::optional<Json> next = LoginReply(*after);
        ASSERT_TRUE(next);
        EXPECT_EQ((*next)["err"], "");
        EXPECT_TRUE((*next)["data"]["update"].is_null());
    }
}

TEST_F(DevServerFaults, PushSendsTheJsonAsItIs) {
    auto client = ConnectRegistered();
    ASSERT_TRUE(client);
    ASSERT_EQ(server.Command(R"(push {"type":"S2C_push","err":"","data":{"n":1}})"), "ok");
    // Next takes whatever frame comes first and the whole object is compared, so an added field
    // would show.
    const std::optional<Json> pushed = Next(*client);
    ASSERT_TRUE(pushed);
    EXPECT_EQ(*pushed, (Json{{"type", "S2C_push"}, {"err", ""}, {"data", {{"n", 1}}}}));
}

TEST_F(DevServerFaults, GrantAddsAnOwnedItemThatIsKept) {
    auto client = Connect();
    ASSERT_TRUE(client);
    const std::string uid = LogIn(*client, std::nullopt)["uid"];
    ASSERT_EQ(server.Command("grant gems 3"), "ok");
    std::optional<Json> info = NextOf(*client, "S2C_info");
    ASSERT_TRUE(info);
    Json items = (*info)["data"]["basic"]["IAP_items"];
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["id"], "iap_gems");
    EXPECT_EQ(items[0]["count"], 3);
    // Both spellings mean one item, so the counts add up: 3 and 2 give 5.
    ASSERT_EQ(server.Command("grant iap_gems 2"), "ok");
    info = NextOf(*client, "S2C_info");
    ASSERT_TRUE(info);
    EXPECT_EQ((*info)["data"]["basic"]["IAP_items"][0]["count"], 5);

    auto again = Connect();
    ASSERT_TRUE(again);
    EXPECT_EQ(LogIn(*again, uid)["basic"]["IAP_items"][0]["count"], 5);
}

TEST_F(DevServerFaults, WrongControlLinesAreAnsweredWithAnError) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"bogus", "error: unknown command"},
        {"fault nothing", "error: unknown command"},
        {"fault silent soon", "error: "},
        {"fault relogin-delay -2", "error: "},
        {"fault relogin-delay soon", "error: "},
        {"fault relogin-delay nan", "error: "},
        {"fault login-error", "error: "},
        {"frames loud", "error: "},
        {"clock 5x", "error: "},
        {"push not json", "error: "},
        {"push [1]", "error: "},
        {"grant gems 0", "error: "},
        {"grant gems", "error: "},
        {"grant gems 1", "error: "},  // nobody is logged in
    };
    for (const auto& [line, answer] : cases) {
        SCOPED_TRACE(line);
        // rfind from position 0 matches the start alone, so a case can leave out the wording after
        // "error: ".
        EXPECT_EQ(server.Command(line).rfind(answer, 0), 0u);
    }
    // A negative number is accepted here, unlike for relogin-delay: the clock can go back.
    EXPECT_EQ(server.Command("clock -60"), "ok");
}

TEST_F(DevServerFaults, RequestsWithoutAnAnswerAreLoggedAsUnhandled) {
    auto client = Connect();
    ASSERT_TRUE(client);
    LogIn(*client, std::nullopt);
    // Counted before the send, so the wait looks at lines from this request on and cannot miss one
    // written quickly.
    const std::size_t from = server.Lines().size();
    ASSERT_TRUE(Send(*client, "C2S_ranking_v2", Json::object()));
    EXPECT_TRUE(server.WaitForLine("[DevServer]Unhandled: C2S_ranking_v2", from));
}

}  // namespace
}  // namespace DevServerTests
