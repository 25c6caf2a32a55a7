/*
 * Reads and writes the sound switches through the audio manager; without a manager both read as
 * off and setting them does nothing.
 */
#include "shell/profile/SettingGlobal.h"

#include "native/common/CommonGlobal.h"
#include "presentation/media/AudioMgr.h"
#include "toolkit/Config.h"

namespace ProjectApp {

bool SettingGlobal::isOpenBgm() {
    const QuorelCore::AudioMgr* audio = QuorelCore::AudioMgr::Instance();
    return audio != nullptr && audio->IsOpenBGM();
}

void SettingGlobal::SetIsOpenBgm(bool isOpen) {
    if (QuorelCore::AudioMgr* audio = QuorelCore::AudioMgr::Instance()) {
        audio->SetIsOpenBGM(isOpen);
    }
}

bool SettingGlobal::isOpenSfx() {
    const QuorelCore::AudioMgr* audio = QuorelCore::AudioMgr::Instance();
    // Both conditions must hold: with effects on but a button volume scale of 0, the switch still
    // reads as off.
    return audio != nullptr && audio->IsOpenEffect() && Toolkit::Config::buttonSoundVolumeScale > 0;
}

void SettingGlobal::SetIsOpenSfx(bool isOpen) {
    // The manager is only tested for presence here; the change itself goes through CommonGlobal.
    if (QuorelCore::AudioMgr::Instance() != nullptr) {
        CommonGlobal::Instance()->SetSoundStatus(isOpen);
    }
}

}  // namespace ProjectApp
