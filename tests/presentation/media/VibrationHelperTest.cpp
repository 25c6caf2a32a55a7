/*
 * Follows vibration requests from the helper to the three places they can end up: the host
 * vibrator, the engine device and the platform hooks. The on/off switch, stored in the
 * preferences, is consulted ahead of all of them. The hooks are static, so each test installs
 * recording ones in SetUp and clears them in TearDown.
 */
#include "presentation/media/VibrationHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "engine/app/Device.h"
#include "host/Vibrator.h"
#include "support/EngineFixture.h"

namespace {

using Host::VibrationRequest;
using QuorelCore::VibrationHelper;

// One call as the platform hook received it; the same shape serves as the input table of a test
// below.
struct PlatformCall {
    int64_t milliseconds;
    int32_t amplitude;
};

// The hook lambdas capture nothing and reach these two at file scope, so SetUp has to empty them
// or calls would carry over from the previous test.
std::vector<PlatformCall> platformCalls;
int cancelCalls = 0;

class VibrationHelperTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        platformCalls.clear();
        cancelCalls = 0;
        VibrationHelper::PlatformVibrateHook = [](int64_t ms, int32_t amplitude) {
            platformCalls.push_back({ms, amplitude});
        };
        VibrationHelper::PlatformCancelVibrateHook = [] { ++cancelCalls; };
    }
    void TearDown() override {
        // The hooks would otherwise stay installed after this test and go on recording into the
        // file's globals.
        VibrationHelper::PlatformVibrateHook = nullptr;
        VibrationHelper::PlatformCancelVibrateHook = nullptr;
    }
    // Turns the vibrator's requests into one list, in order: the pattern number for a haptic, or
    // -1 for a plain vibration. A single comparison then checks kind, order and count.
    static std::vector<int> HapticPatterns() {
        std::vector<int> patterns;
        for (const VibrationRequest& request : Host::Vibrator::Requests()) {
            patterns.push_back(request.kind == VibrationRequest::Kind::Haptic ? request.pattern
                                                                              : -1);
        }
        return patterns;
    }
};

TEST_F(VibrationHelperTest, TheSwitchStartsOnAndEveryChangeIsStoredAsOneOrTwo) {
    EXPECT_TRUE(VibrationHelper::IsOpenVibration());
    // The switch reads as on although no key has been stored, so on is the answer for a missing
    // key and asking does not write one.
    EXPECT_FALSE(QuorelCore::PrefsUtil::HasKey(QuorelCore::PrefsKeys::Common_isOpenVibration));
    VibrationHelper::SetIsOpenVibration(false);
    // Off is stored as 2 and not 0, which keeps it apart from the 0 this read gives for a missing
    // key.
    EXPECT_EQ(QuorelCore::PrefsUtil::ReadInt(QuorelCore::PrefsKeys::Common_isOpenVibration, 0), 2);
    VibrationHelper::SetIsOpenVibration(true);
    EXPECT_EQ(QuorelCore::PrefsUtil::ReadInt(QuorelCore::PrefsKeys::Common_isOpenVibration, 0), 1);
}

TEST_F(VibrationHelperTest, EachLevelAsksItsHapticKind) {
    // Level n: none first, then the kinds in their numbered order. None plays nothing.
    void (*levels[])() = {VibrationHelper::HapticLv0, VibrationHelper::HapticLv1,
                          VibrationHelper::HapticLv2, VibrationHelper::HapticLv3,
                          VibrationHelper::HapticLv4, VibrationHelper::HapticLv5,
                          VibrationHelper::HapticLv6, VibrationHelper::HapticLv7};
    // Eight levels give seven requests: level 0 adds none, level 1 asks for pattern 0, and so on
    // up to level 7 with pattern 6.
    for (auto level : levels) {
        level();
    }
    EXPECT_EQ(HapticPatterns(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(VibrationHelperTest, WithoutHapticsAPatternFallsBackToAPlainVibration) {
    Host::Vibrator::SetHasHaptics(false);
    // The request still reaches the vibrator, but as a plain vibration, which the list shows as
    // -1.
    VibrationHelper::Haptic(VibrationHelper::HeavyImpact);
    EXPECT_EQ(HapticPatterns(), (std::vector<int>{-1}));
}

TEST_F(VibrationHelperTest, WithTheSwitchOffNothingReachesTheMotorDeviceOrBridge) {
    VibrationHelper::SetIsOpenVibration(false);
    VibrationHelper::Haptic(VibrationHelper::HeavyImpact);
    VibrationHelper::HapticLv3();
    VibrationHelper::Vibrate();
    VibrationHelper::EngineVibrate();
    // A length of 100 and a strength of 50 would pass the check for zeros, so only the switch can
    // stop this call.
    VibrationHelper::PlatformVibrate(100, 50);
    // Cancelling obeys the switch too, so a vibration already running on the platform has to be
    // cancelled before the switch is turned off.
    VibrationHelper::PlatformCancelVibrate();
    EXPECT_TRUE(Host::Vibrator::Requests().empty());
    EXPECT_EQ(Engine::Device::VibrationCount(), 0);
    EXPECT_TRUE(platformCalls.empty());
    EXPECT_EQ(cancelCalls, 0);
}

TEST_F(VibrationHelperTest, TheDefaultAndEngineVibrationsTakeTheirOwnRoads) {
    VibrationHelper::Vibrate();
    ASSERT_EQ(Host::Vibrator::Requests().size(), 1u);
    EXPECT_EQ(Host::Vibrator::Requests()[0].kind, VibrationRequest::Kind::Vibrate);
    EXPECT_EQ(Engine::Device::VibrationCount(), 0);
    // This raises the engine device's counter, which the default vibration above left at 0.
    VibrationHelper::EngineVibrate();
    EXPECT_EQ(Engine::Device::VibrationCount(), 1);
}

TEST_F(VibrationHelperTest, APlatformVibrationNeedsALengthAndAStrength) {
    // A zero in either field drops the call, so the first three cases never reach the hook. The
    // check is for zero and not for sign, which is why a length of -1 is passed on.
    const PlatformCall cases[] = {{0, 100}, {200, 0}, {0, 0}, {150, 80}, {-1, 255}};
    for (const PlatformCall& c : cases) {
        VibrationHelper::PlatformVibrate(c.milliseconds, c.amplitude);
    }
    ASSERT_EQ(platformCalls.size(), 2u);
    EXPECT_EQ(platformCalls[0].milliseconds, 150);
    EXPECT_EQ(platformCalls[0].amplitude, 80);
    EXPECT_EQ(platformCalls[1].milliseconds, -1);
    VibrationHelper::PlatformCancelVibrate();
    EXPECT_EQ(cancelCalls, 1);
}

TEST_F(VibrationHelperTest, WithoutABridgeThePlatformCallsAreDropped) {
    // With null hooks both calls must simply return; the recording lambda is no longer installed,
    // so the list stays empty.
    VibrationHelper::PlatformVibrateHook = nullptr;
    VibrationHelper::PlatformCancelVibrateHook = nullptr;
    VibrationHelper::PlatformVibrate(100, 100);
    VibrationHelper::PlatformCancelVibrate();
    EXPECT_TRUE(platformCalls.empty());
}

}  // namespace
