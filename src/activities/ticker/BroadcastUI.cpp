/*
 * Opens, ticks and closes the ticker's strip, while its controller owns the scrolling. OnOpen
 * plays the opening and then asks for the first line, or asks at once if there is no opening.
 * OnUpdate passes the frame time to the movers, and PlayClose plays the closing before CloseUI.
 */
#include "activities/ticker/BroadcastUI.h"

#include <memory>

#include "activities/ticker/BroadcastUICtrl.h"
#include "engine/time/Time.h"
#include "toolkit/Transition.h"

namespace ProjectApp {

BroadcastUI::BroadcastUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<BroadcastUICtrl*>(&uiCtrl);
    uiName = "BroadcastUI";
}

void BroadcastUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "CS607_broadcast";
    info.assetName = "com_broadcast";
    info.layerType = QuorelCore::UILayerType::Highest;
    info.isTickUpdate = true;
}

bool BroadcastUI::IsClosing() const {
    return tra_broadcastClose != nullptr && tra_broadcastClose->Playing();
}

void BroadcastUI::PlayClose() {
    if (tra_broadcastClose == nullptr) {
        if (ctrl != nullptr) {
            ctrl->CloseUI({});
        }
        return;
    }
    // The transition may end after this screen is gone, so the weak pointer is tested before any
    // member is read. The ui() test keeps a late callback from closing a newer screen.
    std::weak_ptr<BaseUI> weak = weak_from_this();
    tra_broadcastClose->Play([this, weak] {
        if (weak.lock() != nullptr && ctrl != nullptr && ctrl->ui() == this) {
            ctrl->CloseUI({});
        }
    });
}

void BroadcastUI::OnOpen(const QuorelCore::Payload& /*arg*/) {
    // An open request during the closing starts no line, as the closing's end shuts the screen.
    if (IsClosing() || ctrl == nullptr) {
        return;
    }
    if (tra_broadcastOpen == nullptr) {
        ctrl->StartLine();
        return;
    }
    std::weak_ptr<BaseUI> weak = weak_from_this();
    tra_broadcastOpen->Play([this, weak] {
        if (weak.lock() != nullptr && ctrl != nullptr && ctrl->ui() == this) {
            ctrl->StartLine();
        }
    });
}

void BroadcastUI::OnUpdate() {
    // A replaced screen that still ticks must not advance the current one's lines.
    if (ctrl != nullptr && ctrl->ui() == this) {
        ctrl->RunMovers(Engine::Time::DeltaTime());
    }
}

// The registry's screen type is the class filed under its name; the controller makes the working
// screen itself.
std::unique_ptr<QuorelCore::BaseUI> MakeBroadcastUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<BroadcastUI>(uiCtrl);
}

}  // namespace ProjectApp
