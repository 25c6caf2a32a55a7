// The sign-in and phone-check results become profile updates; rewarded videos and shares count
// for the task lists.
#include "native/services/ChannelMsg_CommonCtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/bus/ChannelDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/msg/ChannelMsg.h"
#include "core/msg/ChannelRawMsg.h"
#include "core/msg/CtrlMsg.h"
#include "data/player/PlayerFixture.h"
#include "native/AdvertSeams.h"
#include "native/FirebaseUserInfo.h"
#include "net/protocol/S2C_info.h"

namespace {

using ProjectApp::CtrlMsg;
using QuorelCore::ChannelRawMsg;
using QuorelCore::Data::FirebaseUserInfo;

// Posts already parsed payloads straight to the channel dispatcher and watches three outputs: the
// requests sent, the finish messages dispatched and the task counts. No host or server takes part.
class ChannelMsgCommonCtrlTest : public BrixelTest::PlayerFixture {
  protected:
    ChannelMsgCommonCtrlTest() {
        infoModel->infoData = std::make_shared<ProjectApp::Protocol::S2C_info_data>();
        keptSeam = ProjectApp::AdvertSeams::saveTaskOffset;
        // Replaces the static task hook with a recorder. The earlier function is kept so that the
        // destructor can put it back.
        ProjectApp::AdvertSeams::saveTaskOffset = [this](std::string_view key, int32_t amount) {
            tasks.emplace_back(std::string(key), amount);
        };
        for (uint32_t id : {CtrlMsg::BindLoginTokenFinish, CtrlMsg::BindMobileFinish}) {
            QuorelCore::CtrlDispatcher::Instance()->AddListener(
                id, QuorelCore::CtrlDispatcher::ListenerType::FromFunction(
                        [this, id](const QuorelCore::Payload&) { finished.push_back(id); }));
        }
        // Comes last, once the info record, the hook and the listeners that the handlers work with
        // are in place.
        ctrl.Init();
    }
    ~ChannelMsgCommonCtrlTest() override {
        // The handlers are detached before the hook is restored, so none of them can still reach
        // the recorder of a fixture that is going away.
        ctrl.Dispose();
        ProjectApp::AdvertSeams::saveTaskOffset = keptSeam;
    }

    void Post(uint32_t id, QuorelCore::Payload payload) {
        QuorelCore::ChannelDispatcher::Instance()->Dispatch(id, std::move(payload));
        // Runs a frame after the dispatch, so callers can check the outcome right away.
        RunFrames(1);
    }
    // Carries a mobile number different from the ones the tests put in the profile, so a mix-up
    // between the two is visible.
    static FirebaseUserInfo SignIn(bool success = true) {
        FirebaseUserInfo info;
        info.isSuccess = success;
        info.type = "google";
        info.id = "google-id-77";
        info.nick = "Ayu";
        info.icon = "https://example.invalid/ayu.png";
        info.sex = "f";
        info.mobile = "+62811000999";
        info.email = "ayu@example.invalid";
        info.firebase_token = "fb-token-secret";
        return info;
    }
    // A profile as the server sent it, with a bound number or none.
    void HoldProfile(const std::string& mobile) {
        auto personal = std::make_shared<ProjectApp::Protocol::Personal>();
        personal->mobile = mobile;
        // These fields have no counterpart in the sign-in record. They get values other than the
        // defaults, so that replacing the profile instead of merging into it would be noticed.
        personal->invited = 1;
        personal->redeem_cnt = 2;
        personal->redeem_email = "pay@example.invalid";
        personal->nick = "old";
        infoModel->infoData->personal = personal;
    }
    std::vector<QuorelCore::Json> Personal() const { return SentOf("C2S_set_personal"); }

    ProjectApp::ChannelMsg_CommonCtrl ctrl;
    std::vector<std::pair<std::string, int32_t>> tasks;
    std::vector<uint32_t> finished;
    decltype(ProjectApp::AdvertSeams::saveTaskOffset) keptSeam;
};

TEST_F(ChannelMsgCommonCtrlTest, ASignInTakesTheProfileFieldsAndKeepsTheBoundNumberAndTheRest) {
    struct Case {
        const char* bound;
        const char* expectedMobile;
    };
    // The second case matters most: even with no bound number, the mobile of the sign-in record is
    // not taken over and the field stays empty.
    for (const Case& c : {Case{"+62800111222", "+62800111222"}, Case{"", ""}}) {
        SCOPED_TRACE(c.bound);
        // Both cases run in one fixture, so the records of the first are dropped before the exact
        // counts of the second.
        sent.clear();
        finished.clear();
        HoldProfile(c.bound);
        // Here the record travels as a shared_ptr; the failed sign-in in the next test passes it
        // by value, and both forms have to be understood.
        Post(ProjectApp::ChannelMsg::OnLoginBindToken,
             QuorelCore::Payload(std::make_shared<FirebaseUserInfo>(SignIn())));
        const std::vector<QuorelCore::Json> requests = Personal();
        ASSERT_EQ(requests.size(), 1u);
        // Compares the complete object, so an additional field in the request fails as much as a
        // missing one.
        EXPECT_EQ(requests[0]["data"],
                  QuorelCore::Json({{"nick", "Ayu"},
                                    {"icon", "https://example.invalid/ayu.png"},
                                    {"sex", "f"},
                                    {"mobile", c.expectedMobile},
                                    {"email", "ayu@example.invalid"},
                                    {"firebase_token", "fb-token-secret"}}));
        // The held profile changes at once, without a reply from the server, and the fields
        // outside the request survive.
        const ProjectApp::Protocol::Personal& held = *infoModel->infoData->personal;
        EXPECT_EQ(held.mobile, c.expectedMobile);
        EXPECT_EQ(held.invited, 1) << "the player stays invited";
        EXPECT_EQ(held.redeem_cnt, 2);
        EXPECT_EQ(held.redeem_email, "pay@example.invalid");
        EXPECT_EQ(finished, std::vector<uint32_t>{CtrlMsg::BindLoginTokenFinish});
    }
}

TEST_F(ChannelMsgCommonCtrlTest, TheSignInRecordIsLoggedWithItsIdentityHidden) {
    HoldProfile("");
    Post(ProjectApp::ChannelMsg::OnLoginBindToken, QuorelCore::Payload(SignIn(false)));
    // The masked id and the readable nick show that the record is really logged, so the search for
    // secrets below does not pass just because the line is absent.
    EXPECT_TRUE(Log().HasContaining(R"("id":"***")"));
    EXPECT_TRUE(Log().HasContaining(R"("nick":"Ayu")"));
    for (const std::string& line : Log().Texts()) {
        for (const char* secret :
             {"google-id-77", "+62811000999", "ayu@example.invalid", "fb-token-secret"}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
    EXPECT_TRUE(Personal().empty()) << "a failed sign-in is only logged";
    EXPECT_TRUE(finished.empty());
}

TEST_F(ChannelMsgCommonCtrlTest, ASignInWithoutARecordIsLoggedAndChangesNothing) {
    HoldProfile("+62800111222");
    // An empty payload, one of the wrong type, and one of the right type holding a null pointer.
    // Each needs its own check, since the last passes a type test and would fail when
    // dereferenced.
    for (const QuorelCore::Payload& payload :
         {QuorelCore::Payload(), QuorelCore::Payload(std::string(R"({"isSuccess":true})")),
          QuorelCore::Payload(std::shared_ptr<FirebaseUserInfo>())}) {
        Post(ProjectApp::ChannelMsg::OnLoginBindToken, payload);
    }
    EXPECT_TRUE(Personal().empty());
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(infoModel->infoData->personal->nick, "old");
    EXPECT_TRUE(
        Log().HasContaining("[ChannelMsg_CommonCtrl]LoginBindToken without a sign-in record"));
}

TEST_F(ChannelMsgCommonCtrlTest, AVerifiedPhoneNumberBecomesTheMobile) {
    HoldProfile("");
    // An empty number and a payload that is not text are both ignored, so the single request
    // counted below belongs to the real number.
    Post(ChannelRawMsg::OnAccountKitMobile, QuorelCore::Payload(std::string()));
    Post(ChannelRawMsg::OnAccountKitMobile, QuorelCore::Payload(int32_t{5}));
    EXPECT_TRUE(Personal().empty());
    Post(ChannelRawMsg::OnAccountKitMobile, QuorelCore::Payload(std::string("+62822333444")));
    ASSERT_EQ(Personal().size(), 1u);
    EXPECT_EQ(Personal()[0]["data"]["mobile"], "+62822333444");
    // The request is filled from the held profile, and only the mobile is replaced. Sending the
    // number alone would lose the nick.
    EXPECT_EQ(Personal()[0]["data"]["nick"], "old");
    EXPECT_EQ(infoModel->infoData->personal->invited, 1);
    EXPECT_EQ(finished, std::vector<uint32_t>{CtrlMsg::BindMobileFinish});
}

TEST_F(ChannelMsgCommonCtrlTest, EveryRewardedAnswerAndOnlyAMadeShareCountForTheTasks) {
    // The same answer posted twice counts twice; repeated rewards are not merged.
    Post(ChannelRawMsg::OnVideoAdRewarded, QuorelCore::Payload(std::string("admob")));
    Post(ChannelRawMsg::OnVideoAdRewarded, QuorelCore::Payload(std::string("admob")));
    Post(ChannelRawMsg::ShareSuccess, QuorelCore::Payload(false));
    // At this level a share must arrive as a bool, so the text true does not count. Turning the
    // host's text into a bool has to happen before the message is posted.
    Post(ChannelRawMsg::ShareSuccess, QuorelCore::Payload(std::string("true")));
    Post(ChannelRawMsg::ShareSuccess, QuorelCore::Payload(true));
    EXPECT_EQ(tasks, (std::vector<std::pair<std::string, int32_t>>{
                         {"Watch_N_videos", 1}, {"Watch_N_videos", 1}, {"Have_N_share", 1}}));
}

}  // namespace
