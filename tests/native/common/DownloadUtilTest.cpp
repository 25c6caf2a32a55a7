/*
 * Checks how DownloadUtil fetches pictures, shares running downloads, caches results and turns
 * addresses away, using real HTTP traffic on loopback. A test asks for a picture, then pumps the
 * main thread through Settle until the peer has seen the request and the list of running downloads
 * is empty. The number of requests a peer recorded tells a cached or shared answer from a new
 * fetch. Callbacks write into local Answers objects, so each download has to be settled before
 * those go out of scope.
 */
#include "native/common/DownloadUtil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "native/common/CommonGlobal.h"
#include "net/HttpClient.h"
#include "support/EngineFixture.h"
#include "support/LoopbackHttpPeer.h"
#include "support/MainThreadPump.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"
#include "support/TestImages.h"
#include "toolkit/Loader.h"

namespace {

using namespace std::chrono_literals;
using BrixelTest::LoopbackHttpPeer;
using ProjectApp::DownloadUtil;

// Pictures served over HTTPS on loopback by a peer verified against its own CA, beside a plain
// HTTP peer for the addresses that are not https.
class DownloadUtilTest : public BrixelTest::EngineFixture {
  protected:
    // The CA file has to be in place before the first request, otherwise the peer's certificate
    // cannot be verified. The handler captures this and uses plain_, which is built after peer_;
    // that works because no request is made during construction.
    DownloadUtilTest()
        : pki_(BrixelTest::TestCertificates::Make({"localhost"}, {})),
          peer_([this](const LoopbackHttpPeer::Request& request) { return Answer(request); }, true,
                pki_.serverCertPem, pki_.serverKeyPem),
          plain_([](const LoopbackHttpPeer::Request&) {
              return LoopbackHttpPeer::Response{200, BrixelTest::ReadTestImage("quad.png")};
          }) {
        const std::string ca = (dir_.Path() / "ca.pem").string();
        BrixelTest::TestCertificates::WriteFile(ca, pki_.caPem);
        Net::HttpClient::SetCaFile(ca);
    }
    // The CA setting is static, so it is put back for the tests that follow.
    ~DownloadUtilTest() override { Net::HttpClient::SetCaFile({}); }

    LoopbackHttpPeer::Response Answer(const LoopbackHttpPeer::Request& request) const {
        // Matching by prefix lets /quad.png?v=2 return the same picture under a different address.
        if (request.target.starts_with("/quad.png")) {
            return {200, BrixelTest::ReadTestImage("quad.png"), 200};
        }
        if (request.target == "/page.png") {
            return {200, "<html>a page</html>"};
        }
        if (request.target == "/huge.png") {
            // One byte above the limit, the smallest body that has to be rejected.
            return {200, std::string(DownloadUtil::MaxBodyBytes + 1, 'z')};
        }
        if (request.target == "/moved.png") {
            // The target would serve a good picture, so a followed redirect would show up as a
            // request at the plain peer.
            return {302, "", 0, plain_.Url("127.0.0.1", "/quad.png")};
        }
        return {404, "missing"};
    }

    // The certificate is made for localhost, so the address has to use that name and not
    // 127.0.0.1.
    std::string Url(const std::string& path) const { return peer_.Url("localhost", path); }

    // Counts the answers of one request; `picture` keeps the last one.
    struct Answers {
        // Separates no answer at all from an answer that brought a null picture.
        int count = 0;
        DownloadUtil::Picture picture;
    };
    DownloadUtil::PictureCallback Into(Answers& answers) {
        return [&answers](const DownloadUtil::Picture& picture) {
            ++answers.count;
            answers.picture = picture;
        };
    }
    // Pumps until the peer has answered `requests` requests and the main thread took them in.
    void Settle(const LoopbackHttpPeer& peer, std::size_t requests) {
        // The count is a running total since the fixture was built, not the number of new
        // requests. Both conditions are needed: the peer may have recorded a request whose result
        // the main thread has not yet handled.
        EXPECT_TRUE(BrixelTest::PumpUntil(
            [&] {
                return peer.Requests().size() >= requests &&
                       DownloadUtil::Instance()->downLoadingDic.empty();
            },
            10s));
    }

    BrixelTest::TempDir dir_{"brixel-download"};
    // Declared before peer_, whose constructor reads the certificate and key from it.
    BrixelTest::TestPki pki_;
    LoopbackHttpPeer peer_;
    LoopbackHttpPeer plain_;
};

TEST_F(DownloadUtilTest, RequestsForOneAddressShareOneDownloadAndOnePicture) {
    DownloadUtil* download = DownloadUtil::Instance();
    Answers first;
    Answers second;
    download->DownloadImage(Url("/quad.png"), Into(first), true);
    download->DownloadImage(Url("/quad.png"), Into(second), true);
    // Nothing has been pumped yet, so both callbacks are waiting under the one address.
    EXPECT_EQ(2u, download->downLoadingDic.at(Url("/quad.png")).size());
    Settle(peer_, 1);
    EXPECT_EQ(1u, peer_.Requests().size());
    ASSERT_EQ(1, first.count);
    ASSERT_EQ(1, second.count);
    ASSERT_NE(nullptr, first.picture);
    EXPECT_EQ(first.picture, second.picture);
    EXPECT_EQ(Url("/quad.png"), first.picture->name);
    EXPECT_EQ(4, first.picture->Width());
    EXPECT_EQ(2, first.picture->Height());
    EXPECT_TRUE(download->downLoadingDic.empty());
}

TEST_F(DownloadUtilTest, ACachedAddressAnswersBeforeTheCallReturnsAndAnUncachedOneFetchesAgain) {
    DownloadUtil* download = DownloadUtil::Instance();
    Answers fetched;
    download->DownloadImage(Url("/quad.png"), Into(fetched), true);
    Settle(peer_, 1);
    Answers cached;
    // The flag only decides whether a result is stored; an entry stored earlier is used even when
    // it is false. No pump is needed before the count is checked.
    download->DownloadImage(Url("/quad.png"), Into(cached), false);
    EXPECT_EQ(1, cached.count);
    EXPECT_EQ(fetched.picture, cached.picture);

    Answers once;
    // The query makes this a separate cache key, and with false the result is not kept. The next
    // request for it therefore has no answer on return and causes a third fetch.
    download->DownloadImage(Url("/quad.png?v=2"), Into(once), false);
    Settle(peer_, 2);
    Answers again;
    download->DownloadImage(Url("/quad.png?v=2"), Into(again), false);
    EXPECT_EQ(0, again.count);
    Settle(peer_, 3);
    EXPECT_EQ(1, again.count);
    EXPECT_EQ(1u, download->cacheDic.size());
}

TEST_F(DownloadUtilTest, AFailedDownloadCallsNothingAndALaterRequestTriesAgain) {
    DownloadUtil* download = DownloadUtil::Instance();
    // Four different causes: an error status, a body that is no image, a body over the size limit,
    // and a redirect.
    for (const char* path : {"/missing.png", "/page.png", "/huge.png", "/moved.png"}) {
        Log().Clear();
        const std::size_t before = peer_.Requests().size();
        Answers failed;
        download->DownloadImage(Url(path), Into(failed), true);
        Settle(peer_, before + 1);
        EXPECT_EQ(0, failed.count) << path;
        EXPECT_TRUE(Log().HasContaining("[HttpMgr] DownloadSprite() image download failed"))
            << path;
        EXPECT_TRUE(download->cacheDic.empty()) << path;
        // Asking again must reach the peer, which shows that the failure neither stayed in the
        // list of running downloads nor was cached.
        download->DownloadImage(Url(path), Into(failed), true);
        Settle(peer_, before + 2);
        EXPECT_EQ(before + 2, peer_.Requests().size()) << path;
    }
    EXPECT_TRUE(plain_.Requests().empty());
}

TEST_F(DownloadUtilTest, OnlyHttpsOrLoopbackHttpAddressesAreFetched) {
    // Covers plain HTTP to a remote host, other schemes even on loopback, a local file, an empty
    // text and a scheme without a host.
    for (const char* url : {"http://example.com/a.png", "ftp://127.0.0.1/a.png",
                            "file:///etc/passwd", "", "https://", "javascript:alert(1)"}) {
        EXPECT_FALSE(DownloadUtil::IsAllowedAddress(url)) << url;
        Log().Clear();
        Answers refused;
        DownloadUtil::Instance()->DownloadImage(url, Into(refused), true);
        EXPECT_TRUE(Log().HasContaining("refused the image address")) << url;
        // The refusal comes before the address is registered, so no entry is left for later
        // requests to join.
        EXPECT_TRUE(DownloadUtil::Instance()->downLoadingDic.empty()) << url;
    }
    EXPECT_TRUE(DownloadUtil::IsAllowedAddress("https://cdn.example.com/a.png"));
    Answers local;
    DownloadUtil::Instance()->DownloadImage(plain_.Url("127.0.0.1", "/quad.png"), Into(local),
                                            true);
    Settle(plain_, 1);
    EXPECT_EQ(1, local.count);
}

TEST_F(DownloadUtilTest, APlayerHeadArrivesInItsLoaderUnlessTheLoaderWasDisposed) {
    ProjectApp::CommonGlobal* common = ProjectApp::CommonGlobal::Instance();
    Toolkit::Loader shown;
    common->GetPlayerHead(&shown, Url("/quad.png"));
    auto gone = std::make_unique<Toolkit::Loader>();
    common->GetPlayerHead(gone.get(), Url("/quad.png"));
    // Destroyed while its download is still running; the answer must skip this loader and still
    // reach the other one.
    gone.reset();
    Settle(peer_, 1);
    ASSERT_NE(nullptr, shown.Texture());
    EXPECT_EQ(Url("/quad.png"), shown.TextureName());
    // The loader holds the same texture object as the cache, so heads are requested with caching
    // on.
    EXPECT_EQ(shown.Texture(), DownloadUtil::Instance()->cacheDic.at(Url("/quad.png")));
}

}  // namespace
