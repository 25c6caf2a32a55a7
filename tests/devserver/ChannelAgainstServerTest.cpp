// The server channel (WSNetMgr and its connect strategy) against the local
// game server in a process of its own.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "core/app/AppFacade_Frame.h"
#include "core/app/Settings.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/startup/WSNetMgrRegister.h"
#include "engine/time/MainThreadQueue.h"
#include "net/WSNetMgr.h"
#include "net/WSNetProxyMgr.h"
#include "support/DevServerProcess.h"
#include "util/codec/EncryptConst.h"
#include "util/json/SerializeUtil.h"

namespace {

using namespace std::chrono_literals;
using BrixelTest::DevServerProcess;
using QuorelCore::AppFacade_Frame;
using QuorelCore::WSNetMgr;
using QuorelCore::WSNetProxyMgr;
using QuorelCore::WSNetState;

// A TCP port that accepts connections (the kernel completes them) but never
// answers: a handshake on it can only time out.
class SilentListener {
  public:
    // The port is left at 0, so the kernel picks a free one and parallel runs don't collide.
    // Nothing here calls accept(): connections complete in the backlog and then stay unanswered.
    SilentListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(fd_, 8);
        // getsockname reads `length` as the size of the buffer before it writes the real size
        // back, so it must be set first. The call fills in the port that the kernel chose.
        socklen_t length = sizeof(address);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() { ::close(fd_); }
    // A copy would close the same descriptor twice.
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    // The wss scheme makes the client open with a TLS handshake, which is the step that gets no
    // answer.
    std::string Url() const { return "wss://localhost:" + std::to_string(port_); }

  private:
    int fd_ = -1;
    int port_ = 0;
};

// Drives the channel's singletons from the test's own thread: nothing moves on unless `RunUntil`
// runs frames. What arrives is collected in `received` and `states`, which the tests then compare.
// Because the singletons outlive a test, the destructor has to undo what the constructor and the
// tests set.
class ChannelAgainstServerTest : public BrixelTest::EngineSingletonFixture {
  protected:
    ChannelAgainstServerTest() {
        // Drops whatever an earlier test left queued for the main thread, before this test's
        // frames could run it.
        Engine::MainThreadQueue::Clear();
        // This suffix is joined to the urls a test gives, so `GetCurrUrl` and `FindData` work with
        // `server.WssUrl() + "/8006/"` and not with the bare url.
        AppFacade_Frame::WebSocketPort = "/8006/";
        AppFacade_Frame::WebSocketTestPort = "/8056/";
        ProjectApp::WSNetMgrRegister::AutoRegisterProtoType();
        WSNetMgr::Instance()->Init();
        WSNetMgr::Instance()->SetReceiver([this](const std::optional<std::string>& json) {
            received.push_back(json ? QuorelCore::SerializeUtil::Parse(*json) : QuorelCore::Json());
        });
        // Kept as a member because the same listener has to be handed to `RemoveListener` later.
        // The cast throws if a state update ever carries something other than a `WSNetState`.
        stateListener_ = QuorelCore::Listener<std::any>::FromFunction(
            [this](const std::any& s) { states.push_back(std::any_cast<WSNetState>(s)); });
        QuorelCore::AppDispatcher::Instance()->AddListener(QuorelCore::AppMsg::Net_StateUpdate,
                                                           stateListener_);
    }
    // This body runs before the members are destroyed, so the listener is taken off and the
    // channel disposed while the vectors their callbacks write to, and the server process, still
    // exist.
    ~ChannelAgainstServerTest() override {
        QuorelCore::AppDispatcher::Instance()->RemoveListener(QuorelCore::AppMsg::Net_StateUpdate,
                                                              stateListener_);
        WSNetMgr::Instance()->Dispose();
        WSNetProxyMgr::Instance()->Dispose();
        AppFacade_Frame::WebSocketUrls.clear();
        ProjectApp::Settings::Reset();
    }

    // The client's settings for the server (and its cipher values).
    void UseClientSettings(bool plain) {
        // A failed ASSERT in a helper leaves only the helper. The test that called it goes on,
        // already marked as failed.
        ASSERT_TRUE(ProjectApp::Settings::Load(server.WriteClientSettings(plain)));
        const auto& settings = ProjectApp::Settings::Current();
        // The cipher values come from the settings just loaded, so this has to follow `Load`.
        QuorelCore::EncryptConst::SetAES_Key(settings.AESKey);
        QuorelCore::EncryptConst::SetAES_IVector(settings.AESIVector);
    }
    // Loads settings that name nothing but a CA file. The path is pasted into the JSON unescaped,
    // so it must hold no quotes or backslashes.
    void UseCAFile(const std::filesystem::path& caFile) {
        const std::filesystem::path path = server.DataDir() / "client-other-ca.json";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete when `Load` reads it.
        std::ofstream(path) << R"({"WebSocketCAFile": ")" + caFile.string() + R"("})";
        ASSERT_TRUE(ProjectApp::Settings::Load(path));
    }

    // Runs frames until `done` holds, and returns false once the timeout has passed. The condition
    // is tested before the first frame, so one that already holds costs no frame. The steady clock
    // keeps the limit independent of changes to the system time.
    template <class Condition>
    bool RunUntil(Condition done, std::chrono::milliseconds timeout = 10s) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            RunFrames(1);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // True means that the attempt has ended, not that it succeeded: a refused server also gives
    // true, so callers check `isConnected` or the state themselves. Clearing `states` first limits
    // the list to this attempt.
    bool ConnectTo(const std::vector<std::string>& urls) {
        AppFacade_Frame::WebSocketUrls = urls;
        states.clear();
        return WSNetMgr::Instance()->Connect(nullptr) &&
               RunUntil([] { return !WSNetMgr::Instance()->isConnecting; });
    }
    static bool SendHeartbeat() {
        return WSNetMgr::Instance()->ImmediateSendWritten(
            "C2S_heartbeat", [] { return std::string(R"({"type":"C2S_heartbeat","data":{}})"); });
    }
    // Looks through everything received so far, not just new messages. A test that waits twice for
    // the same type must clear `received` in between.
    bool AwaitReply(const std::string& type) {
        return RunUntil([&] {
            return std::any_of(received.begin(), received.end(), [&](const QuorelCore::Json& m) {
                return m.value("type", "") == type;
            });
        });
    }

    DevServerProcess server;
    std::vector<QuorelCore::Json> received;
    std::vector<WSNetState> states;

  private:
    QuorelCore::Listener<std::any> stateListener_;
};

TEST_F(ChannelAgainstServerTest, ASecureConnectionCarriesRequestsAndRepliesAsText) {
    ASSERT_TRUE(server.Start());
    UseClientSettings(false);
    ASSERT_TRUE(ConnectTo({server.WssUrl()}));
    // The whole sequence is compared, so a missing, extra or reordered update fails. `Connected`
    // is announced twice in one successful attempt.
    EXPECT_EQ(states, (std::vector<WSNetState>{WSNetState::None, WSNetState::Connecting,
                                               WSNetState::Connected, WSNetState::Connected}));
    EXPECT_TRUE(WSNetMgr::Instance()->IsAppWssUrl());
    ASSERT_TRUE(SendHeartbeat());
    ASSERT_TRUE(AwaitReply("S2C_heartbeat"));
    EXPECT_TRUE(received.back()["data"]["time"].is_number());
}

TEST_F(ChannelAgainstServerTest, CleartextRepliesDecodeInEveryServerLayout) {
    DevServerProcess::Options options;
    options.plain = true;
    ASSERT_TRUE(server.Start(options));
    UseClientSettings(true);
    ASSERT_TRUE(ConnectTo({server.WsUrl()}));
    ASSERT_TRUE(WSNetMgr::Instance()->isConnected);
    EXPECT_FALSE(WSNetMgr::Instance()->IsAppWssUrl());
    for (const std::string mode : {"plain", "lz4", "enciphered", "mixed"}) {
        ASSERT_EQ(server.Command("frames " + mode), "ok");
        // Without this the reply to the previous mode's heartbeat would satisfy the wait at once,
        // and the new layout would go untested.
        received.clear();
        // The request goes enciphered; the server answers only what it could read.
        ASSERT_TRUE(SendHeartbeat()) << mode;
        EXPECT_TRUE(AwaitReply("S2C_heartbeat")) << mode;
    }
}

TEST_F(ChannelAgainstServerTest, TheFirstAttemptScoresTheServerAboveAClosedPort) {
    ASSERT_TRUE(server.Start());
    UseClientSettings(false);
    const std::string closed = "wss://localhost:1";
    // Appending "0" turns port 1 into port 10, which gives a second closed address with a url of
    // its own. The server sits between the two, at position 1.
    ASSERT_TRUE(ConnectTo({closed, server.WssUrl(), closed + "0"}));
    ASSERT_TRUE(WSNetMgr::Instance()->isConnected);
    EXPECT_EQ(WSNetMgr::Instance()->GetCurrUrl(), server.WssUrl() + "/8006/");
    WSNetProxyMgr* proxy = WSNetProxyMgr::Instance();
    ASSERT_NE(proxy->FindData(server.WssUrl() + "/8006/"), nullptr);
    // `sort` is a list of scores, one added per event. The server starts with 3 for opening, the
    // closed port with 0.
    EXPECT_EQ(proxy->FindData(server.WssUrl() + "/8006/")->sort, std::vector<int>{3});
    EXPECT_EQ(proxy->FindData(closed + "/8006/")->sort, std::vector<int>{0});

    // The server dropping the socket is a drop. The next attempt, within
    // 300 s, goes one by one: every sum is 0 now, so the order stays and the
    // server opens at position 1, which scores 3 * 1 - 1.
    ASSERT_EQ(server.Command("fault close"), "ok");
    ASSERT_TRUE(RunUntil([&] { return !WSNetMgr::Instance()->isConnected; }));
    EXPECT_TRUE(proxy->isDropped);
    // The drop adds -3, so the server's sum is 3 - 3 = 0, level with the closed ports.
    EXPECT_EQ(proxy->FindData(server.WssUrl() + "/8006/")->sort, (std::vector<int>{3, -3}));
    // No new urls are given: the attempt goes through the entries that the proxy manager already
    // holds, with their scores.
    ASSERT_TRUE(ConnectTo({}));
    EXPECT_TRUE(WSNetMgr::Instance()->isConnected);
    EXPECT_EQ(proxy->configs[1].url, server.WssUrl() + "/8006/");
    EXPECT_EQ(proxy->FindData(server.WssUrl() + "/8006/")->sort, (std::vector<int>{3, -3, 2}));
    EXPECT_FALSE(proxy->isDropped);
}

TEST_F(ChannelAgainstServerTest, AServerSignedByAnotherAuthorityIsRefused) {
    ASSERT_TRUE(server.Start());
    // The server's own certificate is unchanged; only the authority the client relies on differs.
    // The cipher values are not needed, since no message is ever exchanged.
    UseCAFile(DevServerProcess::OtherCAFile());
    ASSERT_TRUE(ConnectTo({server.WssUrl()}));
    EXPECT_EQ(WSNetMgr::Instance()->State(), WSNetState::Exception);
    EXPECT_FALSE(WSNetMgr::Instance()->isConnected);
    EXPECT_TRUE(
        Log().HasContaining("[WSNetProxyMgr]OnError: 连接异常" + server.WssUrl() + "/8006/,TLS"));
}

TEST_F(ChannelAgainstServerTest, ASilentListenerTimesOutAfterSixSeconds) {
    ASSERT_TRUE(server.Start());
    UseClientSettings(false);
    SilentListener silent;
    const auto start = std::chrono::steady_clock::now();
    // Connects by hand because `ConnectTo` waits with the default 10 s, while this test allows 15
    // s for the attempt to end.
    AppFacade_Frame::WebSocketUrls = {silent.Url()};
    ASSERT_TRUE(WSNetMgr::Instance()->Connect(nullptr));
    ASSERT_TRUE(RunUntil([] { return !WSNetMgr::Instance()->isConnecting; }, 15s));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(WSNetMgr::Instance()->State(), WSNetState::Exception);
    // The lower bound shows that the attempt really waited and did not fail at once; the half
    // second below six leaves room for timer slack.
    EXPECT_GE(waited, 5500ms);
    EXPECT_LT(waited, 12s);
}

TEST_F(ChannelAgainstServerTest, FifteenSecondsOfSilenceEndTheConnectionAsADrop) {
    ASSERT_TRUE(server.Start());
    UseClientSettings(false);
    ASSERT_TRUE(ConnectTo({server.WssUrl()}));
    ASSERT_TRUE(WSNetMgr::Instance()->isConnected);
    ASSERT_EQ(server.Command("fault silent 60"), "ok");
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(RunUntil([] { return !WSNetMgr::Instance()->isConnected; }, 40s));
    const auto waited = std::chrono::steady_clock::now() - start;
    // The bound lies under 15 s because `start` is taken after the command has returned, when the
    // quiet may already have begun.
    EXPECT_GE(waited, 13s);
    // 1006 is the WebSocket code for a connection that ended without a close frame.
    EXPECT_TRUE(Log().HasContaining("[WSNetMgr]OnWebSocketClose code:1006"));
    EXPECT_TRUE(WSNetProxyMgr::Instance()->isDropped);
}

}  // namespace
