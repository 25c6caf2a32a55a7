/*
 * Checks the device, network, platform and thread queries, mostly by setting engine values and
 * reading them back through the utility classes. The thread tests rest on one rule: the first
 * thread to use DeviceConst is recorded as the main thread. The remaining checks cover constants,
 * many of them at compile time.
 */
#include "util/scene/DeviceConst.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/Device.h"
#include "util/scene/LayerMaskConst.h"
#include "util/scene/PlatformUtil.h"
#include "util/scene/VectorConst.h"

namespace {

using Engine::Device;
using Engine::NetworkReachability;
using QuorelCore::DeviceConst;

class DeviceConstTest : public ::testing::Test {
  protected:
    // Device and Application hold their values in static state, so they are reset after each test
    // to keep one test's settings out of the next.
    void TearDown() override {
        Device::Reset();
        Engine::Application::Reset();
    }
};

TEST_F(DeviceConstTest, TheMainThreadIsTheFirstToUseTheClass) {
    EXPECT_EQ(std::this_thread::get_id(), DeviceConst::EngineMainThread());
    EXPECT_TRUE(DeviceConst::IsRunInMainThread());
    // Starting from true means that only a real answer from the worker can make the check below
    // pass. The join makes its write visible here.
    bool onWorker = true;
    std::thread worker([&] { onWorker = DeviceConst::IsRunInMainThread(); });
    worker.join();
    EXPECT_FALSE(onWorker);
}

TEST_F(DeviceConstTest, AWorkerThatUsesTheClassFirstBecomesItsMainThread) {
    std::thread::id seen;
    // The worker must be the first user. If the main thread had already been recorded by an
    // earlier call, this test would fail.
    std::thread worker([&] { seen = DeviceConst::EngineMainThread(); });
    // Take the id before joining, because a joined std::thread returns the id that stands for no
    // thread.
    const std::thread::id workerId = worker.get_id();
    worker.join();
    EXPECT_EQ(workerId, seen);
    EXPECT_FALSE(DeviceConst::IsRunInMainThread());
}

TEST_F(DeviceConstTest, NetworkReachability) {
    struct Case {
        NetworkReachability reachability;
        bool any, carrier, local;
    };
    // Either kind of connection counts as available, but the carrier and local checks each accept
    // only their own kind.
    const Case cases[] = {
        {NetworkReachability::NotReachable, false, false, false},
        {NetworkReachability::ReachableViaCarrierDataNetwork, true, true, false},
        {NetworkReachability::ReachableViaLocalAreaNetwork, true, false, true},
    };
    for (const Case& c : cases) {
        Device::SetInternetReachability(c.reachability);
        EXPECT_EQ(c.any, DeviceConst::IsCanNetAvailable());
        EXPECT_EQ(c.carrier, DeviceConst::IsCarrierDataNetwork());
        EXPECT_EQ(c.local, DeviceConst::IsLocalAreaNetwork());
    }
}

TEST_F(DeviceConstTest, GraphicsAndIdentity) {
    Device::SetUniqueIdentifier("device-42");
    Device::SetModel("Phone 9");
    Device::SetGraphicsDeviceName("MuMu GL (NVIDIA)");
    Device::SetGraphicsDevice(Engine::GraphicsDeviceType::OpenGLES3);
    Device::SetSupportsInstancing(true);
    EXPECT_EQ("device-42", DeviceConst::DeviceIdentifier());
    EXPECT_EQ("Phone 9", DeviceConst::DeviceModel());
    EXPECT_EQ("MuMu GL (NVIDIA)", DeviceConst::GraphicsDeviceName());
    EXPECT_TRUE(DeviceConst::IsAndroidSimulator());
    EXPECT_TRUE(DeviceConst::IsSupportOpenGLES3());
    // The check is for the exact graphics version: a device set to version 3 does not also report
    // version 2.
    EXPECT_FALSE(DeviceConst::IsSupportOpenGLES2());
    EXPECT_TRUE(DeviceConst::IsSupportsInstancing());
    Device::SetGraphicsDeviceName("mumu");
    Device::SetGraphicsDevice(Engine::GraphicsDeviceType::OpenGLES2);
    // The short lower-case name is not taken for a simulator, although the longer mixed-case name
    // above is.
    EXPECT_FALSE(DeviceConst::IsAndroidSimulator());
    EXPECT_TRUE(DeviceConst::IsSupportOpenGLES2());
}

TEST_F(DeviceConstTest, PlatformNames) {
    using Engine::RuntimePlatform;
    using QuorelCore::PlatformUtil;
    // An empty optional means that the platform has no name. The Windows editor shares the
    // player's name, while the OSX editor has none.
    const std::pair<RuntimePlatform, std::optional<std::string>> cases[] = {
        {RuntimePlatform::Android, "Android"},       {RuntimePlatform::IPhonePlayer, "iOS"},
        {RuntimePlatform::OSXPlayer, "OSX"},         {RuntimePlatform::WindowsPlayer, "Windows"},
        {RuntimePlatform::WindowsEditor, "Windows"}, {RuntimePlatform::WebGLPlayer, "Webgl"},
        {RuntimePlatform::OSXEditor, std::nullopt},  {RuntimePlatform::Linux, std::nullopt},
        {RuntimePlatform::Editor, std::nullopt},
    };
    for (const auto& [platform, name] : cases) {
        Engine::Application::SetPlatform(platform);
        EXPECT_EQ(name, PlatformUtil::CurrPlatformName()) << static_cast<int>(platform);
    }
    // These flags are compile-time constants, so SetPlatform above cannot change them, and a build
    // with other values stops here.
    static_assert(PlatformUtil::IsAndroid && PlatformUtil::IsMobilePlatform);
    static_assert(!PlatformUtil::IsEditor && !PlatformUtil::IsiOS && !PlatformUtil::IsTestRelease);
}

TEST(ConstantsTest, LayersAndVectors) {
    using QuorelCore::LayerMaskConst;
    using QuorelCore::VectorConst;
    EXPECT_EQ(0, LayerMaskConst::Default);
    EXPECT_EQ(5, LayerMaskConst::UI);
    // In two's complement -1 has every bit set, so as a mask it selects all layers.
    EXPECT_EQ(-1, LayerMaskConst::Everything);
    // Using static_assert also requires the vectors and their comparison to be usable at compile
    // time.
    static_assert(VectorConst::PPUOne == Engine::Vector3(100, 100, 100));
    static_assert(VectorConst::XMirror == Engine::Vector3(-1, 1, 1));
    static_assert(VectorConst::Half == Engine::Vector3(0.5f, 0.5f, 0.5f));
}

}  // namespace
