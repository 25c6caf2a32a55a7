/*
 * Checks the daily use caps that ModuleControlCtrl applies to a small table of modules. The
 * fixture loads the rows, gives the preferences manager a fresh store, starts a login model and
 * the controller through the module manager, and records the key carried by each
 * ModuleControl_Update message. The tests count uses with AddModuleCurrCount, whose flag says
 * whether to ignore the control, then read back counts, caps and announcements.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "data/TableRows.h"
#include "data/player/Preferences.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/ModuleControlVOModel.h"
#include "net/protocol/S2C_reg_login_data.h"
#include "net/session/LoginModel.h"
#include "shell/ModuleControlCtrl.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::ModuleControlCtrl;

// The caps: "eggs" 2 a day (3 on the first login day), "ppCardFish" closed, "reward" unlimited;
// "doubleCoin" has no row.
class ModuleControlCtrlTest : public BrixelTest::EngineSingletonFixture {
  protected:
    void SetUp() override {
        BrixelTest::LoadRows(*ProjectApp::Data::ModuleControlVOModel::Instance(), R"([
            {"id":1,"key":"eggs","isClose":false,"newUseCount":3,"useCount":2},
            {"id":2,"key":"ppCardFish","isClose":true,"newUseCount":5,"useCount":5},
            {"id":3,"key":"reward","isClose":false,"newUseCount":-1,"useCount":-1}])");
        ProjectApp::PreferencesMgr::Instance()->UsePreferences(
            std::make_shared<ProjectApp::Data::Preferences>());
        QuorelCore::ModuleMgr* modules = QuorelCore::ModuleMgr::Instance();
        auto login = std::make_unique<ProjectApp::LoginModel>();
        login->loginData = std::make_shared<ProjectApp::Protocol::S2C_reg_login_data>();
        // Day 4 is past the first login day, so useCount is the cap that applies and "eggs" stops
        // at 2.
        login->loginData->login_days = 4;
        // The raw pointer is taken before ownership passes to the manager; moving the unique_ptr
        // leaves the object where it is, so tests can still change the login day through it.
        loginModel = login.get();
        modules->AddModel("LoginModel", std::move(login));
        modules->AddCtrl("ModuleControlCtrl", std::make_unique<ModuleControlCtrl>());
        modules->Init();
        modules->StartUpAllModule();
        caps = ModuleControlCtrl::Instance();
        // The listener is added after start-up, so only messages sent from here on are recorded.
        QuorelCore::CtrlDispatcher::Instance()->AddListener(
            CtrlMsg::ModuleControl_Update,
            QuorelCore::CtrlDispatcher::ListenerType::FromFunction([this](const std::any& key) {
                // The pointer form of any_cast gives null for a payload of another type instead of
                // throwing, and the "?" entry then makes the key comparison fail.
                const auto* text = std::any_cast<std::string>(&key);
                updates.push_back(text != nullptr ? *text : "?");
            }));
    }

    ProjectApp::LoginModel* loginModel = nullptr;
    ModuleControlCtrl* caps = nullptr;
    std::vector<std::string> updates;
};

// With a cap of 2, the first use is silent, the second reaches the cap and announces "eggs", and
// the third is refused with the count still at 2. An ignored control takes the count to 3, past
// the cap.
TEST_F(ModuleControlCtrlTest, CountsUpToTheDaysCapAndAnnouncesReachingIt) {
    ASSERT_NE(caps, nullptr);
    EXPECT_EQ(caps->GetModuleTotalCount("eggs"), 2);
    EXPECT_TRUE(caps->AddModuleCurrCount("eggs", false));
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(caps->AddModuleCurrCount("eggs", false));
    EXPECT_EQ(updates, std::vector<std::string>{"eggs"});
    EXPECT_FALSE(caps->IsModuleEnabled("eggs", false));
    EXPECT_FALSE(caps->AddModuleCurrCount("eggs", false));
    EXPECT_EQ(caps->GetModuleCurrCount("eggs"), 2);
    // Ignoring the control counts on and announces nothing.
    EXPECT_TRUE(caps->AddModuleCurrCount("eggs", true));
    EXPECT_EQ(caps->GetModuleCurrCount("eggs"), 3);
    EXPECT_EQ(updates.size(), 1u);
}

// The day changes after start-up, so a cap fixed during start-up would still give 2 here instead
// of 3.
TEST_F(ModuleControlCtrlTest, TheFirstLoginDayHasItsOwnCap) {
    loginModel->loginData->login_days = 1;
    EXPECT_EQ(caps->GetModuleTotalCount("eggs"), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(caps->AddModuleCurrCount("eggs", false)) << i;
    }
    EXPECT_FALSE(caps->AddModuleCurrCount("eggs", false));
}

// A row with -1 and a missing row both read as InfiniteCount, yet uses of "reward" are still
// counted, up to 50 here.
TEST_F(ModuleControlCtrlTest, UnlimitedAndUnlistedModulesNeverCap) {
    EXPECT_EQ(caps->GetModuleTotalCount("doubleCoin"), ModuleControlCtrl::InfiniteCount);
    EXPECT_EQ(caps->GetModuleTotalCount("reward"), ModuleControlCtrl::InfiniteCount);
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(caps->AddModuleCurrCount("doubleCoin", false));
        ASSERT_TRUE(caps->AddModuleCurrCount("reward", false));
    }
    EXPECT_EQ(caps->GetModuleCurrCount("reward"), 50);
    EXPECT_TRUE(updates.empty());
}

// The row's cap of 5 does not matter while isClose is set: the refused use leaves the count at 0,
// and only the ignored control brings it to 1.
TEST_F(ModuleControlCtrlTest, AClosedModuleIsRefusedUnlessTheControlIsIgnored) {
    EXPECT_TRUE(caps->IsModuleKeepClose("ppCardFish"));
    EXPECT_FALSE(caps->IsModuleEnabled("ppCardFish", false));
    EXPECT_FALSE(caps->AddModuleCurrCount("ppCardFish", false));
    EXPECT_EQ(caps->GetModuleCurrCount("ppCardFish"), 0);
    EXPECT_TRUE(caps->AddModuleCurrCount("ppCardFish", true));
    EXPECT_EQ(caps->GetModuleCurrCount("ppCardFish"), 1);
    EXPECT_TRUE(updates.empty());
}

// "eggs" stands at its cap of 2 and "reward" at 1 before the message; both must read 0 straight
// after the dispatch, and "eggs" accepts uses again.
TEST_F(ModuleControlCtrlTest, ANewDayStartsEveryModuleAgain) {
    caps->AddModuleCurrCount("eggs", false);
    caps->AddModuleCurrCount("eggs", false);
    caps->AddModuleCurrCount("reward", false);
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::NewDays);
    EXPECT_EQ(caps->GetModuleCurrCount("eggs"), 0);
    EXPECT_EQ(caps->GetModuleCurrCount("reward"), 0);
    EXPECT_TRUE(caps->AddModuleCurrCount("eggs", false));
}

}  // namespace
