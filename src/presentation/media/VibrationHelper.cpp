/*
 * Passes feedback requests to the haptic service, the engine's device or the native hooks, behind
 * one shared switch. Requests consult the in-memory value, which starts on, and not the preference
 * store; the setter updates both.
 */
#include "presentation/media/VibrationHelper.h"

#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "engine/app/Device.h"
#include "engine/app/Haptics.h"

namespace QuorelCore {

void VibrationHelper::SetIsOpenVibration(bool isOpen) {
    isOpenVibration = isOpen;
    PrefsUtil::WriteBool(PrefsKeys::Common_isOpenVibration, isOpen);
}

// The number is cast unchecked, so callers keep to the kind constants of the class.
void VibrationHelper::Haptic(int kind) {
    if (isOpenVibration) {
        Engine::Haptics::Play(static_cast<Engine::HapticKind>(kind));
    }
}

void VibrationHelper::Vibrate() {
    if (isOpenVibration) {
        Engine::Haptics::Vibrate();
    }
}

void VibrationHelper::EngineVibrate() {
    if (isOpenVibration) {
        Engine::Device::Vibrate();
    }
}

void VibrationHelper::PlatformVibrate(int64_t milliseconds, int32_t amplitude) {
    // The hook is tested before the call, because calling an unset function pointer is undefined.
    if (isOpenVibration && milliseconds != 0 && amplitude != 0 && PlatformVibrateHook != nullptr) {
        PlatformVibrateHook(milliseconds, amplitude);
    }
}

void VibrationHelper::PlatformCancelVibrate() {
    if (isOpenVibration && PlatformCancelVibrateHook != nullptr) {
        PlatformCancelVibrateHook();
    }
}

}  // namespace QuorelCore
