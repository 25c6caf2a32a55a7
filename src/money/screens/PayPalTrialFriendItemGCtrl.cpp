/*
 * Shows one friend in a row and answers its wake-up button locally. Rows can be given another
 * friend while a picture is still loading, so each download carries its own address and compares
 * it with the shared one on arrival.
 */
#include "money/screens/PayPalTrialFriendItemGCtrl.h"

#include <functional>
#include <memory>
#include <string>

#include "native/common/CommonGlobal.h"
#include "native/common/DownloadUtil.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/Loader.h"
#include "toolkit/ObjectRef.h"
#include "toolkit/TextField.h"

namespace ProjectApp {

void PayPalTrialFriendItemGCtrl::OnBind() {
    if (ui == nullptr || ui->btn_Inviting == nullptr) {
        return;
    }
    // Removing by the stored handle keeps a repeated binding from answering one tap twice, and
    // leaves handlers added elsewhere in place.
    ui->btn_Inviting->OnClick().Remove(m_invitingClick);
    m_invitingClick = ui->btn_Inviting->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
        [this](Toolkit::EventContext&) { OnInvitingClick(); }));
}

void PayPalTrialFriendItemGCtrl::SetFriendInfo(const PayPalTrialFriendInfo& friendInfo) {
    info = friendInfo;
    if (ui == nullptr) {
        return;
    }
    if (ui->text_userName != nullptr) {
        ui->text_userName->SetText(info.userName);
    }
    if (ui->gld_usericon == nullptr || info.headUrl.empty()) {
        return;
    }
    // The row may be reused or gone by the time the picture arrives; a late picture goes to the
    // loader only while it still exists and its row still shows that friend.
    Toolkit::ObjectRef<Toolkit::Object> target(ui->gld_usericon);
    *m_shownUrl = info.headUrl;
    // The string is shared and overwritten in place: if the row moves from friend A to B, A's
    // download finds B's address and is dropped. The weak pointer expires with the row, so the
    // callback needs no access to the row object itself.
    std::weak_ptr<const std::string> shown = m_shownUrl;
    const std::string url = info.headUrl;
    DownloadUtil::Instance()->DownloadImage(
        url,
        [shown, target, url](const DownloadUtil::Picture& picture) {
            const std::shared_ptr<const std::string> now = shown.lock();
            // The cast also gives null when the loader is gone, so one null check below covers
            // both cases.
            auto* loader = dynamic_cast<Toolkit::Loader*>(target.Get());
            if (now != nullptr && *now == url && loader != nullptr) {
                loader->SetTexture(picture);
            }
        },
        false);
}

void PayPalTrialFriendItemGCtrl::OnInvitingClick() {
    if (CommonGlobal* global = CommonGlobal::Instance()) {
        global->ShowTips(std::string(WakeUpTip));
    }
    if (ui != nullptr && ui->cont_invit != nullptr) {
        ui->cont_invit->SetSelectedIndex(UI::CS610_paypalTrial::com_friendItem::Cont_invit_invited);
    }
}

}  // namespace ProjectApp
