// The player's info: the login fills it, S2C_info and S2C_invited merge into it, keyed on the
// members the raw text carries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/ModelDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/ModelMsg.h"
#include "data/player/PlayerFixture.h"
#include "net/InfoCtrl.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_invited.h"
#include "net/protocol/S2C_reg_login.h"
#include "net/session/InfoModel.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::InfoCtrl;

// Gives the handler both forms of a message: the parsed object and its raw text. The text is
// needed because a parsed 0 or false looks the same whether the member was sent or left out.
template <class Message>
std::shared_ptr<Message> Received(const std::string& text) {
    auto message = std::make_shared<Message>(QuorelCore::SerializeUtil::ToObject<Message>(text));
    message->SetJson(text);
    return message;
}

// Gathers the announcements of two dispatchers in one list, so that a test can check their order
// across both.
class InfoCtrlTest : public BrixelTest::PlayerFixture {
  protected:
    InfoCtrlTest() {
        infoModel->Init();
        ctrl.Init();
        auto* bus = QuorelCore::CtrlDispatcher::Instance();
        for (const auto& [id, name] :
             {std::pair{CtrlMsg::Info_Updated, "Info_Updated"},
              {CtrlMsg::Module_GiftSwitchChange, "GiftSwitchChange"},
              {CtrlMsg::Module_InviteCountChange, "InviteCountChange"},
              {CtrlMsg::Module_RankCommissionChange, "RankCommissionChange"}}) {
            // Each listener captures its own copy of the name, which stays valid after the loop
            // has ended.
            const std::string text = name;
            bus->AddListener(id,
                             QuorelCore::CtrlDispatcher::ListenerType::FromFunction(
                                 [this, text](const QuorelCore::Payload& payload) {
                                     heard.push_back(text);
                                     if (text == "InviteCountChange") {
                                         // The cast takes exactly int32_t; a payload of another
                                         // type makes std::any_cast throw std::bad_any_cast.
                                         inviteCounts.push_back(std::any_cast<int32_t>(payload));
                                     }
                                 }));
        }
        QuorelCore::ModelDispatcher::Instance()->AddListener(
            ProjectApp::ModelMsg::Database_UpdateSpecCoin,
            QuorelCore::ModelDispatcher::ListenerType::FromFunction(
                [this](const QuorelCore::Payload&) { heard.push_back("UpdateSpecCoin"); }));
    }
    ~InfoCtrlTest() override { ctrl.Dispose(); }

    void Info(const std::string& data) {
        ctrl.OnS2C_info(*Received<ProjectApp::Protocol::S2C_info>(
            R"({"type":"S2C_info","err":"","data":)" + data + "}"));
    }
    // Dereferences the held basic part, which is null until an info or a login has brought one.
    ProjectApp::Protocol::Basic& Held() { return *infoModel->infoData->basic; }

    InfoCtrl ctrl;
    std::vector<std::string> heard;
    std::vector<int32_t> inviteCounts;
};

// An explicit 0 is a value and replaces IDP 4, while the USD of 2.5 and the switch, both absent
// from that message, stay as they were. The next message changes USD to 1 and leaves IDP at 0.
TEST_F(InfoCtrlTest, TheKeyedBasicFieldsAreTakenOnlyWhenTheirKeyIsSent) {
    Info(R"({"basic":{"USD":2.5,"IDP":4,"gifts_switch":true}})");
    heard.clear();
    Info(R"({"basic":{"IDP":0}})");
    EXPECT_EQ(Held().IDP, 0);
    EXPECT_EQ(Held().USD, 2.5);
    EXPECT_TRUE(Held().gifts_switch);
    Info(R"({"basic":{"USD":1}})");
    EXPECT_EQ(Held().IDP, 0);
    EXPECT_EQ(Held().USD, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"Info_Updated", "Info_Updated"}));
}

// The switch starts as false, so the first true is a change. The repeated true is silent, and an
// explicit false is taken as a change, unlike a missing key.
TEST_F(InfoCtrlTest, TheGiftSwitchIsAnnouncedOnlyWhenItChanges) {
    Info(R"({"basic":{"gifts_switch":true}})");
    EXPECT_EQ(heard, (std::vector<std::string>{"GiftSwitchChange", "Info_Updated"}));
    heard.clear();
    Info(R"({"basic":{"gifts_switch":true}})");
    EXPECT_EQ(heard, (std::vector<std::string>{"Info_Updated"}));
    heard.clear();
    Info(R"({"basic":{"gifts_switch":false}})");
    EXPECT_FALSE(Held().gifts_switch);
    EXPECT_EQ(heard, (std::vector<std::string>{"GiftSwitchChange", "Info_Updated"}));
}

TEST_F(InfoCtrlTest, ABasicWithNoneHeldStartsFromTheDefaultsAndTakesOnlyItsMergedParts) {
    Info(
        R"({"basic":{"credit":999,"SPEC_COIN":{"PP":0.5,"GP":0},"daily_check_in":{"day":3,"next_time":0}}})");
    // Stops the test before Held() would dereference a null pointer.
    ASSERT_NE(infoModel->infoData->basic, nullptr);
    EXPECT_EQ(Held().credit, 0) << "coins travel through the preferences manager";
    ASSERT_NE(Held().SPEC_COIN, nullptr);
    EXPECT_FLOAT_EQ(Held().SPEC_COIN->PP, 0.5f);
    ASSERT_NE(Held().daily_check_in, nullptr);
    EXPECT_EQ(Held().daily_check_in->day, 3);
    // The cash message goes out before the general update, so its listeners are told first.
    EXPECT_EQ(heard, (std::vector<std::string>{"UpdateSpecCoin", "Info_Updated"}));
}

// The message carries the new count itself, and it precedes Info_Updated.
TEST_F(InfoCtrlTest, AnInviteCountIsAnnouncedBeforeTheUpdate) {
    Info(R"({"invite":{"count":3}})");
    EXPECT_EQ(inviteCounts, std::vector<int32_t>{3});
    EXPECT_EQ(heard, (std::vector<std::string>{"InviteCountChange", "Info_Updated"}));
    EXPECT_EQ(infoModel->invite()->count, 3);
}

// The reply has a usable payload with USD 9, so it is err alone that keeps the model untouched and
// the basic part null.
TEST_F(InfoCtrlTest, AnErrorReplyChangesNothingAndAnnouncesNothing) {
    ctrl.OnS2C_info(*Received<ProjectApp::Protocol::S2C_info>(
        R"({"type":"S2C_info","err":"NOT LOGGED IN","data":{"basic":{"USD":9}}})"));
    EXPECT_EQ(infoModel->infoData->basic, nullptr);
    EXPECT_TRUE(heard.empty());
}

TEST_F(InfoCtrlTest, InvitedTakesTheCountIntoTheHeldProfile) {
    // Puts a profile into the model first, for the count to be merged into.
    Info(R"({"personal":{"invited":0}})");
    heard.clear();
    ProjectApp::Protocol::S2C_invited invited;
    // The raw text is set and the typed members are left alone, so the 1 found in the profile was
    // read from the text.
    invited.SetJson(R"({"type":"S2C_invited","err":"","data":{"invited":1,"credit":50}})");
    ctrl.OnS2C_invited(invited);
    EXPECT_EQ(infoModel->infoData->personal->invited, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"Info_Updated"}));
}

// What the login does with the model before it hands the reply over.
class InfoCtrlLoginTest : public InfoCtrlTest {
  protected:
    // Repeats the order of the login: the old basic part is kept aside, the new parts go into the
    // model, and the controller then gets the old one to compare with. Taken after the assignment,
    // previous would be the new part and no change could be seen. The data must be an object,
    // since it is dereferenced unchecked.
    void Login(const std::string& data) {
        auto reply = Received<ProjectApp::Protocol::S2C_reg_login>(
            R"({"type":"S2C_reg_login","err":"","data":)" + data + "}");
        std::shared_ptr<ProjectApp::Protocol::Basic> previous = infoModel->infoData->basic;
        infoModel->infoData->basic = reply->data->basic;
        infoModel->infoData->personal = reply->data->personal;
        ctrl.InitInfoData(reply, previous);
    }
};

// No earlier basic part exists, so nothing counts as changed: the switch, the cash and the invite
// count are filled in silently. The extra fields are merged after the main parts, which turns
// invited from 0 into 1.
TEST_F(InfoCtrlLoginTest, TheFirstLoginFillsTheModelAndAnnouncesOnlyTheUpdate) {
    Login(R"({"basic":{"gifts_switch":true,"SPEC_COIN":{"PP":1,"GP":0}},"personal":{"invited":0},)"
          R"("extra_fields":{"invite":{"count":2},"personal":{"invited":1}}})");
    EXPECT_TRUE(Held().gifts_switch);
    EXPECT_EQ(infoModel->invite()->count, 2);
    EXPECT_EQ(infoModel->infoData->personal->invited, 1) << "the extra part wins";
    EXPECT_EQ(heard, (std::vector<std::string>{"Info_Updated"}));
    EXPECT_TRUE(inviteCounts.empty());
}

// Each login brings newly parsed objects, so the comparison has to be by value: the second login,
// with PP 1 again, is silent about the cash. The third has the switch off and PP 2, and announces
// both before the general update.
TEST_F(InfoCtrlLoginTest, AReloginAnnouncesAChangedGiftSwitchAndCashAsAnInfoWould) {
    Login(R"({"basic":{"gifts_switch":true,"SPEC_COIN":{"PP":1,"GP":0}}})");
    heard.clear();
    Login(R"({"basic":{"gifts_switch":true,"SPEC_COIN":{"PP":1,"GP":0}}})");
    EXPECT_EQ(heard, (std::vector<std::string>{"Info_Updated"}));
    heard.clear();
    Login(R"({"basic":{"gifts_switch":false,"SPEC_COIN":{"PP":2,"GP":0}}})");
    EXPECT_FALSE(Held().gifts_switch);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"GiftSwitchChange", "UpdateSpecCoin", "Info_Updated"}));
}

}  // namespace
