#include "activities/wakeup/WakeUpUIRealize.h"

#include <stdexcept>

#include "activities/binders/C502_wakeUp/btn_needHelp.h"
#include "activities/binders/C502_wakeUp/com_wakeUp.h"

namespace ProjectApp {

void WakeUpUIRealize::OnBind() {
    com_wakeUp = dynamic_cast<UI::C502_wakeUp::com_wakeUp*>(baseUI);
    if (com_wakeUp == nullptr) {
        throw std::runtime_error("[WakeUpUI]The bound component is not a com_wakeUp");
    }
    text_allFriends = com_wakeUp->text_allFriends;
    text_activedNumber = com_wakeUp->text_activedNumber;
    text_receivedReward = com_wakeUp->text_receivedReward;
    text_pendingReward = com_wakeUp->text_pendingReward;
    btn_free = com_wakeUp->btn_free;
    btn_invited = com_wakeUp->btn_invited;
    btn_needHelp = com_wakeUp->btn_needHelp;
    btn_close = com_wakeUp->btn_close;
    cont_friendIsNull = com_wakeUp->cont_friendIsNull;
    list_friendList = com_wakeUp->list_friendList;
}

}  // namespace ProjectApp
