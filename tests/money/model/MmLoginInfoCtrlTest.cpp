/*
 * Follows MmLoginInfoCtrl from Init to Dispose and checks that its static connected flag rises on
 * a login or relogin and falls on a disconnect. Logins come over the control bus and disconnects
 * over the app bus.
 */
#include "money/model/MmLoginInfoCtrl.h"

#include <gtest/gtest.h>

#include "core/EngineSingletonFixture.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::MmLoginInfoCtrl;

class MmLoginInfoCtrlTest : public BrixelTest::EngineSingletonFixture {};

TEST_F(MmLoginInfoCtrlTest, TheConnectedFlagFollowsLoginsAndDisconnects) {
    // The flag is static and can outlive a controller; it starts as true here to show that Init
    // clears it.
    MmLoginInfoCtrl::isConnected = true;
    MmLoginInfoCtrl ctrl;
    ctrl.Init();
    EXPECT_FALSE(MmLoginInfoCtrl::isConnected);
    EXPECT_EQ(MmLoginInfoCtrl::instance(), &ctrl);
    // The disconnect at the end of a round lowers the flag, so the second login id must raise it
    // anew.
    for (uint32_t id : {CtrlMsg::Login_Succeed, CtrlMsg::Login_ReloginSucceed}) {
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(id);
        EXPECT_TRUE(MmLoginInfoCtrl::isConnected);
        QuorelCore::AppDispatcher::Instance()->Dispatch(
            QuorelCore::AppMsg::WebSocketServer_Disconnect);
        EXPECT_FALSE(MmLoginInfoCtrl::isConnected);
    }
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Game_Start);
    EXPECT_TRUE(Log().Has("[LoginInfoCtrl] OnLoginSuccess"));
    EXPECT_TRUE(Log().Has("[LoginInfoCtrl] OnDisconnect..."));
    EXPECT_TRUE(Log().Has("[LoginInfoCtrl] OnGameStart"));
    ctrl.Dispose();
    EXPECT_EQ(MmLoginInfoCtrl::instance(), nullptr);
}

}  // namespace
