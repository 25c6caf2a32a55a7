#include "money/roads/GpCardCtrl.h"

#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "money/model/MmGlobalCtrl.h"
#include "net/protocol/S2C_info.h"

namespace ProjectApp {

double GpCardCtrl::CurReward() {
    const MmGlobalCtrl* global = MmGlobalCtrl::instance();
    const Protocol::Basic* basic = global != nullptr ? global->basic() : nullptr;
    return basic != nullptr && basic->SPEC_COIN ? static_cast<double>(basic->SPEC_COIN->PP) : 0.0;
}

void GpCardCtrl::AddListener() {
    listeners.Add<&GpCardCtrl::OnServerNewDays>(ctrlDispatcher, CtrlMsg::ServerNewDays, this);
}

void GpCardCtrl::OnServerNewDays(const QuorelCore::Payload& /*payload*/) {
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    prefs->Set(PreferencesField::maxCountInterstitial, 0);
    prefs->Set(PreferencesField::activeDayCount, 0);
    prefs->Set(PreferencesField::isCurDayAdd, false);
    if (Data::AppCommonVOStatic::ActiveCount == 0) {
        prefs->Set(PreferencesField::isCurDayAdd, true);
        prefs->Set(PreferencesField::activeDay, prefs->activeDay() + 1);
        prefs->Set(PreferencesField::activeCoinDay, prefs->activeCoinDay() + 1);
    }
    prefs->ImmediateSendSave();
}

}  // namespace ProjectApp
