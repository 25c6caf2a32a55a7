#include "presentation/media/VibrationHelper.h"

#include "data/config/PrefsKeys.h"
#include "data/config/PrefsUtil.h"
#include "engine/Device.h"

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
