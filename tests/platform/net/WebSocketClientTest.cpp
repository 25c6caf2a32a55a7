#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/NetTimeouts.h"
#include "net/WebSocketClient.h"
#include "support/LoopbackHttpPeer.h"
#include "support/LoopbackPeer.h"
#include "support/MainThreadPump.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"

namespace {

using namespace std::chrono_literals;
using BrixelTest::LoopbackPeer;
using BrixelTest::PumpUntil;

// What a client reported, in order, as short texts ("open", "text:…",
// "binary:…", "close:<code>:<reason>", "error:<reason>").
struct Recorder {
    std::vector<std::string> events;
    bool offMainThread = false;
    std::thread::id main = std::this_thread::get_id();

    Net::WebSocketEvents Events() {
        auto note = [this](std::string text) {
            offMainThread = offMainThread || std::this_thread::get_id() != main;
            events.push_back(std::move(text));
        };
        Net::WebSocketEvents e;
        e.onOpen = [note] { note("open"); };
        e.onText = [note](const std::string& text) { note("text:" + text); };
        e.onBinary = [note](const std::vector<std::uint8_t>& bytes) {
            note("binary:" + std::string(bytes.begin(), bytes.end()));
        };
        e.onClose = [note](std::uint16_t code, const std::string& reason) {
            note("close:" + std::to_string(code) + ":" + reason);
        };
        e.onError = [note](const std::string& reason) { note("error:" + reason); };
        return e;
    }
    bool Has(const std::string& prefix) const {
        for (const auto& e : events) {
            if (e.rfind(prefix, 0) == 0) {
                return true;
            }
        }
        return false;
    }
    std::string Last() const { return events.empty() ? "" : events.back(); }
    bool Ended() const { return Has("close:") || Has("error:"); }
};

class WebSocketClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::MainThreadQueue::Clear();
        Net::NetTimeouts::SetConnectTimeout(6.0);
        pki_ = BrixelTest::TestCertificates::Make({"localhost"}, {"127.0.0.1"});
        caFile_ = (dir_.Path() / "ca.pem").string();
        BrixelTest::TestCertificates::WriteFile(caFile_, pki_.caPem);
    }

    std::unique_ptr<LoopbackPeer> TlsPeer(bool echo = true) {
        return std::make_unique<LoopbackPeer>(
            LoopbackPeer::Options{true, pki_.serverCertPem, pki_.serverKeyPem, echo});
    }
    Net::WebSocketOptions Options() const {
        Net::WebSocketOptions options;
        options.caFile = caFile_;
        return options;
    }
    std::unique_ptr<Net::WebSocketClient> Open(const std::string& url, Recorder& recorder,
                                               Net::WebSocketOptions options) {
        auto client = std::make_unique<Net::WebSocketClient>(url, std::move(options));
        client->SetEvents(recorder.Events());
        client->Connect();
        EXPECT_TRUE(PumpUntil([&] { return recorder.Has("open") || recorder.Ended(); })) << url;
        return client;
    }

    BrixelTest::TempDir dir_{"brixel-ws"};
    BrixelTest::TestPki pki_;
    std::string caFile_;
};

TEST_F(WebSocketClientTest, SecureSocketCarriesTextAndBinaryBothWaysInOrder) {
    auto peer = TlsPeer();
    Recorder recorder;
    auto client = Open(peer->Url(), recorder, Options());
    ASSERT_EQ(recorder.events, std::vector<std::string>{"open"});
    EXPECT_EQ(client->State(), Net::WebSocketState::Open);
    client->SendText("{\"type\":\"a\"}");
    client->SendBinary({0x00, 'h', 'i'});
    client->SendText("third");
    ASSERT_TRUE(PumpUntil([&] { return recorder.events.size() == 4; }));
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"open", "text:{\"type\":\"a\"}",
                                        std::string("binary:\0hi", 10), "text:third"}));
    auto received = peer->Received();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_TRUE(received[0].text);
    EXPECT_FALSE(received[1].text);
    EXPECT_EQ(received[1].data, std::string("\0hi", 3));
    EXPECT_FALSE(recorder.offMainThread);
}

TEST_F(WebSocketClientTest, CleartextSocketToLoopbackWorks) {
    LoopbackPeer peer({false, {}, {}, true});
    Recorder recorder;
    auto client = Open(peer.Url("127.0.0.1", "/8006/"), recorder, {});
    ASSERT_EQ(recorder.Last(), "open");
    client->SendText("ping me");
    ASSERT_TRUE(PumpUntil([&] { return recorder.Has("text:ping me"); }));
}

TEST_F(WebSocketClientTest, FramesHandedOverBeforeACloseAreWrittenFirst) {
    auto peer = TlsPeer(false);
    Recorder recorder;
    auto client = Open(peer->Url(), recorder, Options());
    for (int i = 0; i < 20; ++i) {
        client->SendText("frame " + std::to_string(i));
    }
    client->Close(1000, "bye");
    ASSERT_TRUE(PumpUntil([&] { return recorder.Ended(); }));
    // The close reported is the peer's answer to ours.
    EXPECT_EQ(recorder.Last().rfind("close:1000:", 0), 0u) << recorder.Last();
    EXPECT_EQ(client->State(), Net::WebSocketState::Closed);
    auto received = peer->Received();
    ASSERT_EQ(received.size(), 20u);
    EXPECT_EQ(received.back().data, "frame 19");
}

TEST_F(WebSocketClientTest, PeerCloseAndDropAreReportedAsCloses) {
    struct Case {
        bool drop;
        std::string expectedPrefix;
    };
    for (const Case& c : {Case{false, "close:4001:go away"}, Case{true, "close:1006:"}}) {
        auto peer = TlsPeer(false);
        Recorder recorder;
        auto client = Open(peer->Url(), recorder, Options());
        if (c.drop) {
            peer->Drop();
        } else {
            peer->CloseWith(4001, "go away");
        }
        ASSERT_TRUE(PumpUntil([&] { return recorder.Ended(); })) << c.expectedPrefix;
        EXPECT_EQ(recorder.Last().rfind(c.expectedPrefix, 0), 0u) << recorder.Last();
        EXPECT_GT(recorder.Last().size(), std::string("close:1006:").size()) << "names a cause";
        EXPECT_EQ(client->State(), Net::WebSocketState::Closed);
        // A close ends the reports: nothing follows it.
        BrixelTest::PumpFor(100ms);
        EXPECT_EQ(recorder.events.size(), 2u);
    }
}

TEST_F(WebSocketClientTest, MessagesFromThePeerArriveAsTextOrBinary) {
    auto peer = TlsPeer(false);
    Recorder recorder;
    auto client = Open(peer->Url(), recorder, Options());
    peer->SendText("hello");
    peer->SendBinary({1, 2, 3});
    ASSERT_TRUE(PumpUntil([&] { return recorder.events.size() == 3; }));
    EXPECT_EQ(recorder.events[1], "text:hello");
    EXPECT_EQ(recorder.events[2], "binary:\x01\x02\x03");
}

TEST_F(WebSocketClientTest, AMessageAboveTheLimitEndsTheSocketWithAnError) {
    auto peer = TlsPeer(false);
    Recorder recorder;
    auto options = Options();
    options.maxMessageBytes = 1024;
    auto client = Open(peer->Url(), recorder, options);
    peer->SendText(std::string(1024, 'a'));
    peer->SendText(std::string(1025, 'b'));
    ASSERT_TRUE(PumpUntil([&] { return recorder.Ended(); }));
    ASSERT_EQ(recorder.events.size(), 3u);
    EXPECT_EQ(recorder.events[1], "text:" + std::string(1024, 'a'));
    EXPECT_EQ(recorder.events[2], "error:message above 1024 bytes");
    EXPECT_EQ(client->State(), Net::WebSocketState::Closed);
}

TEST_F(WebSocketClientTest, UntrustedCertificatesAreRefusedNamingTheCause) {
    struct Case {
        const char* name;
        std::vector<std::string> dns;
        bool otherCa;
        std::string host;
        std::string cause;
    };
    const Case cases[] = {
        {"another CA", {"localhost"}, true, "localhost", "unable to get local issuer certificate"},
        {"another host", {"server.example"}, false, "localhost", "mismatch"},
        {"IP not named", {"localhost"}, false, "127.0.0.1", "mismatch"},
    };
    for (const Case& c : cases) {
        auto serverPki = BrixelTest::TestCertificates::Make(c.dns, {});
        // The client trusts the CA that signed the server's certificate, or
        // the test's own CA, which did not.
        auto options = Options();
        options.caFile = (dir_.Path() / "trusted.pem").string();
        BrixelTest::TestCertificates::WriteFile(options.caFile,
                                                c.otherCa ? pki_.caPem : serverPki.caPem);
        LoopbackPeer peer({true, serverPki.serverCertPem, serverPki.serverKeyPem, true});
        Recorder recorder;
        auto client = Open(peer.Url(c.host), recorder, options);
        ASSERT_EQ(recorder.events.size(), 1u) << c.name;
        EXPECT_EQ(recorder.Last().rfind("error:TLS handshake failed: ", 0), 0u) << recorder.Last();
        EXPECT_NE(recorder.Last().find(c.cause), std::string::npos)
            << c.name << ": " << recorder.Last();
        EXPECT_EQ(client->State(), Net::WebSocketState::Closed);
        EXPECT_EQ(peer.Accepted(), 0) << c.name;
    }
}

TEST_F(WebSocketClientTest, ConnectToASilentListenerTimesOut) {
    BrixelTest::SilentListener silent;
    Net::NetTimeouts::SetConnectTimeout(0.4);
    for (const char* scheme : {"wss", "ws"}) {
        Recorder recorder;
        const auto start = std::chrono::steady_clock::now();
        auto client =
            Open(std::string(scheme) + "://127.0.0.1:" + std::to_string(silent.Port()) + "/",
                 recorder, Options());
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(recorder.events, std::vector<std::string>{"error:connect timed out after 0.4 s"})
            << scheme;
        EXPECT_GE(took, 350ms);
        EXPECT_LT(took, 3s);
    }
}

TEST_F(WebSocketClientTest, UnusableAddressesFailWithAnErrorAndNeverOpen) {
    BrixelTest::SilentListener reserved;
    std::uint16_t closedPort = 0;
    {
        BrixelTest::SilentListener gone;
        closedPort = gone.Port();
    }
    struct Case {
        std::string url;
        std::string error;
    };
    const Case cases[] = {
        {"ws://127.0.0.1:" + std::to_string(closedPort) + "/", "error:connect failed: "},
        {"ws://game.example.com/8006/", "error:cleartext WebSocket to game.example.com refused"},
        {"http://localhost/", "error:not a WebSocket URL: http://localhost/"},
        {"wss://bad host/", "error:not a WebSocket URL: "},
        {"", "error:not a WebSocket URL: "},
    };
    for (const Case& c : cases) {
        Recorder recorder;
        auto client = Open(c.url, recorder, Options());
        ASSERT_EQ(recorder.events.size(), 1u) << c.url;
        EXPECT_EQ(recorder.Last().rfind(c.error, 0), 0u) << recorder.Last();
        EXPECT_EQ(client->State(), Net::WebSocketState::Closed) << c.url;
    }
}

TEST_F(WebSocketClientTest, PingsKeepAnAnsweringPeerOpen) {
    auto peer = TlsPeer(false);
    Recorder recorder;
    auto options = Options();
    options.pingIntervalMs = 50;
    options.silenceTimeoutMs = 200;
    auto client = Open(peer->Url(), recorder, options);
    BrixelTest::PumpFor(700ms);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"open"});
    EXPECT_EQ(client->State(), Net::WebSocketState::Open);
    EXPECT_GE(peer->Pings(), 8);
}

TEST_F(WebSocketClientTest, APeerThatSendsNothingIsClosedAfterTheSilence) {
    auto peer = TlsPeer(false);
    peer->SetMute(true);
    Recorder recorder;
    auto options = Options();
    options.pingIntervalMs = 50;
    options.silenceTimeoutMs = 300;
    const auto start = std::chrono::steady_clock::now();
    auto client = Open(peer->Url(), recorder, options);
    ASSERT_TRUE(PumpUntil([&] { return recorder.Ended(); }));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(recorder.Last(), "close:1006:nothing received for 300 ms");
    EXPECT_GE(took, 280ms);
    EXPECT_GE(peer->Pings(), 0);
}

TEST_F(WebSocketClientTest, DefaultSilenceOfFifteenSecondsEndsAMutePeerInRealTime) {
    auto peer = TlsPeer(false);
    peer->SetMute(true);
    Recorder recorder;
    auto client = Open(peer->Url(), recorder, Options());
    const auto opened = std::chrono::steady_clock::now();
    ASSERT_TRUE(PumpUntil([&] { return recorder.Ended(); }, 20s));
    const auto took = std::chrono::steady_clock::now() - opened;
    EXPECT_EQ(recorder.Last(), "close:1006:nothing received for 15000 ms");
    EXPECT_GE(took, 14500ms);
    EXPECT_LT(took, 16500ms);
}

TEST_F(WebSocketClientTest, ADestroyedClientReportsNothing) {
    auto peer = TlsPeer(true);
    Recorder recorder;
    {
        Net::WebSocketClient client(peer->Url(), Options());
        client.SetEvents(recorder.Events());
        client.Connect();
        ASSERT_TRUE(peer->WaitForAccepted(1, 5s));
        client.SendText("last words");
    }
    BrixelTest::PumpFor(200ms);
    EXPECT_TRUE(recorder.events.empty()) << recorder.Last();
}

TEST_F(WebSocketClientTest, ClosingWhileConnectingAbandonsTheAttemptQuietly) {
    BrixelTest::SilentListener silent;
    Recorder recorder;
    Net::WebSocketClient client("wss://127.0.0.1:" + std::to_string(silent.Port()) + "/",
                                Options());
    client.SetEvents(recorder.Events());
    client.Connect();
    client.Close();
    BrixelTest::PumpFor(200ms);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(client.State(), Net::WebSocketState::Closed);
}

}  // namespace
