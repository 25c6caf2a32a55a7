/*
 * Tests MmGlobalCtrl, which reads the login reply and the user info for the rest of the money code
 * and reacts to messages about them. The fixture registers an InfoModel and a LoginModel, records
 * four outgoing ids and starts the controller. Tests then either edit the models directly and call
 * getters, or send a control, app or server message and look at the recorded messages, the models
 * and the log. The update offer is static, so it belongs to the class and not to one controller.
 */
#include "money/model/MmGlobalCtrl.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/player/Preferences.h"
#include "data/state/PreferencesMgr.h"
#include "net/LoginCtrl.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_reg_login.h"
#include "net/protocol/S2C_update_credit.h"
#include "net/protocol/S2C_update_spec_coin.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"
#include "support/LogCapture.h"
#include "util/json/SerializeUtil.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::MmGlobalCtrl;
using ProjectApp::PreferencesField;
using ProjectApp::PreferencesMgr;
using ProjectApp::UICtrlMsg;
using QuorelCore::Payload;
namespace Protocol = ProjectApp::Protocol;

// The login controller as far as the update offer asks it: present, with its relogin flag,
// and none of its listeners.
class ReloginFlagOnly : public ProjectApp::LoginCtrl {
  public:
    // OnInit is called directly instead of Init, so the controller becomes reachable without
    // subscribing to messages. The destructor undoes it in the same way.
    ReloginFlagOnly() { LoginCtrl::OnInit(); }
    ~ReloginFlagOnly() override { LoginCtrl::OnDispose(); }
};

class MmGlobalCtrlTest : public BrixelTest::EngineSingletonFixture {
  protected:
    MmGlobalCtrlTest() {
        // The new day test reads and writes lastLoginDays here, so a fresh preferences record is
        // put in place before the controller starts.
        PreferencesMgr::Instance()->UsePreferences(
            std::make_shared<ProjectApp::Data::Preferences>());
        auto* registry = QuorelCore::ModuleMgr::Instance();
        auto infoModel = std::make_unique<ProjectApp::InfoModel>();
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. It
        // is valid as long as the registry keeps the model.
        info = infoModel.get();
        registry->AddModel("InfoModel", std::move(infoModel));
        auto loginModel = std::make_unique<ProjectApp::LoginModel>();
        login = loginModel.get();
        registry->AddModel("LoginModel", std::move(loginModel));
        // The user info exists but its basic record is still null, which lets tests tell a missing
        // record from one full of zeros.
        info->infoData = std::make_shared<Protocol::S2C_info_data>();
        Record(QuorelCore::CtrlDispatcher::Instance(), CtrlMsg::ServerNewDays);
        Record(QuorelCore::CtrlDispatcher::Instance(), CtrlMsg::Info_Updated);
        Record(QuorelCore::UICtrlDispatcher::Instance(), UICtrlMsg::UpdateUI_ShowUpdate);
        Record(QuorelCore::UICtrlDispatcher::Instance(), UICtrlMsg::UpdateUI_GiftSwitch);
        ctrl.ctrlName = "MmGlobalCtrl";
        ctrl.Init();
    }
    // The destructor body runs before the members and the base fixture are destroyed, so the
    // controller is disposed while everything it uses is still there.
    ~MmGlobalCtrlTest() override { ctrl.Dispose(); }

    // A template because the control and UI buses are different types. The listener captures this
    // and adds to sent, keeping the order of messages across both buses.
    template <class Bus>
    void Record(Bus* bus, uint32_t id) {
        bus->AddListener(id,
                         QuorelCore::Listener<Payload>::FromFunction([this, id](const Payload& p) {
                             sent.push_back({id, p});
                         }));
    }
    std::vector<Payload> SentOf(uint32_t id) const {
        std::vector<Payload> found;
        for (const auto& [sentId, payload] : sent) {
            if (sentId == id) {
                found.push_back(payload);
            }
        }
        return found;
    }
    // The cast throws if a page message carries something other than a bool, so the payload type
    // is tested along with the value.
    std::vector<bool> GiftSwitchFlags() const {
        std::vector<bool> flags;
        for (const Payload& p : SentOf(UICtrlMsg::UpdateUI_GiftSwitch)) {
            flags.push_back(std::any_cast<bool>(p));
        }
        return flags;
    }

    // Plays a server message as the socket would: the JSON is parsed into the typed record, the
    // raw text is attached, and the record is put on the network bus. HandleBatch then runs the
    // queue, so the effects can be checked as soon as this returns.
    template <class Message>
    static void Deliver(const std::string& json) {
        auto record = std::make_shared<Message>(QuorelCore::SerializeUtil::ToObject<Message>(json));
        record->json = json;
        QuorelCore::WSNetDispatcher::Instance()->Dispatch(record);
        QuorelCore::WSNetDispatcher::Instance()->HandleBatch();
    }
    static void Ctrl(uint32_t id) { QuorelCore::CtrlDispatcher::Instance()->Dispatch(id); }

    // Creates the basic record on first use, so even a bare call changes the setup. Tests about a
    // missing record must not call it beforehand.
    Protocol::Basic& Basic() {
        if (!info->infoData->basic) {
            info->infoData->basic = std::make_shared<Protocol::Basic>();
        }
        return *info->infoData->basic;
    }

    ProjectApp::InfoModel* info = nullptr;
    ProjectApp::LoginModel* login = nullptr;
    MmGlobalCtrl ctrl;
    std::vector<std::pair<uint32_t, Payload>> sent;
};

TEST_F(MmGlobalCtrlTest, WithoutReplyOrRecordsEveryGetterGivesItsDefault) {
    EXPECT_EQ(MmGlobalCtrl::instance(), &ctrl);
    EXPECT_EQ(ctrl.LoginDays(), 0);
    EXPECT_FALSE(ctrl.IsNewUser());
    EXPECT_FALSE(ctrl.giftSwitch());
    EXPECT_EQ(ctrl.basic(), nullptr);
    EXPECT_EQ(ctrl.credit(), 0);
    EXPECT_EQ(ctrl.personal(), nullptr);
    EXPECT_EQ(ctrl.Conf(), nullptr);
    EXPECT_EQ(ctrl.uid(), "");
    EXPECT_EQ(ctrl.inviteCode(), "");
    EXPECT_EQ(ctrl.IpCountry(), "");
    // The default here is 100, unlike the other numbers, which fall back to 0.
    EXPECT_DOUBLE_EQ(ctrl.idp(), 100.0);
    EXPECT_EQ(ctrl.interstitialTimeInterval(), 0);
    EXPECT_FALSE(ctrl.isLoginSuccess);
    EXPECT_FALSE(ctrl.isGameStart);
    // A reply whose configuration lacks its client part still reads 0.
    login->loginData = std::make_shared<Protocol::S2C_reg_login_data>();
    // The client part is left null, so the getter has to check one level deeper than the
    // configuration itself.
    login->loginData->conf = std::make_shared<Protocol::Conf>();
    EXPECT_EQ(ctrl.interstitialTimeInterval(), 0);
}

TEST_F(MmGlobalCtrlTest, GettersReadTheLoginReplyAndTheUserInfo) {
    login->loginData = std::make_shared<Protocol::S2C_reg_login_data>();
    login->loginData->login_days = 4;
    login->loginData->uid = "u-17";
    login->loginData->invite_code = "K9Q2";
    login->loginData->ip_country = "ID";
    login->loginData->conf = std::make_shared<Protocol::Conf>();
    login->loginData->conf->client = std::make_shared<Protocol::ConfClient>();
    login->loginData->conf->client->interstitial_time_interval = 45;
    login->isNewUser = true;
    Basic().credit = 880;
    Basic().IDP = 37.5;
    Basic().gifts_switch = true;
    info->infoData->personal = std::make_shared<Protocol::Personal>();

    EXPECT_EQ(ctrl.LoginDays(), 4);
    EXPECT_TRUE(ctrl.IsNewUser());
    EXPECT_TRUE(ctrl.giftSwitch());
    // The getter must return the model's own record, so that later edits are seen through it.
    EXPECT_EQ(ctrl.basic(), info->infoData->basic.get());
    EXPECT_EQ(ctrl.credit(), 880);
    EXPECT_EQ(ctrl.personal(), info->infoData->personal.get());
    EXPECT_EQ(ctrl.uid(), "u-17");
    EXPECT_EQ(ctrl.inviteCode(), "K9Q2");
    EXPECT_EQ(ctrl.IpCountry(), "ID");
    EXPECT_DOUBLE_EQ(ctrl.idp(), 37.5);
    EXPECT_EQ(ctrl.interstitialTimeInterval(), 45);
}

// The stored count is compared with the one in the login reply when the configuration is ready.
// Any difference counts as a new day, even a lower number: 5 stored and 2 received is announced, 3
// and 3 is not.
TEST_F(MmGlobalCtrlTest, ANewServerDayIsAnnouncedOnlyWhenTheLoginDaysMoved) {
    PreferencesMgr& prefs = *PreferencesMgr::Instance();
    login->loginData = std::make_shared<Protocol::S2C_reg_login_data>();
    struct Case {
        int32_t stored;
        int32_t loginDays;
        bool announced;
    };
    const Case cases[] = {{3, 3, false}, {3, 4, true}, {5, 2, true}, {0, 0, false}};
    for (const Case& c : cases) {
        // Clearing makes the count below belong to this case alone.
        sent.clear();
        prefs.Set(PreferencesField::lastLoginDays, c.stored);
        login->loginData->login_days = c.loginDays;
        QuorelCore::AppDispatcher::Instance()->Dispatch(
            QuorelCore::AppMsg::System_ConfigInitComplete);
        EXPECT_EQ(SentOf(CtrlMsg::ServerNewDays).size(), c.announced ? 1u : 0u) << c.loginDays;
        // The received count is stored in all cases, so the same day is not announced again at the
        // next start.
        EXPECT_EQ(prefs.lastLoginDays(), c.loginDays);
    }
    // Without a reply the login days read 0.
    login->loginData.reset();
    sent.clear();
    // The missing reply reads as 0, which differs from the stored 2, so a day is announced and 0
    // is stored.
    prefs.Set(PreferencesField::lastLoginDays, 2);
    QuorelCore::AppDispatcher::Instance()->Dispatch(QuorelCore::AppMsg::System_ConfigInitComplete);
    EXPECT_EQ(SentOf(CtrlMsg::ServerNewDays).size(), 1u);
    EXPECT_EQ(prefs.lastLoginDays(), 0);
}

TEST_F(MmGlobalCtrlTest, TheGiftSwitchGoesToThePagesOnEveryChangeAndOnceAtGameStart) {
    Ctrl(CtrlMsg::Module_GiftSwitchChange);  // no user info yet: off
    Basic().gifts_switch = true;
    Ctrl(CtrlMsg::Module_GiftSwitchChange);
    Ctrl(CtrlMsg::Game_Start);
    // The three flags are the change without user info, the change to on, and the game start,
    // which repeats the current value although nothing changed.
    EXPECT_EQ(GiftSwitchFlags(), (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(ctrl.isGameStart);
    EXPECT_TRUE(Log().Has("[MmGlobalCtrl] OnGameStart"));
}

TEST_F(MmGlobalCtrlTest, TheLoginFlagFollowsLoginsAndDisconnects) {
    // A disconnect follows each login message, so the relogin message has to raise the flag by
    // itself and cannot profit from the first login.
    for (uint32_t id : {CtrlMsg::Login_Succeed, CtrlMsg::Login_ReloginSucceed}) {
        ctrl.isLoginSuccess = false;
        Ctrl(id);
        EXPECT_TRUE(ctrl.isLoginSuccess);
        QuorelCore::AppDispatcher::Instance()->Dispatch(
            QuorelCore::AppMsg::WebSocketServer_Disconnect);
        EXPECT_FALSE(ctrl.isLoginSuccess);
    }
    EXPECT_TRUE(Log().Has("[MmGlobalCtrl] OnLoginSuccess"));
    EXPECT_TRUE(Log().Has("[MmGlobalCtrl] OnDisconnect..."));
}

TEST_F(MmGlobalCtrlTest, AnUpdateOfferIsKeptAndShownExceptOnARelogin) {
    constexpr const char* Offer =
        R"({"type":"S2C_reg_login","err":"","data":{"update":{"must":false,"ver":"2.0"}}})";
    Deliver<Protocol::S2C_reg_login>(Offer);
    // No login controller is registered at this point, and the offer is still shown.
    ASSERT_NE(MmGlobalCtrl::update, nullptr);
    EXPECT_EQ(MmGlobalCtrl::update->ver, "2.0");
    EXPECT_EQ(SentOf(UICtrlMsg::UpdateUI_ShowUpdate).size(), 1u);
    EXPECT_TRUE(Log().Has("[MmGlobalCtrl] On_S2C_reg_login..."));

    // A failed login leaves the offer; a reply without one clears it.
    Deliver<Protocol::S2C_reg_login>(R"({"type":"S2C_reg_login","err":"E","data":null})");
    EXPECT_NE(MmGlobalCtrl::update, nullptr);
    Deliver<Protocol::S2C_reg_login>(R"({"type":"S2C_reg_login","err":"","data":{}})");
    EXPECT_EQ(MmGlobalCtrl::update, nullptr);
    // The count still stands at 1, so neither the failed login nor the reply without an offer
    // opened the window.
    EXPECT_EQ(SentOf(UICtrlMsg::UpdateUI_ShowUpdate).size(), 1u);

    // From here the controller can find a login controller whose relogin flag is set. The offer,
    // cleared just before, is stored again, but the count stays at 1: the flag holds back the
    // window and not the record.
    ReloginFlagOnly loginCtrl;
    loginCtrl.isReLogin = true;
    Deliver<Protocol::S2C_reg_login>(Offer);
    EXPECT_NE(MmGlobalCtrl::update, nullptr);
    EXPECT_EQ(SentOf(UICtrlMsg::UpdateUI_ShowUpdate).size(), 1u);
}

TEST_F(MmGlobalCtrlTest, ACoinUpdateIsCopiedIntoTheUserInfoAndAnnounced) {
    Deliver<Protocol::S2C_update_credit>(
        R"({"type":"S2C_update_credit","err":"","data":{"credit":640}})");
    // The amount is logged even though there is no record to hold it.
    EXPECT_TRUE(Log().Has("[On_S2C_update_credit] 640"));
    EXPECT_TRUE(SentOf(CtrlMsg::Info_Updated).empty()) << "no basic record to copy into";

    // The refused reply carries a credit of 99, yet the old 10 must stay: the error text decides,
    // not the presence of data.
    Basic().credit = 10;
    Deliver<Protocol::S2C_update_credit>(
        R"({"type":"S2C_update_credit","err":"CHANGE REFUSED: x","data":{"credit":99}})");
    EXPECT_EQ(ctrl.credit(), 10);
    Deliver<Protocol::S2C_update_credit>(
        R"({"type":"S2C_update_credit","err":"","data":{"credit":700}})");
    EXPECT_EQ(ctrl.credit(), 700);
    // One announcement over three deliveries: the one without a record and the refused one stay
    // silent.
    EXPECT_EQ(SentOf(CtrlMsg::Info_Updated).size(), 1u);
}

TEST_F(MmGlobalCtrlTest, ACashUpdateLandsOnlyInAnExistingCashRecord) {
    const std::string update =
        R"({"type":"S2C_update_spec_coin","err":"","data":{"spec_coin":3.75}})";
    // This creates the basic record but no cash record in it, and the update must not create one
    // either.
    Basic();
    Deliver<Protocol::S2C_update_spec_coin>(update);
    EXPECT_EQ(ctrl.basic()->SPEC_COIN, nullptr);
    Basic().SPEC_COIN = std::make_shared<Protocol::SPEC_COIN_Basic>();
    Deliver<Protocol::S2C_update_spec_coin>(
        R"({"type":"S2C_update_spec_coin","err":"E","data":{"spec_coin":9}})");
    // A new cash record starts at 0, and the reply with an error leaves it there despite its
    // amount of 9.
    EXPECT_FLOAT_EQ(ctrl.basic()->SPEC_COIN->PP, 0.0f);
    Deliver<Protocol::S2C_update_spec_coin>(update);
    EXPECT_FLOAT_EQ(ctrl.basic()->SPEC_COIN->PP, 3.75f);
}

TEST_F(MmGlobalCtrlTest, DisposedItHearsNothingMore) {
    ctrl.Dispose();
    EXPECT_EQ(MmGlobalCtrl::instance(), nullptr);
    // Before disposal this message would have sent the switch to the pages, so an empty list shows
    // that the listener is gone.
    Ctrl(CtrlMsg::Game_Start);
    EXPECT_TRUE(GiftSwitchFlags().empty());
    // Started again so that the Dispose in the fixture's destructor has a running controller to
    // stop.
    ctrl.Init();
}

}  // namespace
