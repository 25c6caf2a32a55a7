// The game configuration downloaded over HTTPS on cleartext server addresses: two tries, then
// the login completes with the held set and one background fetch follows 10 s later.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "core/app/AppConst.h"
#include "core/app/Settings.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "core/timer/Action.h"
#include "core/timer/TimerMgr.h"
#include "data/config/PathConst.h"
#include "net/LoginLocalCache.h"
#include "net/LoginObsoleteConfig.h"
#include "support/LoopbackHttpPeer.h"
#include "support/MainThreadPump.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"
#include "util/codec/EncryptConst.h"
#include "util/json/JsonEncryptUtil.h"
#include "util/json/SerializeUtil.h"

namespace {

using namespace std::chrono_literals;
using BrixelTest::LoopbackHttpPeer;
using ProjectApp::LoginObsoleteConfig;
using QuorelCore::AppConst;
using QuorelCore::PathConst;

int completions = 0;
void Complete() {
    ++completions;
}

class LoginObsoleteConfigTest : public BrixelTest::EngineSingletonFixture {
  protected:
    LoginObsoleteConfigTest() {
        QuorelCore::EncryptConst::SetAES_Key("TestKey123456789");
        QuorelCore::EncryptConst::SetAES_IVector("TestIV1234567890");
        QuorelCore::TimerMgr::Instance()->Init();
        pki_ = BrixelTest::TestCertificates::Make({"localhost"}, {});
        BrixelTest::TestCertificates::WriteFile((dir_.Path() / "ca.pem").string(), pki_.caPem);
        BrixelTest::TestCertificates::WriteFile((dir_.Path() / "Settings.json").string(),
                                                R"({"WebSocketCAFile": "ca.pem"})");
        ProjectApp::Settings::Load(dir_.Path() / "Settings.json");
        peer_ = std::make_unique<LoopbackHttpPeer>(
            [this](const LoopbackHttpPeer::Request&) {
                if (failures_ > 0) {
                    --failures_;
                    return LoopbackHttpPeer::Response{500, "down"};
                }
                return LoopbackHttpPeer::Response{200, body_};
            },
            true, pki_.serverCertPem, pki_.serverKeyPem);
        ProjectApp::LoginLocalCache::CheckAppDir();
        AppConst::ConfigInternalVersion = "20210531173544";
        AppConst::ConfigHash.clear();
        AppConst::ConfigServerVersion.clear();
        LoginObsoleteConfig::sendConfigUrlTimes = 0;
        LoginObsoleteConfig::configCurrUrl.reset();
        completions = 0;
        body_ = QuorelCore::JsonEncryptUtil::EncryptString("", R"({"Item":[{"id":7}]})", "");
    }
    ~LoginObsoleteConfigTest() override {
        peer_.reset();
        ProjectApp::Settings::Reset();
        AppConst::ConfigHash.clear();
        AppConst::ConfigServerVersion.clear();
    }

    std::string Url(const std::string& name) const {
        return peer_->Url("localhost", "/config/" + name + ".json");
    }
    void Update(const std::string& url) {
        LoginObsoleteConfig::UpdateGameConfigFromUrl(&url, QuorelCore::Action::Of<&Complete>());
    }
    bool AwaitCompletion() {
        return BrixelTest::PumpUntil([] { return completions > 0; }, 15s);
    }
    static std::string Stored(const std::string& name) {
        return PathConst::ObsoleteConfigDir() + name + ".bytes";
    }
    static QuorelCore::Json ParserRead(const std::string& name) {
        std::ifstream file(Stored(name), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
        return QuorelCore::JsonEncryptUtil::ReadFormText<QuorelCore::Json>(Stored(name), text,
                                                                           AppConst::ConfigHash)
            .value();
    }

    BrixelTest::TempDir dir_{"brixel-obsolete"};
    BrixelTest::TestPki pki_;
    std::unique_ptr<LoopbackHttpPeer> peer_;
    std::atomic<int> failures_{0};
    std::string body_;
};

TEST_F(LoginObsoleteConfigTest, ASetNotHeldIsDownloadedStoredAndReadable) {
    Update(Url("set1"));
    ASSERT_TRUE(AwaitCompletion());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(peer_->Requests().size(), 1u);
    EXPECT_EQ(AppConst::ConfigServerVersion, "set1");
    EXPECT_EQ(AppConst::ConfigHash, "set1");
    EXPECT_EQ(ParserRead("set1")["Item"][0]["id"], 7);
    EXPECT_EQ(QuorelCore::PrefsUtil::ReadString(QuorelCore::PrefsKeys::LoginCtrl_configLocalUrl),
              Url("set1"));
    EXPECT_TRUE(LoginObsoleteConfig::IsExistObsoleteConfig());
    EXPECT_TRUE(LoginObsoleteConfig::IsCanReadObsoleteConfig());
    EXPECT_TRUE(Log().Has("[LoginObsoleteConfig]Update Config Succeed"));

    // Held now: the next login completes at once without a download.
    completions = 0;
    Update(Url("set1"));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(peer_->Requests().size(), 1u);
}

TEST_F(LoginObsoleteConfigTest, AFirstFailedTryIsFollowedByASecondThatStores) {
    failures_ = 1;
    Update(Url("set2"));
    ASSERT_TRUE(AwaitCompletion());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(peer_->Requests().size(), 2u);
    EXPECT_EQ(LoginObsoleteConfig::sendConfigUrlTimes, 2);
    EXPECT_TRUE(std::filesystem::exists(Stored("set2")));
}

TEST_F(LoginObsoleteConfigTest, TwoFailedTriesCompleteAtOnceAndFetchOnceMoreTenSecondsLater) {
    ASSERT_TRUE(ProjectApp::LoginObsoleteConfig::SaveObsoleteConfig(Url("held"), body_));
    failures_ = 2;
    Update(Url("set3"));
    ASSERT_TRUE(AwaitCompletion());
    EXPECT_EQ(peer_->Requests().size(), 2u);
    EXPECT_TRUE(Log().Has("[LoginObsoleteConfig]Update Config Failed"));
    // The login completes with the held set, which the parser keeps reading.
    EXPECT_EQ(AppConst::ConfigServerVersion, "held");
    EXPECT_FALSE(std::filesystem::exists(Stored("set3")));
    RunFor(9.9);
    BrixelTest::PumpFor(200ms);
    EXPECT_EQ(peer_->Requests().size(), 2u);
    RunFor(0.2);
    ASSERT_TRUE(BrixelTest::PumpUntil([] { return std::filesystem::exists(Stored("set3")); }, 15s));
    EXPECT_EQ(peer_->Requests().size(), 3u);
    EXPECT_TRUE(Log().Has("[LoginObsoleteConfig]Save Update Config Succeed"));
    EXPECT_EQ(completions, 1);
}

TEST_F(LoginObsoleteConfigTest, TheBuiltInSetsNameCompletesWithoutADownload) {
    Update(Url("20210531173544"));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(AppConst::ConfigServerVersion, "20210531173544");
    BrixelTest::PumpFor(100ms);
    EXPECT_TRUE(peer_->Requests().empty());
}

TEST_F(LoginObsoleteConfigTest, RefusedAddressesCompleteWithTheHeldSetAndFetchNothing) {
    ASSERT_TRUE(ProjectApp::LoginObsoleteConfig::SaveObsoleteConfig(Url("held"), body_));
    const std::string port = std::to_string(peer_->Port());
    for (const std::string& url : {"http://localhost:" + port + "/config/set4.json",
                                   "https://localhost:" + port + "/config/..",
                                   "https://localhost:" + port + "/config/a%20b.json"}) {
        completions = 0;
        Update(url);
        EXPECT_EQ(completions, 1) << url;
        EXPECT_EQ(AppConst::ConfigServerVersion, "held") << url;
    }
    BrixelTest::PumpFor(100ms);
    EXPECT_TRUE(peer_->Requests().empty());
}

TEST_F(LoginObsoleteConfigTest, ABodyThatDoesNotReadIsNotStoredAndTheHeldSetStays) {
    ASSERT_TRUE(ProjectApp::LoginObsoleteConfig::SaveObsoleteConfig(Url("held"), body_));
    for (const std::string& bad :
         {std::string("plain text"), QuorelCore::JsonEncryptUtil::EncryptString("", "not json", ""),
          QuorelCore::JsonEncryptUtil::EncryptString("", "[1]", "")}) {
        body_ = bad;
        completions = 0;
        LoginObsoleteConfig::sendConfigUrlTimes = 0;
        Update(Url("set5"));
        ASSERT_TRUE(AwaitCompletion());
        EXPECT_FALSE(std::filesystem::exists(Stored("set5")));
        EXPECT_TRUE(std::filesystem::exists(Stored("held")));
        EXPECT_EQ(AppConst::ConfigServerVersion, "held");
    }
}

TEST_F(LoginObsoleteConfigTest, TheNameIsTheLastSegmentWithoutJson) {
    EXPECT_EQ(LoginObsoleteConfig::SetName("https://h/config/20210531173544.json"),
              "20210531173544");
    EXPECT_EQ(LoginObsoleteConfig::SetName("https://h/a.json/b.json.json"), "b");
    EXPECT_EQ(LoginObsoleteConfig::SetName("https://h/plain"), "plain");
    EXPECT_EQ(LoginObsoleteConfig::SetName("https://h/"), "");
}

}  // namespace
