// The login controller on a recorder in place of the socket: the request it builds and its
// answers to each kind of reply.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/app/AppFacade_Frame.h"
#include "core/app/AppGlobal.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "data/player/PlayerFixture.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "net/InfoCtrl.h"
#include "net/LoginCtrl.h"
#include "net/LoginLocalCache.h"
#include "net/account/UpdateUIData.h"
#include "net/WeakNetworkCtrl.h"
#include "net/protocol/S2C_reg_login.h"
#include "net/session/InfoModel.h"
#include "util/codec/EncryptConst.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::LoginCtrl;
using ProjectApp::LoginLocalCache;
using QuorelCore::Json;

// A device whose network facts a test chooses.
class DeviceChannel : public QuorelCore::BaseChannel {
  public:
    bool proxy = false;
    bool vpn = false;
    bool isProxy() override { return proxy; }
    bool isVPN() override { return vpn; }
    std::string hash() override { return "device-hash"; }
    void sendUID(std::string_view uid) override { calls.push_back("sendUID " + std::string(uid)); }
    void onProfileSignIn(std::string_view id) override {
        calls.push_back("onProfileSignIn " + std::string(id));
    }
    void setAdLimitConfig(std::string_view json) override {
        calls.push_back("setAdLimitConfig " + std::string(json));
    }
    void setIntstitlAdInterval(int32_t seconds) override {
        calls.push_back("setIntstitlAdInterval " + std::to_string(seconds));
    }
    void setAdConfig(std::string_view json) override {
        calls.push_back("setAdConfig " + std::string(json));
    }
    std::vector<std::string> calls;
};

std::shared_ptr<ProjectApp::Protocol::S2C_reg_login> Reply(const std::string& err,
                                                           const std::string& data) {
    const std::string text =
        R"({"type":"S2C_reg_login","err":")" + err + R"(","data":)" + data + "}";
    auto reply = std::make_shared<ProjectApp::Protocol::S2C_reg_login>(
        QuorelCore::SerializeUtil::ToObject<ProjectApp::Protocol::S2C_reg_login>(text));
    reply->SetJson(text);
    return reply;
}

constexpr const char* GoodData =
    R"({"uid":"u1","login_cnt":1,"login_days":1,"invite_code":"INV1","now":1766800000,)"
    R"("basic":{"gifts_switch":true},"conf_hash":"c1","conf":{"daily_free":2}})";

class LoginCtrlTest : public BrixelTest::PlayerFixture {
  protected:
    LoginCtrlTest() {
        QuorelCore::EncryptConst::SetAES_Key("TestKey123456789");
        QuorelCore::EncryptConst::SetAES_IVector("TestIV1234567890");
        auto device = std::make_unique<DeviceChannel>();
        channel = device.get();
        QuorelCore::Channel::Init(std::move(device));
        LoginLocalCache::CheckAppDir();
        LoginLocalCache::CacheOperationConfig = nullptr;
        infoModel->Init();
        info.Init();
        login.Init();
        auto* ctrl = QuorelCore::CtrlDispatcher::Instance();
        Hear(ctrl, CtrlMsg::Login_Succeed, "Login_Succeed");
        Hear(ctrl, CtrlMsg::Login_ReloginSucceed, "Login_ReloginSucceed");
        Hear(ctrl, CtrlMsg::UserConfiguration_Init, "UserConfiguration_Init");
        auto* ui = QuorelCore::UICtrlDispatcher::Instance();
        ui->AddListener(ProjectApp::UICtrlMsg::UpdateUI_ShowNeed,
                        QuorelCore::UICtrlDispatcher::ListenerType::FromFunction(
                            [this](const QuorelCore::Payload& p) {
                                heard.push_back("ShowNeed");
                                needUpdate = std::any_cast<ProjectApp::UpdateUIData>(p);
                            }));
        ui->AddListener(ProjectApp::UICtrlMsg::UpdateUI_ShowMust,
                        QuorelCore::UICtrlDispatcher::ListenerType::FromFunction(
                            [this](const QuorelCore::Payload&) { heard.push_back("ShowMust"); }));
        QuorelCore::AppDispatcher::Instance()->AddListener(
            QuorelCore::AppMsg::UI_ShowTipsUI,
            QuorelCore::AppDispatcher::ListenerType::FromFunction(
                [this](const QuorelCore::Payload& p) {
                    heard.push_back("Tip " + std::any_cast<std::string>(p));
                }));
    }
    ~LoginCtrlTest() override {
        login.Dispose();
        info.Dispose();
        QuorelCore::Channel::Dispose();
    }

    void Hear(QuorelCore::CtrlDispatcher* bus, uint32_t id, std::string name) {
        bus->AddListener(id,
                         QuorelCore::CtrlDispatcher::ListenerType::FromFunction(
                             [this, name](const QuorelCore::Payload&) { heard.push_back(name); }));
    }
    // The request as it goes out.
    Json SentRequest() {
        SetLoggedIn(true);
        login.SendNetLoginReq();
        const auto requests = SentOf("C2S_reg_login");
        return requests.empty() ? Json() : requests.back()["data"];
    }
    void Answer(const std::shared_ptr<ProjectApp::Protocol::S2C_reg_login>& reply) {
        login.SendNetLoginReq();
        login.OnLoginResp(*reply);
    }

    DeviceChannel* channel = nullptr;
    ProjectApp::InfoCtrl info;
    LoginCtrl login;
    std::vector<std::string> heard;
    std::optional<ProjectApp::UpdateUIData> needUpdate;
};

TEST_F(LoginCtrlTest, AServerImposedWaitIsRoundedUpWithinBounds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double mustDelay;
        int32_t seconds;
    } cases[] = {{2.2, 3}, {3.0, 3},  {0.5, 1},     {0, 1},         {-7, 1},      {nan, 1},
                 {inf, 1}, {-inf, 1}, {3600, 3600}, {3600.5, 3600}, {1e12, 3600}, {2.00000001, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(LoginCtrl::MustDelaySeconds(c.mustDelay), c.seconds) << c.mustDelay;
    }
}

TEST_F(LoginCtrlTest, TheNetworkKindsAreListedProxyFirstAndNeitherIsAnEmptyList) {
    const struct {
        bool proxy;
        bool vpn;
        Json list;
    } cases[] = {{false, false, Json::array()},
                 {true, false, Json::array({"Proxy"})},
                 {false, true, Json::array({"VPN"})},
                 {true, true, Json::array({"Proxy", "VPN"})}};
    for (const auto& c : cases) {
        channel->proxy = c.proxy;
        channel->vpn = c.vpn;
        EXPECT_EQ(SentRequest()["network_config"], c.list);
    }
}

TEST_F(LoginCtrlTest, TheRequestCarriesTheStoredUidAndTheDeviceFacts) {
    LoginLocalCache::SetLocalUid("first-uid");
    LoginLocalCache::SetLocalUid("second-uid");
    const Json request = SentRequest();
    EXPECT_EQ(request["crypt_info"]["uid"], "first-uid");
    EXPECT_EQ(request["crypt_info"]["hash"], "device-hash");
    EXPECT_EQ(request["crypt_info"]["aid"], channel->aid());
    EXPECT_EQ(request["relogin"], false);
    EXPECT_EQ(request["game_settings"], true);
    EXPECT_EQ(request["info"]["sdk_int"], channel->sdk_int());
    EXPECT_EQ(request["info"]["network"], channel->network());
    EXPECT_EQ(request["d"], channel->debug());
    EXPECT_EQ(QuorelCore::WSNetMgr::Instance()->State(), QuorelCore::WSNetState::Logining);
    EXPECT_TRUE(Log().Has("[LoginLocalData]SetLocalUid:***"));
    EXPECT_FALSE(Log().HasContaining("first-uid"));
}

TEST_F(LoginCtrlTest, AStoredUidThatDoesNotReadLogsInAsANewDevice) {
    QuorelCore::PrefsUtil::WriteString(QuorelCore::PrefsKeys::LoginCtrl_localUid, "%%not base64");
    const Json request = SentRequest();
    ASSERT_TRUE(request.is_object());
    EXPECT_TRUE(request["crypt_info"]["uid"].is_null());
    EXPECT_TRUE(Log().HasContaining("[LoginLocalData]GetLocalUid Fail"));
}

TEST_F(LoginCtrlTest, TheFirstSuccessAnnouncesTheLoginAndASecondIsARelogin) {
    Answer(Reply("", GoodData));
    EXPECT_EQ(heard, (std::vector<std::string>{"UserConfiguration_Init", "Login_Succeed"}));
    EXPECT_TRUE(QuorelCore::AppGlobal::m_isLoginSucceed);
    EXPECT_EQ(QuorelCore::WSNetMgr::Instance()->State(), QuorelCore::WSNetState::LoginSuccess);
    EXPECT_EQ(loginModel->loginData->uid, "u1");
    EXPECT_TRUE(loginModel->isNewUser);
    EXPECT_EQ(LoginLocalCache::GetLocalUid(), "u1");
    ASSERT_NE(infoModel->infoData->basic, nullptr);
    EXPECT_TRUE(infoModel->infoData->basic->gifts_switch);
    heard.clear();
    EXPECT_EQ(SentRequest()["relogin"], true);
    login.OnLoginResp(*Reply("", GoodData));
    EXPECT_EQ(heard, (std::vector<std::string>{"UserConfiguration_Init", "Login_ReloginSucceed"}));
    EXPECT_EQ(login.loginTimes, 2);
}

TEST_F(LoginCtrlTest, AReplyWithoutConfTakesTheCachedOneAndWithoutAnyIsRefused) {
    // Nothing cached: a reply without conf cannot configure the game.
    Answer(Reply("", R"({"uid":"u1","login_cnt":1,"login_days":1})"));
    EXPECT_EQ(heard, (std::vector<std::string>{"Tip Login server error!"}));
    EXPECT_TRUE(Log().Has("[LoginCtrl]Login Resp Error: NO CONF"));
    heard.clear();
    Answer(Reply("", GoodData));
    ASSERT_EQ(heard.back(), "Login_Succeed");
    // The next request names the cached hash; a reply without conf gets the cached record.
    EXPECT_EQ(SentRequest()["conf_hash"], "c1");
    login.OnLoginResp(*Reply("", R"({"uid":"u1","login_cnt":2,"login_days":1})"));
    EXPECT_EQ(heard.back(), "Login_ReloginSucceed");
    ASSERT_NE(loginModel->loginData->conf, nullptr);
    EXPECT_EQ(loginModel->loginData->conf->daily_free, 2);
}

TEST_F(LoginCtrlTest, ASuccessWithoutUidIsAnErrorReply) {
    for (const char* data : {R"({"login_cnt":1})", R"({"uid":"","conf":{}})", "null"}) {
        heard.clear();
        Answer(Reply("", data));
        EXPECT_EQ(heard, (std::vector<std::string>{"Tip Login server error!"})) << data;
        EXPECT_EQ(QuorelCore::WSNetMgr::Instance()->State(), QuorelCore::WSNetState::Logining)
            << data;
    }
    EXPECT_TRUE(Log().Has("[LoginCtrl]Login Resp Error: NO UID"));
    EXPECT_EQ(login.loginTimes, 0);
}

TEST_F(LoginCtrlTest, AnOptionalUpdateIsOfferedOnTheFirstLoginOnlyAndAForcedOneAlways) {
    const std::string offer = std::string(GoodData).insert(1, R"("update":{"must":false},)");
    const std::string forced = std::string(GoodData).insert(1, R"("update":{"must":true},)");
    Answer(Reply("", offer));
    EXPECT_EQ(heard, std::vector<std::string>{"ShowNeed"});
    ASSERT_TRUE(needUpdate);
    needUpdate->cancelFunc();
    EXPECT_EQ(heard.back(), "Login_Succeed");
    heard.clear();
    Answer(Reply("", offer));
    EXPECT_EQ(heard, (std::vector<std::string>{"UserConfiguration_Init", "Login_ReloginSucceed"}));
    heard.clear();
    Answer(Reply("", forced));
    EXPECT_EQ(heard, std::vector<std::string>{"ShowMust"});
    heard.clear();
    Answer(Reply("MUST UPDATE", R"({"update":{"must":true}})"));
    EXPECT_EQ(heard, std::vector<std::string>{"ShowMust"});
    heard.clear();
    Answer(Reply("MUST UPDATE", "null"));
    EXPECT_TRUE(heard.empty());
}

TEST_F(LoginCtrlTest, TheUidAndTheAdvertSettingsOfTheReplyGoToTheNativeSide) {
    Answer(Reply("", R"({"uid":"u7","invite_code":"CODE7","conf_hash":"c2","conf":{)"
                     R"("ads":{"banner":"b1"},)"
                     R"("client":{"interstitial_time_interval":45,"ad_limit":{"video":20}}}})"));
    EXPECT_EQ(channel->calls,
              (std::vector<std::string>{
                  "sendUID u7", "onProfileSignIn CODE7", R"(setAdLimitConfig {"video":20})",
                  "setIntstitlAdInterval 45", R"(setAdConfig {"banner":"b1"})"}));
    channel->calls.clear();
    // Without advert settings only the uid and the code go.
    login.OnLoginResp(*Reply("", R"({"uid":"u7","invite_code":"CODE7","conf":{"ads":null}})"));
    EXPECT_EQ(channel->calls, (std::vector<std::string>{"sendUID u7", "onProfileSignIn CODE7"}));
}

}  // namespace

namespace {

// The login's weak-network steps: a weak build keeps the reply on the device and can later log
// in from it with nothing sent; any other build sends and announces nothing for such a login.
class LoginWeakNetworkTest : public LoginCtrlTest {
  protected:
    LoginWeakNetworkTest() {
        weak.Init();
        Hear(QuorelCore::CtrlDispatcher::Instance(), CtrlMsg::WeakNetwork_LoginSucceed,
             "WeakNetwork_LoginSucceed");
    }
    ~LoginWeakNetworkTest() override {
        weak.Dispose();
        QuorelCore::AppFacade_Frame::IsWeakNetwork = false;
    }
    ProjectApp::WeakNetworkCtrl weak;
};

TEST_F(LoginWeakNetworkTest, AWeakBuildLogsInFromTheKeptReplyWithNothingSent) {
    QuorelCore::AppFacade_Frame::IsWeakNetwork = true;
    Answer(Reply("", GoodData));
    ASSERT_EQ(heard, (std::vector<std::string>{"UserConfiguration_Init", "Login_Succeed"}));
    heard.clear();
    const std::size_t sent = SentOf("C2S_reg_login").size();
    login.SendOfflineLoginReq();
    EXPECT_EQ(SentOf("C2S_reg_login").size(), sent);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"UserConfiguration_Init", "WeakNetwork_LoginSucceed"}));
    EXPECT_TRUE(Log().Has("[LoginCtrl]WeakNetworkLogin"));
    EXPECT_TRUE(Log().Has("[WeakNetworkCtrl]IsInWeakNetworkMode: True"));
}

TEST_F(LoginWeakNetworkTest, OutsideWeakBuildsAnOfflineLoginDoesNothing) {
    Answer(Reply("", GoodData));
    heard.clear();
    const std::size_t sent = SentOf("C2S_reg_login").size();
    login.SendOfflineLoginReq();
    EXPECT_EQ(SentOf("C2S_reg_login").size(), sent);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(Log().Has("[WeakNetworkCtrl]IsInWeakNetworkMode: False"));
    EXPECT_FALSE(Log().Has("[LoginCtrl]WeakNetworkLogin"));
}

}  // namespace
