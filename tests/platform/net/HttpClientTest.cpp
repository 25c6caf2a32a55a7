#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "net/HttpClient.h"
#include "net/NetTimeouts.h"
#include "support/LoopbackHttpPeer.h"
#include "support/MainThreadPump.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"

namespace {

using namespace std::chrono_literals;
using BrixelTest::LoopbackHttpPeer;

class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::MainThreadQueue::Clear();
        Net::HttpClient::SetCaFile({});
        Net::NetTimeouts::SetRequestTimeout(0);
    }
    void TearDown() override { Net::HttpClient::SetCaFile({}); }

    // Sends and pumps the main-thread queue until the answer arrives.
    Net::HttpResponse Exchange(Net::HttpRequest request) {
        std::optional<Net::HttpResponse> result;
        Net::HttpClient::Send(std::move(request),
                              [&](const Net::HttpResponse& response) { result = response; });
        EXPECT_TRUE(BrixelTest::PumpUntil([&] { return result.has_value(); }, 10s));
        return result.value_or(Net::HttpResponse{});
    }

    BrixelTest::TempDir dir_{"brixel-http"};
};

TEST_F(HttpClientTest, GetGivesTheStatusAndBodyWhateverTheStatus) {
    LoopbackHttpPeer peer([](const LoopbackHttpPeer::Request& request) {
        return request.target == "/missing" ? LoopbackHttpPeer::Response{404, "nope"}
                                            : LoopbackHttpPeer::Response{200, "hello"};
    });
    auto ok = Exchange({peer.Url("127.0.0.1", "/config?v=3"), {}, false, 5});
    EXPECT_TRUE(ok.completed);
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "hello");
    auto missing = Exchange({peer.Url("127.0.0.1", "/missing"), {}, false, 5});
    EXPECT_TRUE(missing.completed);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "nope");
    auto requests = peer.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/config?v=3");
}

TEST_F(HttpClientTest, FormPostSendsEncodedFields) {
    LoopbackHttpPeer peer([](const LoopbackHttpPeer::Request&) {
        return LoopbackHttpPeer::Response{200, "done"};
    });
    auto response = Exchange(
        {peer.Url("localhost", "/post"), {{"uid", "42"}, {"text", "a b&c=d/é"}}, false, 5});
    EXPECT_TRUE(response.completed);
    auto requests = peer.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].body, "uid=42&text=a%20b%26c%3Dd%2F%C3%A9");
}

TEST_F(HttpClientTest, ResultArrivesOnlyThroughTheMainThreadQueue) {
    LoopbackHttpPeer peer([](const LoopbackHttpPeer::Request&) {
        return LoopbackHttpPeer::Response{200, "x"};
    });
    bool called = false;
    Net::HttpClient::Send({peer.Url("127.0.0.1", "/"), {}, false, 5},
                          [&](const Net::HttpResponse&) { called = true; });
    auto end = std::chrono::steady_clock::now() + 5s;
    while (Engine::MainThreadQueue::PendingCount() == 0 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(called);
    Engine::MainThreadQueue::RunPending();
    EXPECT_TRUE(called);
}

TEST_F(HttpClientTest, ASlowAnswerFailsAfterTheRequestTimeOut) {
    LoopbackHttpPeer peer([](const LoopbackHttpPeer::Request&) {
        return LoopbackHttpPeer::Response{200, "late", 1500};
    });
    const auto start = std::chrono::steady_clock::now();
    auto response = Exchange({peer.Url("127.0.0.1", "/"), {}, false, 0.3});
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(response.completed);
    EXPECT_NE(response.error.find("timed out"), std::string::npos) << response.error;
    EXPECT_LT(took, 1200ms);
}

TEST_F(HttpClientTest, TheProcessWideRequestTimeOutBoundsARequestWithoutOne) {
    Net::NetTimeouts::SetRequestTimeout(0.3);
    LoopbackHttpPeer peer([](const LoopbackHttpPeer::Request&) {
        return LoopbackHttpPeer::Response{200, "late", 1500};
    });
    auto response = Exchange({peer.Url("127.0.0.1", "/"), {}, false, 0});
    EXPECT_FALSE(response.completed);
    EXPECT_NE(response.error.find("timed out"), std::string::npos) << response.error;
}

TEST_F(HttpClientTest, ABodyAboveSixteenMebibytesFailsTheRequest) {
    LoopbackHttpPeer peer([](const LoopbackHttpPeer::Request& request) {
        std::size_t size = Net::HttpClient::MaxBodyBytes + (request.target == "/over" ? 1 : 0);
        return LoopbackHttpPeer::Response{200, std::string(size, 'z')};
    });
    auto exact = Exchange({peer.Url("127.0.0.1", "/exact"), {}, false, 20});
    EXPECT_TRUE(exact.completed) << exact.error;
    EXPECT_EQ(exact.body.size(), Net::HttpClient::MaxBodyBytes);
    auto over = Exchange({peer.Url("127.0.0.1", "/over"), {}, false, 20});
    EXPECT_FALSE(over.completed);
    EXPECT_EQ(over.error, "response body above 16777216 bytes");
    EXPECT_TRUE(over.body.empty());
}

TEST_F(HttpClientTest, ARequestsOwnBodyLimitFailsALargerBody) {
    LoopbackHttpPeer peer([](const LoopbackHttpPeer::Request& request) {
        return LoopbackHttpPeer::Response{200,
                                          std::string(request.target == "/over" ? 11 : 10, 'z')};
    });
    Net::HttpRequest request{peer.Url("127.0.0.1", "/exact"), {}, false, 5};
    request.maxBodyBytes = 10;
    auto exact = Exchange(request);
    EXPECT_TRUE(exact.completed) << exact.error;
    EXPECT_EQ(exact.body.size(), 10u);
    request.url = peer.Url("127.0.0.1", "/over");
    auto over = Exchange(request);
    EXPECT_FALSE(over.completed);
    EXPECT_EQ(over.error, "response body above 10 bytes");
}

TEST_F(HttpClientTest, ARedirectToPlainHttpIsRefusedWhenOnlySecureRedirectsAreAllowed) {
    LoopbackHttpPeer peer([](const LoopbackHttpPeer::Request& request) {
        if (request.target == "/moved") {
            LoopbackHttpPeer::Response moved{302, ""};
            moved.location = "/here";
            return moved;
        }
        return LoopbackHttpPeer::Response{200, "arrived"};
    });
    Net::HttpRequest request{peer.Url("127.0.0.1", "/moved"), {}, false, 5};
    request.secureRedirectsOnly = false;
    auto followed = Exchange(request);
    EXPECT_TRUE(followed.completed) << followed.error;
    EXPECT_EQ(followed.body, "arrived");
    request.secureRedirectsOnly = true;
    auto refused = Exchange(request);
    EXPECT_FALSE(refused.completed);
    EXPECT_EQ(peer.Requests().size(), 3u);
}

// Every request stays on https through its redirects unless it says otherwise, and the failure
// says why.
TEST_F(HttpClientTest, ARedirectToPlainHttpIsRefusedByDefaultNamingTheRedirect) {
    LoopbackHttpPeer peer([](const LoopbackHttpPeer::Request& request) {
        if (request.target == "/moved") {
            LoopbackHttpPeer::Response moved{302, ""};
            moved.location = "/here";
            return moved;
        }
        return LoopbackHttpPeer::Response{200, "arrived"};
    });
    for (bool post : {false, true}) {
        auto refused = Exchange({peer.Url("127.0.0.1", "/moved"), {}, post, 5});
        EXPECT_FALSE(refused.completed) << post;
        EXPECT_TRUE(refused.body.empty()) << post;
        EXPECT_EQ(refused.error, "redirect to " + peer.Url("127.0.0.1", "/here") +
                                     " refused: downloads follow redirects only to https")
            << post;
    }
    EXPECT_EQ(peer.Requests().size(), 2u);
}

TEST_F(HttpClientTest, HttpsIsVerifiedAgainstTheTrustAnchorAndTheHostName) {
    auto pki = BrixelTest::TestCertificates::Make({"localhost"}, {});
    LoopbackHttpPeer peer(
        [](const LoopbackHttpPeer::Request&) {
            return LoopbackHttpPeer::Response{200, "secret"};
        },
        true, pki.serverCertPem, pki.serverKeyPem);
    std::string trusted = (dir_.Path() / "trusted.pem").string();
    std::string other = (dir_.Path() / "other.pem").string();
    BrixelTest::TestCertificates::WriteFile(trusted, pki.caPem);
    BrixelTest::TestCertificates::WriteFile(
        other, BrixelTest::TestCertificates::Make({"localhost"}, {}).caPem);
    struct Case {
        std::string ca;
        std::string host;
        bool completes;
    };
    for (const Case& c : {Case{trusted, "localhost", true}, Case{other, "localhost", false},
                          Case{trusted, "127.0.0.1", false}, Case{"", "localhost", false}}) {
        Net::HttpClient::SetCaFile(c.ca);
        auto response = Exchange({peer.Url(c.host, "/"), {}, false, 5});
        EXPECT_EQ(response.completed, c.completes)
            << c.ca << " " << c.host << ": " << response.error;
        EXPECT_EQ(response.body.empty(), !c.completes);
        if (!c.completes) {
            EXPECT_FALSE(response.error.empty());
        }
    }
}

TEST_F(HttpClientTest, OtherSchemesAndClosedPortsFail) {
    std::uint16_t closedPort = 0;
    {
        BrixelTest::SilentListener gone;
        closedPort = gone.Port();
    }
    for (const std::string& url :
         {std::string("file:///etc/hostname"), std::string("ftp://127.0.0.1/"),
          "http://127.0.0.1:" + std::to_string(closedPort) + "/", std::string("not a url")}) {
        auto response = Exchange({url, {}, false, 2});
        EXPECT_FALSE(response.completed) << url;
        EXPECT_FALSE(response.error.empty()) << url;
        EXPECT_TRUE(response.body.empty()) << url;
    }
}

}  // namespace
