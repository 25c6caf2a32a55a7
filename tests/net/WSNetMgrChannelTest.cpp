#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChannelFixture.h"
#include "core/app/AppFacade_Frame.h"
#include "core/app/AppGlobal.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/ChannelDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/ChannelRawMsg.h"
#include "core/startup/WSNetMgrRegister.h"
#include "engine/app/LogConsole.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "net/WSNetMgr.h"
#include "net/protocol/C2S_update_credit.h"
#include "util/codec/EncryptConst.h"
#include "util/json/JsonEncryptUtil.h"
#include "util/json/SerializeUtil.h"

namespace {

using namespace std::chrono_literals;
using BrixelTest::LoopbackPeer;
using QuorelCore::AppDispatcher;
using QuorelCore::AppMsg;
using QuorelCore::JsonEncryptUtil;
using QuorelCore::WSNetMgr;
using QuorelCore::WSNetState;

const std::string& TestPackageName() {
    static const std::string name = "com.example.brixel";
    return name;
}

std::size_t CountContaining(const std::string& part) {
    std::size_t count = 0;
    for (const Engine::LogConsole::Line& line : Engine::LogConsole::Captured()) {
        count += line.text.find(part) != std::string::npos ? 1 : 0;
    }
    return count;
}

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// WSNetMgr against loopback peers: the server URLs point at them, and the
// application messages, the decoded texts and the connect action are written
// to one timeline.
class WSNetMgrChannelTest : public BrixelTest::ChannelFixture {
  protected:
    WSNetMgrChannelTest() {
        QuorelCore::AppFacade_Frame::WebSocketPort = "/8006/";
        QuorelCore::AppFacade_Frame::WebSocketTestPort = "/8056/";
        JsonEncryptUtil::PackageName = &TestPackageName;
        key_ = QuorelCore::EncryptConst::AES_Key();
        iVector_ = QuorelCore::EncryptConst::AES_IVector();
        QuorelCore::EncryptConst::SetAES_Key("k3v9m1x7q5z0b8n2");
        QuorelCore::EncryptConst::SetAES_IVector("w4r6tjyhgfdsaplo");
        ProjectApp::WSNetMgrRegister::AutoRegisterProtoType();
        WSNetMgr::Instance()->Init();
        WSNetMgr::Instance()->SetReceiver([this](const std::optional<std::string>& json) {
            received.push_back(json);
            timeline.push_back("text " + json.value_or("<null>"));
        });
        Listen(AppMsg::Net_StateUpdate, [this](const std::any& state) {
            timeline.push_back("state " +
                               std::to_string(static_cast<int>(std::any_cast<WSNetState>(state))));
        });
        Listen(AppMsg::WebSocketServer_ConnectStart, "start");
        Listen(AppMsg::WebSocketServer_ConnectSucceed, "succeed");
        Listen(AppMsg::WebSocketServer_Disconnect, "disconnect");
        Listen(AppMsg::WebSocketServer_Exception, "exception");
    }
    ~WSNetMgrChannelTest() override {
        for (const auto& [id, listener] : listeners_) {
            AppDispatcher::Instance()->RemoveListener(id, listener);
        }
        JsonEncryptUtil::PackageName = nullptr;
        QuorelCore::EncryptConst::SetAES_Key(key_);
        QuorelCore::EncryptConst::SetAES_IVector(iVector_);
        QuorelCore::AppFacade_Frame::WebSocketUrls.clear();
        QuorelCore::AppGlobal::SetIsLoginSucceed(false);
    }

    void Listen(std::uint32_t id, std::function<void(const std::any&)> handler) {
        auto listener = QuorelCore::Listener<std::any>::FromFunction(std::move(handler));
        AppDispatcher::Instance()->AddListener(id, listener);
        listeners_.emplace_back(id, listener);
    }
    void Listen(std::uint32_t id, const std::string& name) {
        Listen(id, [this, name](const std::any&) { timeline.push_back(name); });
    }

    WSNetMgr* Net() { return WSNetMgr::Instance(); }
    QuorelCore::Action ConnectAction() {
        return QuorelCore::Action::FromFunction([this] { timeline.push_back("action"); });
    }
    // Connects to the peers' base URLs and waits for the opening.
    void ConnectTo(const std::vector<std::string>& baseUrls) {
        QuorelCore::AppFacade_Frame::WebSocketUrls = baseUrls;
        ASSERT_TRUE(Net()->Connect(ConnectAction()));
        ASSERT_TRUE(RunUntil([&] { return Net()->isConnected; }));
    }
    static ProjectApp::Protocol::C2S_update_credit Request() {
        ProjectApp::Protocol::C2S_update_credit request;
        request.data.change = 25;
        request.data.from = "lucky spin";
        return request;
    }
    static std::string RequestJson() { return QuorelCore::SerializeUtil::ToRawJson(Request()); }

    std::vector<std::string> timeline;
    std::vector<std::optional<std::string>> received;

  private:
    std::string key_;
    std::string iVector_;
    std::vector<std::pair<std::uint32_t, QuorelCore::Listener<std::any>>> listeners_;
};

TEST_F(WSNetMgrChannelTest, ConnectOpensASecureSocketThroughTheStatesAndRunsTheActionOnce) {
    auto peer = TlsPeer();
    ConnectTo({peer->Url("localhost", "")});
    EXPECT_EQ(timeline, (std::vector<std::string>{"state 0", "state 2", "start", "state 3",
                                                  "state 3", "action", "succeed"}));
    EXPECT_EQ(Net()->FullUrls(), std::vector<std::string>{peer->Url("localhost", "") + "/8006/"});
    EXPECT_EQ(Net()->GetNewestConnectionUrl(), Net()->FullUrls()[0]);
    EXPECT_EQ(Net()->GetCurrUrl(), Net()->FullUrls()[0]);
    EXPECT_TRUE(Log().Has("[WSNetMgr]Start ProxyConnection"));
    EXPECT_TRUE(Log().Has("[WSNetMgr]ProxyConnection Complete: " + Net()->FullUrls()[0]));

    // A later opening does not run the old action again.
    timeline.clear();
    ASSERT_TRUE(Net()->Connect(nullptr));
    ASSERT_TRUE(RunUntil([&] { return Net()->isConnected; }));
    EXPECT_EQ(timeline, (std::vector<std::string>{"state 4", "disconnect", "state 0", "state 2",
                                                  "start", "state 3", "state 3", "succeed"}));
}

TEST_F(WSNetMgrChannelTest, ConnectWhileAnAttemptRunsChangesNothing) {
    auto peer = TlsPeer();
    QuorelCore::AppFacade_Frame::WebSocketUrls = {peer->Url("localhost", "")};
    ASSERT_TRUE(Net()->Connect(ConnectAction()));
    const std::vector<std::string> before = timeline;
    EXPECT_FALSE(Net()->Connect(ConnectAction()));
    EXPECT_EQ(timeline, before);
    EXPECT_TRUE(
        Log().Has("[WSNetMgr]ConnectBefore IsNetAvailable:True isConnecting:True "
                  "isConnected:False"));
    EXPECT_TRUE(Net()->HasFirstConnect);
}

TEST_F(WSNetMgrChannelTest, AnAttemptWithoutAnyOpeningEndsInException) {
    QuorelCore::AppFacade_Frame::WebSocketUrls = {"wss://localhost:1"};
    ASSERT_TRUE(Net()->Connect(ConnectAction()));
    ASSERT_TRUE(RunUntil([&] { return Net()->State() == WSNetState::Exception; }));
    EXPECT_FALSE(Net()->isConnecting);
    EXPECT_FALSE(Net()->isConnected);
    EXPECT_TRUE(Log().Has("[WSNetMgr]ProxyConnection Fail"));
    EXPECT_EQ(timeline, (std::vector<std::string>{"state 0", "state 2", "start", "state 5"}));
}

TEST_F(WSNetMgrChannelTest, TheFarSideClosingEndsTheConnectionAndCountsAsADrop) {
    auto peer = TlsPeer();
    ConnectTo({peer->Url("localhost", "")});
    QuorelCore::AppGlobal::SetIsLoginSucceed(true);
    timeline.clear();
    peer->CloseWith(4002, "bye");
    ASSERT_TRUE(RunUntil([&] { return !Net()->isConnected; }));
    EXPECT_TRUE(Log().Has("[WSNetMgr]OnWebSocketClose code:4002 message:bye"));
    EXPECT_EQ(timeline, (std::vector<std::string>{"state 4", "disconnect"}));
    EXPECT_EQ(Net()->LiveSocket(), nullptr);
    EXPECT_FALSE(QuorelCore::AppGlobal::IsLoginSucceed());
    EXPECT_TRUE(QuorelCore::WSNetProxyMgr::Instance()->isDropped);
    EXPECT_EQ(QuorelCore::WSNetProxyMgr::Instance()->currWebSocket, nullptr);
}

TEST_F(WSNetMgrChannelTest, CloseClearsTheSocketsEventsSoItsCloseIsNotADrop) {
    auto peer = TlsPeer();
    ConnectTo({peer->Url("localhost", "")});
    timeline.clear();
    Net()->Close();
    EXPECT_EQ(timeline, (std::vector<std::string>{"state 4", "disconnect"}));
    EXPECT_TRUE(Log().Has("连接正常关闭:True"));
    RunReal(200ms);
    EXPECT_FALSE(Log().HasContaining("[WSNetMgr]OnWebSocketClose"));
    EXPECT_FALSE(QuorelCore::WSNetProxyMgr::Instance()->isDropped);
    EXPECT_EQ(timeline, (std::vector<std::string>{"state 4", "disconnect"}));
    // A second Close of a closed manager announces no disconnect.
    Net()->Close();
    EXPECT_EQ(timeline.back(), "state 4");
}

TEST_F(WSNetMgrChannelTest, AnErrorOnTheLiveSocketEndsInExceptionButIsNoDrop) {
    auto peer = TlsPeer();
    ConnectTo({peer->Url("localhost", "")});
    timeline.clear();
    // Above the 16-MiB frame bound: the client ends the socket with an error.
    peer->SendBinary(std::vector<std::uint8_t>(16 * 1024 * 1024 + 1, 'x'));
    ASSERT_TRUE(RunUntil([&] { return !Net()->isConnected; }, 20s));
    RunReal(100ms);
    EXPECT_EQ(timeline,
              (std::vector<std::string>{"state 4", "disconnect", "state 5", "exception"}));
    EXPECT_TRUE(Log().HasContaining("[WSNetMgr]OnWebSocketError\n"));
    EXPECT_EQ(Net()->State(), WSNetState::Exception);
    EXPECT_FALSE(QuorelCore::WSNetProxyMgr::Instance()->isDropped);
    EXPECT_TRUE(received.empty());
}

TEST_F(WSNetMgrChannelTest, LosingTheNetworkClosesOnceAConnectWasMade) {
    auto peer = TlsPeer();
    QuorelCore::ChannelDispatcher::Instance()->Dispatch(
        QuorelCore::ChannelRawMsg::NetworkStatusChanged_False);
    RunFrames(2);
    EXPECT_TRUE(timeline.empty());
    ConnectTo({peer->Url("localhost", "")});
    timeline.clear();
    QuorelCore::ChannelDispatcher::Instance()->Dispatch(
        QuorelCore::ChannelRawMsg::NetworkStatusChanged_False);
    ASSERT_TRUE(RunUntil([&] { return !timeline.empty(); }));
    EXPECT_EQ(timeline, (std::vector<std::string>{"state 4", "disconnect"}));
}

TEST_F(WSNetMgrChannelTest, SendWaitsForTheLoginWhileImmediateSendGoesAsText) {
    auto peer = TlsPeer();
    ConnectTo({peer->Url("localhost", "")});
    ProjectApp::Protocol::C2S_update_credit beat = Request();
    EXPECT_FALSE(Net()->Send(beat));
    EXPECT_TRUE(Log().Has("[WSNetMgr]Can't Send: C2S_update_credit \n" + RequestJson()));

    EXPECT_TRUE(Net()->ImmediateSend(beat));
    EXPECT_TRUE(Log().Has("[WSNetMgr]ImmediateSend: C2S_update_credit\n" + RequestJson()));
    QuorelCore::AppGlobal::SetIsLoginSucceed(true);
    EXPECT_TRUE(Net()->Send(beat));
    ASSERT_TRUE(peer->WaitForReceived(2, 5s));
    for (const LoopbackPeer::Message& message : peer->Received()) {
        EXPECT_TRUE(message.text);
        EXPECT_EQ(message.data, RequestJson());
    }
}

TEST_F(WSNetMgrChannelTest, RequestsBeforeAConnectionAndUnregisteredOnesAreRefused) {
    ProjectApp::Protocol::C2S_update_credit beat = Request();
    EXPECT_FALSE(Net()->ImmediateSend(beat));
    EXPECT_TRUE(
        Log().Has("[WSNetMgr]Can't ImmediateSend: C2S_update_credit | Param: webSocket != "
                  "null:False isConnected:False NetConst.IsNetAvailable:True\n" +
                  RequestJson()));

    auto peer = TlsPeer();
    ConnectTo({peer->Url("localhost", "")});
    EXPECT_FALSE(Net()->ImmediateSendWritten("C2S_not_a_message", [] { return "{}"; }));
    EXPECT_TRUE(Log().Has("[WSNetMgr]ImmediateSend: C2S_not_a_message No Registered Message"));
    // A log-ignored request goes out without its line.
    Net()->RegisterC2SProtoLogIgnore("C2S_update_credit");
    Log().Clear();
    EXPECT_TRUE(Net()->ImmediateSend(beat));
    EXPECT_FALSE(Log().HasContaining("ImmediateSend: C2S_update_credit"));
}

TEST_F(WSNetMgrChannelTest, CleartextUrlsSendEveryRequestEnciphered) {
    auto peer = PlainPeer();
    ConnectTo({peer->Url("localhost", "")});
    EXPECT_FALSE(Net()->IsAppWssUrl());
    ASSERT_TRUE(Net()->ImmediateSend(Request()));
    ASSERT_TRUE(peer->WaitForReceived(1, 5s));
    const LoopbackPeer::Message frame = peer->Received()[0];
    EXPECT_FALSE(frame.text);
    const std::size_t filler =
        (std::string("C2S_update_credit").size() + TestPackageName().size()) % 256;
    ASSERT_GT(frame.data.size(), 1 + filler);
    EXPECT_EQ(static_cast<unsigned char>(frame.data[0]), filler);
    EXPECT_EQ((frame.data.size() - 1 - filler) % 16, 0u);
    const std::vector<std::uint8_t> bytes = Bytes(frame.data);
    EXPECT_EQ(JsonEncryptUtil::Decrypt(bytes), RequestJson());
}

TEST_F(WSNetMgrChannelTest, RepliesArriveAsTextPlainCompressedAndEnciphered) {
    auto peer = PlainPeer();
    ConnectTo({peer->Url("localhost", "")});
    const std::string small = R"({"type":"S2C_heartbeat","err":""})";
    const std::string large =
        R"({"type":"S2C_info","err":"","data":")" + std::string(600, 'x') + R"("})";
    std::vector<std::uint8_t> plain{0};
    plain.insert(plain.end(), small.begin(), small.end());
    const std::vector<std::uint8_t> compressed = JsonEncryptUtil::NoEncryptLZ4JsonProto(large);
    ASSERT_EQ(compressed[0], 1);

    peer->SendText(small);
    peer->SendBinary(plain);
    peer->SendBinary(compressed);
    peer->SendBinary(JsonEncryptUtil::Encrypt(large, 8));
    ASSERT_TRUE(RunUntil([&] { return received.size() == 4; }));
    EXPECT_EQ(received, (std::vector<std::optional<std::string>>{small, small, large, large}));
}

TEST_F(WSNetMgrChannelTest, UnreadableBinaryFramesAreDroppedAndTheConnectionStays) {
    auto peer = PlainPeer();
    ConnectTo({peer->Url("localhost", "")});
    timeline.clear();
    const std::vector<std::vector<std::uint8_t>> bad{
        {},                                  // empty
        {9, 'a', 'b'},                       // shorter than its filler count
        {2, 'a', 'b', 1, 2, 3, 4, 5, 6, 7},  // ciphertext not in whole blocks
    };
    for (const auto& frame : bad) {
        peer->SendBinary(frame);
    }
    // A plain frame with no text is an empty text, which the decoder refuses.
    peer->SendBinary({0});
    peer->SendText(R"({"type":"S2C_heartbeat"})");
    ASSERT_TRUE(RunUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received,
              (std::vector<std::optional<std::string>>{"", R"({"type":"S2C_heartbeat"})"}));
    EXPECT_EQ(CountContaining("[WSNetMgr]OnBinary unreadable frame"), 3u);
    EXPECT_TRUE(Net()->isConnected);
    EXPECT_EQ(Net()->State(), WSNetState::Connected);
}

TEST_F(WSNetMgrChannelTest, ACompressedFrameThatDoesNotUnpackReachesTheDecoderAsNull) {
    auto peer = PlainPeer();
    ConnectTo({peer->Url("localhost", "")});
    // Length 5, but the block yields 3 bytes.
    peer->SendBinary({1, 5, 0, 0, 0, 0x30, 'a', 'b', 'c'});
    ASSERT_TRUE(RunUntil([&] { return !received.empty(); }));
    EXPECT_EQ(received[0], std::nullopt);
    EXPECT_TRUE(Net()->isConnected);
}

TEST_F(WSNetMgrChannelTest, AServerWithAnotherHostsCertificateIsRefused) {
    // Trusted, but issued to another host.
    const BrixelTest::TestPki other = BrixelTest::TestCertificates::Make({"other.example"}, {});
    const auto ca = dir_.Path() / "other-ca.pem";
    const auto settings = dir_.Path() / "OtherSettings.json";
    BrixelTest::TestCertificates::WriteFile(ca.string(), other.caPem);
    BrixelTest::TestCertificates::WriteFile(settings.string(),
                                            R"({"WebSocketCAFile": "other-ca.pem"})");
    ASSERT_TRUE(ProjectApp::Settings::Load(settings));
    LoopbackPeer peer({true, other.serverCertPem, other.serverKeyPem, false});
    QuorelCore::AppFacade_Frame::WebSocketUrls = {peer.Url("localhost", "")};
    ASSERT_TRUE(Net()->Connect(ConnectAction()));
    ASSERT_TRUE(RunUntil([&] { return !Net()->isConnecting; }));
    EXPECT_EQ(Net()->State(), WSNetState::Exception);
    EXPECT_TRUE(
        Log().HasContaining("[WSNetProxyMgr]OnError: 连接异常" + Net()->FullUrls()[0] + ",TLS"));
    EXPECT_EQ(std::count(timeline.begin(), timeline.end(), "action"), 0);
}

// The host's debug flag picks the test path.
class DebugHost : public QuorelCore::BaseChannel {
  public:
    bool debug() override { return true; }
};

TEST_F(WSNetMgrChannelTest, TheUrlsTakeTheTestPathOnADebugHost) {
    auto peer = TlsPeer();
    QuorelCore::Channel::Init(std::make_shared<DebugHost>());
    ConnectTo({peer->Url("localhost", "")});
    EXPECT_EQ(Net()->FullUrls(), std::vector<std::string>{peer->Url("localhost", "") + "/8056/"});
    QuorelCore::Channel::Dispose();
}

}  // namespace
