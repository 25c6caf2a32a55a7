/*
 * Guards the opening of the get-prop window and keeps the prop id it sells. The id is checked and
 * stored here, and the window reads it from mPropIndex instead of from the payload.
 */
#include "puzzle/screens/GetPropWindowUICtrl.h"

#include <any>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "puzzle/board/PropSystem.h"
#include "puzzle/screens/GetPropWindowUI.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

GetPropWindowUI* GetPropWindowUICtrl::ui() const {
    auto* window = static_cast<GetPropWindowUI*>(HeldUI());
    return window != nullptr && window->isOpen && !window->isClose ? window : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> GetPropWindowUICtrl::MakeUI() {
    return CreateUI<GetPropWindowUI>();
}

void GetPropWindowUICtrl::AddListener() {
    using Self = GetPropWindowUICtrl;
    listeners.Add<&Self::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::GetPropWindowUI_Open, this);
    listeners.Add<&Self::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::GetPropWindowUI_Close, this);
}

void GetPropWindowUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    // A held window that is not closing keeps its prop; a second request must not switch the id
    // under it.
    if (m_ui != nullptr && !m_ui->isClose) {
        return;
    }
    // The cast matches the exact type, so a sender must pack an int32_t. An id packed as another
    // integer type or as an enum is refused.
    const auto* prop = std::any_cast<int32_t>(&arg);
    if (prop == nullptr || *prop < 0 || *prop >= PropIdConst::Count) {
        LogUtil::LogWarning("[GetPropWindowUICtrl]Open without a known prop id; refused");
        return;
    }
    // Must come before the base call, because the window's OnOpenBefore picks its page from this
    // value.
    mPropIndex = *prop;
    BaseUICtrl::OpenUI(arg);
}

}  // namespace ProjectApp
