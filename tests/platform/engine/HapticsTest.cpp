/*
 * Drives the static Haptics calls and compares the requests that the host Vibrator records with an
 * expected list, in order. The Vibrator keeps its requests between calls, so the fixture resets it
 * before and after each test. Inputs that must stay silent are mixed with audible ones, so a stray
 * request shifts the list and fails the comparison.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Haptics.h"
#include "host/Vibrator.h"

namespace {

using Engine::HapticKind;
using Engine::Haptics;
using Host::VibrationRequest;
using Host::Vibrator;

class HapticsTest : public ::testing::Test {
  protected:
    HapticsTest() { Vibrator::Reset(); }
    ~HapticsTest() override { Vibrator::Reset(); }

    static VibrationRequest Vibration(std::int64_t ms, std::int32_t amplitude) {
        return {VibrationRequest::Kind::Vibrate, ms, amplitude, 0};
    }
    static VibrationRequest Pattern(int pattern) {
        return {VibrationRequest::Kind::Haptic, 0, -1, pattern};
    }
};

TEST_F(HapticsTest, VibrationsReachTheHostWithTheirLengthAndStrength) {
    Haptics::Vibrate();
    Haptics::Vibrate(120, 80);
    // Strength is capped at 255, so 1000 arrives as 255, and a negative one such as -7 arrives as
    // -1, the value a plain Vibrate() also sends.
    Haptics::Vibrate(50, 1000);
    Haptics::Vibrate(50, -7);
    // A length of zero or less, or a strength of exactly 0, sends no request at all.
    Haptics::Vibrate(0, 80);
    Haptics::Vibrate(-5, 80);
    Haptics::Vibrate(100, 0);
    Haptics::Cancel();
    const std::vector<VibrationRequest> expected{Vibration(Haptics::kDefaultMilliseconds, -1),
                                                 Vibration(120, 80),
                                                 Vibration(50, 255),
                                                 Vibration(50, -1),
                                                 {VibrationRequest::Kind::Cancel, 0, -1, 0}};
    EXPECT_EQ(expected, Vibrator::Requests());
}

TEST_F(HapticsTest, PatternsFallBackToAPlainVibrationWithoutAHapticEngine) {
    std::vector<VibrationRequest> heard;
    Vibrator::SetListener([&](const VibrationRequest& r) { heard.push_back(r); });
    Haptics::Play(HapticKind::HeavyImpact);
    Haptics::Play(HapticKind::Selection);
    // None and a value outside the enum add nothing to either list.
    Haptics::Play(HapticKind::None);
    Haptics::Play(static_cast<HapticKind>(42));
    // From here a pattern can't be played, so Success arrives as the default vibration.
    Vibrator::SetHasHaptics(false);
    Haptics::Play(HapticKind::Success);
    const std::vector<VibrationRequest> expected{Pattern(6), Pattern(0),
                                                 Vibration(Haptics::kDefaultMilliseconds, -1)};
    EXPECT_EQ(expected, Vibrator::Requests());
    EXPECT_EQ(expected, heard);
}

}  // namespace
