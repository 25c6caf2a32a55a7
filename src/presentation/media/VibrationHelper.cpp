#include "presentation/media/VibrationHelper.h"

#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "engine/app/Device.h"

namespace QuorelCore {

void VibrationHelper::SetIsOpenVibration(bool isOpen) {
    isOpenVibration = isOpen;
    PrefsUtil::WriteBool(PrefsKeys::Common_isOpenVibration, isOpen);
}

void VibrationHelper::Vibrate() {
    if (isOpenVibration) {
        Engine::Device::Vibrate();
    }
}

}  // namespace QuorelCore
