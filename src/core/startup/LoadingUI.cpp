/*
 * Moves the start-up progress bar forward through tweens and writes the server status text. The
 * base class supplies the bound component, and both operations do nothing while the widget
 * pointers are still null.
 */
#include "core/startup/LoadingUI.h"

#include "core/startup/LoadingUICtrl.h"
#include "native/Channel.h"
#include "toolkit/Component.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/TextField.h"
#include "toolkit/Tweener.h"

namespace QuorelCore {

LoadingUI::LoadingUI(BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<LoadingUICtrl*>(&uiCtrl);
    uiName = "LoadingUI";
}

void LoadingUI::SetUIInfo(UIInfo& info) {
    info.packageName = "CS608_loading";
    info.assetName = "com_loading";
    info.layerType = UILayerType::Loading;
}

void LoadingUI::OnBind() {
    ui = baseUI;
}

void LoadingUI::SetLoadingValue(int32_t value, float duration, const Action& onComplete) {
    if (pb_loading == nullptr || value <= currValue) {
        return;
    }
    // Recorded before the tween runs, so a later call is compared with the target, not with the
    // bar's visible position: after 40, a call with 25 is dropped.
    currValue = value;
    Toolkit::Tweener* tween = pb_loading->TweenValue(value, duration);
    if (tween != nullptr && onComplete) {
        tween->OnComplete([onComplete] { onComplete(); });
    }
}

void LoadingUI::SetSeverStatus() {
    if (text_severStatus == nullptr) {
        return;
    }
    bool isLocalDebug = Channel::CurrType == QuorelPlugin::ChannelType::LocalDebug;
    text_severStatus->SetText(isLocalDebug ? "TestServer" : "");
}

}  // namespace QuorelCore
