/*
 * Runs WebSocket and WebSocketProxy against a loopback TLS peer on this machine, inside one test
 * process. The fixture makes a fresh certificate authority for each test, names it in a temporary
 * Settings.json and starts the peer with a certificate from it. Bind then turns socket events into
 * strings in seen_, which the tests read after pumping, because events arrive while the test pumps
 * and not inside StartConnect. Order and absence are checked by comparing the whole of seen_, not
 * by looking for one entry.
 */
#include "net/WebSocket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/app/Settings.h"
#include "net/NetTimeouts.h"
#include "net/WebSocketProxy.h"
#include "support/LoopbackPeer.h"
#include "support/MainThreadPump.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"

namespace {

using namespace std::chrono_literals;
using BrixelTest::LoopbackPeer;
using BrixelTest::PumpUntil;
using QuorelCore::WebSocket;
using QuorelCore::WebSocketProxy;
using QuorelCore::WebSocketStatus;

// A socket whose five events write what they saw, naming the socket.
class WebSocketTest : public ::testing::Test {
  protected:
    // Settings.json names the CA by bare file name, so both files are written to the same
    // directory. A failed load ends SetUp before the peer exists, and gtest then skips the test
    // body.
    void SetUp() override {
        Engine::MainThreadQueue::Clear();
        pki_ = BrixelTest::TestCertificates::Make({"localhost"}, {});
        const auto ca = dir_.Path() / "ca.pem";
        const auto settings = dir_.Path() / "Settings.json";
        BrixelTest::TestCertificates::WriteFile(ca.string(), pki_.caPem);
        BrixelTest::TestCertificates::WriteFile(settings.string(),
                                                R"({"WebSocketCAFile": "ca.pem"})");
        ASSERT_TRUE(ProjectApp::Settings::Load(settings));
        peer_ = std::make_unique<LoopbackPeer>(
            LoopbackPeer::Options{true, pki_.serverCertPem, pki_.serverKeyPem, true});
    }
    // Settings are process-wide, so they are reset before the next test, whose CA and directory
    // are different.
    void TearDown() override { ProjectApp::Settings::Reset(); }

    // The handlers capture the fixture, so a bound socket must not outlive it; the tests keep
    // theirs as locals of the test body.
    void Bind(WebSocket& socket) {
        socket.OnOpenEvent = [this](WebSocket& s) { seen_.push_back("open " + s.url); };
        socket.OnMessageEvent = [this](WebSocket&, const std::string& text) {
            seen_.push_back("text " + text);
        };
        socket.OnBinaryEvent = [this](WebSocket&, const std::vector<std::uint8_t>& bytes) {
            seen_.push_back("binary " + std::string(bytes.begin(), bytes.end()));
        };
        socket.OnCloseEvent = [this](WebSocket&, std::uint16_t code, const std::string& reason) {
            seen_.push_back("close " + std::to_string(code) + " " + reason);
        };
        socket.OnErrorEvent = [this](WebSocket&, const std::string& reason) {
            seen_.push_back("error " + reason);
        };
    }
    // Searches everything recorded so far, so an event that arrived before the call also counts.
    // It says nothing about order or repeats.
    bool Saw(const std::string& event) {
        return PumpUntil([&] {
            for (const auto& e : seen_) {
                if (e == event) {
                    return true;
                }
            }
            return false;
        });
    }

    BrixelTest::TempDir dir_{"brixel-socket"};
    BrixelTest::TestPki pki_;
    std::unique_ptr<LoopbackPeer> peer_;
    std::vector<std::string> seen_;
};

TEST_F(WebSocketTest, TheFirstSocketSetsTheProcessWideTimeOutsToSixSeconds) {
    // Zeroed first, so a 6.0 read below can only have been set by the constructor; nothing is
    // connected here.
    Net::NetTimeouts::SetConnectTimeout(0);
    Net::NetTimeouts::SetRequestTimeout(0);
    WebSocket first(peer_->Url());
    EXPECT_DOUBLE_EQ(Net::NetTimeouts::ConnectTimeout(), 6.0);
    EXPECT_DOUBLE_EQ(Net::NetTimeouts::RequestTimeout(), 6.0);
    // Only the first: a later socket leaves what was set since.
    Net::NetTimeouts::SetConnectTimeout(2.0);
    WebSocket second(peer_->Url());
    EXPECT_DOUBLE_EQ(Net::NetTimeouts::ConnectTimeout(), 2.0);
}

TEST_F(WebSocketTest, EventsAreForwardedAndTheOpeningFiresOnce) {
    WebSocket socket(peer_->Url());
    Bind(socket);
    // Connecting is the state from construction on, before StartConnect is called.
    EXPECT_EQ(socket.GetState(), WebSocketStatus::Connecting);
    socket.StartConnect();
    ASSERT_TRUE(Saw("open " + peer_->Url()));
    // The socket empties its own open handler after calling it, which is why it cannot fire a
    // second time.
    EXPECT_FALSE(static_cast<bool>(socket.OnOpenEvent));
    EXPECT_EQ(socket.GetState(), WebSocketStatus::Open);
    socket.StartReceive();
    socket.Send(std::string("hi"));
    socket.Send(std::vector<std::uint8_t>{'b', 'y'});
    // The binary message was sent last, so once its echo is back the text echo should already be
    // recorded; the comparison below proves that order.
    ASSERT_TRUE(Saw("binary by"));
    peer_->CloseWith(4002, "server says bye");
    ASSERT_TRUE(Saw("close 4002 server says bye"));
    EXPECT_EQ(seen_, (std::vector<std::string>{"open " + peer_->Url(), "text hi", "binary by",
                                               "close 4002 server says bye"}));
}

TEST_F(WebSocketTest, CloseClearsTheEventsAndDropsTheClient) {
    WebSocket socket(peer_->Url());
    Bind(socket);
    socket.StartConnect();
    ASSERT_TRUE(Saw("open " + peer_->Url()));
    socket.Close();
    EXPECT_FALSE(static_cast<bool>(socket.OnCloseEvent));
    EXPECT_FALSE(static_cast<bool>(socket.OnMessageEvent));
    EXPECT_EQ(socket.GetState(), WebSocketStatus::Unknown);
    // Sending without a client must be harmless: no error event and no echo.
    socket.Send(std::string("after close"));
    // An event that must not come cannot be waited for, so the test pumps for a fixed time and
    // then compares.
    BrixelTest::PumpFor(200ms);
    EXPECT_EQ(seen_, std::vector<std::string>{"open " + peer_->Url()});
}

TEST_F(WebSocketTest, NullEventsDropTheNotifications) {
    WebSocket socket(peer_->Url());
    bool opened = false;
    socket.OnOpenEvent = [&](WebSocket&) { opened = true; };
    socket.StartConnect();
    ASSERT_TRUE(PumpUntil([&] { return opened; }));
    socket.Send(std::string("echo with no listener"));
    peer_->Drop();
    BrixelTest::PumpFor(200ms);
    // A connection lost from the peer's side ends as Closed, while the socket's own Close leaves
    // Unknown.
    EXPECT_EQ(socket.GetState(), WebSocketStatus::Closed);
}

TEST_F(WebSocketTest, AnUntrustedServerIsAnErrorNeverAnOpening) {
    // A second authority issues for the same host name, so the name matches and only the issuer is
    // one the settings do not list.
    auto other = BrixelTest::TestCertificates::Make({"localhost"}, {});
    LoopbackPeer impostor({true, other.serverCertPem, other.serverKeyPem, true});
    WebSocket socket(impostor.Url());
    Bind(socket);
    socket.StartConnect();
    ASSERT_TRUE(PumpUntil([&] { return !seen_.empty(); }));
    // rfind with position 0 tests for a prefix, leaving the rest of the error text free.
    EXPECT_EQ(seen_[0].rfind("error TLS handshake failed", 0), 0u) << seen_[0];
    BrixelTest::PumpFor(100ms);
    EXPECT_EQ(seen_.size(), 1u);
}

TEST_F(WebSocketTest, NormalCloseTellsEachHandlerOnceThenCloses) {
    WebSocketProxy socket(peer_->Url(), 2);
    std::vector<std::string> told;
    socket.AddNormalCloseHandler(
        [&](WebSocketProxy& s) { told.push_back("a" + std::to_string(s.idx)); });
    const int removed = socket.AddNormalCloseHandler([&](WebSocketProxy&) { told.push_back("b"); });
    socket.AddNormalCloseHandler([&](WebSocketProxy& s) {
        told.push_back("c");
        // Already forgotten while they run.
        EXPECT_FALSE(s.HasNormalCloseHandler());
    });
    socket.RemoveNormalCloseHandler(removed);
    socket.StartConnect();
    // Called straight after StartConnect without pumping: the handlers run inside NormalClose, in
    // the order they were added, whether or not the socket has opened.
    socket.NormalClose();
    EXPECT_EQ(told, (std::vector<std::string>{"a2", "c"}));
    EXPECT_EQ(socket.GetState(), WebSocketStatus::Unknown);
    // The handlers were forgotten on the first call, so a repeat adds nothing to the two entries.
    socket.NormalClose();
    EXPECT_EQ(told.size(), 2u);
}

}  // namespace
