/*
 * Sends all six buttons through one handler that tells them apart by pointer. The window keeps no
 * sound state of its own: it reads and writes the audio manager and the toolkit's button volume,
 * then redraws the switch from them. Exit and restart are handed to the controller, while the
 * other buttons are dealt with here.
 */
#include "puzzle/screens/GameSettingUI.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "core/msg/UICtrlMsg.h"
#include "presentation/media/AudioMgr.h"
#include "puzzle/screens/GameSettingUICtrl.h"
#include "puzzle/screens/PuzzleScreenUtil.h"
#include "puzzle/screens/binders/G006_gameSetting/btn_sound.h"
#include "puzzle/screens/binders/G006_gameSetting/com_gameSetting.h"
#include "toolkit/Button.h"
#include "toolkit/Config.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"

namespace ProjectApp {

GameSettingUI::GameSettingUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<GameSettingUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void GameSettingUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "G006_gameSetting";
    info.assetName = "com_gameSetting";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isClosetWorldRaycast = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
    info.isNeedUIMask = true;
}

void GameSettingUI::OnBind() {
    ui = dynamic_cast<UI::G006_gameSetting::com_gameSetting*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error("[GameSettingUI]The bound component is not a com_gameSetting");
    }
    // The casts give the list a single element type, which the loop needs to deduce it. Each
    // listener captures its own button pointer, and that is what OnBtnClick compares.
    for (Toolkit::Object* button :
         {static_cast<Toolkit::Object*>(ui->btn_close),
          static_cast<Toolkit::Object*>(ui->btn_contiune),
          static_cast<Toolkit::Object*>(ui->btn_exit), static_cast<Toolkit::Object*>(ui->btn_help),
          static_cast<Toolkit::Object*>(ui->btn_restart),
          static_cast<Toolkit::Object*>(ui->btn_sound)}) {
        button->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
            [this, button](Toolkit::EventContext&) { OnBtnClick(button); }));
    }
    // The sound may have been switched off before this window was made, so the switch must not
    // rely on the asset's default.
    UpdateSoundBtn();
}

bool GameSettingUI::IsSoundOn() {
    const QuorelCore::AudioMgr* audio = QuorelCore::AudioMgr::Instance();
    if (audio == nullptr) {
        return false;
    }
    // Effects count as on only if the button volume is above zero as well: music off, effects on
    // and a volume of 0 reads as off.
    const bool sfx = audio->IsOpenEffect() && Toolkit::Config::buttonSoundVolumeScale > 0;
    // Either kind is enough for on. With music on and effects off, the first tap turns both off
    // and the next turns both on.
    return audio->IsOpenBGM() || sfx;
}

void GameSettingUI::SetSound(bool on) {
    QuorelCore::AudioMgr* audio = QuorelCore::AudioMgr::Instance();
    if (audio == nullptr) {
        return;
    }
    // All three settings change together, because IsSoundOn reads all three; leaving one on could
    // make the switch show on after a tap for off.
    audio->SetIsOpenBGM(on);
    audio->SetIsOpenEffect(on);
    Toolkit::Config::buttonSoundVolumeScale = on ? 1.0f : 0.0f;
}

void GameSettingUI::UpdateSoundBtn() {
    ui->btn_sound->cont_switch->SetSelectedIndex(IsSoundOn() ? 1 : 0);
}

void GameSettingUI::OnBtnClick(const Toolkit::Object* button) {
    if (ctrl == nullptr) {
        return;
    }
    if (button == ui->btn_close || button == ui->btn_contiune) {
        ctrl->CloseUI({});
    } else if (button == ui->btn_help) {
        PuzzleScreenUtil::ToScreens(UICtrlMsg::HelpUI_Open);
        ctrl->CloseUI({});
    } else if (button == ui->btn_sound) {
        // Without an audio manager IsSoundOn is false and SetSound does nothing, so the switch
        // stays at off.
        SetSound(!IsSoundOn());
        UpdateSoundBtn();
    } else if (button == ui->btn_exit) {
        // The window is not closed here, nor for a restart; what follows is up to the controller.
        ctrl->AskExit();
    } else if (button == ui->btn_restart) {
        ctrl->AskRestart();
    }
}

}  // namespace ProjectApp
