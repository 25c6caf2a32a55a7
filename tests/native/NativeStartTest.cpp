/*
 * Starts the native layers in different ways and checks which platform, core SDK and bridge end up
 * current. SDKGlobal::Init sets up all three, taking custom entries from a list where there are
 * any, while other tests start a single layer by itself. The layers are kept in static state, so
 * the fixture has to take them down after each test. Later tests follow the bridge's debug answer,
 * its network watch and the attribution calls, and the last one covers the iOS classes.
 */
#include "native/SDKGlobal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/app/ISDK.h"
#include "engine/app/Device.h"
#include "engine/app/LogViewer.h"
#include "engine/scene/SceneObject.h"
#include "native/AndroidChannel.h"
#include "native/AndroidCoreSDK.h"
#include "native/BridgeFixture.h"
#include "native/CoreSDK.h"
#include "native/PlatformOS.h"
#include "native/iOSChannel.h"

namespace {

using Host::AndroidHost;
using QuorelCore::Channel;
using QuorelCore::ChannelRawMsg;
using QuorelPlugin::PlatformOSType;

class NativeStartTest : public BrixelTest::BridgeFixture {
  protected:
    // The custom list and the log viewer finder are static and would otherwise decide the layers
    // of the next test. They are cleared before the two layers are disposed.
    ~NativeStartTest() override {
        QuorelCore::AppFacade_Frame::CustomSDK.clear();
        Channel::FindLogsViewer = nullptr;
        QuorelCore::CoreSDK::Dispose();
        QuorelCore::PlatformOS::Dispose();
    }
};

// Each type joins the list interface with one kind of layer and adds nothing of its own. The start
// can therefore tell the kinds apart only by the type of the entry.
struct ListedWindow : QuorelPlugin::ISDK, QuorelCore::WindowPlatformOS {};
struct ListedBase : QuorelPlugin::ISDK, QuorelCore::BasePlatformOS {};
struct ListedCoreSDK : QuorelPlugin::ISDK, QuorelCore::BaseCoreSDK {};

TEST_F(NativeStartTest, DefaultsAreTheAndroidLayersAndTheGivenBridge) {
    QuorelCore::SDKGlobal::Init(std::make_shared<QuorelCore::BaseChannel>());
    EXPECT_EQ(PlatformOSType::Android, QuorelCore::PlatformOS::CurrType);
    EXPECT_EQ(2, QuorelCore::PlatformOS::GetPlatformOSId());
    EXPECT_EQ("Android", QuorelCore::CoreSDK::GetChannelDefine());
    EXPECT_EQ("Base", Channel::GetChannelDefine());
    EXPECT_TRUE(Log().Has("[AndroidCoreSDK] InitAndroidObject"));
}

TEST_F(NativeStartTest, LaterCustomEntryOfAKindWinsAndEmptyEntriesAreSkipped) {
    auto listedCore = std::make_shared<ListedCoreSDK>();
    // Two entries are platform layers, and the window one stands later, so it replaces the base
    // one. The null entry in the middle must not end the search, because the entries that win come
    // after it.
    QuorelCore::AppFacade_Frame::CustomSDK = {std::make_shared<ListedBase>(), nullptr, listedCore,
                                              std::make_shared<ListedWindow>()};
    QuorelCore::SDKGlobal::Init();
    EXPECT_EQ(PlatformOSType::Window, QuorelCore::PlatformOS::CurrType);
    // Compares addresses: the listed object itself becomes the current SDK, not a new one of the
    // same type.
    EXPECT_EQ(static_cast<QuorelCore::BaseCoreSDK*>(listedCore.get()),
              QuorelCore::CoreSDK::Current());
    EXPECT_EQ("Base", QuorelCore::CoreSDK::GetChannelDefine());
    // The list holds no bridge and Init was given none, so the Android bridge is used although the
    // other two layers are custom.
    EXPECT_EQ("Android", Channel::GetChannelDefine());
}

TEST_F(NativeStartTest, PlatformInitTwiceKeepsTheFirstObjectAndReplacesTheFields) {
    QuorelCore::PlatformOS::Init();
    Engine::SceneObject* first = QuorelCore::PlatformOS::PlatformOSRoot.Get();
    QuorelCore::PlatformOS::Init();
    // One frame lets a pending destroy take effect, so that reading the first object's name below
    // really shows it is still alive.
    Runtime().RunFrames(1);
    ASSERT_NE(nullptr, first);
    EXPECT_NE(first, QuorelCore::PlatformOS::PlatformOSRoot.Get());
    EXPECT_EQ(first->Name(), "[PlatformOS]");
    EXPECT_NE(nullptr, QuorelCore::PlatformOS::CBApi.Get());
    // The callback component must sit on the new root, because the static fields no longer lead to
    // the first one.
    EXPECT_EQ(QuorelCore::PlatformOS::PlatformOSRoot.Get(),
              QuorelCore::PlatformOS::CBApi->GetSceneObject());
}

// One answer of the host to the debug question, with the run type, the release flag and the log
// viewer's gesture count that must follow from it.
struct DebugCase {
    bool debug;
    QuorelPlugin::ChannelType type;
    bool isRelease;
    int gestures;
};

class NativeStartDebugTest : public NativeStartTest,
                             public ::testing::WithParamInterface<DebugCase> {};

TEST_P(NativeStartDebugTest, HostsDebugAnswerFixesTheRunsKind) {
    Engine::SceneObject* go = Engine::SceneObject::Create("viewer");
    Engine::LogViewer* viewer = go->AddComponent<Engine::LogViewer>();
    // Static, so that the lambda below can read it without a capture. It is assigned separately
    // because a static's initialiser runs only once, while this body runs for each parameter.
    static Engine::LogViewer* found = nullptr;
    found = viewer;
    Channel::FindLogsViewer = [] { return found; };
    // The finder and this answer must both be in place before Init, which reads them to set up the
    // run.
    AndroidHost::Script().answers["vanto_debug"] = GetParam().debug;
    Channel::Init();
    EXPECT_EQ(GetParam().type, Channel::CurrType);
    EXPECT_EQ(GetParam().isRelease, Channel::IsRelease);
    EXPECT_EQ(GetParam().gestures, viewer->ShowCount());
    EXPECT_EQ(GetParam().debug, QuorelCore::AppConst::IsDebugVersion);
    // Asked once for the type and again for the flag.
    EXPECT_EQ(2u, AndroidHost::CallsOf("vanto_debug").size());
}

// A debug host gives LocalDebug and a viewer that opens after 10 gestures. Any other host gives
// NetRelease and 50, which makes the viewer harder to open by chance.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NativeStartDebugTest,
    ::testing::Values(DebugCase{true, QuorelPlugin::ChannelType::LocalDebug, false, 10},
                      DebugCase{false, QuorelPlugin::ChannelType::NetRelease, true, 50}));

TEST_F(NativeStartTest, FailingDebugAnswerCountsAsARelease) {
    // The host's exception must not leave Init. Falling back to release means that a failed
    // question never switches debugging on.
    AndroidHost::Script().raising["vanto_debug"] = "gone";
    Channel::Init();
    EXPECT_EQ(QuorelPlugin::ChannelType::NetRelease, Channel::CurrType);
    EXPECT_FALSE(QuorelCore::AppConst::IsDebugVersion);
}

TEST_F(NativeStartTest, DesktopReceiverNoticesAReachabilityChangeWithinFifteenFrames) {
    // Set before the bridge starts, so this is the state later checks are compared with. The 20
    // quiet frames that follow show that the starting state itself is not reported.
    Engine::Device::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    Channel::Init(std::make_shared<QuorelCore::BaseChannel>());
    Runtime().RunFrames(20);
    EXPECT_TRUE(posted.empty());
    Engine::Device::SetInternetReachability(
        Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    // The check runs every fifteen frames, so 16 frames include one wherever the count stands.
    Runtime().RunFrames(16);
    ASSERT_EQ(std::vector<uint32_t>{ChannelRawMsg::NetworkStatusChanged_True}, PostedIds());
    EXPECT_TRUE(std::any_cast<bool>(posted[0].second));
    // Between the two reachable kinds: reported again as connected.
    Engine::Device::SetInternetReachability(
        Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Runtime().RunFrames(16);
    EXPECT_EQ((std::vector<uint32_t>{ChannelRawMsg::NetworkStatusChanged_True,
                                     ChannelRawMsg::NetworkStatusChanged_True}),
              PostedIds());
    // 45 frames cover three more checks with nothing changed, so the count must stay at two: a
    // message is sent per change, not per check.
    Runtime().RunFrames(45);
    EXPECT_EQ(2u, posted.size());
}

TEST_F(NativeStartTest, AttributionCallsGoInSignatureOrderAndLogEvenWhenTheyFail) {
    QuorelCore::CoreSDK::Init();
    QuorelCore::BaseCoreSDK* sdk = QuorelCore::CoreSDK::Current();
    sdk->logAd("admob", "video", "id-1", "reward", "show", 0.25);
    const std::vector<Host::HostCall> calls = AndroidHost::CallsOf("logAd");
    ASSERT_EQ(1u, calls.size());
    // The texts are built as std::string so that the values compare as strings. 0.25 has an exact
    // binary form, so comparing the revenue with equality is sound.
    const Host::Values expected{std::string("admob"),  std::string("video"), std::string("id-1"),
                                std::string("reward"), std::string("show"),  0.25};
    EXPECT_EQ(expected, calls[0].args);
    EXPECT_EQ("com.appsflyer.events.Events", calls[0].target);
    // The id is sent to the host but does not appear in the log line.
    EXPECT_TRUE(Log().Has(
        "[AndroidCoreSDK]logAd sdk:admob type:video name:reward eventname:show revenue:0.25"));

    // The key holds the class name too, since this is a static call on the events class and not a
    // bridge method. The failure is logged and swallowed, and the usual line still follows, so a
    // logged status does not prove that it was delivered.
    AndroidHost::Script().raising["com.appsflyer.events.Events.logUserStatus"] = "offline";
    sdk->logUserStatus("PayPal_turn_on", "1");
    EXPECT_TRUE(Log().Has("[AndroidCoreSDK]CallVoidStaticApi Exception: offline"));
    EXPECT_TRUE(Log().Has("[AndroidCoreSDK]logUserStatus name:PayPal_turn_on value:1"));
}

}  // namespace

namespace {

// Tries a few entries of the bridge and the core SDK, with and without a return value. The
// platform class differs: it answers its type without raising.
TEST(IOSOutlineTest, EveryHostEntryRaisesNotImplemented) {
    QuorelCore::iOSChannel channel;
    EXPECT_THROW(channel.lang(), QuorelCore::iOSNotImplemented);
    EXPECT_THROW(channel.showVideoAd("p", 0), QuorelCore::iOSNotImplemented);
    EXPECT_THROW(channel.reportError("x"), QuorelCore::iOSNotImplemented);
    QuorelCore::iOSCoreSDK sdk;
    EXPECT_THROW(sdk.logUserEvent("k", 1), QuorelCore::iOSNotImplemented);
    EXPECT_EQ(QuorelPlugin::PlatformOSType::iOS, QuorelCore::iOSPlatformOS().GetPlatformOSType());
}

}  // namespace
