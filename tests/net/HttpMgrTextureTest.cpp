#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "net/HttpClient.h"
#include "net/HttpMgr.h"
#include "support/EngineFixture.h"
#include "support/LoopbackHttpPeer.h"
#include "support/MainThreadPump.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"
#include "support/TestImages.h"

namespace {

using namespace std::chrono_literals;
using BrixelTest::LoopbackHttpPeer;
using QuorelCore::HttpMgr;

// Pictures served over HTTPS by the test peer, verified against its own CA.
class HttpMgrTextureTest : public BrixelTest::EngineFixture {
  protected:
    HttpMgrTextureTest()
        : pki_(BrixelTest::TestCertificates::Make({"localhost"}, {})),
          peer_(
              [](const LoopbackHttpPeer::Request& request) {
                  if (request.target == "/quad.png") {
                      return LoopbackHttpPeer::Response{200, BrixelTest::ReadTestImage("quad.png")};
                  }
                  if (request.target == "/halves.jpg") {
                      return LoopbackHttpPeer::Response{200,
                                                        BrixelTest::ReadTestImage("halves.jpg")};
                  }
                  if (request.target == "/page.png") {
                      return LoopbackHttpPeer::Response{200, "<html>a page</html>"};
                  }
                  return LoopbackHttpPeer::Response{404, BrixelTest::ReadTestImage("quad.png")};
              },
              true, pki_.serverCertPem, pki_.serverKeyPem) {
        const std::string ca = (dir_.Path() / "ca.pem").string();
        BrixelTest::TestCertificates::WriteFile(ca, pki_.caPem);
        Net::HttpClient::SetCaFile(ca);
    }
    ~HttpMgrTextureTest() override { Net::HttpClient::SetCaFile({}); }

    std::string Url(const std::string& path) const { return peer_.Url("localhost", path); }

    // The texture given to the callback (null included); none when no answer came.
    std::optional<Engine::Texture2DPtr> Download(const std::string& url, bool cache) {
        std::optional<Engine::Texture2DPtr> answer;
        HttpMgr::Instance()->DownTexture(
            url, [&](Engine::Texture2DPtr texture) { answer = std::move(texture); }, cache);
        EXPECT_TRUE(BrixelTest::PumpUntil([&] { return answer.has_value(); }, 10s));
        return answer;
    }

    BrixelTest::TempDir dir_{"brixel-texture"};
    BrixelTest::TestPki pki_;
    LoopbackHttpPeer peer_;
};

TEST_F(HttpMgrTextureTest, APngAndAJpegBecomeTexturesNamedAfterTheirUrl) {
    struct Case {
        std::string path;
        int width;
        int height;
    };
    for (const Case& c : {Case{"/quad.png", 4, 2}, Case{"/halves.jpg", 16, 8}}) {
        auto texture = Download(Url(c.path), false);
        ASSERT_TRUE(texture.has_value() && *texture) << c.path;
        EXPECT_EQ((*texture)->name, Url(c.path));
        EXPECT_EQ((*texture)->Width(), c.width);
        EXPECT_EQ((*texture)->Height(), c.height);
    }
    auto png = Download(Url("/quad.png"), false);
    ASSERT_TRUE(png && *png);
    EXPECT_EQ((*png)->image.Pixel(3, 1), (std::array<std::uint8_t, 4>{0, 0, 255, 128}));
    EXPECT_TRUE(Log().Texts(Engine::LogType::Error).empty());
}

TEST_F(HttpMgrTextureTest, BytesThatAreNoPictureGiveNullAndOneErrorLine) {
    auto texture = Download(Url("/page.png"), true);
    ASSERT_TRUE(texture.has_value());
    EXPECT_EQ(*texture, nullptr);
    EXPECT_EQ(Log().Texts(Engine::LogType::Error),
              std::vector<std::string>{"[HttpMgr]cannot decode the picture of " + Url("/page.png") +
                                       ": not a PNG or JPEG picture (19 bytes)"});
    EXPECT_TRUE(HttpMgr::Instance()->textureCaches.empty());
}

TEST_F(HttpMgrTextureTest, AnHttpErrorGivesNullEvenWithAPictureAsItsBody) {
    auto texture = Download(Url("/missing.png"), true);
    ASSERT_TRUE(texture.has_value());
    EXPECT_EQ(*texture, nullptr);
    EXPECT_EQ(Log().Texts(Engine::LogType::Error),
              std::vector<std::string>{"[HttpMgr]HTTP error 404"});
}

TEST_F(HttpMgrTextureTest, AFailedTransferGivesNullWithItsCause) {
    Net::HttpClient::SetCaFile({});
    auto texture = Download(Url("/quad.png"), true);
    ASSERT_TRUE(texture.has_value());
    EXPECT_EQ(*texture, nullptr);
    const auto errors = Log().Texts(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("[HttpMgr]", 0), 0u);
    EXPECT_GT(errors[0].size(), std::string("[HttpMgr]").size());
    EXPECT_TRUE(peer_.Requests().empty()) << "refused before any request was read";
}

TEST_F(HttpMgrTextureTest, ACachedUrlAnswersAtOnceWithoutARequest) {
    auto first = Download(Url("/quad.png"), true);
    ASSERT_TRUE(first && *first);
    ASSERT_EQ(peer_.Requests().size(), 1u);

    Engine::Texture2DPtr again;
    bool answered = false;
    HttpMgr::Instance()->DownTexture(
        Url("/quad.png"),
        [&](Engine::Texture2DPtr texture) {
            again = std::move(texture);
            answered = true;
        },
        true);
    EXPECT_TRUE(answered) << "answered within the call";
    EXPECT_EQ(again, *first);
    EXPECT_EQ(peer_.Requests().size(), 1u);
}

TEST_F(HttpMgrTextureTest, ATextureDownloadedWithoutTheCacheFlagIsNotKept) {
    auto first = Download(Url("/halves.jpg"), false);
    ASSERT_TRUE(first && *first);
    EXPECT_TRUE(HttpMgr::Instance()->textureCaches.empty());
    auto second = Download(Url("/halves.jpg"), false);
    ASSERT_TRUE(second && *second);
    EXPECT_NE(*second, *first);
    EXPECT_EQ(peer_.Requests().size(), 2u);
}

}  // namespace
