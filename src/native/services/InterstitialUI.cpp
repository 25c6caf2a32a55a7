/*
 * Counts down on screen, then hands over to the action in the payload. OnOpenBefore resets and
 * draws the number, OnOpen stores the payload and starts a tween that writes timeText and redraws
 * through ShowCount, and OnCountdownEnd runs the action or shows a toast before asking the ctrl to
 * close.
 */
#include "native/services/InterstitialUI.h"

#include <cmath>
#include <string>

#include "data/tables/app/LanguageCtrl.h"
#include "data/tables/app/LanguageVOSKey.h"
#include "native/Channel.h"
#include "native/InterstitialData.h"
#include "native/services/InterstitialUICtrl.h"
#include "native/services/binders/D115_interstitialAnim/com_InterstitialAnim.h"
#include "toolkit/TextField.h"
#include "tween/Tween.h"
#include "util/text/StrExt.h"

namespace ProjectApp {

InterstitialUI::InterstitialUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<InterstitialUICtrl*>(&uiCtrl);
    uiName = "InterstitialUI";
}

void InterstitialUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "D115_interstitialAnim";
    info.assetName = "com_InterstitialAnim";
    info.layerType = QuorelCore::UILayerType::Tips;
    info.isClosetWorldRaycast = true;
}

void InterstitialUI::OnBind() {
    ui = dynamic_cast<UI::D115_interstitialAnim::com_InterstitialAnim*>(baseUI);
}

void InterstitialUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    timeText = CountdownFrom;
    ShowCount();
}

void InterstitialUI::OnOpen(const QuorelCore::Payload& arg) {
    // The pointer form of any_cast yields null for another payload type instead of throwing, so a
    // wrong type, an empty payload and a null pointer all leave data null and lead to the toast.
    const auto* shared = std::any_cast<std::shared_ptr<InterstitialData>>(&arg);
    data = shared != nullptr ? *shared : nullptr;
    // The countdown holds the screen object, so that it completes even after an early close.
    std::shared_ptr<InterstitialUI> self =
        std::static_pointer_cast<InterstitialUI>(shared_from_this());
    Tween::To([self] { return self->timeText; },
              [self](float value) {
                  self->timeText = value;
                  self->ShowCount();
              },
              0.0f, CountdownSeconds)
        .OnComplete([self] { self->OnCountdownEnd(); });
}

void InterstitialUI::ShowCount() {
    // The tween goes on after a close, so updates that arrive then must leave the label alone.
    if (isClose || ui == nullptr || ui->timeText == nullptr) {
        return;
    }
    // Rounds down, so 2.4 shows as 2 and 0.9 as 0; 3 shows only while the value is still exactly
    // 3.
    ui->timeText->SetText(
        QuorelCore::StrExt::Format("{0}", static_cast<int32_t>(std::floor(timeText))));
}

void InterstitialUI::OnCountdownEnd() {
    if (data != nullptr) {
        // Taken out first: the action runs once even if it reopens the countdown.
        std::function<void()> action = std::move(data->action);
        // A moved-from std::function has an unspecified value; only this assignment guarantees
        // that it is empty.
        data->action = nullptr;
        if (action) {
            action();
        }
    } else if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
        const LanguageCtrl* language = LanguageCtrl::Instance();
        const std::string_view key = Data::LanguageVOSKey::Interstitial_fail_to_load;
        channel->toast(language != nullptr ? language->Get(key) : std::string(key));
    }
    // Comes after the action and passes this screen along, so the ctrl can tell whether it still
    // holds the one whose countdown ended.
    if (ctrl != nullptr) {
        ctrl->CloseAfterCountdown(*this);
    }
}

}  // namespace ProjectApp
