#include "net/HttpMgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/LoopbackHttpPeer.h"
#include "support/MainThreadPump.h"
#include "util/json/JsonCodec.h"

namespace {

using namespace std::chrono_literals;
using BrixelTest::LoopbackHttpPeer;
using QuorelCore::HttpMgr;

struct Answer {
    bool failed = false;
    std::string response;
};

class HttpMgrTest : public BrixelTest::EngineFixture {
  protected:
    HttpMgrTest()
        : peer_([](const LoopbackHttpPeer::Request& request) {
              if (request.target == "/error") {
                  return LoopbackHttpPeer::Response{200, "error"};
              }
              if (request.target == "/moved") {
                  LoopbackHttpPeer::Response moved{302, ""};
                  moved.location = "/config";
                  return moved;
              }
              if (request.target == "/slow") {
                  return LoopbackHttpPeer::Response{200, "late", 2500};
              }
              if (request.target.rfind("/status/", 0) == 0) {
                  return LoopbackHttpPeer::Response{std::stoi(request.target.substr(8)), "body"};
              }
              return LoopbackHttpPeer::Response{200, "fine"};
          }) {}

    std::string Url(const std::string& path) const { return peer_.Url("127.0.0.1", path); }

    Answer Await(const std::function<void(HttpMgr::Callback)>& start) {
        std::optional<Answer> answer;
        start([&](bool failed, const std::string& response) { answer = Answer{failed, response}; });
        EXPECT_TRUE(BrixelTest::PumpUntil([&] { return answer.has_value(); }, 10s));
        return answer.value_or(Answer{});
    }

    LoopbackHttpPeer peer_;
};

TEST_F(HttpMgrTest, AnOkReplyReachesTheCallbackAsSucceeded) {
    auto answer =
        Await([&](auto callback) { HttpMgr::Instance()->Send(Url("/config"), callback); });
    EXPECT_FALSE(answer.failed);
    EXPECT_EQ(answer.response, "fine");
    EXPECT_TRUE(Log().Texts(Engine::LogType::Error).empty());
    ASSERT_EQ(peer_.Requests().size(), 1u);
    EXPECT_EQ(peer_.Requests()[0].method, "GET");
}

TEST_F(HttpMgrTest, EveryStatusBut200FailsWithTheErrorLine) {
    for (int status : {204, 304, 404, 500}) {
        Engine::LogConsole::Reset();
        const std::string url = Url("/status/" + std::to_string(status));
        auto answer = Await([&](auto callback) { HttpMgr::Instance()->GetUrl(url, callback, 5); });
        EXPECT_TRUE(answer.failed) << status;
        const std::string body = status == 204 || status == 304 ? "" : "body";
        EXPECT_EQ(Log().Texts(Engine::LogType::Error),
                  std::vector<std::string>{"[HttpMgr]" + url + " Error:  Code: " +
                                           std::to_string(status) + " Text: " + body});
    }
}

TEST_F(HttpMgrTest, TheBodyErrorFailsWithTheRequestFailedLine) {
    auto answer = Await([&](auto callback) { HttpMgr::Instance()->Send(Url("/error"), callback); });
    EXPECT_TRUE(answer.failed);
    EXPECT_EQ(answer.response, "error");
    EXPECT_EQ(Log().Texts(Engine::LogType::Error), std::vector<std::string>{"[HttpMgr]请求失败"});
}

TEST_F(HttpMgrTest, APostCarriesOneEmptyNamedFieldWithTheValuesJson) {
    Await([&](auto callback) { HttpMgr::Instance()->Send(Url("/post"), callback, 5, true); });
    QuorelCore::Json values = {{"uid", "7"}, {"n", 2}};
    Await([&](auto callback) {
        HttpMgr::Instance()->Send(Url("/post"), callback, 5, true, &values);
    });
    auto requests = peer_.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "=");
    EXPECT_EQ(requests[1].body, "=%7B%22uid%22%3A%227%22%2C%22n%22%3A2%7D");
}

TEST_F(HttpMgrTest, SendWithoutACallbackSendsNothing) {
    HttpMgr::Instance()->Send(Url("/config"), nullptr);
    BrixelTest::PumpFor(300ms);
    EXPECT_TRUE(peer_.Requests().empty());
}

TEST_F(HttpMgrTest, ATimeOutFailsTheRequest) {
    auto answer =
        Await([&](auto callback) { HttpMgr::Instance()->GetUrl(Url("/slow"), callback, 1); });
    EXPECT_TRUE(answer.failed);
    auto errors = Log().Texts(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("timed out"), std::string::npos) << errors[0];
}

TEST_F(HttpMgrTest, CleartextToARemoteHostIsRefusedWithoutATransfer) {
    const std::string url = "http://config.example.com/game.json";
    auto answer = Await([&](auto callback) { HttpMgr::Instance()->GetUrl(url, callback, 5); });
    EXPECT_TRUE(answer.failed);
    EXPECT_EQ(Log().Texts(Engine::LogType::Error),
              std::vector<std::string>{"[HttpMgr]" + url +
                                       " Error: cleartext HTTP to a remote host is not allowed "
                                       "Code: 0 Text: "});
    EXPECT_TRUE(HttpMgr::AllowsCleartext("http://localhost:9/x"));
    EXPECT_TRUE(HttpMgr::AllowsCleartext("https://config.example.com/"));
    EXPECT_FALSE(HttpMgr::AllowsCleartext(url));
}

// Downloads (configuration, hot-update files, pictures) never follow a redirect off https.
TEST_F(HttpMgrTest, ARedirectToPlainHttpFailsTheDownloadWithALineSayingSo) {
    const std::string refused =
        "redirect to " + Url("/config") + " refused: downloads follow redirects only to https";
    auto answer =
        Await([&](auto callback) { HttpMgr::Instance()->GetUrl(Url("/moved"), callback, 5); });
    EXPECT_TRUE(answer.failed);
    EXPECT_EQ(Log().Texts(Engine::LogType::Error),
              std::vector<std::string>{"[HttpMgr]" + Url("/moved") + " Error: " + refused +
                                       " Code: 0 Text: "});
    Engine::LogConsole::Reset();
    bool arrived = false;
    bool picture = true;
    HttpMgr::Instance()->DownTexture(
        Url("/moved"),
        [&](Engine::Texture2DPtr texture) {
            arrived = true;
            picture = texture != nullptr;
        },
        false);
    EXPECT_TRUE(BrixelTest::PumpUntil([&] { return arrived; }, 10s));
    EXPECT_FALSE(picture);
    EXPECT_EQ(Log().Texts(Engine::LogType::Error), std::vector<std::string>{"[HttpMgr]" + refused});
    EXPECT_EQ(peer_.Requests().size(), 2u) << "the plain address is never fetched";
}

}  // namespace
