/*
 * Checks what the facade carries between the game and the host apart from adverts: sharing,
 * copying, toasts, feedback, the install channel, the referrer, and sign-in and purchase results.
 * Outgoing calls are read from the simulated host's record, and incoming ones are sent with
 * FromHost. The fixture replaces two static hooks, the server send function and the statistics
 * state function, with recorders. It also listens to each id in ChannelMsg, so a test can see in
 * order what was reposted to the game.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/app/App.h"
#include "core/bus/ChannelDispatcher.h"
#include "core/msg/ChannelMsg.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "host/Clipboard.h"
#include "native/AdvertFixture.h"
#include "native/AdvertSeams.h"
#include "native/FirebaseUserInfo.h"
#include "native/PurchaseData.h"
#include "net/protocol/Conf.h"
#include "net/protocol/RequestSender.h"
#include "net/protocol/S2C_reg_login_data.h"
#include "support/RecordingChannel.h"
#include "util/json/SerializeUtil.h"

namespace {

using Host::AndroidHost;
using ProjectApp::AdvertSeams;
using ProjectApp::ChannelMsg;
using QuorelCore::Payload;

// The requests the facade hands to the server channel, as "type json".
std::vector<std::string>& SentRequests() {
    // RecordSend is a free function with no fixture to write to, so the list is static. The
    // fixture's destructor empties it for the next test.
    static std::vector<std::string> sent;
    return sent;
}

// Writes the JSON at once and stores it after the type and one space, as in "C2S_adwords {...}".
// The referrer test relies on that form to cut the type off again.
bool RecordSend(std::string_view type, const QuorelCore::RequestSender::WriteJson& writeJson) {
    SentRequests().push_back(std::string(type) + " " + writeJson());
    return true;
}

class AdvertRelaysTest : public BrixelTest::AdvertFixture {
  protected:
    // Both hooks are static, so the earlier values are kept for the destructor to put back.
    AdvertRelaysTest() {
        savedSend = QuorelCore::RequestSender::SendWritten;
        QuorelCore::RequestSender::SendWritten = &RecordSend;
        savedState = AdvertSeams::statisticState;
        AdvertSeams::statisticState = [this](std::string_view key, std::string_view value) {
            states.push_back(std::string(key) + "=" + std::string(value));
        };
        // One listener is added for each id, and each captures its own copy of the id because the
        // payload does not carry it. The payload is copied into the list, so it can still be read
        // after the dispatch has ended.
        for (const QuorelCore::MsgField& field : ChannelMsg::Fields) {
            const uint32_t id = field.id;
            QuorelCore::ChannelDispatcher::Instance()->AddListener(
                id, QuorelCore::Listener<Payload>::FromFunction(
                        [this, id](const Payload& p) { relayed.emplace_back(id, p); }));
        }
    }
    // The statistics recorder holds a pointer to this fixture, so it must not stay installed after
    // the fixture is gone.
    ~AdvertRelaysTest() override {
        QuorelCore::RequestSender::SendWritten = savedSend;
        AdvertSeams::statisticState = savedState;
        SentRequests().clear();
    }

    // Replaces the whole login answer. The two links are the ones that sharing puts before the
    // code, and OWN42 is the player's own invite code.
    void LogIn(std::string_view whatsapp, std::string_view more) {
        auto data = std::make_shared<ProjectApp::Protocol::S2C_reg_login_data>();
        data->conf = std::make_shared<ProjectApp::Protocol::Conf>();
        data->conf->share_links = std::make_shared<ProjectApp::Protocol::ShareLinks>();
        data->conf->share_links->whatsapp = std::string(whatsapp);
        data->conf->share_links->more = std::string(more);
        data->invite_code = "OWN42";
        loginModel->loginData = data;
    }
    // Gives an empty value unless exactly one share was recorded, so a test that shares twice has
    // to clear the calls in between.
    static QuorelCore::Json SharedRecord() {
        const std::vector<std::string> shares = ArgsOf("share");
        return shares.size() == 1 ? QuorelCore::SerializeUtil::Parse(shares[0])
                                  : QuorelCore::Json();
    }
    // A host answer arrives on a later frame, so the frames are run here and callers can check the
    // result straight away.
    void FromHost(std::string_view method, const std::string& text) {
        AndroidHost::SendCallback(method, text);
        RunFrames(3);
    }

    QuorelCore::RequestSender::SendFunction savedSend = nullptr;
    std::function<void(std::string_view, std::string_view)> savedState;
    std::vector<std::string> states;
    std::vector<std::pair<uint32_t, Payload>> relayed;
};

// Each field is the text, then its link, then the code: the whatsapp field ends in "Cash!w/ABC"
// and the more field in "Cash!m/ABC". The flag selects between the Cash and the Coins wording.
TEST_F(AdvertRelaysTest, ShareFillsTheTemplateAndFollowsItWithTheLinkAndTheCode) {
    LogIn("w/", "m/");
    const std::string white =
        "The Best Mobile Game. Free Cash Rewards, just on vanto! Then Download and Input My "
        "Referral Code: ABC to Win Cash!";
    const std::string black =
        "The Best Mobile Game. Free Cash Rewards, just on vanto! Then Download and Input My "
        "Referral Code: ABC to Win Coins!";
    Ads().Share("ABC", true);
    const QuorelCore::Json shared = SharedRecord();
    EXPECT_EQ(white + "w/ABC", shared.value("whatsapp", ""));
    EXPECT_EQ(white + "m/ABC", shared.value("more", ""));
    // The two fields in this order, compact.
    EXPECT_EQ(0u, ArgsOf("share")[0].find("{\"whatsapp\":"));
    AndroidHost::ClearCalls();
    Ads().Share("ABC", false);
    EXPECT_EQ(black + "w/ABC", SharedRecord().value("whatsapp", ""));
    EXPECT_EQ(std::vector<std::string>{"share"}, ArgsOf("onEvent"));
}

// Before a login there are no links, so the code follows the text directly, as in "Cash!ABC".
TEST_F(AdvertRelaysTest, WithoutShareLinksTheBareTextIsSharedAndTheTrialUsesTheOwnCode) {
    Ads().Share("ABC", true);
    EXPECT_EQ(
        "The Best Mobile Game. Free Cash Rewards, just on vanto! Then Download and Input My "
        "Referral Code: ABC to Win Cash!ABC",
        SharedRecord().value("whatsapp", ""));
    AndroidHost::ClearCalls();
    LogIn("w/", "m/");
    // A new player's ordinary share is reported as new_user_share, but the trial share keeps its
    // own event name without the prefix.
    loginModel->isNewUser = true;
    // Takes no code as an argument; the shared text uses OWN42 from the login answer.
    Ads().PayPalTrialShare();
    EXPECT_EQ(
        "Come help me get a $1 paypel card. Free Cash Rewards, just on vanto! Then Download and "
        "Input My Referral Code: OWN42 to Win Cash!m/OWN42",
        SharedRecord().value("more", ""));
    EXPECT_EQ(std::vector<std::string>{"paypaltrial_share"}, ArgsOf("onEvent"));
    AndroidHost::ClearCalls();
    Ads().Share("ABC", true);
    EXPECT_EQ(std::vector<std::string>{"new_user_share"}, ArgsOf("onEvent"));
}

TEST_F(AdvertRelaysTest, CopyToastAndContactReachTheHostOnlyTheAndroidBridgeSendsMail) {
    Ads().MMCopy("INVITE-77");
    EXPECT_EQ("INVITE-77", Host::Clipboard::GetText());
    QuorelCore::App::ShowPlatformTipsUI("No more times Today!");
    EXPECT_EQ(std::vector<std::string>{"No more times Today!"}, ArgsOf("toast"));
    Ads().MMContactUs("E42", "help@example.com");
    EXPECT_EQ(std::vector<std::string>{"help@example.com"}, ArgsOf("feedback"));
    EXPECT_TRUE(Log().HasContaining("E42"));

    std::vector<std::string> sent;
    // From here the active channel is a recorder in place of the Android bridge, so the contact
    // request leaves no call on the host. The next fixture's constructor installs the bridge
    // again.
    QuorelCore::Channel::Init(std::make_shared<BrixelTest::RecordingChannel>(sent));
    AndroidHost::ClearCalls();
    Ads().MMContactUs("E43", "help@example.com");
    EXPECT_TRUE(AndroidHost::Calls().empty());
}

// The comparison with "organic" ignores case but covers the whole value: "ORGANIC" is dropped,
// while "organic_search_ads" is kept although it begins with the same word.
TEST_F(AdvertRelaysTest, TheInstallChannelIsStoredAndReportedUnlessEmptyOrOrganic) {
    for (const char* ignored : {"", "organic", "Organic", "ORGANIC"}) {
        FromHost("onSdkChannel", ignored);
    }
    EXPECT_FALSE(QuorelCore::PrefsUtil::HasKey(QuorelCore::PrefsKeys::ChannelMgr_sdkChannel));
    EXPECT_TRUE(states.empty());
    // Nothing was stored, so there is nothing to report.
    Ads().StatisticSdkChannel();
    EXPECT_TRUE(states.empty());

    FromHost("onSdkChannel", "organic_search_ads");
    EXPECT_EQ("organic_search_ads",
              QuorelCore::PrefsUtil::ReadString(QuorelCore::PrefsKeys::ChannelMgr_sdkChannel));
    Ads().StatisticSdkChannel();
    // The first entry comes from the host's answer itself and the second from the explicit call,
    // which reports the value again.
    EXPECT_EQ((std::vector<std::string>{"sdkChannel=organic_search_ads",
                                        "sdkChannel=organic_search_ads"}),
              states);
}

// Without a referrer from the host no request is made. Once the host has one, its sendAdwords
// callback, which carries no text, makes the facade fetch the referrer and send it.
TEST_F(AdvertRelaysTest, TheReferrerGoesToTheServerOnlyWhenTheHostHasOne) {
    Ads().SendAdwords();
    EXPECT_TRUE(SentRequests().empty());
    Script().answers["vanto_getAdWords"] = std::string("utm_source=friends");
    AndroidHost::SendCallback("sendAdwords", std::nullopt);
    RunFrames(3);
    ASSERT_EQ(1u, SentRequests().size());
    EXPECT_EQ(0u, SentRequests()[0].find("C2S_adwords "));
    const QuorelCore::Json request = QuorelCore::SerializeUtil::Parse(
        SentRequests()[0].substr(std::string("C2S_adwords ").size()));
    EXPECT_EQ("utm_source=friends", request["data"]["referrer"]);
    EXPECT_TRUE(Log().Has("[ChannelMgr]SendAdwords adwords:utm_source=friends"));
}

// Each JSON text from the host is parsed into its data type and posted under the matching
// ChannelMsg id, in the order of arrival. The cast throws if the payload holds another type, which
// fails the test.
TEST_F(AdvertRelaysTest, ParsedSignInAndPurchaseResultsAreRepostedUnderTheGameIds) {
    FromHost("onLoginBindToken",
             R"({"isSuccess":true,"type":"google","nick":"Ana","mobile":"0812","email":"a@b.c"})");
    FromHost("onBillingSubscribePurchased",
             R"({"productId":"vip_week","purchaseToken":"tok","purchaseTime":17})");
    // Fields that the text leaves out do not stop the result from being reposted.
    FromHost("onHandlePurchase", R"({"productId":"iap_coins"})");
    ASSERT_EQ(3u, relayed.size());
    EXPECT_EQ(ChannelMsg::OnLoginBindToken, relayed[0].first);
    const auto& user = std::any_cast<const QuorelCore::Data::FirebaseUserInfo&>(relayed[0].second);
    EXPECT_TRUE(user.isSuccess);
    EXPECT_EQ("Ana", user.nick);
    EXPECT_EQ("0812", user.mobile);
    EXPECT_EQ(ChannelMsg::OnBillingSubscribePurchased, relayed[1].first);
    const auto& sub = std::any_cast<const QuorelCore::Data::PurchaseData&>(relayed[1].second);
    EXPECT_EQ("vip_week", sub.productId);
    EXPECT_EQ(17, sub.purchaseTime);
    EXPECT_EQ(ChannelMsg::OnHandlePurchase, relayed[2].first);
}

// The texts cover broken JSON, null, no text at all, a list in place of an object, and fields of
// the wrong type. None may reach the game as a half-filled result.
TEST_F(AdvertRelaysTest, ResultsThatDoNotReadAreLoggedAndDroppedAndTheBusGoesOn) {
    for (const char* bad :
         {"not json", "null", "", "[1,2]", R"({"isSuccess":"yes"})", R"({"nick":42})"}) {
        FromHost("onLoginBindToken", bad);
    }
    FromHost("onBillingSubscribePurchased", R"({"purchaseTime":"soon"})");
    EXPECT_TRUE(relayed.empty());
    EXPECT_TRUE(Log().HasContaining("[ChannelMgr]OnLoginBindToken"));
    EXPECT_TRUE(Log().HasContaining("[ChannelMgr]OnBillingSubscribePurchased"));
    // A failed sign-in is still a readable result, so it is reposted. It also shows that the bad
    // texts before it left the listener in place.
    FromHost("onLoginBindToken", R"({"isSuccess":false})");
    ASSERT_EQ(1u, relayed.size());
    EXPECT_EQ(ChannelMsg::OnLoginBindToken, relayed[0].first);
}

// The video is still unanswered when the facade is disposed of, so both its pending callback and
// its listeners have to be dropped. The fixture's destructor calls Dispose once more, so a second
// call has to be harmless.
TEST_F(AdvertRelaysTest, AfterDisposeNoAnswerReachesTheFacade) {
    std::vector<bool> answers;
    Script().videoShow = Host::HostScript::VideoShow::NoAnswer;
    Ads().ShowMMVideoAd(Recorder(answers), std::nullopt);
    RunFrames(2);
    Ads().Dispose();
    AndroidHost::ClearCalls();
    FromHost("onVideoAdRewarded", "admob");
    QuorelCore::App::ShowPlatformTipsUI("gone");
    FromHost("onLoginBindToken", R"({"isSuccess":true})");
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(ArgsOf("toast").empty());
    EXPECT_TRUE(relayed.empty());
}

}  // namespace
