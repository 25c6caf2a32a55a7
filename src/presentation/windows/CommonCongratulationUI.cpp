/*
 * Fills the reward window from a CommonCongratulateData and holds its buttons untouchable while
 * the opening transition runs. OnOpenBefore writes the payload into widgets that the derived class
 * has to bind first, then runs the payload's own open callback. OnOpen starts the transition, and
 * the end of that transition turns taps on. A widget pointer may be null, and each use checks for
 * it, so a missing child only drops its own part of the window.
 */
#include "presentation/windows/CommonCongratulationUI.h"

#include <array>
#include <memory>
#include <string>

#include "presentation/media/AudioMgr.h"
#include "presentation/uikit/UiKitExtension.h"
#include "presentation/windows/CommonCongratulateData.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "presentation/windows/WindowPayload.h"
#include "toolkit/Button.h"
#include "toolkit/Component.h"
#include "toolkit/Loader.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

namespace {

// Without data the button is hidden. With data but no controller it is shown, yet gets no title,
// icon, style or tap action, because ApplyTo needs a controller to hand to the callback.
void ShowButton(Toolkit::Button* button, const std::shared_ptr<CommonCongratulateData::Btn>& data,
                CommonCongratulationUICtrl* ctrl) {
    if (button == nullptr) {
        return;
    }
    button->SetVisible(data != nullptr);
    if (data != nullptr && ctrl != nullptr) {
        data->ApplyTo(*ctrl, button);
    }
}

}  // namespace

CommonCongratulationUI::CommonCongratulationUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    // Null when the window is made by another controller type; later uses check for that.
    ctrl = dynamic_cast<CommonCongratulationUICtrl*>(&uiCtrl);
    uiName = "CommonCongratulationUI";
}

void CommonCongratulationUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM203_congratulation";
    info.assetName = "com_congratulation";
    info.layerType = QuorelCore::UILayerType::Animation;
    info.isClosetWorldRaycast = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
    info.isNeedUIMask = true;
}

void CommonCongratulationUI::OnOpenBefore(const QuorelCore::Payload& arg) {
    const auto* data = WindowPayloadAs<CommonCongratulateData>(arg);
    if (data == nullptr) {
        LogUtil::LogError("[CommonCongratulationUI]Opened Without CommonCongratulateData");
        return;
    }
    ShowButton(btn_first, data->firstBtnData, ctrl);
    ShowButton(btn_second, data->secondBtnData, ctrl);
    ShowButton(btn_close, data->closeBtnData, ctrl);
    SetRewardUrl(data->rewardUrl);
    // The icon's URL alone decides the format: with the cash icon a rewardNumber of "500" is shown
    // as "Rp500", with another icon as "500".
    if (data->iconUrl == CommonCongratulateData::CashIconUrl) {
        SetRewardText(QuorelCore::TextFormat::Of("Rp{0}", data->rewardNumber));
    } else {
        SetRewardText(data->rewardNumber);
    }
    SetIconUrl(data->iconUrl);
    SetTitleText(data->title);
    if (QuorelCore::AudioMgr* audio = QuorelCore::AudioMgr::Instance(); audio != nullptr) {
        audio->PlayDynamicEffect(data->sfxName, 0, true);
    }
    // Runs last, so the callback finds the window filled and can still change what the payload
    // set.
    if (data->openCb && ctrl != nullptr) {
        data->openCb(*ctrl);
    }
}

void CommonCongratulationUI::OnOpen(const QuorelCore::Payload& /*arg*/) {
    Play();
}

void CommonCongratulationUI::OnClose() {
    EnableClick(false);
}

void CommonCongratulationUI::SetRewardText(std::string_view text) {
    // Unlike the setters below, an empty text is written too and clears the field.
    if (text_reward != nullptr) {
        text_reward->SetText(std::string(text));
    }
}

void CommonCongratulationUI::SetRewardUrl(std::string_view url) {
    if (gld_reward != nullptr && !url.empty()) {
        gld_reward->SetUrl(std::string(url));
    }
}

void CommonCongratulationUI::SetIconUrl(std::string_view url) {
    if (gld_icon != nullptr && !url.empty()) {
        gld_icon->SetUrl(std::string(url));
    }
}

void CommonCongratulationUI::SetTitleText(std::string_view text) {
    if (text_title != nullptr && !text.empty()) {
        text_title->SetText(std::string(text));
    }
}

Engine::Vector2 CommonCongratulationUI::GetChestPos() const {
    // Without a bound picture the result is a default vector, which a caller can't tell from a
    // real position.
    if (gld_reward == nullptr) {
        return {};
    }
    return QuorelCore::UiKitExtension::GetUIPos(*gld_reward);
}

void CommonCongratulationUI::EnableClick(bool isEnable) {
    for (Toolkit::Button* button : std::array{btn_first, btn_second, btn_close}) {
        if (button != nullptr) {
            button->SetTouchable(isEnable);
        }
    }
}

void CommonCongratulationUI::Play() {
    // Without a transition the buttons keep the touch state they have, since no end callback would
    // turn them on again.
    if (tra_open == nullptr) {
        return;
    }
    EnableClick(false);
    // The callback may outlive the window, so it checks the weak pointer before it touches the
    // captured this. This needs the window to be owned by a shared_ptr, as MakeUI provides.
    std::weak_ptr<BaseUI> weak = weak_from_this();
    tra_open->Play([this, weak] {
        // A window closed meanwhile keeps its buttons off.
        if (weak.lock() != nullptr && !isClose) {
            EnableClick(true);
        }
    });
}

}  // namespace ProjectApp
