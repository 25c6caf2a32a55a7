/*
 * Shows the end bonus and the number of blocks left, and can blink. The numbers arrive as
 * PassRewardData, first with the open request and later through UpdateText. Blinking runs on a
 * general timer that can outlive the window, so its callback checks the mAlive flag before
 * touching the component.
 */
#include "puzzle/screens/PassRewardUI.h"

#include <any>
#include <stdexcept>
#include <string>

#include "core/timer/Timer.h"
#include "core/timer/TimerTask.h"
#include "core/timer/TimerUtil.h"
#include "puzzle/board/GamePlayWorld.h"
#include "puzzle/screens/PassRewardUICtrl.h"
#include "puzzle/screens/binders/G009_passReward/com_passReward.h"
#include "toolkit/TextField.h"

namespace ProjectApp {

PassRewardUI::PassRewardUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<PassRewardUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

// Tells a blink timer still running that the window is gone. The timer holds the flag weakly, so
// it also stops acting once the flag itself is freed.
PassRewardUI::~PassRewardUI() {
    *mAlive = false;
}

void PassRewardUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "G009_passReward";
    info.assetName = "com_passReward";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isClosetWorldRaycast = true;
    info.isNeedUIMask = true;
    // Zero alpha: the mask is requested but stays invisible, so the board remains in view.
    info.uiMaskCustomColor = Engine::Color{0, 0, 0, 0};
}

void PassRewardUI::OnBind() {
    ui = dynamic_cast<UI::G009_passReward::com_passReward*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error("[PassRewardUI]The bound component is not a com_passReward");
    }
}

void PassRewardUI::OnOpenBefore(const QuorelCore::Payload& arg) {
    // A payload of another type or a null pointer leaves the texts as they are.
    if (const auto* data = std::any_cast<std::shared_ptr<PassRewardData>>(&arg);
        data != nullptr && *data != nullptr) {
        UpdateText(**data);
    }
}

void PassRewardUI::UpdateText(const PassRewardData& data) {
    ui->text_reward->SetText(std::to_string(data.reward));
    ui->text_remaining->SetText(std::to_string(data.remain));
}

void PassRewardUI::PlayAni() {
    std::weak_ptr<bool> alive = mAlive;
    Toolkit::Component* window = baseUI;
    QuorelCore::TimerUtil::General()->AddRepeatTimer(
        BlinkTimes, BlinkInterval, [alive, window](QuorelCore::TimerTask& task) {
            if (const auto live = alive.lock(); live && *live && window != nullptr) {
                // An even repeatCount shows the window and an odd one hides it, so neighbouring
                // ticks alternate.
                window->SetVisible(task.repeatCount % 2 == 0);
            }
        });
}

}  // namespace ProjectApp
