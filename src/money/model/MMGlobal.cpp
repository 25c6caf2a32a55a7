#include "money/model/MMGlobal.h"

#include <any>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/money/MMGpcardTables.h"
#include "data/tables/money/MMPaypalConstVOStatic.h"
#include "native/common/CommonGlobal.h"

namespace ProjectApp {

bool MMGlobal::GiftSwitch() {
    return CommonGlobal::Instance()->GiftSwitch();
}

bool MMGlobal::IsLessTargetTime() {
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    const int64_t length = static_cast<int64_t>(Data::MMPaypalConstVOStatic::ActiveTime) *
                           Data::MMGpcardTables::SecondsPerDay;
    return prefs != nullptr && prefs->newTime() < length;
}

void MMGlobal::SignCheck() {
    if (!isFirstEnter || !GiftSwitch()) {
        return;
    }
    isFirstEnter = false;
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::SignChangeState);
}

int32_t MMGlobal::StartAniCredit() {
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::MM_AutoUpdateCredit, std::any(false));
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    return prefs != nullptr ? prefs->credit : 0;
}

void MMGlobal::EndAniCredit() {
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::MM_AutoUpdateCredit, std::any(true));
}

}  // namespace ProjectApp
