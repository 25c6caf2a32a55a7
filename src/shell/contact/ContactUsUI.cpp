/*
 * Puts the contact address and phone number on the window's buttons and gives the buttons their
 * actions. OnBind finds the component, and OnOpenBefore then fills it in; with a component of
 * another type the window gets neither texts nor actions. Copying and mailing go through the
 * channel manager, and without one a click does nothing.
 */
#include "shell/contact/ContactUsUI.h"

#include <functional>
#include <string>

#include "core/app/Settings.h"
#include "native/ChannelMgr.h"
#include "shell/contact/ContactUsUICtrl.h"
#include "shell/ui/MM307_contactUs/com_contactUs.h"
#include "toolkit/Button.h"
#include "toolkit/EventContext.h"

namespace ProjectApp {

namespace {

using Click = std::function<void(Toolkit::EventContext&)>;

void CopyText(const std::string& text) {
    if (ChannelMgr* channel = ChannelMgr::Instance()) {
        channel->MMCopy(text);
    }
}

void ComposeMail(const std::string& address) {
    if (ChannelMgr* channel = ChannelMgr::Instance()) {
        channel->MMContactUs("", address);
    }
}

}  // namespace

ContactUsUI::ContactUsUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<ContactUsUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void ContactUsUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM307_contactUs";
    info.assetName = "com_contactUs";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isClosetWorldRaycast = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
    info.isNeedUIMask = true;
}

void ContactUsUI::OnBind() {
    ui = dynamic_cast<UI::MM307_contactUs::com_contactUs*>(baseUI);
}

void ContactUsUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    if (ui == nullptr) {
        return;
    }
    // Local copies are taken because the click handlers capture them by value and run long after
    // this method has returned.
    const std::string email = Settings::Current().ContactEmail;
    const std::string phone = Settings::Current().ContactPhone;
    ui->btn_email->SetTitle(email);
    ui->btn_line->SetTitle(phone);
    ui->btn_whatsApp->SetTitle(phone);
    ui->btn_close->OnClick().Add(Click([this](Toolkit::EventContext&) {
        if (ctrl != nullptr) {
            ctrl->CloseUI({});
        }
    }));
    // Both messenger buttons share this one action, so they always copy the same number that they
    // show as their title.
    const Click copyPhone = [phone](Toolkit::EventContext&) { CopyText(phone); };
    ui->btn_line->OnClick().Add(copyPhone);
    ui->btn_whatsApp->OnClick().Add(copyPhone);
    ui->btn_email->OnClick().Add(Click([email](Toolkit::EventContext&) { ComposeMail(email); }));
}

}  // namespace ProjectApp
