/*
 * Keeps two stored counters in PreferencesMgr and compares the daily one with a limit that depends
 * on the running total.
 */
#include "puzzle/board/PropLimitCtrl.h"

#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/puzzle/PropLimitVOModel.h"

namespace ProjectApp {

PropLimitCtrl::~PropLimitCtrl() {
    // Cleared only when this object is still the registered one, so a newer instance stays
    // reachable.
    if (sInstance == this) {
        sInstance = nullptr;
    }
}

void PropLimitCtrl::AddListener() {
    listeners.Add<&PropLimitCtrl::OnServerNewDays>(ctrlDispatcher, CtrlMsg::ServerNewDays, this);
}

void PropLimitCtrl::addPropUseCount() {
    if (!GameStarted()) {
        return;
    }
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    prefs->Set(PreferencesField::propUseCount, prefs->propUseCount() + 1);
    prefs->Set(PreferencesField::propUseCountInDaily, prefs->propUseCountInDaily() + 1);
}

bool PropLimitCtrl::IsPropLimited() const {
    const Data::PropLimitVOModel* table = Data::PropLimitVOModel::Instance();
    if (!GameStarted() || table == nullptr || table->GetCount() == 0) {
        return false;
    }
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    int32_t limit = 0;
    for (const Data::PropLimitVO& row : table->GetVOList()) {
        // Rows must ascend by propCount, as the search stops at the first one above the total.
        // With rows (0, limit 3) and (10, limit 5), a total of 12 gives 5, so a fifth use today
        // reaches the limit.
        if (row.propCount > prefs->propUseCount()) {
            break;
        }
        limit = row.propLimit;
    }
    return prefs->propUseCountInDaily() >= limit;
}

void PropLimitCtrl::OnServerNewDays(const QuorelCore::Payload& /*payload*/) {
    PreferencesMgr::Instance()->Set(PreferencesField::propUseCountInDaily, 0);
}

}  // namespace ProjectApp
